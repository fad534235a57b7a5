// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/workflow_state_names.h"

#include <stdexcept>

namespace norvalis {

namespace {

struct NamedState {
    WorkflowState state;
    const char* name;
};
// One entry per state, and the names are exactly those in kWorkflowStateNames, which the window
// snapshot check uses.
constexpr NamedState kNamedStates[] = {
    {WorkflowState::Start, "start"},
    {WorkflowState::TrunkChosen, "trunkChosen"},
    {WorkflowState::BranchChosen, "branchChosen"},
    {WorkflowState::SetupRefused, "setupRefused"},
    {WorkflowState::FirstPass, "firstPass"},
    {WorkflowState::VelocityBand, "velocityBand"},
    {WorkflowState::SecondPass, "secondPass"},
    {WorkflowState::PathClosed, "pathClosed"},
};

}  // namespace

// A linear scan of the table. A state with no entry throws std::logic_error, because it is a fault
// of the program and not of a file.
QString workflowStateName(WorkflowState state)
{
    for (const NamedState& named : kNamedStates)
        if (named.state == state)
            return QString::fromLatin1(named.name);
    throw std::logic_error("A workflow state without a name");
}

// The comparison is exact and case-sensitive, so "Start" finds nothing.
std::optional<WorkflowState> findWorkflowState(const QString& name)
{
    for (const NamedState& named : kNamedStates)
        if (name == QLatin1String(named.name))
            return named.state;
    return std::nullopt;
}

// Same lookup as findWorkflowState, but an unknown name throws instead of giving nullopt.
WorkflowState workflowStateOfName(const QString& name)
{
    if (const std::optional<WorkflowState> state = findWorkflowState(name))
        return *state;
    throw std::logic_error("No workflow state " + name.toStdString());
}

}  // namespace norvalis
