#pragma once

#include <stdexcept>

#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

#include "tools/kms/sheet_data.h"

namespace norvalis::kms {

// A sheet that cannot be drawn legibly in its space: even the smallest type does not fit.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The least height of the table figures, in pixels at 100 %: below it they stop being readable
// on a screen. The type size follows from it and the font.
inline constexpr int kSmallestDigitHeight = 9;

// One text as it stands on the sheet.
struct SheetText {
    enum class Role { Title, Basis, Caption, Cell, Note, Consult, Source, Label };
    Role role;
    QString text;
    QRectF extent;  // where its letters go
    QRectF frame;   // the rectangle it was set in: a table cell, a note's column
    QFont font;
};

struct RenderedSheet {
    QImage image;
    QList<SheetText> texts;  // every text drawn, sketch labels included
    QRectF sketchBox;        // the sketch is clipped to it
    int typeSize = 0;        // body type, in pixels
};

// Height of the figures 0–9 in a font, in pixels.
qreal digitHeight(const QFont& font);

// The smallest body type size whose figures are kSmallestDigitHeight high.
int smallestTypeSize();

// Draws the sheet to exactly the given size with the largest type at which all of it fits.
// A draft is drawn at the smallest type even when it does not fit, to see what overflows.
RenderedSheet renderSheet(const Sheet& sheet, QSize space, bool draft = false);

// The body type size renderSheet settles on, or 0 when nothing fits.
int fittingTypeSize(const Sheet& sheet, QSize space);

}  // namespace norvalis::kms
