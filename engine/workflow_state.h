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

}  // namespace norvalis
