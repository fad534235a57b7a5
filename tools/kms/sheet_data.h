// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

#include <QList>
#include <QString>
#include <QStringList>

namespace norvalis::kms {

// A fault in the data file; what() names the line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One part of a sheet's body, drawn in the order of the data file.
struct Block {
    enum class Kind {
        Table,    // caption and rows; the first row and the first column are headings
        Aside,    // a table kept with the data but left off the sheet, for want of room
        Note,     // a remark that belongs with the tables
        Consult,  // where the coefficient is found when the sheet has no table for it
        Heading,  // the place of the title and basis, when not across the top of the sheet
        Column,   // the blocks after it stand in a new column, right of those before it
        Band,     // the blocks after it start a new band across the sheet, below the one before
        Picture,  // the place of the sketch: it takes the height its column has left
    };
    Kind kind = Kind::Note;
    QString text;  // the table's caption or the note
    QList<QStringList> rows;
};

struct Sheet {
    QString fileName;
    QString title;
    QString sketch;
    QString basis;  // the velocity ζ refers to, under the title
    QList<Block> blocks;
    QString source;  // the handbook and its diagram or table, one line
    int line = 0;    // where the sheet starts in the data file

    int tableCount() const;
};

// Reads the data file (UTF-8). Lines are "keyword text"; "#" starts a comment line. A sheet opens
// with "sheet <picture file>" and takes title, sketch, basis, source once each; table, aside,
// note and consult add blocks, "row" lines ("a | b | c") fill the table above them; "column" and "band"
// arrange the blocks, "heading" places the title, and the one "picture" line places the sketch.
QList<Sheet> parseSheets(const QString& text);

}  // namespace norvalis::kms
