#pragma once

#include <QSize>

class QMainWindow;
class QWidget;

namespace norvalis {

// Puts the window's central widget, laid out by hand at designSize, into a scroll area. A
// window smaller than that (a small screen, large scaling) scrolls the layout; a larger one
// gives the extra room to `stretch`, and the controls lying below it move down with its
// bottom edge, those right of it with its right edge.
void scrollAndStretch(QMainWindow* window, QWidget* stretch, QSize designSize);

}  // namespace norvalis
