// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/network_progress.h"

#include "ui/main/main_window.h"
#include "ui/platform/conversions.h"

namespace norvalis {

NetworkProgress networkProgress(WorkflowState state, const Network& net)
{
    const int walked = net.currentBranch + 1;  // the trunk and the branches up to the current one
    switch (state) {
    case WorkflowState::Start:
    case WorkflowState::TrunkChosen:
    case WorkflowState::SetupRefused:
        return {};
    case WorkflowState::BranchChosen:
        // The new branch is not set up yet; every path before it is closed.
        return {net.currentBranch, kSectionSlots, true};
    case WorkflowState::FirstPass:
        // The walk has taken the flows of the sections before the one it stands on.
        return {walked, net.currentSection - 1, false};
    case WorkflowState::VelocityBand:
    case WorkflowState::SecondPass:
        return {walked, kSectionSlots, false};
    case WorkflowState::PathClosed:
        return {walked, kSectionSlots, true};
    }
    return {};
}

Schematic schematicOf(const MainWindow& window, SectionLabels labels)
{
    return layOutSchematic(window.network(), networkProgress(window.workflowState(), window.network()),
                           localeDecimalSeparator().toLatin1(), labels,
                           window.documentProperties().imbalanceTolerance);
}

}  // namespace norvalis
