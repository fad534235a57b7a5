// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/window_snapshot.h"

namespace norvalis {

// The same eight names workflowStateName writes in workflow_state_names.cpp; a state named there
// but missing here would make windowSnapshotFromJson refuse every file saved in that state.
const std::vector<QString> kWorkflowStateNames = {
    QStringLiteral("start"),     QStringLiteral("trunkChosen"),  QStringLiteral("branchChosen"),
    QStringLiteral("setupRefused"), QStringLiteral("firstPass"), QStringLiteral("velocityBand"),
    QStringLiteral("secondPass"), QStringLiteral("pathClosed"),
};

// The only colours a panel may have in a file; windowSnapshotFromJson refuses any other name.
const std::vector<QString> kPanelColourNames = {
    QStringLiteral("buttonFace"),
    QStringLiteral("grey"),
    QStringLiteral("applicationWorkspace"),
    QStringLiteral("buttonShadow"),
};

// The keys of WindowSnapshot::texts: the edit boxes, the three size lists and the strip's result
// labels. A file must give a text for each of them.
const std::vector<QString> kSnapshotTextControls = {
    QStringLiteral("trunkSectionCountEdit"),     QStringLiteral("totalSectionCountEdit"),     QStringLiteral("branchSectionCountEdit"),     QStringLiteral("branchFirstSectionEdit"),
    QStringLiteral("junctionSectionEdit"),     QStringLiteral("pathNumberEdit"),     QStringLiteral("maxVelocityEdit"),     QStringLiteral("minVelocityEdit"),
    QStringLiteral("teeZetaEdit"),     QStringLiteral("zetaSumEdit"),    QStringLiteral("branchNumberEdit"),    QStringLiteral("velocityEdit"),
    QStringLiteral("additionalResistanceEdit"),    QStringLiteral("sectionFlowEdit"),    QStringLiteral("sectionLengthEdit"),    QStringLiteral("sectionNumberEdit"),
    QStringLiteral("diameterCombo"), QStringLiteral("widthCombo"), QStringLiteral("heightCombo"), QStringLiteral("networkLossLabel"),
    QStringLiteral("branchLossLabel"),   QStringLiteral("imbalanceLabel"),   QStringLiteral("diaphragmLabel"),
};

// The keys of WindowSnapshot::checked: the direction, shape, correction, tee and material buttons,
// and the tee switch.
const std::vector<QString> kSnapshotCheckedControls = {
    QStringLiteral("supplyButton"),  QStringLiteral("exhaustButton"),  QStringLiteral("rectangularButton"),
    QStringLiteral("roundButton"),  QStringLiteral("correctDiameterButton"),  QStringLiteral("correctVelocityButton"),
    QStringLiteral("correctResistanceButton"),  QStringLiteral("teeSideBranchButton"),  QStringLiteral("teePassageButton"),
    QStringLiteral("sheetSteelButton"), QStringLiteral("flexibleDuctButton"), QStringLiteral("vinylPlasticButton"),
    QStringLiteral("asbestosCementButton"), QStringLiteral("plywoodButton"), QStringLiteral("slagAlabasterButton"),
    QStringLiteral("slagConcreteButton"), QStringLiteral("brickButton"), QStringLiteral("plasterButton"),
    QStringLiteral("teeCheckBox"),
};

// The keys of WindowSnapshot::positions, each read as 0..100.
const std::vector<QString> kSnapshotSpinners = {QStringLiteral("branchSpinner"), QStringLiteral("sectionNumberSpinner")};

// The keys of WindowSnapshot::colours; these names also open the list of flag controls.
const std::vector<QString> kSnapshotPanels = {
    QStringLiteral("setupPanel"), QStringLiteral("shapePanel"), QStringLiteral("correctionPanel"), QStringLiteral("sectionEntryPanel"),
    QStringLiteral("velocityBandPanel"), QStringLiteral("teePanel"), QStringLiteral("materialPanel"), QStringLiteral("zetaSumPanel"),
};

// Defined after the lists it copies, in the same file, so they are already built when this runs.
// It joins the panels, the text, checked and spinner controls, and seven buttons and actions that
// keep no other state. Each of them needs both an enabled and a visible flag.
const std::vector<QString> kSnapshotFlagControls = [] {
    std::vector<QString> names = kSnapshotPanels;
    for (const auto* list : {&kSnapshotTextControls, &kSnapshotCheckedControls, &kSnapshotSpinners})
        names.insert(names.end(), list->begin(), list->end());
    for (const char* name : {"confirmSetupButton", "sizeDiametersButton", "correctSectionButton", "nextSectionButton", "kindMenuAction", "trunkCalculationAction", "branchCalculationAction"})
        names.push_back(QString::fromLatin1(name));
    return names;
}();

}  // namespace norvalis
