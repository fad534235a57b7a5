// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace norvalis {

// Where the set-up and the walk of the current path stand. The order of the user's steps is
// only accepted along these states; a step taken in another state does nothing.
enum class WorkflowState {
    Start,          // nothing set up: counts may be typed and the trunk chosen
    TrunkChosen,    // the trunk calculation chosen, its counts not yet confirmed
    BranchChosen,   // a branch calculation chosen, its set-up not yet accepted (or refused)
    SetupRefused,   // the trunk's counts were refused: only choosing the trunk again helps
    FirstPass,      // the path confirmed: flows and lengths are walked section by section
    VelocityBand,   // the last flow taken: the velocity band sizes the path
    SecondPass,     // the path sized: own coefficients and tees are walked
    PathClosed,     // the path's losses written: corrections, review and the next branch
};

// The user's steps that depend on the state.
enum class WorkflowStep {
    ChooseTrunk,
    ChooseBranch,
    ConfirmSetup,
    WalkSection,
    ConfirmVelocityBand,
    CorrectSection,
};

bool stepAllowed(WorkflowState state, WorkflowStep step);

// What the calculation keeps of the paths walked since it began (a new calculation forgets it):
// a panel a path used stays as that path left it until the next path uses it, so the window's
// look needs this besides the state.
struct WalkHistory {
    bool pathSized = false;                          // a path reached its second pass
    bool pathClosed = false;                         // a path was closed
    WorkflowState lastWalk = WorkflowState::Start;  // the walk state the last path stood in; Start: none yet

    friend bool operator==(const WalkHistory&, const WalkHistory&) = default;
};

// The history after the calculation enters a state.
WalkHistory afterEntering(WalkHistory history, WorkflowState state);

}  // namespace norvalis
