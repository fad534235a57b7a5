// SPDX-License-Identifier: GPL-3.0-or-later
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/io/file_bytes.h"

#include "io/io_error.h"
#include "io/results_file.h"

namespace norvalis {
namespace {

// Writes the bytes to in.txt in the given folder, truncating what an earlier case left there, so
// all cases of a test share one path. A failed open or short write is recorded as a test failure,
// but the path is still returned and the read goes ahead.
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath("in.txt");
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_EQ(f.write(bytes), bytes.size());
    return path;
}

// A row as its fields joined by '|', trailing empty fields dropped, to keep the expectations short.
QStringList shown(const std::vector<ResultsRow>& rows)
{
    QStringList out;
    for (const ResultsRow& row : rows) {
        QStringList fields(row.begin(), row.end());
        // Only trailing empty fields go. A field of 15 spaces is not empty and stays, so the line
        // spaces(15) + "abc" shows as blanks(1) + "|abc". A line with no bytes shows as "".
        while (!fields.isEmpty() && fields.last().isEmpty())
            fields.removeLast();
        out << fields.join('|');
    }
    return out;
}

using testing::spaces;
// A field as the reader is expected to return it, padded with spaces to 15 characters: pad("1") is
// "1" followed by 14 spaces.
QString pad(const QString& text) { return text.leftJustified(15, ' '); }
// n fields of 15 spaces joined by '|'. shown() keeps these because they are not empty. blanks(12)
// stands for a line of 180 spaces.
QString blanks(int fields) { return QStringList(fields, QString(15, ' ')).join('|'); }

TEST(ResultsFileOpen, LinesBecomeFieldsOfFifteenBytes)
{
    // 15 bytes for column 1, 15 for column 2 and 150 spaces for columns 3 to 12, so the material
    // text in column 13 starts at byte 180.
    const QByteArray fullLine = "1" + spaces(14) + "1200" + spaces(11) + spaces(150) + "\xCA\xE8\xF0\xEF\xE8\xF7";
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList rows;
    };
    // Each expected list is the shown() form of the rows. A line shorter than 195 bytes leaves its
    // later fields empty, and those drop out of the expectation.
    const Case cases[] = {
        {"empty file", "", {}},
        {"CR LF line ends", fullLine + "\r\n" + spaces(180) + "\r\n",
         {pad("1") + "|" + pad("1200") + "|" + blanks(10) + "|" + QString::fromUtf8("Кирпич"), blanks(12)}},
        {"LF line ends read the same", fullLine + "\n" + spaces(180) + "\n",
         {pad("1") + "|" + pad("1200") + "|" + blanks(10) + "|" + QString::fromUtf8("Кирпич"), blanks(12)}},
        {"short lines leave the other fields empty", "7\n" + spaces(15) + "abc\r\n\r\n", {"7", blanks(1) + "|abc", ""}},
        {"CR alone ends a line, and so does the end of the file", "a\rb\r\nc", {"a", "b", "c"}},
        {"a field stops at the line end, never taking the CR", "123456789012345678\r\nx\r\n",
         {"123456789012345|678", "x"}},
        {"Ctrl-Z after a line ends the file", "a\r\n\x1A" "b\r\n", {"a"}},
        {"Ctrl-Z inside a line ends the file there", "ab\x1A" "cd\r\nx\r\n", {"ab"}},
        {"Ctrl-Z at the start reads as an empty file", "\x1A" "a\r\n", {}},
        {"Windows-1251 letters", spaces(60) + "\xC2\xE5\xF2\xEA\xE0 \xB9" "3\r\n",
         {blanks(4) + "|" + QString::fromUtf8("Ветка №3")}},
    };
    // One folder serves every case. writeFile truncates, so each read sees only that case's bytes.
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(readResultsFile(writeFile(dir, c.bytes))), c.rows);
    }
}

// Column 13 starts at byte 180 and takes at most 15 bytes. The material here is 14 bytes, so the
// field ends with the first '!'. The rest of the line is dropped, and the next line still reads as
// its own row.
TEST(ResultsFileOpen, ThirteenthFieldIsCutToFifteenBytes)
{
    QTemporaryDir dir;
    const QByteArray material = "\xCB\xE8\xF1\xF2\xEE\xE2\xE0\xFF \xF1\xF2\xE0\xEB\xFC";  // Листовая сталь
    const QString path = writeFile(dir, spaces(180) + material + "!!!tail\r\nnext\r\n");

    const std::vector<ResultsRow> rows = readResultsFile(path);

    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][12], QString::fromUtf8("Листовая сталь!")) << "the rest of the line is skipped";
    EXPECT_EQ(rows[1][0], "next");
}

// Long files are read in blocks; a line end split between two blocks still ends one line, and
// Ctrl-Z ends the file wherever it stands.
TEST(ResultsFileOpen, LineEndsAcrossLongFiles)
{
    QTemporaryDir dir;
    const QByteArray longLine(65535, 'x');  // its CR is the last byte of the first 64 KiB
    // The LF after the first CR is the first byte of the second block. If it were taken as a line
    // end of its own, an extra empty row would appear and the count would be 5, not 4. The Ctrl-Z
    // after "8" hides "9".
    const auto rows = readResultsFile(writeFile(dir, longLine + "\r\n7\r\n" + longLine + "\r\n8\x1a" "9\r\n"));
    ASSERT_EQ(rows.size(), 4u);
    // Only 15 bytes of column 13 survive from a 65535-byte line. The first 180 bytes fill columns
    // 1 to 12.
    EXPECT_EQ(rows[0][12], QString(15, 'x'));
    EXPECT_EQ(rows[1][0], "7");
    EXPECT_EQ(rows[2][0], QString(15, 'x'));
    EXPECT_EQ(rows[3][0], "8");
}

// Saving pads columns 1 to 12 to 15 and cuts column 13 to 15. Reading back therefore gives padded
// values, and the material comes back cut to its first 15 characters. Both are already in their
// saved form, so a second save must give the same bytes.
TEST(ResultsFileOpen, SavedFileReadsBackAndSavesIdentically)
{
    QTemporaryDir dir;
    // rows[3] stays all empty and goes out as a line of 180 spaces.
    std::vector<ResultsRow> rows(4);
    rows[0][0] = "1";
    rows[0][1] = "1200";
    rows[0][2] = "12";
    rows[0][11] = "200 * 150";
    rows[0][12] = QString::fromUtf8("Шлакоалебастр и ещё");
    rows[1][4] = QString::fromUtf8("Ветка №1");
    rows[2][0] = "4";
    rows[2][5] = "-0.1234";
    const QString first = dir.filePath("first.txt");
    const QString second = dir.filePath("second.txt");
    saveResultsFile(first, rows);

    const std::vector<ResultsRow> back = readResultsFile(first);
    saveResultsFile(second, back);

    ASSERT_EQ(back.size(), rows.size());
    EXPECT_EQ(back[0][2], "12" + QString(13, ' '));
    EXPECT_EQ(back[0][12], QString::fromUtf8("Шлакоалебастр и"));
    EXPECT_EQ(back[1][4], QString::fromUtf8("Ветка №1       "));
    QFile a(first), b(second);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST(ResultsFileOpen, ErrorsNameTheCause)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    struct Case {
        QString path;
        QString text;
    };
    const QString fifo = dir.filePath("pipe.txt");
    // Mode 0600. Opening this pipe for reading with no writer would block, so the case hangs
    // unless the reader refuses it by its type.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // %1 is the path in native separators and %2 the kind of file found.
    const QString notAFile = QStringLiteral("Не удалось открыть файл «%1»: это %2, а не обычный файл.");
    const Case cases[] = {
        {dir.filePath("missing.txt"), "File not found"},
        {dir.filePath("missing/net.txt"), "File not found"},
        {QString(), "Invalid filename"},
        // Refused at once, the pipe without waiting for a writer.
        {dir.filePath("folder"), notAFile.arg(QDir::toNativeSeparators(dir.filePath("folder")), "папка")},
        {fifo, notAFile.arg(QDir::toNativeSeparators(fifo), "именованный канал")},
        {QStringLiteral("/dev/zero"), notAFile.arg("/dev/zero", "устройство")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            ResultsFileReader reader(c.path);
            // Reached only when the constructor returns instead of throwing.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.text);
        }
    }
}

}  // namespace
}  // namespace norvalis
