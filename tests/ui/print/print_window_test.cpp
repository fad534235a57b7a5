// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/ui/print/pdf_text.h"
#include "tests/ui/support/recording_dialogs.h"
#include "ui/platform/string_grid.h"
#include "ui/print/print_window.h"

namespace norvalis {
namespace {

using testing::pdfPages;
using testing::pdfWords;
using testing::RecordingDialogs;

// The widths of the 14 results columns, in pixels, passed to the grid in the fixture.
const std::vector<int> kMainWidths = {5, 34, 62, 55, 58, 61, 63, 60, 47, 70, 77, 67, 82, 116};

// The rows of texts a grid holds, as the printout and the PDF take them.
TableTexts rowsOf(const StringGrid& grid)
{
    // Copies the grid row by row; each row lists the texts of every column in order, read as
    // cell(column, row).
    TableTexts rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList texts;
        for (int c = 0; c < grid.columnCount(); ++c)
            texts.append(grid.cell(c, r));
        rows.push_back(texts);
    }
    return rows;
}

// A results grid with its headings and, in every data row, a flow text found nowhere else
// ("L001", "L002", ...), so each printed row can be counted.
void fillResults(StringGrid& grid, int rowCount)
{
    // Rows 0 and 1 hold the headings in columns 2 and 13. Data rows start at grid row 2 and are
    // numbered from 1 in column 1.
    grid.setRowCount(rowCount);
    grid.setCell(2, 0, QStringLiteral(" Расход"));
    grid.setCell(2, 1, QStringLiteral("воздуха L"));
    grid.setCell(13, 0, QStringLiteral("Материал возд-да"));
    for (int row = 2; row < rowCount; ++row) {
        grid.setCell(1, row, QString::number(row - 1));
        // The text is zero-padded to three digits: grid row 2 gives "L001" and grid row 81 gives
        // "L080".
        grid.setCell(2, row, QStringLiteral("L%1").arg(row - 1, 3, 10, QChar('0')));
        grid.setCell(13, row, QStringLiteral("Кирпич"));
    }
}

// Uses the same format as fillResults, keyed by data row number rather than grid row.
QString flowText(int dataRow) { return QStringLiteral("L%1").arg(dataRow, 3, 10, QChar('0')); }

class PrintWindowTest : public ::testing::Test {
protected:
    // Each print writes a new file (print1.pdf, print2.pdf, …), so no check reads an earlier
    // output. The PDF target is set before printResults opens its dialog.
    QString printOnce(StringGrid& results, const QString& total, NetworkKind kind)
    {
        const QString pdf = dir_.filePath(QStringLiteral("print%1.pdf").arg(++prints_));
        dialogs_.printToPdf = pdf;
        window_.printResults(rowsOf(results), total, kind, dialogs_);
        return pdf;
    }

    QTemporaryDir dir_;
    RecordingDialogs dialogs_;
    StringGrid results_{14, kMainWidths};
    // Created for a supply network, so the kind word starts as ПРИТОЧНОЙ until a print copies
    // another.
    PrintWindow window_{NetworkKind::Supply};
    int prints_ = 0;
};

TEST_F(PrintWindowTest, SmallGridPrintsOnOnePageWithTitleAndTotal)
{
    // 12 grid rows are 2 heading rows and 10 data rows, all well within one page.
    fillResults(results_, 12);

    const QStringList pages = pdfPages(printOnce(results_, QStringLiteral("1234.5"), NetworkKind::Supply));

    ASSERT_EQ(pages.size(), 1);
    for (const char* text : {"Аэродинамический", "ПРИТОЧНОЙ", "системы", "вентиляции", "Расход", "воздуха L",
                             "Суммарные", "СЕТИ", "1234.5", "Па", "Кирпич"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(text))) << text;
    for (int row = 1; row <= 10; ++row)
        EXPECT_EQ(pages[0].count(flowText(row)), 1) << row;
    EXPECT_FALSE(window_.isVisible()) << "the window is hidden again after printing";
}

// The window's pixels take their physical size on paper: the title words 424 pixels apart on a
// 96-dpi screen stand 318 points apart on the page.
TEST_F(PrintWindowTest, PrintKeepsThePhysicalSizeOfTheWindow)
{
    fillResults(results_, 5);
    const std::vector<testing::PdfWord> words = pdfWords(printOnce(results_, QString(), NetworkKind::Supply));

    // Returns the first word whose text matches exactly. A missing word records a failure and
    // returns a zeroed PdfWord, so the arithmetic below still runs.
    const auto find = [&](const QString& text) {
        for (const auto& w : words)
            if (w.text == text)
                return w;
        ADD_FAILURE() << "no word " << text.toStdString();
        return testing::PdfWord{};
    };
    // Converts window pixels to PDF points at the window's logical DPI; at 96 DPI this is 0.75.
    const double pointsPerPixel = 72.0 / window_.logicalDpiX();
    const auto first = find(QStringLiteral("Аэродинамический"));
    const auto third = find(QStringLiteral("системы"));
    const auto total = find(QStringLiteral("Суммарные"));
    // 584 and 160 are the pixel x positions the check expects for the two title words. Their gap
    // in points must agree within 2.
    EXPECT_NEAR(third.xMin - first.xMin, (584 - 160) * pointsPerPixel, 2.0);
    // The total's caption is expected 656 − 48 = 608 pixels below the title, which is 456 points
    // at 96 DPI, within 3.
    EXPECT_NEAR(total.yMin - first.yMin, (656 - 48) * pointsPerPixel, 3.0);
    // Allows one inch (72 points) of printer margin beyond the title word's own offset in the
    // window.
    EXPECT_LT(first.xMin, 160 * pointsPerPixel + 72) << "the image starts at the page's top-left corner";
}

// rowsPerPage counts the data rows one page holds, with the heading rows repeated on every page.
// perPage + 2 grid rows exactly fill one page, and one more spills onto a second. The 82-row case
// rounds up: with 30 per page, (80 + 29) / 30 = 3 pages.
TEST_F(PrintWindowTest, RowsThatDoNotFitContinueOnFurtherPages)
{
    const int perPage = window_.rowsPerPage();
    ASSERT_GT(perPage, 20);
    ASSERT_LT(perPage, 82);
    struct Case {
        int rowCount;
        int pages;
    };
    // Up to 40 sections with branches: 82 grid rows, two of them headings.
    const Case cases[] = {
        {perPage + 2, 1},
        {perPage + 3, 2},
        {82, (80 + perPage - 1) / perPage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowCount);
        fillResults(results_, c.rowCount);

        const QStringList pages = pdfPages(printOnce(results_, QStringLiteral("987"), NetworkKind::Exhaust));

        ASSERT_EQ(pages.size(), c.pages);
        // The pages are joined so that each data row can be counted across page breaks: it must
        // appear once in all, neither lost nor repeated.
        const QString all = pages.join(QChar('\f'));
        for (int row = 1; row <= c.rowCount - 2; ++row)
            EXPECT_EQ(all.count(flowText(row)), 1) << "row " << row << " printed once";
        // Every page repeats the title, the kind word and both heading rows. The total's caption
        // and value appear only on the last page.
        for (int p = 0; p < c.pages; ++p) {
            SCOPED_TRACE(p);
            EXPECT_TRUE(pages[p].contains(QStringLiteral("Аэродинамический")));
            EXPECT_TRUE(pages[p].contains(QStringLiteral("ВЫТЯЖНОЙ")));
            EXPECT_TRUE(pages[p].contains(QStringLiteral("воздуха L")));
            EXPECT_TRUE(pages[p].contains(QStringLiteral("Материал возд-да")));
            EXPECT_EQ(pages[p].contains(QStringLiteral("Суммарные")), p == c.pages - 1) << "total on the last page";
            EXPECT_EQ(pages[p].contains(QStringLiteral("987")), p == c.pages - 1);
        }
    }
}

// Every sheet, of the grid or of the tables after it, carries the properties and its number.
TEST_F(PrintWindowTest, EverySheetHasTheTitleBlockWithItsNumber)
{
    // Both reports share the same properties; withBranch adds one band row and one branch row,
    // which make up the tables printed after the grid.
    PrintReport report;
    report.properties = {QStringLiteral("Школа № 5"), QStringLiteral("П1"), QStringLiteral("Петров"), QDate(2026, 11, 3)};
    PrintReport withBranch = report;
    withBranch.bands = {{QStringLiteral("Магистраль"), QStringLiteral("1–3"), QStringLiteral("4"), QStringLiteral("8")}};
    withBranch.branches = {{QStringLiteral("Ветка №1"), QStringLiteral("4–5"), QStringLiteral("2"), QStringLiteral("35,8843"),
                            QStringLiteral("27,9083"), QStringLiteral("28,5793"), QStringLiteral("не требуется")}};
    struct Case {
        const char* name;
        int rowCount;
        // Held by reference to the two reports above, which outlive the loop.
        const PrintReport& report;
        bool tablesOnSecond;
    };
    // In the first case, the grid alone fills two sheets. In the second, a 12-row grid fits on one
    // sheet and the tables take the second.
    const Case cases[] = {
        {"grid over two sheets", window_.rowsPerPage() + 3, report, false},
        {"grid, then the tables", 12, withBranch, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fillResults(results_, c.rowCount);
        window_.setReport(c.report);

        const QStringList pages = pdfPages(printOnce(results_, QStringLiteral("172,8528"), NetworkKind::Supply));

        ASSERT_EQ(pages.size(), 2);
        for (int p = 0; p < 2; ++p) {
            // simplified() collapses pdftotext's layout spacing and line breaks, so phrases spread
            // over table columns match as single-spaced text.
            const QString page = pages[p].simplified();
            for (const char* text : {"Объект", "Школа № 5", "Система", "П1", "Инженер", "Петров", "Дата", "03.11.2026"})
                EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << p << text;
            EXPECT_TRUE(page.contains(QStringLiteral("Лист %1 из 2").arg(p + 1))) << page.toStdString();
        }
        const QString second = pages[1].simplified();
        // The table's title, headings and band row must read in this order as one run of text on
        // the second sheet.
        EXPECT_EQ(second.contains(QStringLiteral("Скорости воздуха по путям Путь Участки Скорость MIN, м/с "
                                                 "Скорость MAX, м/с Магистраль 1–3 4 8")),
                  c.tablesOnSecond) << second.toStdString();
        EXPECT_EQ(second.contains(QStringLiteral("Ветка №1 4–5 2 35,8843 27,9083 28,5793 не требуется")), c.tablesOnSecond);
        EXPECT_FALSE(pages[0].contains(QStringLiteral("Увязка ответвлений")));
    }
}

// After printing, the window keeps its copy of the grid's texts, total and kind word. Rows hidden
// while printing page by page are shown again, and the total's caption stays visible.
TEST_F(PrintWindowTest, WindowKeepsTheCopiedTextsUntilTheNextPrint)
{
    fillResults(results_, 60);
    results_.setCell(5, 20, QStringLiteral("Ветка №1"));
    printOnce(results_, QStringLiteral("55.25"), NetworkKind::Exhaust);

    EXPECT_FALSE(window_.isVisible());
    EXPECT_EQ(window_.resultsGrid->rowCount(), 60);
    EXPECT_EQ(window_.resultsGrid->fixedRows(), 2);
    EXPECT_EQ(window_.resultsGrid->cell(5, 20), QStringLiteral("Ветка №1"));
    EXPECT_EQ(window_.resultsGrid->cell(2, 1), QStringLiteral("воздуха L"));
    EXPECT_EQ(window_.resultsGrid->cell(2, 59), flowText(58));
    EXPECT_EQ(window_.networkLossLabel->text(), QStringLiteral("55.25"));
    EXPECT_EQ(window_.systemKindLabel->text(), QStringLiteral("ВЫТЯЖНОЙ"));
    const QTableView* body = window_.resultsGrid->bodyView();
    for (int r = 0; r < body->model()->rowCount(); ++r)
        EXPECT_FALSE(body->isRowHidden(r)) << "row " << r << " is shown again after paging";
    EXPECT_TRUE(window_.networkLossCaption->isVisibleTo(&window_));

    // A grid of two rows keeps one heading row; the next longer grid gets both back.
    fillResults(results_, 2);
    printOnce(results_, QString(), NetworkKind::Supply);
    EXPECT_EQ(window_.resultsGrid->fixedRows(), 1);
    fillResults(results_, 8);
    const QStringList pages = pdfPages(printOnce(results_, QString(), NetworkKind::Supply));
    EXPECT_EQ(window_.resultsGrid->fixedRows(), 2);
    EXPECT_EQ(window_.networkLossLabel->text(), QString()) << "an empty total is copied too";
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("ПРИТОЧНОЙ")));
}

// With no PDF path the dialog counts as cancelled. It is shown once, and the window stays hidden
// with its grid, total and kind word as they were when it was created.
TEST_F(PrintWindowTest, CancelledDialogPrintsNothingAndChangesNothing)
{
    fillResults(results_, 12);
    dialogs_.printToPdf.reset();

    window_.printResults(rowsOf(results_), QStringLiteral("1"), NetworkKind::Exhaust, dialogs_);

    EXPECT_EQ(dialogs_.printDialogsShown, 1);
    EXPECT_FALSE(window_.isVisible());
    EXPECT_EQ(window_.resultsGrid->cell(2, 2), QString());
    EXPECT_EQ(window_.networkLossLabel->text(), QString());
    EXPECT_EQ(window_.systemKindLabel->text(), QStringLiteral("ПРИТОЧНОЙ"));
}

TEST(PrintWindowStart, TitleWordFollowsTheKindAtCreation)
{
    // The kind word is set from the constructor's argument before any print.
    EXPECT_EQ(PrintWindow(NetworkKind::Supply).systemKindLabel->text(), QStringLiteral("ПРИТОЧНОЙ"));
    EXPECT_EQ(PrintWindow(NetworkKind::Exhaust).systemKindLabel->text(), QStringLiteral("ВЫТЯЖНОЙ"));
}

}  // namespace
}  // namespace norvalis
