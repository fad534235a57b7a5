// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kms/sheet_data.h"

namespace norvalis::kms {

namespace {

[[noreturn]] void fail(int line, const QString& what)
{
    throw DataError(QStringLiteral("line %1: %2").arg(line).arg(what).toStdString());
}

// An empty field means the keyword has not been given yet, so a second one is refused. Empty
// values are refused too, so emptiness stays a reliable test of absence for checkComplete.
void setOnce(QString& field, const QString& value, const QString& keyword, int line)
{
    if (!field.isEmpty())
        fail(line, QStringLiteral("second \"%1\" in one sheet").arg(keyword));
    if (value.isEmpty())
        fail(line, QStringLiteral("\"%1\" without text").arg(keyword));
    field = value;
}

bool isArrangement(Block::Kind kind)
{
    return kind == Block::Kind::Column || kind == Block::Kind::Band;
}

// Runs when the next "sheet" line opens and once at end of file. Its errors therefore name the
// sheet's first line, not the line where the fault sits.
void checkComplete(const Sheet& sheet)
{
    // Of the four single-valued fields, basis is the only optional one.
    if (sheet.title.isEmpty() || sheet.sketch.isEmpty() || sheet.source.isEmpty())
        fail(sheet.line, QStringLiteral("sheet %1 needs a title, a sketch and a source").arg(sheet.fileName));
    int pictures = 0, headings = 0;
    bool consult = false;
    for (const Block& b : sheet.blocks) {
        pictures += b.kind == Block::Kind::Picture ? 1 : 0;
        headings += b.kind == Block::Kind::Heading ? 1 : 0;
        consult = consult || b.kind == Block::Kind::Consult;
    }
    if (pictures != 1)
        fail(sheet.line, QStringLiteral("sheet %1 needs one \"picture\", the place of its sketch").arg(sheet.fileName));
    if (headings > 1)
        fail(sheet.line, QStringLiteral("sheet %1 has more than one \"heading\"").arg(sheet.fileName));
    // Asides do not count as tables, because tableCount sees only Table; a sheet with only asides
    // still needs a consult.
    if (sheet.tableCount() == 0 && !consult)
        fail(sheet.line, QStringLiteral("sheet %1 has neither a table nor a \"consult\"").arg(sheet.fileName));
    // parseSheets already refuses two arrangements in a row, but only this check catches one at
    // the very end.
    if (!sheet.blocks.isEmpty() && isArrangement(sheet.blocks.last().kind))
        fail(sheet.line, QStringLiteral("sheet %1 ends with an empty column").arg(sheet.fileName));
    // Needs a heading row plus at least one value row; parseSheets cannot check this while rows
    // arrive one at a time.
    for (const Block& b : sheet.blocks)
        if ((b.kind == Block::Kind::Table || b.kind == Block::Kind::Aside) && b.rows.size() < 2)
            fail(sheet.line, QStringLiteral("sheet %1: table \"%2\" needs a heading row and values").arg(sheet.fileName, b.text));
}

}  // namespace

int Sheet::tableCount() const
{
    int n = 0;
    for (const Block& b : blocks)
        n += b.kind == Block::Kind::Table ? 1 : 0;
    return n;
}

QList<Sheet> parseSheets(const QString& text)
{
    QList<Sheet> sheets;
    // Lines are numbered from 1; trimmed also drops the carriage return of files with Windows line
    // ends.
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // The keyword ends at the first space. "row a | b" gives keyword "row" and value "a | b",
        // and "picture" alone gives an empty value.
        const qsizetype space = line.indexOf(u' ');
        const QString keyword = space < 0 ? line : line.left(space);
        const QString value = space < 0 ? QString() : line.mid(space + 1).trimmed();

        if (keyword == u"sheet") {
            // The sheet before is checked once it is closed, before the new one is added.
            if (!sheets.isEmpty())
                checkComplete(sheets.last());
            if (value.isEmpty())
                fail(lineNo, QStringLiteral("\"sheet\" without a picture file"));
            // File names must be unique in the file, because main matches each menu item to its
            // sheet by this name.
            for (const Sheet& s : sheets)
                if (s.fileName == value)
                    fail(lineNo, QStringLiteral("second sheet for %1").arg(value));
            Sheet sheet;
            sheet.fileName = value;
            sheet.line = lineNo;
            sheets.append(sheet);
            continue;
        }
        if (sheets.isEmpty())
            fail(lineNo, QStringLiteral("\"%1\" before the first sheet").arg(keyword));
        Sheet& sheet = sheets.last();

        if (keyword == u"title") {
            setOnce(sheet.title, value, keyword, lineNo);
        } else if (keyword == u"sketch") {
            setOnce(sheet.sketch, value, keyword, lineNo);
        } else if (keyword == u"basis") {
            setOnce(sheet.basis, value, keyword, lineNo);
        } else if (keyword == u"source") {
            setOnce(sheet.source, value, keyword, lineNo);
        } else if (keyword == u"table" || keyword == u"aside" || keyword == u"note" || keyword == u"consult") {
            if (value.isEmpty())
                fail(lineNo, QStringLiteral("\"%1\" without text").arg(keyword));
            Block block;
            block.kind = keyword == u"table"   ? Block::Kind::Table
                         : keyword == u"aside" ? Block::Kind::Aside
                         : keyword == u"note"  ? Block::Kind::Note
                                               : Block::Kind::Consult;
            block.text = value;
            sheet.blocks.append(block);
        } else if (keyword == u"column" || keyword == u"band") {
            // column and band need a block before them that is not itself an arrangement, so
            // neither can open a sheet or follow another.
            if (sheet.blocks.isEmpty() || isArrangement(sheet.blocks.last().kind))
                fail(lineNo, QStringLiteral("\"%1\" with nothing before it").arg(keyword));
            Block block;
            block.kind = keyword == u"column" ? Block::Kind::Column : Block::Kind::Band;
            sheet.blocks.append(block);
        } else if (keyword == u"picture" || keyword == u"heading") {
            if (!value.isEmpty())
                fail(lineNo, QStringLiteral("\"%1\" takes no text").arg(keyword));
            Block block;
            block.kind = keyword == u"picture" ? Block::Kind::Picture : Block::Kind::Heading;
            sheet.blocks.append(block);
        } else if (keyword == u"row") {
            // A row joins only the last block, so a note placed between a table and its rows makes
            // those rows fail.
            if (sheet.blocks.isEmpty()
                || (sheet.blocks.last().kind != Block::Kind::Table && sheet.blocks.last().kind != Block::Kind::Aside))
                fail(lineNo, QStringLiteral("\"row\" outside a table"));
            // Cells are split on | and trimmed. "Re | 1e4 | 2e5" gives three cells, and the first
            // row fixes three columns for the rest. "a || b" fails on its empty cell.
            QStringList cells = value.split(u'|');
            for (QString& c : cells)
                c = c.trimmed();
            QList<QStringList>& rows = sheet.blocks.last().rows;
            if (cells.size() < 2)
                fail(lineNo, QStringLiteral("a row needs a heading and at least one value"));
            if (!rows.isEmpty() && cells.size() != rows.first().size())
                fail(lineNo, QStringLiteral("row of %1 cells in a table of %2 columns").arg(cells.size()).arg(rows.first().size()));
            for (const QString& c : cells)
                if (c.isEmpty())
                    fail(lineNo, QStringLiteral("empty cell"));
            rows.append(cells);
        } else {
            fail(lineNo, QStringLiteral("unknown keyword \"%1\"").arg(keyword));
        }
    }
    // Empty text, or text of comments only, gives an empty list with no error.
    if (!sheets.isEmpty())
        checkComplete(sheets.last());
    return sheets;
}

}  // namespace norvalis::kms
