// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace norvalis::schematic_colours {

// What is wrong is red and what is in order green, in the drawing and in the list under it.
inline const QColor kWrong(200, 0, 0);
inline const QColor kGood(0, 128, 0);
inline const QColor kNote(100, 100, 100);
inline const QColor kDuct(0, 0, 128);
inline const QColor kCurrent(0, 120, 215);
inline const QColor kCurrentFill(255, 244, 170);

}  // namespace norvalis::schematic_colours
