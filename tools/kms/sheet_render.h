// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

#include "tools/kms/sheet_data.h"
#include "tools/kms/sheet_text.h"

namespace norvalis::kms {

// A sheet that cannot be drawn legibly in its space: even the smallest type does not fit.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The least height of the table figures, in pixels at 100 %: below it they stop being readable
// on a screen. The type size follows from it and the font.
inline constexpr int kSmallestDigitHeight = 9;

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
