// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QScrollArea;
class QWidget;

namespace norvalis {

// The scroll area's widget is laid out by hand at designSize. A window smaller than that (a
// small screen, large scaling) scrolls the layout; a larger one gives the extra room to
// `stretch`, and the controls lying below it move down with its bottom edge, those right of it
// with its right edge.
void scrollAndStretch(QScrollArea* area, QWidget* stretch, QSize designSize);

}  // namespace norvalis
