// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/results_file.h"

#include <atomic>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include "io/file_replace.h"
#include "io/io_error.h"
#include "io/regular_file.h"

namespace norvalis {

namespace {

constexpr char kCtrlZ = 26;
constexpr char kCodePage[] = "windows-1251";

// Windows-1251 both ways through tables: the converter is asked once per byte value and once
// per distinct character met, because building a converter for every field costs more than
// the rest of reading or writing the file.
class CodePage {
public:
    static const CodePage& instance()
    {
        static const CodePage page;
        return page;
    }

    // Appends the bytes of the text, cut to maxBytes. A character the code page lacks becomes
    // '?': the converter on its own writes byte 26 for it, which would end the file there when
    // it is read back.
    void appendCut(QByteArray& out, QStringView text, int maxBytes) const
    {
        const qsizetype start = out.size();
        for (qsizetype i = 0; i < text.size() && out.size() - start < maxBytes;) {
            const char16_t u = text[i].unicode();
            if (QChar::isHighSurrogate(u) && i + 1 < text.size()) {
                out.append(encodedByConverter(text.mid(i, 2)));
                i += 2;
                continue;
            }
            out.append(encodedUnit(u));
            ++i;
        }
    }

    QString decode(const char* bytes, qsizetype n) const
    {
        QString text(n, Qt::Uninitialized);
        QChar* out = text.data();
        for (qsizetype i = 0; i < n; ++i) {
            const unsigned char b = static_cast<unsigned char>(bytes[i]);
            if (!singleUnit_[b])
                return slowDecode(bytes, n);
            out[i] = QChar(decoded_[b]);
        }
        return text;
    }

private:
    static constexpr int kUnknown = -1;

    CodePage()
    {
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            QStringDecoder decoder(kCodePage);
            const QString text = decoder.decode(QByteArrayView(&byte, 1));
            singleUnit_[b] = text.size() == 1;
            decoded_[b] = singleUnit_[b] ? text.front().unicode() : u'?';
        }
        for (auto& e : encoded_)
            e.store(kUnknown, std::memory_order_relaxed);
    }

    static QString slowDecode(const char* bytes, qsizetype n)
    {
        QStringDecoder decoder(kCodePage);
        return decoder.decode(QByteArrayView(bytes, n));
    }

    // The one byte the converter gives for these code units, or '?'. A fresh converter each
    // time: one that met an error keeps reporting it.
    static char encodedByConverter(QStringView units)
    {
        QStringEncoder encoder(kCodePage);
        const QByteArray bytes = encoder.encode(units);
        return !encoder.hasError() && bytes.size() == 1 ? bytes.front() : '?';
    }

    char encodedUnit(char16_t u) const
    {
        int e = encoded_[u].load(std::memory_order_relaxed);
        if (e == kUnknown) {
            const QChar c(u);
            e = static_cast<unsigned char>(encodedByConverter(QStringView(&c, 1)));
            encoded_[u].store(e, std::memory_order_relaxed);
        }
        return static_cast<char>(e);
    }

    char16_t decoded_[256];
    bool singleUnit_[256];
    mutable std::array<std::atomic<int>, 65536> encoded_;
};

[[noreturn]] void fail(int code) { throw InOutError(code); }

}  // namespace

namespace {

void appendLine(QByteArray& out, const ResultsRow& row)
{
    for (int c = 0; c < kResultsFieldCount; ++c) {
        const qsizetype start = out.size();
        CodePage::instance().appendCut(out, row[c], kResultsFieldWidth);
        if (c < kResultsFieldCount - 1)
            out.append(kResultsFieldWidth - (out.size() - start), ' ');
    }
}

}  // namespace

QByteArray resultsLine(const ResultsRow& row)
{
    QByteArray line;
    line.reserve(kResultsFieldCount * kResultsFieldWidth);
    appendLine(line, row);
    return line;
}

QByteArray resultsFileContent(const std::vector<ResultsRow>& rows)
{
    QByteArray content;
    content.reserve(static_cast<qsizetype>(rows.size()) * (kResultsFieldCount * kResultsFieldWidth + 2));
    for (const ResultsRow& row : rows) {
        appendLine(content, row);
        content.append("\r\n");
    }
    return content;
}

namespace {

// Writes the lines; the error code of the first failure, or 0.
int writeRows(int fd, const std::vector<ResultsRow>& rows)
{
    // Lines go out in blocks: one system call per line would cost more than encoding them.
    constexpr qsizetype kBlock = 1 << 16;
    QByteArray block;
    block.reserve(kBlock + kResultsFieldCount * kResultsFieldWidth + 2);
    for (const ResultsRow& row : rows) {
        appendLine(block, row);
        block.append("\r\n");
        if (block.size() >= kBlock) {
            if (const int error = writeAllBytes(fd, block.constData(), block.size()); error != 0)
                return error;
            block.clear();
        }
    }
    return writeAllBytes(fd, block.constData(), block.size());
}

}  // namespace

void saveResultsFile(const QString& fileName, const std::vector<ResultsRow>& rows)
{
    replaceFileContent(fileName, [&rows](int fd) { return writeRows(fd, rows); });
}

ResultsFileReader::ResultsFileReader(const QString& fileName) : fd_(openRegularFile(fileName)) {}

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
    constexpr qsizetype kChunk = 1 << 16;
    const qsizetype kept = buffer_.size();
    buffer_.resize(kept + kChunk);
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data() + kept, kChunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            buffer_.resize(kept);
            fail(errno);
        }
        buffer_.resize(kept + n);
        if (n == 0) {
            eof_ = true;
            return false;
        }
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

qsizetype ResultsFileReader::lineEnd()
{
    qsizetype scanned = pos_;
    for (;;) {
        const char* data = buffer_.constData();
        for (qsizetype i = scanned; i < buffer_.size(); ++i) {
            const char c = data[i];
            if (c != '\r' && c != '\n' && c != kCtrlZ)
                continue;
            // The LF of a CR LF pair split between two reads belongs to this line.
            if (c == '\r' && i + 1 == buffer_.size()) {
                const qsizetype offset = i - pos_;
                fill();
                return pos_ + offset;
            }
            return i;
        }
        const qsizetype offset = buffer_.size() - pos_;
        if (!fill())
            return buffer_.size();
        scanned = pos_ + offset;
    }
}

ResultsRow ResultsFileReader::readRow()
{
    const qsizetype end = lineEnd();
    const CodePage& page = CodePage::instance();
    ResultsRow row;
    for (int c = 0; c < kResultsFieldCount; ++c) {
        const qsizetype n = std::min<qsizetype>(kResultsFieldWidth, end - pos_);
        const QByteArrayView bytes(buffer_.constData() + pos_, n);
        // A column often repeats the field above it (padding, zeros, the material): the text
        // is then shared rather than decoded and allocated again.
        if (bytes != QByteArrayView(previousBytes_[c])) {
            previousBytes_[c].resize(n);
            std::memcpy(previousBytes_[c].data(), bytes.data(), static_cast<size_t>(n));
            previousFields_[c] = page.decode(bytes.data(), n);
        }
        row[c] = previousFields_[c];
        pos_ += n;
    }
    pos_ = end;
    if (pos_ < buffer_.size()) {
        const char c = buffer_.at(pos_);
        if (c == '\n') {
            ++pos_;
        } else if (c == '\r') {
            ++pos_;
            if (pos_ < buffer_.size() && buffer_.at(pos_) == '\n')
                ++pos_;
        }
    }
    return row;
}

std::vector<ResultsRow> readResultsFile(const QString& fileName)
{
    ResultsFileReader reader(fileName);
    std::vector<ResultsRow> rows;
    // Lines written by the save take at least 182 bytes; growing a vector of rows step by step
    // costs more than reading them.
    rows.reserve(static_cast<size_t>(std::min<qint64>(QFileInfo(fileName).size() / 182 + 1, 1 << 20)));
    while (!reader.atEnd())
        rows.push_back(reader.readRow());
    reader.close();
    return rows;
}

}  // namespace norvalis
