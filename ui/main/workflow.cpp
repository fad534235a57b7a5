// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/workflow.h"

namespace norvalis {

namespace {

constexpr bool On = true;
constexpr bool Off = false;
// The four looks a panel takes. kInUse is the only enabled one; the other three are all disabled
// and differ only in colour, which tells a panel switched off from one not used yet.
constexpr PanelLook kInUse{On, PanelColor::ButtonFace};
constexpr PanelLook kSwitchedOff{Off, PanelColor::Grey};
constexpr PanelLook kAtStart{Off, PanelColor::ApplicationWorkspace};
constexpr PanelLook kZetaSumAtStart{Off, PanelColor::ButtonShadow};

// The section input between paths: closed, in the colour the last path left it, so the user
// sees where the work stopped.
PanelLook closedSectionInput(const WalkHistory& history)
{
    // The state the last walk stopped in picks the colour. Start gives the start look, and the
    // velocity band gives grey, the same as kSwitchedOff. Any other state gives the button face,
    // kInUse's colour but not enabled.
    switch (history.lastWalk) {
    case WorkflowState::Start: return kAtStart;
    case WorkflowState::VelocityBand: return {Off, PanelColor::Grey};
    default: return {Off, PanelColor::ButtonFace};
    }
}

}  // namespace

StateLook lookOf(const NetworkCalculation& calc)
{
    const WalkHistory& history = calc.walkHistory();
    // Branch mode decides whether the branch layout shows in every state but Start, and in the two
    // chosen states whether the cross-section look is left to the section options.
    const bool branch = calc.mode() == CalculationMode::Branch;
    // Panels a path uses stay in use once a path has used them, until a new calculation.
    const PanelLook zetaSum = history.pathSized ? kInUse : kZetaSumAtStart;
    const PanelLook material = history.pathClosed ? kInUse : kAtStart;
    // The spinner for reviewing branches is on whenever the network's current branch is above
    // zero, whatever the state.
    const bool review = calc.network().currentBranch > 0;

    switch (calc.state()) {
    case WorkflowState::Start:
        return {.setupConfirm = Off, .branchLayout = Off, .flowAndLength = On, .branchMenu = Off, .branchReview = review,
                .sectionInput = kAtStart, .velocityBand = kAtStart, .zetaSum = kZetaSumAtStart, .material = kAtStart,
                .correction = kAtStart, .tee = kAtStart, .crossSection = kSwitchedOff};
    case WorkflowState::TrunkChosen:
    case WorkflowState::BranchChosen:
        // The only states in which the set-up's OK is on. In branch mode the cross-section follows
        // the section options; on the trunk it is switched off.
        return {.setupConfirm = On, .branchLayout = branch, .flowAndLength = On, .branchMenu = Off, .branchReview = review,
                .sectionInput = closedSectionInput(history), .velocityBand = kSwitchedOff, .zetaSum = zetaSum,
                .material = material, .correction = kSwitchedOff, .tee = std::nullopt,
                .crossSection = branch ? std::nullopt : std::optional{kSwitchedOff}};
    // The same as the chosen states except that the OK is off and the cross-section always follows
    // the section options.
    case WorkflowState::SetupRefused:
        return {.setupConfirm = Off, .branchLayout = branch, .flowAndLength = On, .branchMenu = Off, .branchReview = review,
                .sectionInput = closedSectionInput(history), .velocityBand = kSwitchedOff, .zetaSum = zetaSum,
                .material = material, .correction = kSwitchedOff, .tee = std::nullopt, .crossSection = std::nullopt};
    case WorkflowState::FirstPass:
        return {.setupConfirm = Off, .branchLayout = branch, .flowAndLength = On, .branchMenu = Off, .branchReview = review,
                .sectionInput = kInUse, .velocityBand = kSwitchedOff, .zetaSum = zetaSum, .material = material,
                .correction = kSwitchedOff, .tee = std::nullopt, .crossSection = std::nullopt};
    case WorkflowState::VelocityBand:
        return {.setupConfirm = Off, .branchLayout = branch, .flowAndLength = On, .branchMenu = Off, .branchReview = review,
                .sectionInput = kSwitchedOff, .velocityBand = kInUse, .zetaSum = zetaSum, .material = material,
                .correction = kSwitchedOff, .tee = std::nullopt, .crossSection = std::nullopt};
    // From the second pass on, flows and lengths can no longer be typed, and the zeta sum panel is
    // in use whatever the history says.
    case WorkflowState::SecondPass:
        return {.setupConfirm = Off, .branchLayout = branch, .flowAndLength = Off, .branchMenu = Off, .branchReview = review,
                .sectionInput = kInUse, .velocityBand = kSwitchedOff, .zetaSum = kInUse, .material = material,
                .correction = kSwitchedOff, .tee = std::nullopt, .crossSection = std::nullopt};
    // Only a closed path turns the branch menu on and puts the correction panel in use; the
    // material panel is in use here even without a closed path in the history.
    case WorkflowState::PathClosed:
        return {.setupConfirm = Off, .branchLayout = branch, .flowAndLength = Off, .branchMenu = On, .branchReview = review,
                .sectionInput = kInUse, .velocityBand = kSwitchedOff, .zetaSum = kInUse, .material = kInUse,
                .correction = kInUse, .tee = std::nullopt, .crossSection = std::nullopt};
    }
    // Reached only for a state none of the cases above names; the answer is the look of a
    // default-built calculation.
    return lookOf(NetworkCalculation{});
}

}  // namespace norvalis
