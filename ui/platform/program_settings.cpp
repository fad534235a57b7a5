// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/program_settings.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "engine/messages.h"
#include "io/io_error.h"

namespace norvalis {

namespace {

// Empty until setSettingsFailureHandler is called, and while it is empty, failures are not told at
// all.
SettingsFailureHandler failureHandler;
// Set by the first failure told, so later failures in the same run stay silent. Setting a handler
// clears it again.
bool failureTold = false;

// Builds the message from the settings file's path in the platform's separators and the reason,
// and passes it to the handler once.
void tellFailure(const QString& fileName, const QString& reason)
{
    if (failureTold || !failureHandler)
        return;
    failureTold = true;
    failureHandler(QString::fromUtf8(message::window::kSettingsNotSaved)
                       .arg(QDir::toNativeSeparators(fileName), reason));
}

// Writes and removes a file of the given size beside the settings file; 0 when it fitted, else
// the system's code of the failure.
int tryRoom(const QString& folder, qint64 bytes)
{
    // mkostemp replaces the trailing XXXXXX in place, so the name must be a writable copy;
    // afterwards it holds the real name that unlink removes.
    QByteArray probe = QFile::encodeName(folder + QStringLiteral("/.norvalis-settings-XXXXXX"));
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    const QByteArray block(4096, ' ');
    int error = 0;
    // Writes in blocks of at most 4096 bytes. A short write takes off only what was written, and
    // EINTR retries. For example, 10000 bytes go out as 4096, 4096 and 1808.
    for (qint64 left = bytes; left > 0 && error == 0;) {
        const ssize_t n = ::write(fd, block.constData(), static_cast<size_t>(std::min<qint64>(left, block.size())));
        if (n < 0 && errno != EINTR)
            error = errno;
        else if (n > 0)
            left -= n;
    }
    // A failure the filesystem reports only when the data is flushed shows up here even though
    // every write succeeded.
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    ::unlink(probe.constData());
    // The probe file is closed and removed whether it fitted or not, and the caller sees only the
    // code.
    return error;
}

// What a value takes written out: a list's texts, which toByteArray leaves empty, included.
qint64 writtenSize(const QVariant& value)
{
    // For a list, each item counts as its UTF-8 size plus 4. For example, {"a", "bcd"} gives 5 + 7
    // = 12.
    if (value.typeId() == QMetaType::QStringList) {
        qint64 bytes = 0;
        for (const QString& item : value.toStringList())
            bytes += item.toUtf8().size() + 4;
        return bytes;
    }
    return value.toByteArray().size();
}

const char* const kRecentKey = "files/recentCalculations";

}  // namespace

QStringList recentCalculations()
{
    // A stored list longer than the limit is cut to its first kMaxRecentCalculations entries, and
    // a missing key gives an empty list.
    QStringList files = ProgramSettings().value(QString::fromLatin1(kRecentKey)).toStringList();
    while (files.size() > kMaxRecentCalculations)
        files.removeLast();
    return files;
}

void rememberRecentCalculation(const QString& fileName)
{
    // Stored as an absolute path, so the same file reached through different relative paths counts
    // once.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QStringList files = recentCalculations();
    // Removing before prepending moves a file already listed to the front instead of listing it
    // twice.
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kMaxRecentCalculations)
        files.removeLast();
    storeProgramSetting(QString::fromLatin1(kRecentKey), files);
}

void storeProgramSetting(const QString& key, const QVariant& value)
{
    ProgramSettings settings;
    const QString fileName = settings.fileName();
    const QString folder = QFileInfo(fileName).absolutePath();
    QDir().mkpath(folder);
    // The new file takes at most the old one, the new value written out and a little more.
    const qint64 room = QFileInfo(fileName).size() + 2 * writtenSize(value) + 2 * key.size() + 4096;
    // When the probe fails, setValue is never reached, so the old file is left as it was.
    if (const int error = tryRoom(folder, room); error != 0) {
        tellFailure(fileName, systemReasonText(error));
        return;
    }
    settings.setValue(key, value);
    // sync writes at once, so the status checked next belongs to this write.
    settings.sync();
    // Any error status after the sync is told with the read-only message.
    if (settings.status() != QSettings::NoError)
        tellFailure(fileName, QString::fromUtf8(message::window::kSettingsReadOnly));
}

void setSettingsFailureHandler(SettingsFailureHandler handler)
{
    // Setting a handler, even the same one again, allows one more failure to be told.
    failureHandler = std::move(handler);
    failureTold = false;
}

}  // namespace norvalis
