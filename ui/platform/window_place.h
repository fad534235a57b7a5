// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace norvalis {

// The window's geometry (client area) moved and cut so that the window, with its frame, lies
// wholly within the screen's available area: a window too large for a small screen or a large
// scaling is made smaller, never pushed off the edge.
QRect fittedGeometry(QRect wanted, QRect available, QMargins frame);

// Places the window where it was when last closed, or at `design` the first time, always
// fitted to its screen; from now on its place and size are kept when it closes.
void keepWindowPlace(QWidget* window, QRect design);

}  // namespace norvalis
