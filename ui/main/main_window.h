// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QMainWindow>

#include "engine/branch_review.h"
#include "engine/network.h"
#include "engine/network_calculation.h"
#include "engine/recalc.h"
#include "engine/rules/duty.h"
#include "engine/section_fitting.h"
#include "io/calculation_file.h"
#include "io/calculation_file_v3.h"
#include "io/results_file.h"
#include "io/workflow_state_names.h"
#include "ui/main/workflow.h"
#include "ui/print/print_report.h"

namespace Ui {
class MainWindowForm;
}

class QLineEdit;
class QTimer;

namespace norvalis {

class Dialogs;
class ResultsGrid;
class ResultsTableModel;
class WarningDialog;
class PrintWindow;
class SectionEditDialog;
class InsertSectionDialog;
class DeleteSectionDialog;
class AddBranchDialog;

// The main window: every input panel, the results grid, the branch strip and the main menu.
// It owns the network tables. Its controls live in the form (main_window.ui) and are reached by
// object name from outside. Handlers are named after what they do; each runs through
// the application's guard, so an error escaping it is shown in the error box.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // rules: those of every calculation begun in the window; an opened file keeps its own.
    explicit MainWindow(Dialogs& dialogs, RulesVersion rules = kCurrentRules, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The secondary windows, created after this one at start-up.
    void attachWindows(WarningDialog& warning, PrintWindow& print);

    Network& network() { return calc_.tables(); }
    const Network& network() const { return calc_.network(); }
    // The calculation the window shows: its tables, workflow state and log of steps.
    const NetworkCalculation& networkCalculation() const { return calc_; }
    Dialogs& dialogs() { return dialogs_; }
    // Supply or exhaust: the calculation's; its buttons show it.
    NetworkKind networkKind() const;
    // What the other windows and the session read of this one.
    const ResultsGrid& resultsGrid() const;
    // The network's total as the line under the grid reads it: the trunk's loss, or under the
    // second rules the fan's duty.
    QString networkTotalText() const;
    // Under the second rules, once the trunk is closed, the path the fan must overcome.
    std::optional<NetworkDuty> networkDuty() const;
    // The "Файл" menu, and its separator before the printing, where the session adds its items.
    QMenu* fileMenu() const;
    QAction* printingSeparator() const;
    // The items the other windows answer: the reference item of KmsItems[i], "О программе" and
    // "Схема сети".
    QAction* referenceAction(std::size_t i) const { return referenceActions_.at(i); }
    QAction* aboutAction() const;
    QAction* schematicAction() const;
    // A section chosen elsewhere (on the network's picture), taken as if its number were typed
    // into the navigator, where typing is possible.
    void chooseSection(int section);

    // Where the set-up and walk stand, and putting the calculation into a state with the tables
    // as they are (the log then starts there): panels, menu items and buttons take its settings.
    WorkflowState workflowState() const { return calc_.state(); }
    void enterState(WorkflowState state);

    // The whole calculation: network, kind, state and every control the next step reads; and the
    // window put back exactly where a saved calculation stood, without running any handler.
    Calculation calculation() const;
    // Whether the window holds that calculation, told without copying the network: the title's
    // "*" asks after every step.
    bool holdsCalculation(const Calculation& calculation) const;
    void restoreCalculation(const Calculation& calculation);
    // The calculation as a calculation file keeps it, and the window shown anew from one: the grid
    // drawn from the tables, panels and menus from the state; undo goes back no further.
    StoredCalculation storedCalculation() const;
    void showStoredCalculation(const StoredCalculation& stored);
    // "Новый расчёт" and every other start afresh call this once the window stands fresh.
    void setStartedAfresh(std::function<void()> startedAfresh) { startedAfresh_ = std::move(startedAfresh); }
    // Object, system, engineer and date of the calculation ("Свойства расчёта…"): the calculation's.
    DocumentProperties documentProperties() const { return documentPropertiesOf(calc_.properties()); }
    // Set anew as a step, which undo takes back; the imbalance tolerance among them judges the
    // branches shown at once.
    void setDocumentProperties(const DocumentProperties& properties);
    // The properties of a calculation just opened, as its file keeps them: no step to undo.
    void restoreDocumentProperties(const DocumentProperties& properties);
    // What the printout adds to the grid: the properties, the bands and the branches.
    PrintReport printReport() const;
    // Where the calculation's log starts: a calculation put back from a file without a log, or
    // empty for a fresh program.
    const std::optional<Calculation>& logStart() const { return logStart_; }
    // A log (a file of version 2, or of version 1: a start without steps) opened: the calculation
    // takes its steps again from the start, each by the rules it was logged under, and the window
    // is drawn from what they give; a start without steps is put back as its window stood.
    // rules: those of the calculations its steps start afresh; kind: the network's kind the file
    // showed. Throws ReplayMismatch, naming the step that does not come out as logged, before
    // the window changes at all.
    void openLog(const std::optional<Calculation>& start, const std::vector<LoggedStep>& steps, RulesVersion rules,
                 NetworkKind kind);
    // Whether the grid shows lines of an opened results file rather than what the tables hold.
    bool gridFromResultsFile() const { return calc_.gridFromResultsFile(); }
    // The unsaved-work question, asked before an opened results file or a new calculation
    // replaces the work in hand; false keeps it. Without one, the work may go.
    void setMayDiscardWork(std::function<bool()> mayDiscardWork) { mayDiscardWork_ = std::move(mayDiscardWork); }

    // Start-up and menu (main window).
    void fillStartingValues();
    void exitProgram();

    // The kind buttons toggled: the kind chosen as a step, the figures that depend on it redrawn.
    void chooseNetworkKind(NetworkKind kind);

    // Network set-up and calculation modes.
    void totalSectionCountChanged();
    void chooseTrunkCalculation();
    void chooseBranchCalculation();
    void confirmSetup();
    // The warning dialog's Yes: clear the network and start the trunk again.
    void restartTrunk();
    // "Новый расчёт": after the unsaved-work question, the network cleared and the window at its start.
    void newCalculation();

    // "Правка > Отменить" and "Правка > Повторить": the calculation's step undone or redone by the
    // calculation, and the window as it stood at that point.
    void undo();
    void redo();
    // "Правка > Пересчитать по текущим правилам": a calculation kept under older rules taken again
    // under today's as one step that undo takes back; a message lists the figures that change.
    void retakeUnderCurrentRules();

    // "Правка > Изменить участок…" (F2), a double click or Enter on a section's row: the section's
    // typed inputs in "Изменение участка №N"; its OK takes the calculation again with them and
    // marks the grid's cells that changed for a moment (markMilliseconds).
    void editSection(int s);
    void editSectionAtGridRow(int row);
    void editChosenSection();
    void setChangeMarkDuration(int milliseconds);

    // The network's shape: "Вставить участок", "Удалить участок" and "Добавить ветку", each at the
    // section chosen in the grid or the navigator.
    void insertSectionAfter(int s);
    void deleteSection(int s);
    void addBranchAt(int s);

    // Velocity band OK: sizing of the current path.
    void sizeDiameters();

    // Section walk.
    void nextSection();

    // Section correction.
    void correctSection();

    // Section navigator.
    void stepSectionNumber();
    void sectionNumberChanged();
    void sectionNumberTyped();

    // Branch review.
    void stepBranch();

    // Section options.
    void chooseDiameterCorrection();
    void chooseVelocityCorrection();
    void chooseResistanceCorrection();
    void chooseRectangular();
    void chooseRound();
    void chooseMaterial(int code);  // every material button, with its code 1..8
    void chooseFlexibleDuct();
    void toggleTee();
    // The tee side as the walk's keys choose it: the switch and the side's button, as clicked.
    void chooseTeeSide(TeeSide side);

    // The window as it stood at a point of the calculation's undo (its undoPosition).
    struct WindowPoint {
        std::size_t position = 0;
        WindowSnapshot window;
    };
    // One system of a project as the window holds it while it shows another: its calculation
    // with its undo, the window's pictures of it for undo and redo, and the window itself.
    struct SystemInWindow {
        NetworkCalculation calc;
        std::deque<WindowPoint> shownPoints;
        std::vector<WindowPoint> undonePoints;
        std::optional<Calculation> logStart;
        WindowSnapshot window;
    };
    // The system shown, taken out of the window (which then stands fresh until another is shown),
    // and a system put back exactly where it stood, its undo going on from there.
    SystemInWindow takeSystem();
    void showSystem(SystemInWindow&& system);

    // Results file and printout.
    void saveResults();
    void openResults();
    void printCalculation();

private:
    // The controls' part of calculation(), with the state and the path in hand.
    WindowSnapshot windowSnapshot() const;
    void setUpForm();
    void setUpMenusAndKeys();
    void buildReferenceMenu();
    void connectHandlers();
    void connectOptionHandlers();
    void connectKindButtons();
    // The kind buttons drawn from the calculation, after every step, undo and opening.
    void showNetworkKind();
    bool may(WorkflowStep step) const { return calc_.allows(step); }
    // Panels, menu items and buttons as the calculation's state shows them.
    void showState();
    // The calculation, ready for a step typed in the user's locale.
    NetworkCalculation& steps();
    // The field of the window that a step's input of that key is typed into, or null; and the
    // focus given to the field a refusal or a conversion fault names.
    QWidget* fieldOfInput(const std::string& input) const;
    void focusRefusedField(const StepOutcome& outcome);
    // Shows what a step reports: its message box, then the fault that stopped it partway (through
    // the handler's guard, as an error escaping the handler). True when the step was taken.
    void showStepMessage(const StepOutcome& outcome);
    static void rethrowFault(const StepOutcome& outcome);
    // The section editor and navigator as the walk leaves them on section s.
    void showNavigatorAt(int s);

    // The section edit: its dialog and keys, the edit taken as a step, and the window drawn
    // anew from the calculation it gives.
    void setUpSectionEdit();
    StepOutcome takeSectionEdit(const SectionEdit& edit);
    void showEditedCalculation();
    // Insertion, deletion and a new branch: each from the chosen section, one step, the network redrawn.
    void setUpShapeActions();
    // The section of the grid's current row, else the navigator's; 0 when neither shows one.
    int chosenSection() const;
    void runAtChosenSection(void (MainWindow::*action)(int));
    StepOutcome takeShapeStep(const std::function<StepOutcome(NetworkCalculation&)>& step);
    void showReshapedNetwork(int section);
    // The grid drawn again from the tables, the branch on the strip and the rules' figures with it.
    void redrawGridFromTables();
    void showNewBranch();

    // A section's fittings: "…" or F3 beside an own-Σζ field opens them, offered while the
    // field still holds their sum (else the field's value stands as one typed entry), computed by
    // the calculation's rules; OK puts their sum into the field and gives the list.
    void setUpSectionFittings();
    std::optional<std::vector<SectionFitting>> pickSectionFittings(QWidget* parent, QLineEdit* field, int section,
                                                                   const std::vector<SectionFitting>& offered);
    // The list the walk's own-Σζ field stands for now: the one chosen for the section, else the
    // one the section keeps, each only while the field holds its sum; none when typed over.
    std::vector<SectionFitting> walkFieldFittings() const;
    // The grid shows the lines of the results file the calculation holds.
    void showResultsLines();

    // The window drawn from the calculation as it stands, whatever steps led there: its kind,
    // the state's panels, the navigator and the section in hand's fields, the tee, the
    // material, the counts, the strip, the grid and the total. Field texts are the stored values
    // in the locale's form. Every calculation shown anew (opened, retaken, edited under rules
    // whose figures follow the log) goes through it.
    void showCalculation();
    // The grid's rows as the set-up gives them, or the lines of its results file, and the
    // network's total; the strip on the last branch closed.
    void drawStoredGrid();
    void showStoredBranch(WorkflowState state);

    // Section navigator.
    void showSectionPlaceholders();
    // Fills the section editor from the tables for section s (1..kMaxSections): flow, length, tee
    // coefficient, own resistances, diameter, velocity, additional resistance, the tee side and,
    // with the rectangular shape chosen, width and height. fromSpinner adds the material button
    // and makes the tee side three-way (neither button for no side) as the spinner's click does;
    // otherwise no side shows "Проход", as typing the number does.
    void refillSectionEditor(int s, bool fromSpinner);
    // Checks the material button of section s's own material.
    void showSectionMaterial(int s, bool runHandler);

    // Set-up.
    void enterTrunkChoice();
    void confirmTrunk();
    void confirmBranch();
    void showBranchFirstSection(int f);
    // The unsaved-work question before the calculation in hand is closed; true when it may be.
    bool mayCloseCalculation();
    // What the warning dialog's Yes and a new calculation clear: the tables, the grid's data
    // cells, the totals, the branch strip and fields and the tee choice.
    void clearCalculation();
    // A new calculation after the question: cleared, the warning closed, the start state.
    void startAfresh();

    // Section walk.
    void moveToNextSection();
    void closingRefresh();
    void teeButtonsFromTable(char side);
    void showFirstPassStep(const StepOutcome& outcome);
    void showSecondPassStep(const StepOutcome& outcome, TeeSide chosenTee);
    void showSecondPassSection(int c);
    // The field of the correction chosen on the correction panel.
    QWidget* correctionField() const;
    void showClosedPath();

    // Branch review: the strip's figures of one branch, and those of the branch it shows
    // recomputed after the tables changed under it.
    void showBranchReview(const BranchReview& review, int b);
    void refreshShownBranch();
    // The strip shows branch b as the spinner's click does, the warning of a positive imbalance
    // included: at once when the walk closes the branch.
    void showClosedBranch(int b);
    void reviewBranchOnStrip(int b);

    // What the rules add under the grid (rules_figures.cpp): the fan's duty, the sections outside
    // their band and the rules of a calculation kept under older ones, from the tables.
    void showRulesFigures();
    void showDuty();
    void showSectionsOutsideBand();
    void showFixedSizes();


    // The grid drawn again from the calculation: only the rows whose texts changed are repainted.
    void refreshGrid();

    std::unique_ptr<Ui::MainWindowForm> ui_;
    std::vector<QAction*> referenceActions_;
    // The rules of every calculation begun in the window.
    RulesVersion newRules_;
    NetworkCalculation calc_;
    // What the handlers read of the calculation; only its steps change it.
    const Network& net_{calc_.network()};
    // The grid's table model over calc_.
    ResultsTableModel* resultsModel_ = nullptr;
    // Set while the window shows a step's outcome: the handlers the widgets run on the way only
    // follow the calculation, they take no step of their own.
    bool showingStep_ = false;
    // The pictures undo may show, the window's last at the back, and those redo may show, the
    // next at the back. A picture is kept just before each step is taken.
    std::deque<WindowPoint> shownPoints_;
    std::vector<WindowPoint> undonePoints_;
    void keepShownWindow();
    void forgetShownWindows();
    void showWindowPoint(const WindowPoint& point);

    // The retake's undo: the calculation and the window's pictures as they stood before it, kept
    // until a step of the user's own follows the retake's undo or a file replaces the calculation.
    struct RetakenFrom {
        NetworkCalculation calculation;
        std::deque<WindowPoint> shownPoints;
        WindowPoint window;
        std::optional<Calculation> logStart;
    };
    // The retake undone (its calculation put back) or redone: one direction's kept side shown,
    // the side left kept for the other direction. False when there is none to cross to.
    enum class RetakeDirection { Undo, Redo };
    bool crossRetake(RetakeDirection direction);
    void retakeOpenedCalculation();
    std::optional<RetakenFrom> retakenFrom_;
    std::optional<RetakenFrom> retakeUndone_;
    // The window where the log starts when it was put back from a file without a log.
    std::optional<Calculation> logStart_;
    // The grid's rows of a fresh program.
    int startGridRows_ = 0;
    Dialogs& dialogs_;
    WarningDialog* warningDialog_ = nullptr;
    PrintWindow* printWindow_ = nullptr;
    std::function<bool()> mayDiscardWork_;
    std::function<void()> startedAfresh_;
    SectionEditDialog* sectionEditDialog_ = nullptr;
    InsertSectionDialog* insertSectionDialog_ = nullptr;
    DeleteSectionDialog* deleteSectionDialog_ = nullptr;
    AddBranchDialog* addBranchDialog_ = nullptr;
    QTimer* changeMarkTimer_ = nullptr;
    // The fittings chosen for the walk's own-Σζ field, until the walk step takes them with the
    // section: what the field holds besides its text. The calculation keeps every taken list; this
    // one stays the window's as typed input not yet taken does, since it stands only while the
    // field's text is its sum, and only the field knows its text.
    struct ChosenFittings {
        int section = 0;
        QString sumText;
        std::vector<SectionFitting> fittings;
    };
    std::optional<ChosenFittings> walkFittings_;
};

}  // namespace norvalis
