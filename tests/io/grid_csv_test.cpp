#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "io/grid_csv.h"
#include "tests/io/file_bytes.h"

namespace norvalis {
namespace {

TEST(GridCsv, BomSemicolonsCrLfAndQuotingOnlyWhereNeeded)
{
    const std::vector<QStringList> rows = {
        {QStringLiteral("  №"), QStringLiteral(" Расход"), QStringLiteral("")},
        {QStringLiteral("1"), QStringLiteral("1250,5"), QStringLiteral("0 * 0")},
        {QStringLiteral("a;b"), QStringLiteral("say \"hi\""), QStringLiteral("two\nlines")},
    };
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
    EXPECT_EQ(testing::fileBytes(path), QByteArray("\xEF\xBB\xBFx;y\r\n"));
}

}  // namespace
}  // namespace norvalis
