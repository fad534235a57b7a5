// The window's whole calculation as one value, and the window put back where a saved one stood.
#include <stdexcept>

#include "ui/main/main_window.h"
#include "ui/main/window_snapshot_mapping.h"

namespace norvalis {

namespace {

// In the order of the states; the names are those the calculation file stores.
constexpr WorkflowState kStates[] = {
    WorkflowState::Start,     WorkflowState::TrunkChosen,  WorkflowState::BranchChosen, WorkflowState::SetupRefused,
    WorkflowState::FirstPass, WorkflowState::VelocityBand, WorkflowState::SecondPass,   WorkflowState::PathClosed,
};
const char* const kStateNames[] = {"start",     "trunkChosen",  "branchChosen", "setupRefused",
                                   "firstPass", "velocityBand", "secondPass",   "pathClosed"};
static_assert(std::size(kStates) == std::size(kStateNames));

}  // namespace

QString workflowStateName(WorkflowState state)
{
    for (std::size_t i = 0; i < std::size(kStates); ++i)
        if (kStates[i] == state)
            return QString::fromLatin1(kStateNames[i]);
    throw std::logic_error("A workflow state without a name");
}

WorkflowState workflowStateOfName(const QString& name)
{
    for (std::size_t i = 0; i < std::size(kStates); ++i)
        if (name == QLatin1String(kStateNames[i]))
            return kStates[i];
    throw std::logic_error("No workflow state " + name.toStdString());
}

Calculation TF1::calculation() const
{
    Calculation calc;
    calc.kind = networkKind();
    calc.network = net_;
    calc.window = takeWindowSnapshot(*this);
    calc.window.state = workflowStateName(state_);
    calc.window.currentPath = net_.CurrentBranch;
    return calc;
}

void TF1::restoreCalculation(const Calculation& calc)
{
    const WorkflowState state = workflowStateOfName(calc.window.state);
    // The controls as they were saved, not as entering the state would set them: a state's look
    // leaves some controls as the steps before it left them.
    applyWindowSnapshot(*this, calc.window);
    net_ = calc.network;
    state_ = state;
}

}  // namespace norvalis
