#include "io/results_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include "io/io_error.h"

namespace norvalis {

namespace {

constexpr char kCtrlZ = 26;
constexpr char kCodePage[] = "windows-1251";

// The converter on its own writes byte 26 for a character the code page lacks, which would end
// the file there when it is read back; such a character is written as '?' instead.
QByteArray encodeCut(const QString& text, int maxBytes)
{
    {
        QStringEncoder encoder(kCodePage);
        QByteArray bytes = encoder.encode(text);
        if (!encoder.hasError() && bytes.size() == text.size())
            return bytes.left(maxBytes);
    }
    QByteArray out;
    for (qsizetype i = 0; i < text.size() && out.size() < maxBytes;) {
        const qsizetype len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        // A fresh converter each time: one that met an error keeps reporting it.
        QStringEncoder encoder(kCodePage);
        const QByteArray bytes = encoder.encode(QStringView(text).mid(i, len));
        out.append(!encoder.hasError() && bytes.size() == 1 ? bytes : QByteArray("?"));
        i += len;
    }
    return out;
}

QString decode(const QByteArray& bytes)
{
    QStringDecoder decoder(kCodePage);
    return decoder.decode(bytes);
}

[[noreturn]] void fail(int code) { throw InOutError(code); }

void writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        p += n;
        left -= n;
    }
}

// The file a save really replaces: the end of a chain of symbolic links, so the link survives.
QByteArray saveTarget(const QByteArray& path)
{
    char resolved[PATH_MAX];
    if (::realpath(path.constData(), resolved))
        return QByteArray(resolved);
    return path;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

QByteArray resultsLine(const ResultsRow& row)
{
    QByteArray line;
    line.reserve(kResultsFieldCount * kResultsFieldWidth);
    for (int c = 0; c < kResultsFieldCount; ++c) {
        QByteArray field = encodeCut(row[c], kResultsFieldWidth);
        if (c < kResultsFieldCount - 1)
            field.append(kResultsFieldWidth - field.size(), ' ');
        line.append(field);
    }
    return line;
}

QByteArray resultsFileContent(const std::vector<ResultsRow>& rows)
{
    QByteArray content;
    for (const ResultsRow& row : rows) {
        content.append(resultsLine(row));
        content.append("\r\n");
    }
    return content;
}

namespace {

// Writes the lines and flushes them to the device; the error code of the first failure, or 0.
int writeRows(int fd, const std::vector<ResultsRow>& rows)
{
    try {
        for (const ResultsRow& row : rows)
            writeAll(fd, resultsLine(row) + "\r\n");
    } catch (const InOutError& e) {
        return e.systemCode();
    }
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return errno;
    return 0;
}

// Closes the file also after a failed write; a failing close is reported when nothing failed before.
void closeAfterWrite(int fd, int& error)
{
    if (::close(fd) != 0 && error == 0)
        error = errno;
}

// Writes the rows into an open file and closes it, reporting the first failure.
void writeInPlace(int fd, const std::vector<ResultsRow>& rows)
{
    int error = writeRows(fd, rows);
    closeAfterWrite(fd, error);
    if (error != 0)
        fail(error);
}

}  // namespace

void saveResultsFile(const QString& fileName, const std::vector<ResultsRow>& rows)
{
    if (fileName.isEmpty())
        fail(EINVAL);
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
            fail(code);
        }
        if (!S_ISREG(st.st_mode)) {
            // A device or a pipe cannot be replaced by a new file: it is written in place.
            ::fcntl(probe, F_SETFL, ::fcntl(probe, F_GETFL) & ~O_NONBLOCK);
            writeInPlace(probe, rows);
            return;
        }
        mode = st.st_mode & 07777;
        ::close(probe);
    } else if (errno != ENOENT) {
        fail(errno);
    }
    const bool existingFile = probe >= 0;

    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray dir = slash >= 0 ? target.left(slash + 1) : QByteArray();
    const QByteArray base = slash >= 0 ? target.mid(slash + 1) : target;
    QByteArray temp = dir + '.' + base.left(200) + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        // A writable file in a folder where nothing new may be created can still be saved,
        // only not safely: it is overwritten in place, as the user asked.
        if (existingFile && (code == EACCES || code == EPERM || code == EROFS)) {
            const int direct = ::open(target.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            if (direct < 0)
                fail(errno);
            writeInPlace(direct, rows);
            return;
        }
        fail(code);
    }

    int error = ::fchmod(fd, mode) == 0 ? writeRows(fd, rows) : errno;
    closeAfterWrite(fd, error);
    if (error == 0 && ::rename(temp.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.constData());
        fail(error);
    }

    const int dirFd = ::open(dir.isEmpty() ? "." : dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

ResultsFileReader::ResultsFileReader(const QString& fileName)
{
    if (fileName.isEmpty())
        fail(EINVAL);
    fd_ = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0)
        fail(errno);
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode)) {
        const int code = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd_);
        fd_ = -1;
        fail(code);
    }
}

ResultsFileReader::~ResultsFileReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void ResultsFileReader::close()
{
    if (fd_ < 0)
        return;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        fail(errno);
}

bool ResultsFileReader::fill()
{
    if (eof_ || fd_ < 0)
        return false;
    buffer_.remove(0, pos_);
    pos_ = 0;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        if (n == 0) {
            eof_ = true;
            return false;
        }
        buffer_.append(chunk, n);
        return true;
    }
}

int ResultsFileReader::peek()
{
    if (pos_ >= buffer_.size() && !fill())
        return -1;
    const char c = buffer_.at(pos_);
    return c == kCtrlZ ? -1 : static_cast<unsigned char>(c);
}

bool ResultsFileReader::atEnd() { return peek() < 0; }

ResultsRow ResultsFileReader::readRow()
{
    ResultsRow row;
    for (QString& field : row) {
        QByteArray bytes;
        while (bytes.size() < kResultsFieldWidth) {
            const int c = peek();
            if (c < 0 || c == '\r' || c == '\n')
                break;
            bytes.append(static_cast<char>(c));
            ++pos_;
        }
        field = decode(bytes);
    }
    for (;;) {
        const int c = peek();
        if (c < 0)
            break;
        ++pos_;
        if (c == '\n')
            break;
        if (c == '\r') {
            if (peek() == '\n')
                ++pos_;
            break;
        }
    }
    return row;
}

std::vector<ResultsRow> readResultsFile(const QString& fileName)
{
    ResultsFileReader reader(fileName);
    std::vector<ResultsRow> rows;
    while (!reader.atEnd())
        rows.push_back(reader.readRow());
    reader.close();
    return rows;
}

}  // namespace norvalis
