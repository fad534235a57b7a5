// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "engine/messages.h"
#include "io/io_error.h"

namespace norvalis {

namespace {

// Names the kind of a non-regular file for the message; a file type not tested here gets the
// special kind.
QString whatItIs(mode_t mode)
{
    if (S_ISDIR(mode))
        return QString::fromUtf8(message::file::kFolderKind);
    if (S_ISFIFO(mode))
        return QString::fromUtf8(message::file::kPipeKind);
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QString::fromUtf8(message::file::kDeviceKind);
    if (S_ISSOCK(mode))
        return QString::fromUtf8(message::file::kSocketKind);
    return QString::fromUtf8(message::file::kSpecialKind);
}

}  // namespace

NotRegularFileError::NotRegularFileError(const QString& fileName, const QString& reason)
    : std::runtime_error(QString::fromUtf8(message::file::kFileNotOpened)
                             .arg(QDir::toNativeSeparators(fileName), reason)
                             .toStdString()),
      reason_(reason)
{
}

int openRegularFile(const QString& fileName)
{
    // An empty name is refused as EINVAL before any system call.
    if (fileName.isEmpty())
        throw InOutError(EINVAL);
    // Without waiting: opening a pipe for reading would otherwise block until a writer comes.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw InOutError(errno);
    struct stat st {};
    // fstat on the open descriptor checks the very file that was opened, not the name, which could
    // point elsewhere by then.
    if (::fstat(fd, &st) != 0) {
        // errno is saved first because close may change it.
        const int code = errno;
        ::close(fd);
        throw InOutError(code);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw NotRegularFileError(fileName, QString::fromUtf8(message::file::kNotRegularFile).arg(whatItIs(st.st_mode)));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace norvalis
