// SPDX-License-Identifier: GPL-3.0-or-later
// The project's coefficient data: every item's tables with the published numbers.
#include <QFile>
#include <gtest/gtest.h>

#include "tools/kms/sheet_data.h"

namespace norvalis::kms {
namespace {

// Parses the whole coefficient data file at the build-given path. A file that cannot be opened
// gives an empty list, so callers fail on the sheet count or a null lookup instead of here, while
// a fault in the data is still thrown by parseSheets as a DataError.
QList<Sheet> projectSheets()
{
    QFile file(QStringLiteral(NORVALIS_KMS_DATA));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseSheets(QString::fromUtf8(file.readAll()));
}

// Linear search by file name that returns the first sheet with that name, or nullptr when none has
// it. The pointer points into the list passed in and is valid only while that list lives.
const Sheet* findSheet(const QList<Sheet>& sheets, const char* fileName)
{
    for (const Sheet& s : sheets)
        if (s.fileName == QLatin1String(fileName))
            return &s;
    return nullptr;
}

// Tables on the sheet and those kept aside, in the order of the file.
QList<const Block*> tablesOf(const Sheet& sheet)
{
    QList<const Block*> tables;
    // Aside blocks are gathered with real tables, so every table index used below counts both
    // kinds in file order. This differs from Sheet::tableCount, which leaves asides out.
    for (const Block& b : sheet.blocks)
        if (b.kind == Block::Kind::Table || b.kind == Block::Kind::Aside)
            tables.append(&b);
    return tables;
}

TEST(KmsData, EachItemHasItsTablesInFull)
{
    // Rows × columns of every table, headings included; an item without a verified table
    // points to the handbook instead.
    const struct {
        const char* file;
        // Each pair is rows × columns in tablesOf order, with the column count taken from the
        // first (heading) row only. The parser rejects ragged rows, so the other rows of a table
        // have the same width.
        QList<QPair<int, int>> tables;
        // Whether the sheet has a Consult block. It is checked apart from the tables: 71.JPG has
        // both tables and a consult, and 11.JPG has a consult and no table at all.
        bool consult;
    } items[] = {
        {"122.JPG", {{11, 11}, {2, 13}}, false},
        {"221.JPG", {{5, 11}}, false},
        {"31.JPG", {{12, 15}}, false},
        {"412.JPG", {{7, 10}, {2, 8}}, false},
        {"51.JPG", {{3, 12}}, false},
        {"6.JPG", {{2, 8}, {2, 8}}, false},
        {"71.JPG", {{5, 10}, {2, 13}}, true},
        {"013.JPG", {{8, 9}, {3, 9}, {3, 4}}, false},
        {"8.JPG", {{8, 9}, {2, 9}, {3, 3}}, false},
        {"9.JPG", {{6, 12}, {2, 12}}, false},
        {"10.JPG", {{9, 11}, {2, 9}}, false},
        {"11.JPG", {}, true},
        {"012.JPG", {{2, 11}, {2, 10}}, false},
    };
    const QList<Sheet> sheets = projectSheets();
    // Thirteen sheets and thirteen rows in items. Since each row is found below and the parser
    // rejects a second sheet with the same name, every sheet in the data is checked exactly once.
    ASSERT_EQ(sheets.size(), 13);
    for (const auto& item : items) {
        SCOPED_TRACE(item.file);
        const Sheet* sheet = findSheet(sheets, item.file);
        ASSERT_NE(sheet, nullptr);
        QList<QPair<int, int>> sizes;
        for (const Block* t : tablesOf(*sheet))
            sizes.append({static_cast<int>(t->rows.size()), static_cast<int>(t->rows.first().size())});
        EXPECT_EQ(sizes, item.tables);
        const bool consult = std::any_of(sheet->blocks.begin(), sheet->blocks.end(),
                                         [](const Block& b) { return b.kind == Block::Kind::Consult; });
        EXPECT_EQ(consult, item.consult);
    }
}

TEST(KmsData, CellsHoldThePublishedNumbers)
{
    // Read off the published tables by hand: item, table (in file order), row heading, column
    // heading, the cell.
    const struct {
        const char* file;
        // Index into the tablesOf list, so asides count. For example, 122.JPG table 1 is its
        // second block of either kind.
        int table;
        const char* row;
        const char* column;
        // Compared by value when it parses as a number. Otherwise it is compared as exact text, as
        // with the formula cell of 013.JPG.
        const char* value;
    } cells[] = {
        {"122.JPG", 0, "0.008", "0.02", "0.62"},
        {"122.JPG", 0, "0", "0.5", "1.00"},
        {"122.JPG", 0, "0.05", "0.002", "0.50"},
        {"122.JPG", 1, "ζ", "0.01", "0.43"},
        {"122.JPG", 1, "ζ", "0.02", "0.36"},
        {"122.JPG", 1, "ζ", "0.12", "0.09"},
        {"221.JPG", 0, "0.06", "10", "0.26"},
        {"221.JPG", 0, "0.25", "45", "0.45"},
        {"221.JPG", 0, "0.5", "180", "0.32"},
        {"31.JPG", 0, "0", "60", "1.15"},
        {"31.JPG", 0, "0.2", "24", "0.30"},
        {"31.JPG", 0, "0.6", "180", "0.16"},
        {"412.JPG", 0, "0.025", "60", "0.40"},
        {"412.JPG", 0, "0.6", "40", "0.11"},
        {"412.JPG", 1, "k", "0.9", "0.18"},
        {"51.JPG", 0, "Расширение", "0.3", "0.49"},
        {"51.JPG", 0, "Сужение", "0.6", "0.25"},
        {"51.JPG", 0, "Сужение", "0.9", "0.09"},
        {"6.JPG", 0, "ζ", "10", "0.52"},
        {"6.JPG", 0, "ζ", "60", "108"},
        {"6.JPG", 1, "ζ", "0", "0.04"},
        {"6.JPG", 1, "ζ", "50", "26"},
        {"71.JPG", 0, "0.015", "0.40", "8.2"},
        {"71.JPG", 0, "0.015", "0.70", "0.97"},
        {"71.JPG", 0, "0.6", "0.20", "42"},
        {"71.JPG", 1, "ζ", "0.30", "6.20"},
        {"71.JPG", 1, "ζ", "0.55", "1.26"},
        {"013.JPG", 0, "0.1", "0.4", "13.94"},
        {"013.JPG", 0, "1.0", "0.8", "0.98"},
        {"013.JPG", 1, "> 0.4", "0.3", "-0.07"},
        {"013.JPG", 2, "> 0.35", "Lо/Lс > 0.6", "0.60"},
        {"013.JPG", 2, "≤ 0.35", "Lо/Lс ≤ 0.4", "1.1 − 0.7·Lо/Lс"},
        {"8.JPG", 0, "0.2", "0.1", "-0.37"},
        {"8.JPG", 0, "0.1", "0.8", "64.92"},
        {"8.JPG", 1, "ζс.п", "0.5", "0.53"},
        {"8.JPG", 2, "> 0.35", "Lо/Lс > 0.4", "0.55"},
        {"9.JPG", 0, "0.5", "0.25", "1.53"},
        {"9.JPG", 0, "1.0", "6.0", "0.21"},
        {"9.JPG", 1, "Kα", "110", "1.13"},
        {"10.JPG", 0, "4.0", "90", "0.11"},
        {"10.JPG", 0, "0.5", "180", "1.66"},
        {"10.JPG", 1, "B1", "4.00", "0.11"},
        {"012.JPG", 0, "ζ", "0.10", "4.00"},
        {"012.JPG", 1, "ζ", "0.60", "1.19"},
        {"012.JPG", 1, "ζ", "≥ 4.0", "1.00"},
    };
    const QList<Sheet> sheets = projectSheets();
    for (const auto& c : cells) {
        SCOPED_TRACE(std::string(c.file) + " " + c.row + " / " + c.column);
        const Sheet* sheet = findSheet(sheets, c.file);
        ASSERT_NE(sheet, nullptr);
        const QList<const Block*> tables = tablesOf(*sheet);
        ASSERT_LT(c.table, tables.size());
        const QList<QStringList>& rows = tables[c.table]->rows;
        // The column is found by its heading text in the first row. indexOf gives -1 when the text
        // is absent, and index 0 is the row-heading column, so the assertion below rejects both.
        const qsizetype column = rows.first().indexOf(QString::fromUtf8(c.column));
        ASSERT_GT(column, 0);
        const QStringList* row = nullptr;
        // Starts at 1 to skip the heading row. If several rows share the same heading, the last
        // one is the one kept.
        for (qsizetype r = 1; r < rows.size(); ++r)
            if (rows[r].first() == QString::fromUtf8(c.row))
                row = &rows[r];
        ASSERT_NE(row, nullptr);
        const QString cell = (*row)[column];
        bool numeric = false;
        // A numeric comparison makes a cell such as "0.620" match an expected "0.62". A value that
        // does not parse, such as a formula, falls through to the exact text comparison.
        const double expected = QString::fromLatin1(c.value).toDouble(&numeric);
        if (numeric)
            EXPECT_DOUBLE_EQ(cell.toDouble(), expected) << cell.toStdString();
        else
            EXPECT_EQ(cell, QString::fromUtf8(c.value));
    }
}

}  // namespace
}  // namespace norvalis::kms
