// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/main/results_grid.h"
#include "ui/platform/panel.h"
#include "ui/platform/up_down.h"

// The constructor takes QObject only by reference, so a declaration is enough for it here.
class QObject;

namespace norvalis::testing {

// The main window's named controls, each found by its object name as a user's tool finds it.
struct MainControls {
    // explicit stops a window from turning silently into a MainControls. Every pointer below is
    // filled from the window at construction, and is null where no object of the right name and
    // class exists.
    explicit MainControls(QObject& window);

    // Each member's name is also the object name it is looked up by. Renaming a member alone
    // breaks the lookup unless the string in the constructor changes with it.
    QPushButton* confirmSetupButton = nullptr;
    QPushButton* sizeDiametersButton = nullptr;
    QPushButton* correctSectionButton = nullptr;
    QPushButton* nextSectionButton = nullptr;
    QCheckBox* teeCheckBox = nullptr;
    QComboBox* diameterCombo = nullptr;
    QComboBox* widthCombo = nullptr;
    QComboBox* heightCombo = nullptr;
    QLineEdit* trunkSectionCountEdit = nullptr;
    QLineEdit* totalSectionCountEdit = nullptr;
    QLineEdit* branchSectionCountEdit = nullptr;
    QLineEdit* branchFirstSectionEdit = nullptr;
    QLineEdit* junctionSectionEdit = nullptr;
    QLineEdit* pathNumberEdit = nullptr;
    QLineEdit* maxVelocityEdit = nullptr;
    QLineEdit* minVelocityEdit = nullptr;
    QLineEdit* teeZetaEdit = nullptr;
    QLineEdit* zetaSumEdit = nullptr;
    QLineEdit* branchNumberEdit = nullptr;
    QLineEdit* velocityEdit = nullptr;
    QLineEdit* additionalResistanceEdit = nullptr;
    QLineEdit* sectionFlowEdit = nullptr;
    QLineEdit* sectionLengthEdit = nullptr;
    QLineEdit* sectionNumberEdit = nullptr;
    // Each Caption and its Label are separate QLabels looked up on their own, so either can be
    // missing without the other.
    QLabel* networkLossCaption = nullptr;
    QLabel* networkLossLabel = nullptr;
    QLabel* branchLossCaption = nullptr;
    QLabel* branchLossLabel = nullptr;
    QLabel* imbalanceCaption = nullptr;
    QLabel* imbalanceLabel = nullptr;
    QLabel* diaphragmLabel = nullptr;
    // Menu titles and menu entries are QActions; findChild finds them only when they descend from
    // the window by QObject parentage.
    QAction* kindMenuAction = nullptr;
    QAction* trunkCalculationAction = nullptr;
    QAction* fileMenuAction = nullptr;
    QAction* branchCalculationAction = nullptr;
    QAction* saveResultsAction = nullptr;
    QAction* openResultsAction = nullptr;
    QAction* helpMenuAction = nullptr;
    QAction* aboutAction = nullptr;
    QAction* referenceMenuAction = nullptr;
    QAction* wallPipeAction = nullptr;
    QAction* pyramidDiffuserAction = nullptr;
    QAction* conicalDiffuserAction = nullptr;
    QAction* confuserAction = nullptr;
    QAction* suddenChangeAction = nullptr;
    QAction* throttleValveAction = nullptr;
    QAction* gridChannelAction = nullptr;
    QAction* exhaustSideOpeningAction = nullptr;
    QAction* printAction = nullptr;
    QAction* refreshAction = nullptr;
    QAction* exitAction = nullptr;
    QAction* collectorAction = nullptr;
    QAction* roundedElbowAction = nullptr;
    QAction* bentElbowAction = nullptr;
    QAction* hoodShaftAction = nullptr;
    QAction* supplySideOpeningAction = nullptr;
    // Panel comes from ui/platform/panel.h, and findChild needs it to be a QObject subclass
    // carrying Q_OBJECT.
    Panel* setupPanel = nullptr;
    Panel* shapePanel = nullptr;
    Panel* correctionPanel = nullptr;
    Panel* sectionEntryPanel = nullptr;
    Panel* velocityBandPanel = nullptr;
    Panel* teePanel = nullptr;
    Panel* materialPanel = nullptr;
    Panel* zetaSumPanel = nullptr;
    // Radio buttons are found one by one by name, not through any group they belong to.
    QRadioButton* supplyButton = nullptr;
    QRadioButton* exhaustButton = nullptr;
    QRadioButton* rectangularButton = nullptr;
    QRadioButton* roundButton = nullptr;
    QRadioButton* correctDiameterButton = nullptr;
    QRadioButton* correctVelocityButton = nullptr;
    QRadioButton* correctResistanceButton = nullptr;
    QRadioButton* teeSideBranchButton = nullptr;
    QRadioButton* teePassageButton = nullptr;
    QRadioButton* sheetSteelButton = nullptr;
    QRadioButton* flexibleDuctButton = nullptr;
    QRadioButton* vinylPlasticButton = nullptr;
    QRadioButton* asbestosCementButton = nullptr;
    QRadioButton* plywoodButton = nullptr;
    QRadioButton* slagAlabasterButton = nullptr;
    QRadioButton* slagConcreteButton = nullptr;
    QRadioButton* brickButton = nullptr;
    QRadioButton* plasterButton = nullptr;
    // ResultsGrid and UpDown are matched by class as well as by name, so an object of another
    // class under these names leaves the pointer null.
    ResultsGrid* resultsGrid = nullptr;
    UpDown* branchSpinner = nullptr;
    UpDown* sectionNumberSpinner = nullptr;
};

}  // namespace norvalis::testing
