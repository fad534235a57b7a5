// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/main_window.h"

#include <QAction>
#include <QMenu>

#include "engine/tables_init.h"
#include "ui/main/results_grid.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/step_signal.h"
#include "ui/platform/keyboard.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/scroll_and_stretch.h"
#include "ui/platform/window_place.h"
#include "engine/kms_items.h"

namespace norvalis {

namespace {

// Every caption is bold navy in a narrow Cyrillic face at 12 pixels, small enough to keep each
// caption whole in its control. A form stores fonts in points, which would scale with the
// screen's resolution, so the pixel size is set here once for the whole window.
QFont windowFont()
{
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

void enlarge(QWidget* glyph, int pixelSize)
{
    QFont f = glyph->font();
    f.setPixelSize(pixelSize);
    glyph->setFont(f);
}

}  // namespace

MainWindow::MainWindow(Dialogs& dialogs, RulesVersion rules, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::MainWindowForm>()), newRules_(rules), calc_(rules), dialogs_(dialogs)
{
    setFont(windowFont());
    ui_->setupUi(this);
    resultsModel_ = new ResultsTableModel(calc_, this);
    resultsModel_->setObjectName(QStringLiteral("resultsModel"));
    ui_->resultsGrid->setModel(resultsModel_);
    setUpForm();
    buildReferenceMenu();
    showState();
    connectHandlers();
    setUpMenusAndKeys();
    setUpSectionEdit();
    setUpShapeActions();
    setUpSectionFittings();
    // Whatever a step left in the calculation, the grid shows once the step has ended.
    connect(&stepSignal(), &StepSignal::stepEnded, this, [this] { refreshGrid(); });

    // Large enough to show the grid and the branch strip whole, where the screen allows;
    // otherwise the layout scrolls.
    const QSize clientSize(905, 712);
    scrollAndStretch(ui_->clientScroll, ui_->resultsGrid, clientSize);
    keepWindowPlace(this, QRect(QPoint(6, 1), clientSize + QSize(0, menuBar()->sizeHint().height())));

    fillStartingValues();
    startGridRows_ = ui_->resultsGrid->rowCount();
    // The first thing an engineer types is the trunk's section count.
    takeTyping(ui_->trunkSectionCountEdit);
}

MainWindow::~MainWindow() = default;

void MainWindow::setUpForm()
{
    // The summation sign and the arrow are drawn larger than the captions around them.
    enlarge(ui_->zetaSumSymbol, 17);
    enlarge(ui_->teeArrow, 14);

    // A menu's own action, which a calculation file and the menu bar refer to, after its menu.
    for (QMenu* menu : {ui_->fileMenu, ui_->kindMenu, ui_->referenceMenu, ui_->helpMenu})
        menu->menuAction()->setObjectName(menu->objectName() + QStringLiteral("Action"));
    const char* const separatorNames[] = {"printSeparator", "refreshSeparator", "exitSeparator"};
    int separator = 0;
    for (QAction* a : ui_->fileMenu->actions())
        if (a->isSeparator() && separator < 3)
            a->setObjectName(QLatin1String(separatorNames[separator++]));

    // Room kept for the network total; a form drops a caption made of spaces only.
    ui_->networkLossLabel->setText(QStringLiteral("    "));
    ui_->widthCombo->hide();
    ui_->heightCombo->hide();
    ui_->kindMenu->menuAction()->setEnabled(false);
}

void MainWindow::buildReferenceMenu()
{
    for (const KmsItem& item : KmsItems) {
        auto* a = new QAction(QString::fromUtf8(item.caption), ui_->referenceMenu);
        a->setObjectName(QLatin1String(item.name));
        ui_->referenceMenu->addAction(a);
        referenceActions_.push_back(a);
    }
}

void MainWindow::connectHandlers()
{
    auto onClick = [this](QAbstractButton* b, void (MainWindow::*handler)()) {
        connectHandler(b, &QAbstractButton::clicked, this, dialogs_, [this, handler] { (this->*handler)(); });
    };
    auto onTrigger = [this](QAction* a, void (MainWindow::*handler)()) {
        connectHandler(a, &QAction::triggered, this, dialogs_, [this, handler] { (this->*handler)(); });
    };

    connectHandler(ui_->totalSectionCountEdit, &QLineEdit::textChanged, this, dialogs_, [this] { totalSectionCountChanged(); });
    connectHandler(ui_->sectionNumberEdit, &QLineEdit::textChanged, this, dialogs_, [this] { sectionNumberChanged(); });
    // A number typed is taken on Enter or on leaving the field, not at every key, so that
    // backspacing over it says nothing.
    connectHandler(ui_->sectionNumberEdit, &QLineEdit::editingFinished, this, dialogs_, [this] {
        if (!ui_->sectionNumberEdit->isModified())
            return;
        ui_->sectionNumberEdit->setModified(false);
        sectionNumberTyped();
    });
    connectHandler(ui_->sectionNumberSpinner, &UpDown::clicked, this, dialogs_, [this] { stepSectionNumber(); });
    connectHandler(ui_->branchSpinner, &UpDown::clicked, this, dialogs_, [this] { stepBranch(); });
    connectHandler(ui_->teeCheckBox, &QCheckBox::toggled, this, dialogs_, [this] { toggleTee(); });

    onClick(ui_->confirmSetupButton, &MainWindow::confirmSetup);
    onClick(ui_->sizeDiametersButton, &MainWindow::sizeDiameters);
    onClick(ui_->nextSectionButton, &MainWindow::nextSection);
    onClick(ui_->correctSectionButton, &MainWindow::correctSection);

    onTrigger(ui_->trunkCalculationAction, &MainWindow::chooseTrunkCalculation);
    onTrigger(ui_->branchCalculationAction, &MainWindow::chooseBranchCalculation);
    onTrigger(ui_->exitAction, &MainWindow::exitProgram);
    onTrigger(ui_->newCalculationAction, &MainWindow::newCalculation);
    onTrigger(ui_->undoAction, &MainWindow::undo);
    onTrigger(ui_->redoAction, &MainWindow::redo);
    onTrigger(ui_->retakeUnderCurrentRulesAction, &MainWindow::retakeUnderCurrentRules);
    onTrigger(ui_->saveResultsAction, &MainWindow::saveResults);
    onTrigger(ui_->openResultsAction, &MainWindow::openResults);
    onTrigger(ui_->printAction, &MainWindow::printCalculation);

    connectOptionHandlers();
}

void MainWindow::connectOptionHandlers()
{
    auto onChecked = [this](QRadioButton* r, auto handler) { connectWhenChecked(r, this, dialogs_, handler); };
    onChecked(ui_->correctDiameterButton, [this] { chooseDiameterCorrection(); });
    onChecked(ui_->correctVelocityButton, [this] { chooseVelocityCorrection(); });
    onChecked(ui_->correctResistanceButton, [this] { chooseResistanceCorrection(); });
    onChecked(ui_->rectangularButton, [this] { chooseRectangular(); });
    onChecked(ui_->roundButton, [this] { chooseRound(); });
    onChecked(ui_->flexibleDuctButton, [this] { chooseFlexibleDuct(); });
    // In the order of the material codes 1..8.
    QRadioButton* const materialButtons[] = {ui_->sheetSteelButton, ui_->vinylPlasticButton, ui_->asbestosCementButton,
                                             ui_->plywoodButton, ui_->slagAlabasterButton, ui_->slagConcreteButton,
                                             ui_->brickButton, ui_->plasterButton};
    int code = 1;
    for (QRadioButton* materialButton : materialButtons)
        onChecked(materialButton, [this, c = code++] { chooseMaterial(c); });
}

void MainWindow::attachWindows(WarningDialog& warning, PrintWindow& print)
{
    warningDialog_ = &warning;
    printWindow_ = &print;
}

const ResultsGrid& MainWindow::resultsGrid() const
{
    return *ui_->resultsGrid;
}

QMenu* MainWindow::fileMenu() const
{
    return ui_->fileMenu;
}

QAction* MainWindow::printingSeparator() const
{
    return findChild<QAction*>(QStringLiteral("printSeparator"));
}

QAction* MainWindow::aboutAction() const
{
    return ui_->aboutAction;
}

QAction* MainWindow::schematicAction() const
{
    return ui_->schematicAction;
}

void MainWindow::chooseSection(int section)
{
    // As if typed and confirmed: the field takes a number on Enter or when it is left.
    QLineEdit* number = ui_->sectionNumberEdit;
    if (!number->isEnabled())
        return;
    number->setText(QString::number(section));
    number->setModified(true);
    emit number->editingFinished();
}

NetworkKind MainWindow::networkKind() const
{
    return ui_->exhaustButton->isChecked() ? NetworkKind::Exhaust : NetworkKind::Supply;
}

void MainWindow::refreshGrid()
{
    resultsModel_->refresh();
}

void MainWindow::fillStartingValues()
{
    QComboBox* diameters = ui_->diameterCombo;
    diameters->clear();
    for (int i = decltype(net_.stdDiameters)::first; i <= decltype(net_.stdDiameters)::last; ++i)
        diameters->addItem(QString::number(net_.stdDiameters[i]));
    diameters->setCurrentIndex(-1);
    diameters->setEditText(QString());
    // The spinners reach every section and branch a calculation may hold.
    ui_->sectionNumberSpinner->setRange(0, kSectionSlots);
    ui_->branchSpinner->setRange(0, kMaxPathNumber);
    ui_->sectionNumberSpinner->setPosition(1);
}

void MainWindow::exitProgram()
{
    close();
}

}  // namespace norvalis

#include "moc_main_window.cpp"
