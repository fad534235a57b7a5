// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <optional>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "engine/calculation_record.h"
#include "io/calculation_file_error.h"
#include "tests/engine/closed_network.h"
#include "tests/io/file_bytes.h"
#include "tests/io/file_size_limit.h"
#include "tests/io/full_disk.h"
#include "tests/ui/print/pdf_text.h"
#include "ui/export/pdf_export.h"
#include "ui/export/record_text.h"
#include "ui/platform/string_grid.h"
#include "ui/print/print_window.h"

namespace norvalis {
namespace {

// Fourteen column widths, one for each column of the results grid that every test here builds with
// StringGrid(14, kMainWidths); the count must match the column count passed beside it.
const std::vector<int> kMainWidths = {5, 34, 62, 55, 58, 61, 63, 60, 47, 70, 77, 67, 82, 116};

// The rows of texts a grid holds, as the printout and the PDF take them.
TableTexts rowsOf(const StringGrid& grid)
{
    // Rows are walked outermost and columns inside, and cell() takes the column first. A grid with
    // no rows gives empty TableTexts.
    TableTexts rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList texts;
        for (int c = 0; c < grid.columnCount(); ++c)
            texts.append(grid.cell(c, r));
        rows.push_back(texts);
    }
    return rows;
}

// The export is given NetworkKind::Exhaust while the window was built for Supply, and the first
// page is expected to carry the exhaust heading, so the heading follows the kind handed to
// exportPdf.
TEST(PdfExport, PrintoutPagesThenTheRecordPages)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("calc.pdf");
    StringGrid results(14, kMainWidths);
    results.setRowCount(5);
    // Only rows 2 to 4 are filled, and rows 0 and 1 stay empty. For example, row 2 gets "1" in
    // column 1 and "F1x" in column 2.
    for (int row = 2; row < 5; ++row) {
        results.setCell(1, row, QString::number(row - 1));
        results.setCell(2, row, QStringLiteral("F%1x").arg(row - 1));
    }
    PrintWindow print(NetworkKind::Supply);
    // Enough paragraphs to need a page of their own beyond the first record page.
    QStringList record{QStringLiteral("Протокол расчёта участков")};
    // Sixty two-line paragraphs follow the heading, so the record cannot fit on one page after the
    // printout.
    for (int s = 1; s <= 60; ++s)
        record << QStringLiteral("Участок № %1 (магистраль)\nL = %1 м³/ч").arg(s);
    exportPdf(path, print, rowsOf(results), QStringLiteral("45,5"), NetworkKind::Exhaust, record);

    const QStringList pages = testing::pdfPages(path);
    // At least one printout page plus two record pages.
    ASSERT_GE(pages.size(), 3);
    for (const char* text : {"F1x", "F2x", "F3x", "ВЫТЯЖНОЙ", "45,5"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(text))) << text;
    const QString rest = pages.mid(1).join(QLatin1Char('\n'));
    // No section paragraph may spill onto the printout page.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Участок №")));
    for (int s = 1; s <= 60; ++s)
        EXPECT_TRUE(rest.contains(QStringLiteral("Участок № %1 (магистраль)").arg(s))) << s;
    // Exporting must not leave the print window shown.
    EXPECT_FALSE(print.isVisible());
}

// The record's sheets list a section's fittings as the record gives them.
TEST(PdfExport, TheRecordListsASectionsFittings)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("fittings.pdf");
    Network net = testing::closedNetwork();
    SectionFitting bend;  // R0/D0 = 1, α = 90°: ζ 0,21 in the handbook's table
    bend.item = 11;
    // Fixture values: parameters 1 and 90 give the handbook's ζ 0.21, and count 2 doubles it to
    // 0.42.
    bend.parameters = {Currency::fromInt(1), Currency::fromInt(90)};
    bend.count = 2;
    SectionFitting grille;
    grille.name = "Решётка";
    // Raw 800 prints as 0.08, so raw units are ten-thousandths.
    grille.typedZeta = Currency::fromRaw(800);
    net.sectionFittings[1] = {bend, grille};
    PrintWindow print(NetworkKind::Supply);
    exportPdf(path, print, TableTexts{}, QStringLiteral("0"), NetworkKind::Supply,
              calculationRecordText(makeCalculationRecord(net, NetworkKind::Supply)));
    // Everything after page 0 is the record, even though the table rows are empty. The expected
    // figures carry points because this test leaves the default locale unchanged.
    const QString record = testing::pdfPages(path).mid(1).join(QLatin1Char('\n'));
    for (const char* text : {"Местные сопротивления участка:", "Отвод гнутый или штампованный (R0/D0 = 1; α = 90°), 2 шт. × ζ 0.21 = 0.42",
                             "Решётка (ζ введён вручную), 1 шт. × ζ 0.08 = 0.08", "Собственные КМС Σζ = 0.5 (сумма перечня)"})
        EXPECT_TRUE(record.contains(QString::fromUtf8(text))) << text << "\n" << record.toStdString();
}

// A heading never stands alone at the foot of a sheet: it goes over with the paragraph it heads.
TEST(PdfExport, AHeadingKeepsWithItsParagraph)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("record.pdf");
    StringGrid results(14, kMainWidths);
    PrintWindow print(NetworkKind::Supply);
    // Paragraphs of one to four lines, so that the sheets break at every kind of place.
    QStringList record;
    for (int k = 1; k <= 80; ++k) {
        record << QStringLiteral("Раздел %1").arg(k);
        QStringList lines;
        // line runs from 0 to k % 4, so paragraphs have 1 to 4 lines: k = 4 gives one line and k =
        // 3 gives four.
        for (int line = 0; line <= k % 4; ++line)
            lines << QStringLiteral("a%1 = %2").arg(line).arg(k);
        record << lines.join(u'\n');
    }
    exportPdf(path, print, rowsOf(results), QString(), NetworkKind::Supply, record);

    const QStringList pages = testing::pdfPages(path);
    ASSERT_GE(pages.size(), 4);
    for (int k = 1; k <= 80; ++k) {
        // Whole lines: "Раздел 1" is not "Раздел 10".
        const QRegularExpression heading(QStringLiteral("^\\s*Раздел %1\\s*$").arg(k), QRegularExpression::MultilineOption);
        const QRegularExpression first(QStringLiteral("^\\s*a0 = %1\\s*$").arg(k), QRegularExpression::MultilineOption);
        int headingPage = -1;
        int firstPage = -1;
        // If a text appears on several pages, the last page where it is found is kept.
        for (int p = 0; p < pages.size(); ++p) {
            if (pages[p].contains(heading))
                headingPage = p;
            if (pages[p].contains(first))
                firstPage = p;
        }
        ASSERT_GE(headingPage, 0) << k;
        // The heading and its paragraph's first line must share a page.
        EXPECT_EQ(headingPage, firstPage) << "Раздел " << k;
    }
}

TEST(PdfExport, UnwritableTargetLeavesTheOldFileAndNamesIt)
{
    QTemporaryDir dir;
    // The folder is never created, so opening the target must fail.
    const QString path = dir.filePath("missing-folder/calc.pdf");
    StringGrid results(14, kMainWidths);
    PrintWindow print(NetworkKind::Supply);
    try {
        exportPdf(path, print, rowsOf(results), QString(), NetworkKind::Supply, {QStringLiteral("x")});
        // Reached only when exportPdf returned without throwing.
        ADD_FAILURE() << "no error";
    } catch (const CalculationFileError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("calc.pdf"))) << e.what();
    }
    // The failed export must leave no file at the target.
    EXPECT_FALSE(QFile::exists(path));
}

// A PDF takes tens of kilobytes; whether the size limit stops the draft or the disk holding the
// target is full, the old file keeps its bytes and the message says why.
TEST(PdfExport, FailedWriteKeepsTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    testing::FullDisk disk;
    StringGrid results(14, kMainWidths);
    PrintWindow print(NetworkKind::Supply);
    struct Case {
        const char* name;
        QString path;
        const char* reason;
    };
    // The size-limit case always runs. The full-disk case runs only where FullDisk could mount its
    // small file system.
    std::vector<Case> cases = {{"size limit", dir.filePath("calc.pdf"), "превышен допустимый размер файла"}};
    if (disk.mounted())
        cases.push_back({"full disk", disk.filePath("calc.pdf"), "недостаточно места на диске"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::writeBytes(c.path, "the previous PDF");
        // Held in an optional so the limit exists only around this one export, and is lifted
        // before the old bytes are read back and before the next case.
        std::optional<testing::FileSizeLimit> limit;
        if (disk.mounted() && c.path == disk.filePath("calc.pdf"))
            disk.fill();
        else
            limit.emplace(4096);
        try {
            exportPdf(c.path, print, rowsOf(results), QString(), NetworkKind::Supply, {QStringLiteral("x")});
            ADD_FAILURE() << "no error";
        } catch (const CalculationFileError& e) {
            // The message names the path with native separators and ends with the case's reason.
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Не удалось записать PDF в файл «%1»: %2.")
                                                       .arg(QDir::toNativeSeparators(c.path), QString::fromUtf8(c.reason)));
        }
        limit.reset();
        // The bytes written before the export must survive, so a failed export must leave the
        // target untouched.
        EXPECT_EQ(testing::fileBytes(c.path), "the previous PDF");
    }
    if (!disk.mounted())
        std::cout << "[ SKIPPED  ] the full disk: this machine does not allow mounting a small file system\n";
}

}  // namespace
}  // namespace norvalis
