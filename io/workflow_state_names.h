// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

#include "engine/workflow_state.h"

namespace norvalis {

// The names calculation files give the workflow states.
QString workflowStateName(WorkflowState state);
// The state of a name; std::logic_error for a name no file of this program holds.
WorkflowState workflowStateOfName(const QString& name);
std::optional<WorkflowState> findWorkflowState(const QString& name);

}  // namespace norvalis
