// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/support/main_controls.h"

#include <gtest/gtest.h>

namespace norvalis::testing {

namespace {

// Looks a control up by object name and class together. findChild searches the whole tree under
// the window, not only its direct children. It returns the first object whose objectName matches
// and that qobject_cast accepts as T. An object with the right name but another class counts as
// missing, so asking for a QCheckBox under the name of a QRadioButton gives null. T must be a
// QObject subclass carrying the Q_OBJECT macro, or qobject_cast will not compile.
template <typename T>
T* named(QObject& window, const char* name)
{
    // The name is read as Latin-1, byte for byte; every name passed in the constructor is plain
    // ASCII.
    T* found = window.findChild<T*>(QLatin1String(name));
    // EXPECT_NE is non-fatal. A missing control fails the current test and names the control, but
    // construction goes on, so one run reports every missing name instead of stopping at the
    // first.
    EXPECT_NE(found, nullptr) << "no control " << name;
    // Null when the lookup failed. The test has then already been marked failed, and a test using
    // such a member must check it before dereferencing it.
    return found;
}

}  // namespace

// Each member is looked up once, here, by a string equal to its own name, so controls created
// after construction are not seen. The window owns these objects, so the pointers must not be used
// once it is destroyed. Members are initialised in their declaration order in the header, which
// this list follows, so the lookups run top to bottom as written. A missing control gives one
// expectation failure, and the others still resolve. Adding a control takes both a member in the
// header and a line here with its object name.
MainControls::MainControls(QObject& window)
    : confirmSetupButton(named<QPushButton>(window, "confirmSetupButton")),
      sizeDiametersButton(named<QPushButton>(window, "sizeDiametersButton")),
      correctSectionButton(named<QPushButton>(window, "correctSectionButton")),
      nextSectionButton(named<QPushButton>(window, "nextSectionButton")),
      teeCheckBox(named<QCheckBox>(window, "teeCheckBox")),
      diameterCombo(named<QComboBox>(window, "diameterCombo")),
      widthCombo(named<QComboBox>(window, "widthCombo")),
      heightCombo(named<QComboBox>(window, "heightCombo")),
      trunkSectionCountEdit(named<QLineEdit>(window, "trunkSectionCountEdit")),
      totalSectionCountEdit(named<QLineEdit>(window, "totalSectionCountEdit")),
      branchSectionCountEdit(named<QLineEdit>(window, "branchSectionCountEdit")),
      branchFirstSectionEdit(named<QLineEdit>(window, "branchFirstSectionEdit")),
      junctionSectionEdit(named<QLineEdit>(window, "junctionSectionEdit")),
      pathNumberEdit(named<QLineEdit>(window, "pathNumberEdit")),
      maxVelocityEdit(named<QLineEdit>(window, "maxVelocityEdit")),
      minVelocityEdit(named<QLineEdit>(window, "minVelocityEdit")),
      teeZetaEdit(named<QLineEdit>(window, "teeZetaEdit")),
      zetaSumEdit(named<QLineEdit>(window, "zetaSumEdit")),
      branchNumberEdit(named<QLineEdit>(window, "branchNumberEdit")),
      velocityEdit(named<QLineEdit>(window, "velocityEdit")),
      additionalResistanceEdit(named<QLineEdit>(window, "additionalResistanceEdit")),
      sectionFlowEdit(named<QLineEdit>(window, "sectionFlowEdit")),
      sectionLengthEdit(named<QLineEdit>(window, "sectionLengthEdit")),
      sectionNumberEdit(named<QLineEdit>(window, "sectionNumberEdit")),
      networkLossCaption(named<QLabel>(window, "networkLossCaption")),
      networkLossLabel(named<QLabel>(window, "networkLossLabel")),
      branchLossCaption(named<QLabel>(window, "branchLossCaption")),
      branchLossLabel(named<QLabel>(window, "branchLossLabel")),
      imbalanceCaption(named<QLabel>(window, "imbalanceCaption")),
      imbalanceLabel(named<QLabel>(window, "imbalanceLabel")),
      diaphragmLabel(named<QLabel>(window, "diaphragmLabel")),
      kindMenuAction(named<QAction>(window, "kindMenuAction")),
      trunkCalculationAction(named<QAction>(window, "trunkCalculationAction")),
      fileMenuAction(named<QAction>(window, "fileMenuAction")),
      branchCalculationAction(named<QAction>(window, "branchCalculationAction")),
      saveResultsAction(named<QAction>(window, "saveResultsAction")),
      openResultsAction(named<QAction>(window, "openResultsAction")),
      helpMenuAction(named<QAction>(window, "helpMenuAction")),
      aboutAction(named<QAction>(window, "aboutAction")),
      referenceMenuAction(named<QAction>(window, "referenceMenuAction")),
      wallPipeAction(named<QAction>(window, "wallPipeAction")),
      pyramidDiffuserAction(named<QAction>(window, "pyramidDiffuserAction")),
      conicalDiffuserAction(named<QAction>(window, "conicalDiffuserAction")),
      confuserAction(named<QAction>(window, "confuserAction")),
      suddenChangeAction(named<QAction>(window, "suddenChangeAction")),
      throttleValveAction(named<QAction>(window, "throttleValveAction")),
      gridChannelAction(named<QAction>(window, "gridChannelAction")),
      exhaustSideOpeningAction(named<QAction>(window, "exhaustSideOpeningAction")),
      printAction(named<QAction>(window, "printAction")),
      refreshAction(named<QAction>(window, "refreshAction")),
      exitAction(named<QAction>(window, "exitAction")),
      collectorAction(named<QAction>(window, "collectorAction")),
      roundedElbowAction(named<QAction>(window, "roundedElbowAction")),
      bentElbowAction(named<QAction>(window, "bentElbowAction")),
      hoodShaftAction(named<QAction>(window, "hoodShaftAction")),
      supplySideOpeningAction(named<QAction>(window, "supplySideOpeningAction")),
      setupPanel(named<Panel>(window, "setupPanel")),
      shapePanel(named<Panel>(window, "shapePanel")),
      correctionPanel(named<Panel>(window, "correctionPanel")),
      sectionEntryPanel(named<Panel>(window, "sectionEntryPanel")),
      velocityBandPanel(named<Panel>(window, "velocityBandPanel")),
      teePanel(named<Panel>(window, "teePanel")),
      materialPanel(named<Panel>(window, "materialPanel")),
      zetaSumPanel(named<Panel>(window, "zetaSumPanel")),
      supplyButton(named<QRadioButton>(window, "supplyButton")),
      exhaustButton(named<QRadioButton>(window, "exhaustButton")),
      rectangularButton(named<QRadioButton>(window, "rectangularButton")),
      roundButton(named<QRadioButton>(window, "roundButton")),
      correctDiameterButton(named<QRadioButton>(window, "correctDiameterButton")),
      correctVelocityButton(named<QRadioButton>(window, "correctVelocityButton")),
      correctResistanceButton(named<QRadioButton>(window, "correctResistanceButton")),
      teeSideBranchButton(named<QRadioButton>(window, "teeSideBranchButton")),
      teePassageButton(named<QRadioButton>(window, "teePassageButton")),
      sheetSteelButton(named<QRadioButton>(window, "sheetSteelButton")),
      flexibleDuctButton(named<QRadioButton>(window, "flexibleDuctButton")),
      vinylPlasticButton(named<QRadioButton>(window, "vinylPlasticButton")),
      asbestosCementButton(named<QRadioButton>(window, "asbestosCementButton")),
      plywoodButton(named<QRadioButton>(window, "plywoodButton")),
      slagAlabasterButton(named<QRadioButton>(window, "slagAlabasterButton")),
      slagConcreteButton(named<QRadioButton>(window, "slagConcreteButton")),
      brickButton(named<QRadioButton>(window, "brickButton")),
      plasterButton(named<QRadioButton>(window, "plasterButton")),
      resultsGrid(named<ResultsGrid>(window, "resultsGrid")),
      branchSpinner(named<UpDown>(window, "branchSpinner")),
      sectionNumberSpinner(named<UpDown>(window, "sectionNumberSpinner"))
{
}

}  // namespace norvalis::testing
