#pragma once

#include <optional>

#include "engine/workflow_state.h"
#include "ui/platform/panel.h"

namespace norvalis {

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
    PanelSetting sectionInput;          // sectionEntryPanel
    PanelSetting velocityBand;          // velocityBandPanel
    PanelSetting zetaSum;               // zetaSumPanel
    PanelSetting tee;                   // teePanel
    PanelSetting material;              // materialPanel
    PanelSetting crossSection;          // shapePanel
    PanelSetting correction;            // correctionPanel
};

const StateLook& lookOf(WorkflowState state);

}  // namespace norvalis
