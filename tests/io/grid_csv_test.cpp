// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "io/calculation_file_error.h"
#include "io/grid_csv.h"
#include "tests/io/file_bytes.h"
#include "tests/io/file_size_limit.h"

namespace norvalis {
namespace {

TEST(GridCsv, BomSemicolonsCrLfAndQuotingOnlyWhereNeeded)
{
    // The cells cover leading spaces, an empty last cell, a decimal comma, and three cells that
    // need quoting: one with a semicolon, one with a double quote and one with a line break.
    const std::vector<QStringList> rows = {
        {QStringLiteral("  №"), QStringLiteral(" Расход"), QStringLiteral("")},
        {QStringLiteral("1"), QStringLiteral("1250,5"), QStringLiteral("0 * 0")},
        {QStringLiteral("a;b"), QStringLiteral("say \"hi\""), QStringLiteral("two\nlines")},
    };
    // The expected bytes are a UTF-8 BOM, cells joined by ';' and rows ended by CR LF. Only cells
    // holding ';', '"' or a line break are quoted, an inner '"' is doubled, and the bare LF inside
    // a quoted cell stays as it is.
    const QByteArray expected = "\xEF\xBB\xBF"
                                "  \xE2\x84\x96; \xD0\xA0\xD0\xB0\xD1\x81\xD1\x85\xD0\xBE\xD0\xB4;\r\n"
                                "1;1250,5;0 * 0\r\n"
                                "\"a;b\";\"say \"\"hi\"\"\";\"two\nlines\"\r\n";
    EXPECT_EQ(gridCsvContent(rows), expected);
}

TEST(GridCsv, SavedFileHoldsTheContent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.csv");
    saveGridCsv(path, {{QStringLiteral("x"), QStringLiteral("y")}});
    // A single row gives the BOM, "x;y" and one CR LF.
    EXPECT_EQ(testing::fileBytes(path), QByteArray("\xEF\xBB\xBFx;y\r\n"));
}

// Every CSV export is small, which is where a buffered write once lost its failure: the old file
// must stay and the message must say why.
TEST(GridCsv, FailedSaveKeepsTheOldFileAndSaysWhy)
{
    const std::vector<QStringList> rows(20, {QStringLiteral("1"), QStringLiteral("1250,5"), QStringLiteral("Листовая сталь")});
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.csv");
    testing::writeBytes(path, "the previous table\r\n");
    try {
        // The limit lives inside the try block, so its destructor restores the old limit and the
        // SIGXFSZ handler during unwinding, before the catch runs and before the file is read
        // back.
        testing::FileSizeLimit limit(200);  // the content takes 763 bytes
        saveGridCsv(path, rows);
        ADD_FAILURE() << "no error";
    } catch (const CalculationFileError& e) {
        // The path in the message is written with native separators, and the reason is the one for
        // a file that grew past its allowed size.
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Не удалось записать таблицу в файл «%1»: превышен допустимый размер файла.")
                      .arg(QDir::toNativeSeparators(path)));
    }
    EXPECT_EQ(testing::fileBytes(path), "the previous table\r\n");
    // Only grid.csv is left in the folder, so the failed save left no temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"grid.csv"});
}

}  // namespace
}  // namespace norvalis
