// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/workflow_state.h"

namespace norvalis {

namespace {

constexpr unsigned bit(WorkflowStep step)
{
    // Each step is one bit of an unsigned mask, so a state's allowed steps are the OR of their
    // bits.
    return 1u << static_cast<unsigned>(step);
}

}  // namespace

bool stepAllowed(WorkflowState state, WorkflowStep step)
{
    using enum WorkflowStep;
    unsigned steps = 0;
    // ChooseTrunk is in every state's set. ChooseBranch and CorrectSection appear only after a
    // path is closed.
    switch (state) {
    case WorkflowState::Start: steps = bit(ChooseTrunk); break;
    case WorkflowState::TrunkChosen:
    case WorkflowState::BranchChosen: steps = bit(ChooseTrunk) | bit(ConfirmSetup); break;
    case WorkflowState::SetupRefused: steps = bit(ChooseTrunk); break;
    case WorkflowState::FirstPass:
    case WorkflowState::SecondPass: steps = bit(ChooseTrunk) | bit(WalkSection); break;
    case WorkflowState::VelocityBand: steps = bit(ChooseTrunk) | bit(ConfirmVelocityBand); break;
    case WorkflowState::PathClosed:
        steps = bit(ChooseTrunk) | bit(ChooseBranch) | bit(WalkSection) | bit(CorrectSection);
        break;
    }
    return (steps & bit(step)) != 0;
}

WalkHistory afterEntering(WalkHistory history, WorkflowState state)
{
    // Only Start clears the history. Set-up states return it untouched, including lastWalk. Walk
    // states record themselves in lastWalk and only ever set the flags, so entering FirstPass
    // after a closed path keeps pathClosed true.
    switch (state) {
    case WorkflowState::Start: return {};
    case WorkflowState::TrunkChosen:
    case WorkflowState::BranchChosen:
    case WorkflowState::SetupRefused: return history;
    case WorkflowState::FirstPass:
    case WorkflowState::VelocityBand: break;
    case WorkflowState::SecondPass: history.pathSized = true; break;
    case WorkflowState::PathClosed: history.pathSized = history.pathClosed = true; break;
    }
    history.lastWalk = state;
    return history;
}

}  // namespace norvalis
