// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/drawn_paths.h"
#include "layout/schematic_layout.h"
#include "ui/main/workflow.h"

namespace norvalis {

class MainWindow;

// How far the calculation has got in the given workflow state: the paths set up so far, the
// flows of the path being walked and whether it has been closed.
NetworkProgress networkProgress(WorkflowState state, const Network& net);

// The picture of the main window's calculation as it stands, numbers with the locale's separator.
Schematic schematicOf(const MainWindow& window, SectionLabels labels = SectionLabels::Figures);

}  // namespace norvalis
