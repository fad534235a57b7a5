// Reading the sheet data and laying sheets out.
#include <QFile>
#include <gtest/gtest.h>

#include "tools/kms/sheet_data.h"
#include "tools/kms/sheet_render.h"
#include "ui/reference/kms_items.h"

namespace norvalis::kms {
namespace {

const char* const kSmallSheet =
    "# a comment\n"
    "sheet 1.JPG\n"
    "title Колено\n"
    "sketch rounded-elbow\n"
    "basis ζ отнесён к w0\n"
    "table Таблица 1\n"
    "row R/b | 0.5 | 1.0\n"
    "row ζ | 1.20 | 0.21\n"
    "check сверить\n"
    "column\n"
    "picture\n"
    "source Идельчик, диаграмма 6-1\n"
    "\n"
    "sheet 2.JPG\n"
    "title Коллектор\n"
    "sketch collector-drum\n"
    "consult разд. 7\n"
    "picture\n"
    "source Идельчик, разд. 7\n";

TEST(SheetData, ReadsSheetsBlocksAndRows)
{
    const QList<Sheet> sheets = parseSheets(QString::fromUtf8(kSmallSheet));
    ASSERT_EQ(sheets.size(), 2);
    const Sheet& elbow = sheets[0];
    EXPECT_EQ(elbow.fileName, QStringLiteral("1.JPG"));
    EXPECT_EQ(elbow.title, QString::fromUtf8("Колено"));
    EXPECT_EQ(elbow.basis, QString::fromUtf8("ζ отнесён к w0"));
    EXPECT_EQ(elbow.line, 2);
    ASSERT_EQ(elbow.blocks.size(), 4);
    EXPECT_EQ(elbow.blocks[0].kind, Block::Kind::Table);
    EXPECT_EQ(elbow.blocks[0].rows,
              (QList<QStringList>{{"R/b", "0.5", "1.0"}, {QString::fromUtf8("ζ"), "1.20", "0.21"}}));
    EXPECT_EQ(elbow.blocks[1].kind, Block::Kind::Check);
    EXPECT_EQ(elbow.blocks[2].kind, Block::Kind::Column);
    EXPECT_EQ(elbow.blocks[3].kind, Block::Kind::Picture);
    EXPECT_EQ(sheets[1].tableCount(), 0);
    EXPECT_EQ(sheets[1].blocks[0].kind, Block::Kind::Consult);
}

TEST(SheetData, FaultsNameTheirLine)
{
    const struct {
        const char* what;
        const char* text;
        const char* message;
    } cases[] = {
        {"ragged row", "sheet a\ntitle t\nsketch s\ntable x\nrow a | 1 | 2\nrow b | 3\n", "line 6: row of 2 cells in a table of 3 columns"},
        {"row outside a table", "sheet a\ntitle t\nrow a | 1\n", "line 3: \"row\" outside a table"},
        {"unknown keyword", "sheet a\ntitel t\n", "line 2: unknown keyword \"titel\""},
        {"before any sheet", "title t\n", "line 1: \"title\" before the first sheet"},
        {"two titles", "sheet a\ntitle t\ntitle u\n", "line 3: second \"title\" in one sheet"},
        {"empty cell", "sheet a\ntable x\nrow a |  | 2\n", "line 3: empty cell"},
        {"same picture twice", "sheet a\ntitle t\nsketch s\nconsult c\npicture\nsource q\nsheet a\n", "line 7: second sheet for a"},
        {"no source", "sheet a\ntitle t\nsketch s\nconsult c\npicture\n", "line 1: sheet a needs a title, a sketch and a source"},
        {"no picture", "sheet a\ntitle t\nsketch s\nconsult c\nsource q\n", "line 1: sheet a needs one \"picture\", the place of its sketch"},
        {"nothing to show", "sheet a\ntitle t\nsketch s\nnote n\npicture\nsource q\n", "line 1: sheet a has neither a table nor a \"consult\""},
        {"table without values", "sheet a\ntitle t\nsketch s\ntable x\nrow a | b\npicture\nsource q\n", "line 1: sheet a: table \"x\" needs a heading row and values"},
        {"picture not last", "sheet a\ntitle t\nsketch s\npicture\nconsult c\nsource q\n", "line 1: sheet a: the picture must end its column"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            parseSheets(QString::fromUtf8(c.text));
            ADD_FAILURE() << "no fault";
        } catch (const DataError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(SheetRender, FillsTheSpaceExactlyAndRefusesWhatCannotBeRead)
{
    const QList<Sheet> sheets = parseSheets(QString::fromUtf8(kSmallSheet));
    const QImage image = renderSheet(sheets[0], QSize(300, 200));
    EXPECT_EQ(image.size(), QSize(300, 200));
    EXPECT_GT(fittingTypeSize(sheets[0], QSize(300, 200)), fittingTypeSize(sheets[0], QSize(300, 120)));

    // Forty columns cannot be read in 300 pixels: the build must stop rather than shrink them away.
    Sheet wide = sheets[0];
    QStringList heading{QStringLiteral("α")}, values{QString::fromUtf8("ζ")};
    for (int i = 0; i < 40; ++i) {
        heading.append(QString::number(i * 5));
        values.append(QStringLiteral("0.%1").arg(i + 10));
    }
    wide.blocks[0].rows = {heading, values};
    EXPECT_EQ(fittingTypeSize(wide, QSize(300, 200)), 0);
    EXPECT_THROW(renderSheet(wide, QSize(300, 200)), LayoutError);

    Sheet unknown = sheets[0];
    unknown.sketch = QStringLiteral("no-such-fitting");
    EXPECT_THROW(renderSheet(unknown, QSize(300, 200)), LayoutError);
}

TEST(SheetRender, TheProjectsDataGivesEveryItemALegibleSheet)
{
    QFile file(QStringLiteral(NORVALIS_KMS_DATA));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<Sheet> sheets = parseSheets(QString::fromUtf8(file.readAll()));
    EXPECT_EQ(sheets.size(), static_cast<qsizetype>(KmsItems.size()));
    for (const KmsItem& item : KmsItems) {
        SCOPED_TRACE(item.fileName);
        const Sheet* sheet = nullptr;
        for (const Sheet& s : sheets)
            if (s.fileName == QLatin1String(item.fileName))
                sheet = &s;
        ASSERT_NE(sheet, nullptr);
        const PictureSpace space = pictureSpace(item);
        EXPECT_GE(fittingTypeSize(*sheet, QSize(space.width, space.height)), kSmallestType);
    }
}

}  // namespace
}  // namespace norvalis::kms
