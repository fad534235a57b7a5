// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "engine/network_calculation.h"
#include "ui/platform/panel.h"

namespace norvalis {

struct PanelLook {
    bool enabled;
    PanelColor color;
    friend bool operator==(const PanelLook&, const PanelLook&) = default;
};

// The window's workflow controls in one state of the calculation. Every field is set by the
// calculation alone, so the same calculation always looks the same, whatever steps led to it;
// the tee and cross-section panels are the exception where empty: there they follow the
// section options (the tee switch, the correction chosen, the shape) rather than the state.
struct StateLook {
    bool setupConfirm;   // the set-up's OK
    bool branchLayout;   // the branch fields shown, the trunk counts moved up
    bool flowAndLength;  // typing flows and lengths: the first pass
    bool branchMenu;     // "Увязка  и  расчет  ответвлений"
    bool branchReview;   // the branch strip's spinner: there are branches to show
    PanelLook sectionInput;   // sectionEntryPanel
    PanelLook velocityBand;   // velocityBandPanel
    PanelLook zetaSum;        // zetaSumPanel
    PanelLook material;       // materialPanel
    PanelLook correction;     // correctionPanel
    std::optional<PanelLook> tee;           // teePanel
    std::optional<PanelLook> crossSection;  // shapePanel
};

StateLook lookOf(const NetworkCalculation& calc);

}  // namespace norvalis
