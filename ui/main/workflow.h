#pragma once

#include <optional>

#include "ui/platform/panel.h"

namespace norvalis {

// Where the set-up and the walk of the current path stand. The order of the user's clicks is
// only accepted along these states; a handler pressed in another state does nothing.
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

// The user's steps whose handlers depend on the state.
enum class WorkflowStep {
    ChooseTrunk,
    ChooseBranch,
    ConfirmSetup,
    WalkSection,
    ConfirmVelocityBand,
    CorrectSection,
};

// How entering a state sets one panel; an empty field leaves what the previous state set.
struct PanelSetting {
    std::optional<bool> enabled;
    std::optional<PanelColor> color;
};

// What entering a state does to the window's workflow controls.
struct StateLook {
    std::optional<bool> setupConfirm;   // the set-up's OK
    std::optional<bool> branchLayout;   // the branch fields shown, the trunk counts moved up
    std::optional<bool> flowAndLength;  // typing flows and lengths: the first pass
    std::optional<bool> branchMenu;     // "Увязка  и  расчет  ответвлений"
    PanelSetting sectionInput;          // Panel4
    PanelSetting velocityBand;          // Panel5
    PanelSetting zetaSum;               // Panel8
    PanelSetting tee;                   // Panel6
    PanelSetting material;              // Panel7
    PanelSetting crossSection;          // Panel2
    PanelSetting correction;            // Panel3
};

const StateLook& lookOf(WorkflowState state);
bool stepAllowed(WorkflowState state, WorkflowStep step);

}  // namespace norvalis
