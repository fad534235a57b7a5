// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the sheet data and laying sheets out.
#include <QFile>
#include <gtest/gtest.h>

#include "tools/kms/sheet_data.h"
#include "tools/kms/sheet_render.h"
#include "engine/kms_items.h"

namespace norvalis::kms {
namespace {

// Two sheets in the data format, each line led by a keyword. The first sheet uses table, aside,
// row and each layout keyword, and the second has only a consult and no table. Row cells are split
// on '|' and trimmed, as the expected rows below show.
const char* const kSmallSheet =
    "# a comment\n"
    "sheet 1.JPG\n"
    "title Колено\n"
    "sketch rounded-elbow\n"
    "basis ζ отнесён к w0\n"
    "table Таблица 1\n"
    "row R/b | 0.5 | 1.0\n"
    "row ζ | 1.20 | 0.21\n"
    "aside Таблица 2\n"
    "row α | 90\n"
    "row Kα | 1.00\n"
    "column\n"
    "heading\n"
    "picture\n"
    "band\n"
    "note Трение не включено\n"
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
    // The line of the sheet's own keyword. It is 2 because the comment line before it still
    // counts.
    EXPECT_EQ(elbow.line, 2);
    // Seven blocks: table, aside, column, heading, picture, band and note. The title, sketch,
    // basis and source lines add no block to this list.
    ASSERT_EQ(elbow.blocks.size(), 7);
    EXPECT_EQ(elbow.blocks[0].kind, Block::Kind::Table);
    EXPECT_EQ(elbow.blocks[0].rows,
              (QList<QStringList>{{"R/b", "0.5", "1.0"}, {QString::fromUtf8("ζ"), "1.20", "0.21"}}));
    EXPECT_EQ(elbow.blocks[1].kind, Block::Kind::Aside);
    EXPECT_EQ(elbow.blocks[1].rows, (QList<QStringList>{{QString::fromUtf8("α"), "90"}, {QString::fromUtf8("Kα"), "1.00"}}));
    EXPECT_EQ(elbow.blocks[2].kind, Block::Kind::Column);
    EXPECT_EQ(elbow.blocks[3].kind, Block::Kind::Heading);
    EXPECT_EQ(elbow.blocks[4].kind, Block::Kind::Picture);
    EXPECT_EQ(elbow.blocks[5].kind, Block::Kind::Band);
    EXPECT_EQ(elbow.blocks[6].kind, Block::Kind::Note);
    // Only the Table block counts here, not the Aside, which gives 1.
    EXPECT_EQ(elbow.tableCount(), 1);
    EXPECT_EQ(sheets[1].tableCount(), 0);
    EXPECT_EQ(sheets[1].blocks[0].kind, Block::Kind::Consult);
}

TEST(SheetData, FaultsNameTheirLine)
{
    const struct {
        const char* what;
        const char* text;
        // Each expected message begins with the line it concerns. Checks made once a sheet is
        // complete (missing source, picture or table, an empty last column, two headings) name the
        // line of the sheet keyword. A duplicate sheet names the line of the second sheet keyword.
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
        {"draft remarks have no keyword", "sheet a\ntitle t\ncheck сверить\n", "line 3: unknown keyword \"check\""},
        {"column at the start", "sheet a\ntitle t\ncolumn\n", "line 3: \"column\" with nothing before it"},
        {"band after a column", "sheet a\nnote n\ncolumn\nband\n", "line 4: \"band\" with nothing before it"},
        {"empty last column", "sheet a\ntitle t\nsketch s\nconsult c\npicture\ncolumn\nsource q\n", "line 1: sheet a ends with an empty column"},
        {"two headings", "sheet a\ntitle t\nsketch s\nconsult c\nheading\npicture\nheading\nsource q\n", "line 1: sheet a has more than one \"heading\""},
        {"picture with text", "sheet a\npicture here\n", "line 2: \"picture\" takes no text"},
        {"a table left aside does not count", "sheet a\ntitle t\nsketch s\naside x\nrow a | 1\nrow b | 2\npicture\nsource q\n", "line 1: sheet a has neither a table nor a \"consult\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            parseSheets(QString::fromUtf8(c.text));
            // Reached only if parsing succeeds, which no case here may do.
            ADD_FAILURE() << "no fault";
        } catch (const DataError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(SheetRender, FillsTheSpaceExactlyAndRefusesWhatCannotBeRead)
{
    const QList<Sheet> sheets = parseSheets(QString::fromUtf8(kSmallSheet));
    // The image always has exactly the requested size, whatever type size is chosen.
    const QImage image = renderSheet(sheets[0], QSize(300, 200)).image;
    EXPECT_EQ(image.size(), QSize(300, 200));
    // More height allows larger type: the same sheet fits a bigger size in 300×200 than in
    // 300×120.
    EXPECT_GT(fittingTypeSize(sheets[0], QSize(300, 200)), fittingTypeSize(sheets[0], QSize(300, 120)));

    // Forty rows cannot be read in 200 pixels: the build must stop rather than shrink them away.
    Sheet tall = sheets[0];
    // One heading row, then forty value rows, in a single two-column table.
    tall.blocks[0].rows = {{QStringLiteral("R/b"), QString::fromUtf8("ζ")}};
    for (int i = 0; i < 40; ++i)
        tall.blocks[0].rows.append({QString::number(i), QStringLiteral("0.%1").arg(i + 10)});
    // Zero means no type size fits, and renderSheet then throws a LayoutError instead of drawing.
    EXPECT_EQ(fittingTypeSize(tall, QSize(300, 200)), 0);
    EXPECT_THROW(renderSheet(tall, QSize(300, 200)), LayoutError);

    Sheet unknown = sheets[0];
    // A sketch name the renderer does not know is also a LayoutError.
    unknown.sketch = QStringLiteral("no-such-fitting");
    EXPECT_THROW(renderSheet(unknown, QSize(300, 200)), LayoutError);
}

TEST(SheetRender, ATableTooWideForItsColumnIsSetInPartsThatRepeatTheRowHeadings)
{
    Sheet sheet = parseSheets(QString::fromUtf8(kSmallSheet))[0];
    QStringList heading{QStringLiteral("α")}, values{QString::fromUtf8("ζ")};
    for (int i = 0; i < 24; ++i) {
        heading.append(QString::number(100 + i));
        values.append(QStringLiteral("%1.25").arg(i + 10));
    }
    // 25 columns: the row heading α, then headings 100…123 with values 10.25…33.25 beneath them.
    sheet.blocks[0].rows = {heading, values};
    // Index 4 of the small elbow sheet is its picture block, so the result is the wide table with
    // the sketch under it.
    sheet.blocks = {sheet.blocks[0], sheet.blocks[4]};  // the table, the sketch under it
    const RenderedSheet drawn = renderSheet(sheet, QSize(340, 260));
    int rowHeadings = 0;
    QStringList cells;
    for (const SheetText& t : drawn.texts)
        if (t.role == SheetText::Role::Cell) {
            // ζ heads the only value row, so each part of the split table shows it once. At least
            // two means the table was split.
            rowHeadings += t.text == QString::fromUtf8("ζ") ? 1 : 0;
            cells.append(t.text);
        }
    EXPECT_GE(rowHeadings, 2);
    // Every value once, in its own part, above or below the others.
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(cells.count(QStringLiteral("%1.25").arg(i + 10)), 1) << i;
    const auto cellOf = [&](const QString& text) {
        for (const SheetText& t : drawn.texts)
            if (t.role == SheetText::Role::Cell && t.text == text)
                return t.frame;
        return QRectF();
    };
    // 33.25, the last value, lies in a part drawn below the part holding 10.25. Its top equals the
    // bottom of its heading 123, so each value sits directly under its own heading.
    EXPECT_GT(cellOf(QStringLiteral("33.25")).top(), cellOf(QStringLiteral("10.25")).top());
    EXPECT_EQ(cellOf(QStringLiteral("33.25")).top(), cellOf(QStringLiteral("123")).bottom());
}

TEST(SheetRender, TheProjectsDataGivesEveryItemALegibleSheet)
{
    QFile file(QStringLiteral(NORVALIS_KMS_DATA));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<Sheet> sheets = parseSheets(QString::fromUtf8(file.readAll()));
    // Sheet count equals item count. With the lookup below, this ties every item to exactly one
    // sheet.
    EXPECT_EQ(sheets.size(), static_cast<qsizetype>(KmsItems.size()));
    for (const KmsItem& item : KmsItems) {
        SCOPED_TRACE(item.fileName);
        const Sheet* sheet = nullptr;
        for (const Sheet& s : sheets)
            if (s.fileName == QLatin1String(item.fileName))
                sheet = &s;
        ASSERT_NE(sheet, nullptr);
        const PictureSpace space = pictureSpace(item);
        // The item's window gives the picture space. The sheet must fit there at a type size no
        // smaller than smallestTypeSize().
        EXPECT_GE(fittingTypeSize(*sheet, QSize(space.width, space.height)), smallestTypeSize());
    }
}

}  // namespace
}  // namespace norvalis::kms
