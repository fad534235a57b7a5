// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "io/io_error.h"

namespace norvalis {

namespace {

QString whatItIs(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("папка");
    if (S_ISFIFO(mode))
        return QStringLiteral("именованный канал");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("устройство");
    if (S_ISSOCK(mode))
        return QStringLiteral("сокет");
    return QStringLiteral("особый файл");
}

}  // namespace

NotRegularFileError::NotRegularFileError(const QString& fileName, const QString& reason)
    : std::runtime_error(QStringLiteral("Не удалось открыть файл «%1»: %2.")
                             .arg(QDir::toNativeSeparators(fileName), reason)
                             .toStdString()),
      reason_(reason)
{
}

int openRegularFile(const QString& fileName)
{
    if (fileName.isEmpty())
        throw InOutError(EINVAL);
    // Without waiting: opening a pipe for reading would otherwise block until a writer comes.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw InOutError(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int code = errno;
        ::close(fd);
        throw InOutError(code);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw NotRegularFileError(fileName, QStringLiteral("это %1, а не обычный файл").arg(whatItIs(st.st_mode)));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace norvalis
