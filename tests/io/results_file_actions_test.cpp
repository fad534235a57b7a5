// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "io/results_file.h"
#include "tests/io/file_bytes.h"
#include "tests/io/file_size_limit.h"

#include "tests/ui/support/main_controls.h"
#include "tests/ui/support/recording_dialogs.h"
#include "ui/main/application_windows.h"
#include "ui/main/results_grid.h"

namespace norvalis {
namespace {

using testing::RecordingDialogs;

using testing::fileBytes;
using testing::spaces;
using testing::writeBytes;
// Fifteen spaces, the width of a blank cell as the grid holds it.
QString blank() { return QString(15, ' '); }

// Builds the application windows over RecordingDialogs. Each test sets saveAnswer, openAnswer or
// answers ahead of time, then reads errors, questions and the last filters after the action runs.
class ResultsFileActionsTest : public ::testing::Test {
protected:
    ResultsGrid& grid() { return *ui_.resultsGrid; }

    // The grid shows the texts of any rows only as lines of a results file: the rows are
    // written to one, which is opened.
    void showRows(const std::vector<ResultsRow>& rows)
    {
        // The file is written to inputDir_, not dir_, so tests that list dir_ see only the files
        // they saved themselves.
        const QString path = inputDir_.filePath("shown.txt");
        writeBytes(path, resultsFileContent(rows));
        open(path);
        // An ASSERT in a void helper ends only the helper, so a test that calls it goes on to its
        // own checks.
        ASSERT_EQ(dialogs_.errors, QStringList());
    }

    // A trunk of 3 sections and a branch of 2 after it: rows 2-4, heading row 5, rows 6-7,
    // and row 8, past the grid's last row, empty.
    void fillNetwork()
    {
        // Seven rows: three trunk sections, a heading, two branch sections and an empty row.
        std::vector<ResultsRow> rows(7);
        const char* const sections[][4] = {
            {"1", "1200", "12", "Листовая сталь"},
            {"2", "800", "4,5", "Шлакоалебастровые плиты"},
            {"3", "400", "6", ""},
        };
        for (int s = 0; s < 3; ++s)
            for (int f : {0, 1, 2, 3})
                rows[static_cast<std::size_t>(s)][f == 3 ? 12 : f] = QString::fromUtf8(sections[s][f]);
        rows[3][4] = QStringLiteral("Ветка №1");
        rows[4][0] = QStringLiteral("4");
        rows[4][11] = QStringLiteral("200 * 150");
        rows[5][0] = QStringLiteral("5");
        rows[5][9] = QStringLiteral("-12,5");
        showRows(rows);
    }

    void save(const QString& path)
    {
        dialogs_.saveAnswer = path;
        ui_.saveResultsAction->trigger();
    }
    // Drops the work in the window when asked, as these tests are about the file alone.
    void open(const QString& path)
    {
        dialogs_.openAnswer = path;
        // Answers No to the question about unsaved work, so the results file opens over whatever
        // the window holds.
        dialogs_.answers = {Dialogs::Answer::No};
        ui_.openResultsAction->trigger();
    }

    // Members are built in declaration order: windows_ needs dialogs_, and ui_ needs
    // windows_.mainWindow, so this order must stay.
    QTemporaryDir dir_;
    QTemporaryDir inputDir_;
    RecordingDialogs dialogs_;
    ApplicationWindows windows_{dialogs_};
    testing::MainControls ui_{windows_.mainWindow};
};

TEST_F(ResultsFileActionsTest, SaveWritesRowsTwoToRowCountByteForByte)
{
    fillNetwork();
    const QString path = dir_.filePath("net.txt");

    save(path);

    EXPECT_EQ(dialogs_.errors, QStringList());
    EXPECT_EQ(dialogs_.lastSaveFilter, QStringLiteral("TXTFiles (*.txt)"));
    // Each line holds 12 cells padded to 15 characters, that is 180 characters, followed by the
    // material unpadded and cut to 15 characters, then CR LF. The byte counts show one byte per
    // character. For example, the heading line is 60 spaces (cells 1 to 4), then the name padded
    // to 15, then 105 spaces for cells 6 to 12.
    const QByteArray expected =
        // Листовая сталь
        "1" + spaces(14) + "1200" + spaces(11) + "12" + spaces(13) + spaces(135) +
        "\xCB\xE8\xF1\xF2\xEE\xE2\xE0\xFF \xF1\xF2\xE0\xEB\xFC\r\n"
        // Шлакоалебастров, cut to 15
        + "2" + spaces(14) + "800" + spaces(12) + "4,5" + spaces(12) + spaces(135) +
        "\xD8\xEB\xE0\xEA\xEE\xE0\xEB\xE5\xE1\xE0\xF1\xF2\xF0\xEE\xE2\r\n"
        + "3" + spaces(14) + "400" + spaces(12) + "6" + spaces(14) + spaces(135) + "\r\n"
        // Ветка №1
        + spaces(60) + "\xC2\xE5\xF2\xEA\xE0 \xB9" "1" + spaces(7) + spaces(105) + "\r\n"
        + "4" + spaces(14) + spaces(150) + "200 * 150" + spaces(6) + "\r\n"
        + "5" + spaces(14) + spaces(120) + "-12,5" + spaces(10) + spaces(30) + "\r\n"
        + spaces(180) + "\r\n";
    // Comparing the hex forms with spaces between bytes makes any mismatch readable byte by byte.
    EXPECT_EQ(fileBytes(path).toHex(' '), expected.toHex(' '));
}

TEST_F(ResultsFileActionsTest, GridOfTwelveRowsSavesAsElevenLines)
{
    // Eleven lines: ten with a material, then an empty one.
    std::vector<ResultsRow> rows(11);
    for (int row = 0; row < 10; ++row)
        rows[static_cast<std::size_t>(row)][12] = QStringLiteral("Кирпич");
    showRows(rows);
    // A grid of 12 rows saves rows 2 through 12, which gives eleven lines.
    ASSERT_EQ(grid().rowCount(), 12);
    const QString path = dir_.filePath("twelve.txt");

    save(path);

    const QList<QByteArray> lines = fileBytes(path).split('\n');
    // Splitting on LF leaves an empty last part after the final CR LF, so eleven lines give 12
    // parts, and each part keeps its CR.
    ASSERT_EQ(lines.size(), 12) << "eleven lines, each ending in CR LF";
    EXPECT_EQ(lines.last(), QByteArray());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(lines[i], spaces(180) + "\xCA\xE8\xF0\xEF\xE8\xF7\r") << i;
    EXPECT_EQ(lines[10], spaces(180) + "\r");
}

TEST_F(ResultsFileActionsTest, OpenRestoresTheGridAndSavingAgainGivesTheSameFile)
{
    fillNetwork();
    const QString first = dir_.filePath("first.txt");
    save(first);
    // The label, the radio button and the row count change so the test can tell what opening a
    // file replaces and what it leaves alone.
    ui_.networkLossLabel->setText(QStringLiteral("321"));
    ui_.exhaustButton->setChecked(true);
    const Currency flowBefore = windows_.mainWindow.network().sections[1].flow;
    grid().setRowCount(3);

    open(first);

    EXPECT_EQ(dialogs_.errors, QStringList());
    EXPECT_EQ(dialogs_.lastOpenFilter, QStringLiteral("TXT_Files (*.txt)"));
    EXPECT_EQ(grid().rowCount(), 8);
    EXPECT_EQ(grid().fixedRows(), 2);
    // A cell is addressed as column then row: field i of line k lands in column i + 1 of row k +
    // 1. The padding is kept as read, and the material holds at most 15 characters.
    EXPECT_EQ(grid().cell(1, 2), "1" + QString(14, ' '));
    EXPECT_EQ(grid().cell(3, 2), "12" + QString(13, ' '));
    EXPECT_EQ(grid().cell(13, 2), QString::fromUtf8("Листовая сталь"));
    EXPECT_EQ(grid().cell(13, 3), QString::fromUtf8("Шлакоалебастров"));
    EXPECT_EQ(grid().cell(5, 5), QString::fromUtf8("Ветка №1       "));
    EXPECT_EQ(grid().cell(10, 7), QStringLiteral("-12,5          "));
    // The file's empty last line lands in the row just past the grid, out of sight.
    EXPECT_EQ(grid().cell(1, 8), blank());
    // The material cell of that row stays empty, with no padding, since the line ends after its 12
    // cells.
    EXPECT_EQ(grid().cell(13, 8), QString());
    EXPECT_EQ(grid().cell(2, 0), QStringLiteral(" Расход")) << "the headings stay";
    EXPECT_EQ(grid().cell(13, 1), QStringLiteral(" на участке"));
    EXPECT_EQ(ui_.networkLossLabel->text(), QStringLiteral("321")) << "only the grid changes";
    EXPECT_TRUE(ui_.exhaustButton->isChecked());
    // The network itself is untouched; only the texts of the grid are replaced.
    EXPECT_EQ(windows_.mainWindow.network().sections[1].flow, flowBefore);

    const QString second = dir_.filePath("second.txt");
    save(second);
    // Saving the reopened grid gives the same bytes as the first save.
    EXPECT_EQ(fileBytes(second), fileBytes(first));
}

TEST_F(ResultsFileActionsTest, RowCountAndFixedRowsFollowTheLinesOfTheFile)
{
    struct Case {
        const char* name;
        int rowsBefore;
        QByteArray bytes;
        int rowCount;
        int fixedRows;
        QStringList errors;
    };
    // Lines become rows 2 onward, so the row count is the number of lines plus one. An LF alone
    // also ends a line, and Ctrl-Z ends reading, which is why "9" is not read. A single line
    // leaves one fixed row, and an empty file leaves the grid as it was.
    const Case cases[] = {
        {"two lines", 12, "7\r\n8\r\n", 3, 2, {}},
        {"LF alone and a short line", 5, "7\n8\n9\n", 4, 2, {}},
        {"Ctrl-Z ends the file", 5, "7\r\n8\r\n\x1A" "9\r\n", 3, 2, {}},
        {"one line leaves the grid one heading row", 12, "7\r\n", 2, 1, {}},
        {"an empty file changes nothing", 12, "", 12, 2, {}},
        {"an empty file on a grid of two rows", 2, "", 2, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.clear();
        grid().setRowCount(c.rowsBefore);
        // Two fixed rows are set only when the grid has more than two rows; a grid of two rows
        // keeps the one fixed row the last case expects.
        if (c.rowsBefore > 2)
            grid().setFixedRows(2);
        const QString path = dir_.filePath("in.txt");
        writeBytes(path, c.bytes);

        open(path);

        EXPECT_EQ(grid().rowCount(), c.rowCount);
        EXPECT_EQ(grid().fixedRows(), c.fixedRows);
        EXPECT_EQ(dialogs_.errors, c.errors);
        if (!c.bytes.isEmpty()) {
            // The first line's "7" is kept as read, without padding.
            EXPECT_EQ(grid().cell(1, 2), QStringLiteral("7"));
        }
    }
}

TEST_F(ResultsFileActionsTest, FailuresAreReportedByTheirCause)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));
    fillNetwork();
    const QString folder = QDir::toNativeSeparators(dir_.filePath("folder"));
    const QString noFolder = QDir::toNativeSeparators(dir_.filePath("no such folder/net.txt"));
    struct Case {
        bool saving;
        QString path;
        QString error;
    };
    // Opening a missing file gives the English "File not found". A folder gives a different reason
    // for opening and for saving, and saving into a missing folder says the folder was not found.
    const Case cases[] = {
        {false, dir_.filePath("missing.txt"), QStringLiteral("File not found")},
        {false, dir_.filePath("folder"), QStringLiteral("Не удалось открыть файл «%1»: это папка, а не обычный файл.").arg(folder)},
        {true, dir_.filePath("folder"), QStringLiteral("Не удалось сохранить результаты в файл «%1»: это папка, а не файл.").arg(folder)},
        {true, dir_.filePath("no such folder/net.txt"),
         QStringLiteral("Не удалось сохранить результаты в файл «%1»: папка не найдена.").arg(noFolder)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        dialogs_.clear();
        c.saving ? save(c.path) : open(c.path);

        EXPECT_EQ(dialogs_.errors, QStringList{c.error});
        // After each failure the grid keeps its 8 rows and its cells.
        EXPECT_EQ(grid().rowCount(), 8) << "the grid stays as it was";
        EXPECT_EQ(grid().cell(2, 2), QStringLiteral("1200") + QString(11, ' '));
    }
    // The folder is still a folder; the failed save did not replace it with a file.
    EXPECT_TRUE(QFileInfo(dir_.filePath("folder")).isDir());
}

// A full disk or a size limit met part-way: the old file stays, and the message says why.
TEST_F(ResultsFileActionsTest, FailedSaveKeepsTheOldFileAndSaysWhy)
{
    const QString path = dir_.filePath("net.txt");
    writeBytes(path, "the previous results\r\n");
    fillNetwork();
    {
        // The inner block restores the limit before the file and the folder are checked.
        testing::FileSizeLimit limit(1000);  // the grid's 7 lines take 1274 bytes
        save(path);
    }
    EXPECT_EQ(dialogs_.errors, QStringList{QStringLiteral("Не удалось сохранить результаты в файл «%1»: превышен "
                                                          "допустимый размер файла.")
                                               .arg(QDir::toNativeSeparators(path))});
    EXPECT_EQ(fileBytes(path), "the previous results\r\n");
    // No temporary file is left beside net.txt.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"net.txt"});
}

// Opening a results file replaces the grid: work not saved is asked about first.
TEST_F(ResultsFileActionsTest, OpeningOverUnsavedWorkAsksFirst)
{
    fillNetwork();
    const QString path = dir_.filePath("net.txt");
    save(path);
    // Shrinking the grid changes the work shown. openAnswer is set, so if the file dialog were
    // reached the file would open and the row count would change.
    grid().setRowCount(3);
    dialogs_.clear();
    dialogs_.lastOpenFilter.clear();
    dialogs_.openAnswer = path;

    ui_.openResultsAction->trigger();  // answered Отмена

    EXPECT_EQ(dialogs_.questions, QStringList{QStringLiteral("Сохранить расчёт?")});
    EXPECT_EQ(dialogs_.lastOpenFilter, QString()) << "no file is asked for";
    EXPECT_EQ(grid().rowCount(), 3) << "the grid stays as it was";
}

// The largest file the grid takes, 10000 lines, goes into a calculation file that opens again
// as it was; a line more is refused before the grid changes.
TEST_F(ResultsFileActionsTest, LargestOpenedFileSavesAsACalculationThatOpensAgain)
{
    ResultsRow line;
    line[0] = QStringLiteral("12");
    line[1] = QStringLiteral("1200");
    line[12] = QStringLiteral("Листовая сталь");
    std::vector<ResultsRow> lines(10000, line);
    // The last line is marked so the test can see that it reached the last row.
    lines.back()[0] = QStringLiteral("last");
    const QString path = dir_.filePath("large.txt");
    writeBytes(path, resultsFileContent(lines));

    open(path);
    ASSERT_EQ(dialogs_.errors, QStringList());
    // 10000 lines fill rows 2 to 10001.
    ASSERT_EQ(grid().rowCount(), 10001);

    const QString calc = dir_.filePath("large.json");
    dialogs_.saveAnswer = calc;
    // The grid is saved through the session's save item as a calculation file, not as a results
    // file.
    windows_.session.saveItem()->trigger();
    ASSERT_EQ(dialogs_.errors, QStringList());
    // Shrinking the grid means the reopened calculation must restore all 10001 rows itself.
    grid().setRowCount(5);
    dialogs_.openAnswer = calc;
    dialogs_.answers = {Dialogs::Answer::No};
    windows_.session.openItem()->trigger();

    EXPECT_EQ(dialogs_.errors, QStringList());
    EXPECT_EQ(grid().rowCount(), 10001);
    // Row 10000 holds the second-to-last line, and row 10001 holds the marked last line.
    EXPECT_EQ(grid().cell(1, 10000), QStringLiteral("12") + QString(13, ' '));
    EXPECT_EQ(grid().cell(1, 10001), QStringLiteral("last") + QString(11, ' '));
    EXPECT_EQ(grid().cell(13, 10001), QStringLiteral("Листовая сталь"));

    // One line more makes 10001 lines, which is refused with the grid still at 8 rows.
    lines.push_back(line);
    writeBytes(path, resultsFileContent(lines));
    grid().setRowCount(8);
    open(path);
    EXPECT_EQ(dialogs_.errors, QStringList{QStringLiteral("Файл «%1» не открыт: в нём больше 10000 строк, а таблица "
                                                          "результатов вмещает не более 10000.")
                                               .arg(QDir::toNativeSeparators(path))});
    EXPECT_EQ(grid().rowCount(), 8);
}

TEST_F(ResultsFileActionsTest, CancelledDialogsDoNothing)
{
    fillNetwork();
    // Empty answers stand for file dialogs that were cancelled.
    dialogs_.saveAnswer.reset();
    dialogs_.openAnswer.reset();
    dialogs_.lastOpenFilter.clear();

    ui_.saveResultsAction->trigger();
    // The question is answered No so the open action goes on to its file dialog, which is then
    // cancelled.
    dialogs_.answers = {Dialogs::Answer::No};
    ui_.openResultsAction->trigger();

    EXPECT_EQ(dialogs_.errors, QStringList());
    // Both file dialogs were shown, each with its own filter text.
    EXPECT_EQ(dialogs_.lastSaveFilter, QStringLiteral("TXTFiles (*.txt)"));
    EXPECT_EQ(dialogs_.lastOpenFilter, QStringLiteral("TXT_Files (*.txt)"));
    EXPECT_EQ(grid().rowCount(), 8);
    EXPECT_EQ(grid().cell(2, 2), QStringLiteral("1200") + QString(11, ' '));
    // Nothing was written to dir_.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

}  // namespace
}  // namespace norvalis
