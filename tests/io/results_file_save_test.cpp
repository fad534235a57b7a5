// SPDX-License-Identifier: GPL-3.0-or-later
#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/io/file_bytes.h"
#include "tests/io/file_size_limit.h"

#include "io/io_error.h"
#include "io/file_replace.h"
#include "io/results_file.h"

namespace norvalis {
namespace {

using testing::FileSizeLimit;
using testing::fileBytes;
using testing::spaces;
using testing::writeBytes;

// Columns are numbered from 1 as in the file layout, so column c goes to row[c - 1]. Columns not
// given stay empty.
ResultsRow rowOf(std::initializer_list<std::pair<int, const char*>> cells)
{
    ResultsRow row;
    for (const auto& [column, text] : cells)
        row[column - 1] = QString::fromUtf8(text);
    return row;
}

// Columns 1 to 12 always take 15 bytes, column 13 only its own text; Cyrillic goes out in
// Windows-1251, one byte a letter.
TEST(ResultsLine, FieldsAreCutPaddedAndEncoded)
{
    struct Case {
        const char* name;
        ResultsRow row;
        QByteArray line;
    };
    // In the section row, column 3 "4.5" gets 12 spaces to make 15. Columns 4 to 11 are 8 × 15
    // spaces. Column 12 "200 * 150" is 9 bytes plus 6. The six-byte material follows with no
    // padding.
    const Case cases[] = {
        {"empty row", ResultsRow{}, spaces(180)},
        {"short number in column 3", rowOf({{3, "12"}}), spaces(30) + "12" + spaces(13) + spaces(135)},
        {"section row",
         rowOf({{1, "1"}, {2, "1200"}, {3, "4.5"}, {12, "200 * 150"}, {13, "Кирпич"}}),
         "1" + spaces(14) + "1200" + spaces(11) + "4.5" + spaces(12) + spaces(8 * 15) + "200 * 150" + spaces(6) +
             QByteArray("\xCA\xE8\xF0\xEF\xE8\xF7")},
        {"branch heading in column 5", rowOf({{5, "Ветка №12"}}),
         spaces(60) + QByteArray("\xC2\xE5\xF2\xEA\xE0 \xB9" "12") + spaces(6) + spaces(105)},
        {"material cut to 15, not padded", rowOf({{13, "Шлакоалебастр и ещё"}}),
         spaces(180) + QByteArray("\xD8\xEB\xE0\xEA\xEE\xE0\xEB\xE5\xE1\xE0\xF1\xF2\xF0 \xE8")},
        {"column 1 cut to 15", rowOf({{1, "12345678901234567890"}}), "123456789012345" + spaces(165)},
        {"Ё and the euro sign have their own bytes", rowOf({{13, "Ёё€"}}), spaces(180) + QByteArray("\xA8\xB8\x88")},
        // The converter alone would write byte 26 here, which reads back as the end of the file.
        {"a character outside the code page becomes ?", rowOf({{1, "a✓b"}, {13, "😀x"}}),
         "a?b" + spaces(12) + spaces(165) + "?x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared as hex so that a mismatch shows the differing byte positions.
        EXPECT_EQ(resultsLine(c.row).toHex(' '), c.line.toHex(' '));
    }
}

// Each row goes out as its resultsLine followed by CR LF. The file must also equal
// resultsFileContent(rows), so both ways of building the content agree.
TEST(ResultsFileSave, WritesEveryRowWithCrLfByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("net.txt");
    std::vector<ResultsRow> rows = {rowOf({{1, "1"}, {13, "Фанера"}}), rowOf({{5, "Ветка №1"}}), ResultsRow{}};

    saveResultsFile(path, rows);

    // The second row is 60 spaces for columns 1 to 4, the 8-byte heading plus 7 spaces, and 105
    // spaces for columns 6 to 12. The empty row is 180 spaces, because its empty column 13 adds no
    // bytes.
    const QByteArray expected = "1" + spaces(179) + QByteArray("\xD4\xE0\xED\xE5\xF0\xE0") + "\r\n" + spaces(60) +
                                QByteArray("\xC2\xE5\xF2\xEA\xE0 \xB9" "1") + spaces(7) + spaces(105) + "\r\n" +
                                spaces(180) + "\r\n";
    EXPECT_EQ(fileBytes(path).toHex(' '), expected.toHex(' '));
    EXPECT_EQ(fileBytes(path), resultsFileContent(rows));
}

// With no rows, the file is kept but emptied, not left as it was and not removed.
TEST(ResultsFileSave, NoRowsTruncatesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("net.txt");
    writeBytes(path, "old content\r\n");

    saveResultsFile(path, {});

    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(fileBytes(path), QByteArray());
}

// The link must stay a link while its target gets the new bytes and keeps its 0640 mode. Only two
// entries, the target and the link, may remain, so whatever the save created on the way is gone.
TEST(ResultsFileSave, ReplacesAFileThroughItsLinkAndKeepsItsMode)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("real.txt");
    const QString link = dir.filePath("link.txt");
    writeBytes(target, "old\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(target, link));

    saveResultsFile(link, {rowOf({{1, "7"}})});

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(fileBytes(target), "7" + spaces(179) + "\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file-type
    // bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2)
        << "no temporary file is left behind";
}

// A link whose target does not exist yet: the save creates the target where the link points,
// relative to the link's own folder, and the links stay links.
TEST(ResultsFileSave, CreatesTheTargetOfADanglingLink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    const QString first = dir.filePath("first.txt");
    const QString second = dir.filePath("sub/second.txt");
    // first.txt points to sub/second.txt relative to dir. second.txt points to target.txt relative
    // to sub, so the file to create is sub/target.txt and not dir/target.txt.
    ASSERT_EQ(::symlink("sub/second.txt", QFile::encodeName(first).constData()), 0);
    ASSERT_EQ(::symlink("target.txt", QFile::encodeName(second).constData()), 0);

    saveResultsFile(first, {rowOf({{1, "7"}})});

    EXPECT_TRUE(QFileInfo(first).isSymLink());
    EXPECT_TRUE(QFileInfo(second).isSymLink());
    EXPECT_EQ(fileBytes(dir.filePath("sub/target.txt")), "7" + spaces(179) + "\r\n");
    // sub should hold just the second.txt link and the newly created target.
    EXPECT_EQ(QDir(dir.filePath("sub")).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2)
        << "no temporary file is left behind";
}

TEST(ResultsFileSave, ErrorsNameTheCause)
{
    QTemporaryDir dir;
    writeBytes(dir.filePath("plain.txt"), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    struct Case {
        QString path;
        const char* text;
    };
    const Case cases[] = {
        {dir.filePath("missing/net.txt"), "File not found"},
        {dir.filePath("folder"), "File access denied"},
        {dir.filePath("plain.txt/net.txt"), "Invalid filename"},
        {QString(), "Invalid filename"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            saveResultsFile(c.path, {ResultsRow{}});
            ADD_FAILURE() << "no error";
        } catch (const InOutError& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }
    // The failed saves must neither replace the folder nor touch the file that was used as a
    // parent.
    EXPECT_TRUE(QFileInfo(dir.filePath("folder")).isDir());
    EXPECT_EQ(fileBytes(dir.filePath("plain.txt")), "x");
}

TEST(ResultsFileSave, DeviceWithNoRoomReportsDiskFull)
{
    // /dev/full is a Linux device on which every write fails with ENOSPC.
    if (!QFileInfo::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    try {
        saveResultsFile("/dev/full", {ResultsRow{}});
        ADD_FAILURE() << "no error";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "Disk full");
    }
    // The save must not have swapped the device node for a regular file.
    EXPECT_TRUE(QFileInfo("/dev/full").exists()) << "a device is written in place, never replaced";
}

TEST(ResultsFileSave, FailedWriteLeavesThePreviousFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("net.txt");
    // Two rows of 182 bytes each, 364 in all, which fits under the 1000 passed to the limit below.
    const std::vector<ResultsRow> before = {rowOf({{1, "1"}}), ResultsRow{}};
    saveResultsFile(path, before);
    const QByteArray previous = fileBytes(path);

    // 12 rows of 182 bytes is 2184 bytes, well past 1000, so the write is expected to fail with
    // EFBIG.
    const std::vector<ResultsRow> bigger(12, rowOf({{1, "2"}, {13, "Листовая сталь"}}));
    try {
        // Declared inside the try block, so its lifetime ends before the checks below read the
        // file.
        FileSizeLimit limit(1000);
        saveResultsFile(path, bigger);
        ADD_FAILURE() << "no error";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.systemCode(), EFBIG);
        // The message for an error code with no text of its own is "I/O error " followed by the
        // number.
        EXPECT_STREQ(e.what(), ("I/O error " + std::to_string(EFBIG)).c_str());
    }

    EXPECT_EQ(fileBytes(path), previous);
    // net.txt must be the only entry, so nothing the failed save wrote is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"net.txt"});
}

// Keeps anything new from being created in a folder, even by root (the immutable attribute),
// while the files already in it stay writable.
class ImmutableFolder {
public:
    // Runs chattr +i through the shell. Only exit status 0 counts as applied, and errors are
    // discarded, so a file system without the attribute just makes the test skip.
    explicit ImmutableFolder(const QString& path) : path_(path)
    {
        applied_ = std::system(("chattr +i '" + path.toStdString() + "' 2>/dev/null").c_str()) == 0;
    }
    // The attribute is lifted only if it was set. Declared after the QTemporaryDir in the test,
    // this object is destroyed first, so the folder can then be removed.
    ~ImmutableFolder()
    {
        if (applied_)
            std::system(("chattr -i '" + path_.toStdString() + "'").c_str());
    }
    bool applied() const { return applied_; }

private:
    QString path_;
    // Stays false unless chattr succeeded. The destructor relies on this to do nothing then.
    bool applied_ = false;
};

// Writing over the old file in place would lose it to any failure on the way: the save is refused.
TEST(ResultsFileSave, FolderWhereNothingNewMayBeCreatedRefusesTheSaveAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("net.txt");
    writeBytes(path, "old content\r\n");
    const std::vector<ResultsRow> rows = {rowOf({{1, "3"}}), ResultsRow{}};

    ImmutableFolder folder(dir.path());
    if (!folder.applied())
        GTEST_SKIP() << "this file system cannot make a folder immutable";
    try {
        saveResultsFile(path, rows);
        FAIL() << "saved without a temporary file";
    } catch (const NoTemporaryFileError& e) {
        // EPERM is expected when the temporary file cannot be created in the immutable folder.
        EXPECT_EQ(e.systemCode(), EPERM);
    }

    // Because the save was refused before anything was written, the old bytes are still whole.
    EXPECT_EQ(fileBytes(path), QByteArray("old content\r\n"));
}

}  // namespace
}  // namespace norvalis
