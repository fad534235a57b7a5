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
        Note,     // a remark that belongs with the tables
        Check,    // the values above still have to be checked against the printed handbook
        Consult,  // no trustworthy numbers: where in the handbook to look instead
        Split,    // the blocks before it run across the sheet, those after it in columns
        Column,   // the blocks after it stand in a second column, right of those before it
        Picture,  // the place of the sketch: last in its column, taking the height left there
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
    QString source;
    int line = 0;  // where the sheet starts in the data file

    int tableCount() const;
};

// Reads the data file (UTF-8). Lines are "keyword text"; "#" starts a comment line. A sheet opens
// with "sheet <picture file>" and takes title, sketch, basis, source once each; table, note,
// check and consult add blocks, "row" lines ("a | b | c") fill the table above them, and a
// single "column" line moves the blocks after it into a second column, beside those since the
// "split" line (or the top); the one "picture" line puts the sketch at the foot of its column.
QList<Sheet> parseSheets(const QString& text);

}  // namespace norvalis::kms
