// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/window_snapshot.h"

class QWidget;

namespace norvalis {

// The thin mapping between the main window's named controls and a snapshot of them. Controls
// are found by their object names, so the mapping does not depend on how the window holds them.
// The workflow state and the path are the window's own and are not touched here.
WindowSnapshot takeWindowSnapshot(const QWidget& window);

// The grid's texts are not the window's: a snapshot keeps only the grid's row counts, and the
// grid is drawn from the calculation once it is put back.
// Puts every text, choice, flag, colour and the grid's row counts of the snapshot back without running a
// single handler: a restored window stands exactly where the saved one stood.
void applyWindowSnapshot(QWidget& window, const WindowSnapshot& snapshot);

}  // namespace norvalis
