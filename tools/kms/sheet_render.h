#pragma once

#include <stdexcept>

#include <QImage>
#include <QSize>

#include "tools/kms/sheet_data.h"

namespace norvalis::kms {

// A sheet that cannot be drawn legibly in its space: even the smallest type does not fit.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The smallest type a sheet may use, in pixels: below it the figures stop being readable.
inline constexpr int kSmallestType = 9;

// Draws the sheet to exactly the given size with the largest type at which all of it fits.
// A draft is drawn at the smallest type even when it does not fit, to see what overflows.
QImage renderSheet(const Sheet& sheet, QSize space, bool draft = false);

// The body type size renderSheet settles on, or 0 when nothing fits.
int fittingTypeSize(const Sheet& sheet, QSize space);

}  // namespace norvalis::kms
