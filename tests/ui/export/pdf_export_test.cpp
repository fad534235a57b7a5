#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "io/calculation_file_error.h"
#include "tests/ui/print/pdf_text.h"
#include "ui/export/pdf_export.h"
#include "ui/platform/string_grid.h"
#include "ui/print/print_window.h"

namespace norvalis {
namespace {

const std::vector<int> kMainWidths = {5, 34, 62, 55, 58, 61, 63, 60, 47, 70, 77, 67, 82, 116};

TEST(PdfExport, PrintoutPagesThenTheRecordPages)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("calc.pdf");
    StringGrid results(14, kMainWidths);
    results.setRowCount(5);
    for (int row = 2; row < 5; ++row) {
        results.setCell(1, row, QString::number(row - 1));
        results.setCell(2, row, QStringLiteral("F%1x").arg(row - 1));
    }
    Tpechka print(NetworkKind::Supply);
    // Enough paragraphs to need a page of their own beyond the first record page.
    QStringList record{QStringLiteral("Протокол расчёта участков")};
    for (int s = 1; s <= 60; ++s)
        record << QStringLiteral("Участок № %1 (магистраль)\nL = %1 м³/ч").arg(s);
    exportPdf(path, print, results, QStringLiteral("45,5"), NetworkKind::Exhaust, record);

    const QStringList pages = testing::pdfPages(path);
    ASSERT_GE(pages.size(), 3);
    for (const char* text : {"F1x", "F2x", "F3x", "ВЫТЯЖНОЙ", "45,5"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(text))) << text;
    const QString rest = pages.mid(1).join(QLatin1Char('\n'));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Участок №")));
    for (int s = 1; s <= 60; ++s)
        EXPECT_TRUE(rest.contains(QStringLiteral("Участок № %1 (магистраль)").arg(s))) << s;
    EXPECT_FALSE(print.isVisible());
}

TEST(PdfExport, UnwritableTargetLeavesTheOldFileAndNamesIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing-folder/calc.pdf");
    StringGrid results(14, kMainWidths);
    Tpechka print(NetworkKind::Supply);
    try {
        exportPdf(path, print, results, QString(), NetworkKind::Supply, {QStringLiteral("x")});
        ADD_FAILURE() << "no error";
    } catch (const CalculationFileError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("calc.pdf"))) << e.what();
    }
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace norvalis
