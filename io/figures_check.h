// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

#include "engine/network.h"
#include "engine/workflow_state.h"
#include "io/window_snapshot.h"

namespace norvalis {

// The first figure in which two networks differ, section by section and then path by path, as
// the refusal of a file names it: "Участок 7: скорость в файле 4,875, по расчёту 4,375".
// Sections 1..sections and paths 0..paths - 1 are compared.
std::optional<QString> firstFigureDifference(const Network& stored, const Network& computed, int sections, int paths);

// The first grid cell of a section's row (found by the number in its first column) whose number
// is not what the tables hold: "Участок 7: скорость в таблице результатов 4,875, в таблицах сети
// 4,375". Cells not yet written are empty and pass; a grid read from a results file is not the
// tables' and is not compared.
std::optional<QString> firstGridCellDifference(const WindowSnapshot& window, const Network& net);

// The network with every figure computed again from its inputs, for the check of an opened file.
// Under rules whose figures follow the inputs, every figure the walk has determined in the state;
// under earlier ones, whose figures depend on the order the steps were taken in, only each
// section's loss from its stored figures.
Network figuresFromInputs(const Network& stored, NetworkKind kind, WorkflowState state);

}  // namespace norvalis
