// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/file_replace.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "io/io_error.h"

namespace norvalis {

namespace {

[[noreturn]] void throwSystemError(int code) { throw InOutError(code); }

// The file a save really writes: the end of the chain of symbolic links, so the links survive
// and a dangling one gets its target created. A relative link is read from the link's folder.
QByteArray saveTarget(QByteArray path)
{
    constexpr int kMaxLinks = 40;  // as the system follows at most
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(path.constData(), buffer, sizeof buffer);
        if (n < 0)
            return path;  // not a link, or nothing there: the open that follows says which
        if (n == static_cast<ssize_t>(sizeof buffer))
            throwSystemError(ENAMETOOLONG);
        QByteArray next(buffer, n);
        const qsizetype slash = path.lastIndexOf('/');
        if (!next.startsWith('/') && slash >= 0)
            next.prepend(path.left(slash + 1));
        path = next;
    }
    throwSystemError(ELOOP);
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes the content and flushes it to the device; the code of the first failure, or 0.
int writeAndFlush(int fd, const ContentWriter& write)
{
    if (const int error = write(fd); error != 0)
        return error;
    // A device or a pipe has nothing to flush.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return errno;
    return 0;
}

// Writes into an open file and closes it, also after a failed write; a failing close is
// reported when nothing failed before.
void writeInPlace(int fd, const ContentWriter& write)
{
    int error = writeAndFlush(fd, write);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        throwSystemError(error);
}

}  // namespace

int writeAllBytes(int fd, const char* bytes, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;  // a device taking nothing would be asked for ever
        bytes += n;
        size -= n;
    }
    return 0;
}

void replaceFileContent(const QString& fileName, const ContentWriter& write)
{
    if (fileName.isEmpty())
        throwSystemError(EINVAL);
    const QByteArray target = saveTarget(QFile::encodeName(fileName));

    // An existing file must be one we could open for writing: a directory or a read-only file
    // fails here as a direct create would, before anything is written.
    mode_t mode = newFileMode();
    const int probe = ::open(target.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (probe >= 0) {
        struct stat st {};
        if (::fstat(probe, &st) != 0) {
            const int code = errno;
            ::close(probe);
            throwSystemError(code);
        }
        if (!S_ISREG(st.st_mode)) {
            // A device or a pipe cannot be replaced by a new file: it is written in place.
            ::fcntl(probe, F_SETFL, ::fcntl(probe, F_GETFL) & ~O_NONBLOCK);
            writeInPlace(probe, write);
            return;
        }
        mode = st.st_mode & 07777;
        ::close(probe);
    } else if (errno != ENOENT) {
        throwSystemError(errno);
    }
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray dir = slash >= 0 ? target.left(slash + 1) : QByteArray();
    const QByteArray base = slash >= 0 ? target.mid(slash + 1) : target;
    QByteArray temp = dir + '.' + base.left(200) + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    // Without a temporary file beside it the old file is left as it is: writing over it in place
    // would lose it to any failure on the way.
    if (fd < 0)
        throw NoTemporaryFileError(errno);

    int error = ::fchmod(fd, mode) == 0 ? writeAndFlush(fd, write) : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temp.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.constData());
        throwSystemError(error);
    }

    const int dirFd = ::open(dir.isEmpty() ? "." : dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

void replaceFileContent(const QString& fileName, const QByteArray& content)
{
    replaceFileContent(fileName, [&content](int fd) { return writeAllBytes(fd, content.constData(), content.size()); });
}

}  // namespace norvalis
