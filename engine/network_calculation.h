// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/grid_rows.h"
#include "engine/calculation_step.h"
#include "engine/network.h"
#include "engine/network_shape.h"
#include "engine/recalc.h"
#include "engine/setup_rules.h"
#include "engine/workflow_state.h"

namespace norvalis {

// Network::calcMode as the steps speak of it.
enum class CalculationMode { None = 0, Trunk = kTrunkMode, Branch = kBranchMode };

// What a step did and what the window must show for it.
struct StepOutcome {
    bool taken = false;            // false: the state forbade the step and nothing changed
    std::string message;           // a message box to show (UTF-8), or empty
    std::exception_ptr fault;      // what stopped the step partway; what it stored before stays
    std::optional<int> gridRowCount;  // set-up: the grid's new row count
    std::optional<int> section;       // the section the walk took, stored before any later fault
    bool pathClosed = false;          // the walk closed the path
    std::vector<int> sizedSections;   // velocity band: the sections sized, in order
    std::optional<SectionCorrection> correction;  // the correction applied
    bool inputRefused = false;        // message: a typed value refused before anything was stored
    // The key of the typed input a refusal or a conversion fault names ("flow", "max" …), or empty.
    std::string refusedInput;
};

// A log whose step does not come out as recorded; index counts from 0.
// The rules a logged step is taken again by: today's; this program's before the limits were
// raised, which held 40 sections; or those of the program that logged it before fields were named
// (English conversion errors, the step's own separator only, no check of signs or of the band's
// order, no line under a refusal, 40 sections too).
enum class StepRules { Today, FortySections, Former };

class ReplayMismatch : public std::runtime_error {
public:
    ReplayMismatch(std::size_t index, const std::string& step)
        : std::runtime_error("step " + std::to_string(index + 1) + " (" + step + ") does not replay"),
          index(index), step(step)
    {
    }
    std::size_t index;
    std::string step;
};

// One duct-network calculation: the tables, where the workflow stands and every step the user
// may take, each refusing itself when the state forbids it. Texts are converted inside the
// step, field by field, so that what a later bad field leaves stored is what the user sees.
// Every step taken is logged; replaying the log from the calculation's start gives it back.
class NetworkCalculation {
public:
    // rules: those of every calculation this one starts, its own first; "Новый расчёт" and the
    // restart of the trunk keep them. A calculation read from a file that names no rules takes
    // the first ones.
    explicit NetworkCalculation(RulesVersion rules = kCurrentRules);

    const Network& network() const { return net_; }
    // The rules the figures in hand are worked out by.
    RulesVersion rulesVersion() const { return net_.rules; }
    RulesVersion rulesForNewCalculations() const { return newRules_; }
    // The tables themselves, for putting back a calculation saved before steps were logged.
    Network& tables()
    {
        changed();
        return net_;
    }
    WorkflowState state() const { return state_; }
    // What the window's look keeps of the paths walked before the one in hand.
    const WalkHistory& walkHistory() const { return history_; }
    CalculationMode mode() const { return static_cast<CalculationMode>(net_.calcMode); }
    bool allows(WorkflowStep step) const { return stepAllowed(state_, step); }
    // Whether the grid shows lines of an opened results file rather than what the tables hold.
    bool gridFromResultsFile() const { return gridFromResultsFile_; }
    // The lines of the results file the grid shows, while it shows one.
    const ResultsLines& resultsLines() const
    {
        static const ResultsLines none;
        return gridFromResultsFile_ && resultsLines_ ? *resultsLines_ : none;
    }
    // What the calculation is about and who made it; a step sets them anew, so undo covers them.
    const CalculationProperties& properties() const { return properties_; }
    // Once a branch is begun, choosing the trunk is refused until a new calculation is started.
    bool trunkChoiceStartsAfresh() const { return net_.currentBranch > 0; }

    // The separator the next steps' texts are typed with (the user's locale).
    void setDecimalSeparator(char32_t separator) { separator_ = separator; }

    // The one way a step is taken: refused (taken false) when the state forbids it, otherwise
    // logged with the separator set above, and kept for undo.
    StepOutcome take(const Step& step);

    // The same, one kind of step each.
    StepOutcome chooseTrunk();
    // typedTotal: the network's section count as its field holds it now.
    StepOutcome chooseBranch(const std::string& typedTotal);
    StepOutcome confirmSetup(const SetupTexts& texts);
    // fittings: on the second pass, the section's fittings when its own Σζ was built from them
    // ("Местные сопротивления участка…"). They are kept with the section and their sum under the
    // calculation's rules is its own Σζ, whatever texts.ownZeta says (the window writes the sum
    // there). None: the Σζ was typed by hand, and a list the section had is dropped.
    StepOutcome walkSection(const WalkTexts& texts, NetworkKind kind, const std::vector<SectionFitting>& fittings = {});
    StepOutcome confirmVelocityBand(const std::string& minimum, const std::string& maximum);
    StepOutcome correctSection(const CorrectionTexts& texts, NetworkKind kind);
    // The navigator: its number typed, or its spinner moved to a position.
    StepOutcome typeSectionNumber(const std::string& text);
    StepOutcome spinToSection(int position);
    StepOutcome chooseMaterial(int code);
    // The warning's restart: the tables in use cleared (gridRowCount bounds them), the trunk chosen.
    StepOutcome restartTrunk(int gridRowCount);
    StepOutcome startNewCalculation();
    // The grid filled from an opened results file: its lines go into the log as one text.
    StepOutcome fillGridFromResultsFile(const std::string& fileName, const std::string& lines);

    // A section's typed inputs changed after the fact: the steps that typed them take the new
    // texts and the whole log is taken again. Refused, with a message naming the section and
    // the step, when any step would come out otherwise than it did; then nothing changes.
    StepOutcome editSection(const SectionEdit& edit);

    // The network's shape changed once every path set up is closed, under rules whose figures
    // follow their inputs (others refuse with a message): a section inserted or deleted, the
    // figures then worked out again; or a branch begun at any calculated section, to be walked
    // as any other. gridRowCount gives the grid's new row count.
    StepOutcome insertSection(const InsertionTexts& texts);
    StepOutcome deleteSection(int section, const std::vector<Rejoin>& rejoins);
    StepOutcome addBranch(const NewBranchTexts& texts);
    // Refused (taken false) when they are the properties in hand: nothing to undo.
    StepOutcome setProperties(const CalculationProperties& properties);
    // The network's kind. Under rules whose figures follow the inputs every figure that depends
    // on it (the tees, and the losses and bores after them) is worked out again; under earlier
    // ones the figures stay as they were taken. Refused (taken false) for the kind in hand.
    StepOutcome chooseKind(NetworkKind kind);

    // Puts back a calculation saved without a log; it becomes the start the log replays from.
    // lines: those of the results file a grid shown from one holds.
    void restore(const Network& net, WorkflowState state, bool gridFromResultsFile, const ResultsLines& lines = {});
    // The same with the history of the paths walked before, as a calculation file keeps it.
    void restore(const Network& net, WorkflowState state, bool gridFromResultsFile, const WalkHistory& history,
                 const ResultsLines& lines = {});
    // The properties of a calculation put back or opened, as its file keeps them: part of the
    // start the log replays from, not a step.
    void restoreProperties(const CalculationProperties& properties);

    // Undo and redo inside the calculation. Each step taken keeps the calculation as it was
    // before it, without the logs, which are cut back or extended instead; so one undo or redo
    // costs a copy of the network, however long the history, and a copy shares all but what the
    // step changed. At least kUndoLevels steps are kept; more while the networks kept hold no
    // more than kUndoSections sections in all (a whole walk of a few hundred sections), counted
    // as if none were shared, so the memory stays bounded for any network. A new step forgets
    // the steps undone.
    static constexpr std::size_t kUndoLevels = 256;
    static constexpr std::size_t kUndoSections = 500'000;
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // True when a step was undone or redone.
    bool undo();
    bool redo();
    // Steps taken since the calculation began, less those undone: where undo stands. It only
    // grows with a new step, so a window can tell which steps its own pictures belong to.
    std::size_t undoPosition() const { return forgottenUndo_ + undo_.size(); }
    // The oldest position undo can still reach.
    std::size_t undoFloor() const { return forgottenUndo_; }
    // Changes whenever the calculation may have changed, and only then; no two states share one
    // (a copy carries its original's). A view tells by it that nothing is to be drawn again.
    std::uint64_t revision() const { return revision_; }
    // Off, steps keep nothing for undo: the whole-or-nothing of a step then keeps its own copy.
    void setKeepsUndo(bool keeps) { keepsUndo_ = keeps; }
    // Undo starts afresh from here, e.g. once a file is opened.
    void forgetUndo();

    const std::vector<LoggedStep>& log() const { return log_; }
    // The log with its section edits folded into the steps they changed: what the calculation
    // would be had the new texts been typed in the first place.
    const std::vector<LoggedStep>& logAsEdited() const { return editedSteps_; }
    // The rules by which a logged step comes out as recorded (see replayAsRecorded); the window
    // then takes it so.
    StepRules rulesLoggedUnder(const LoggedStep& step) const;
    void setRules(StepRules rules) { rules_ = rules; }
    // Takes one logged step again, as the user did; its outcome as the log would record it.
    StepOutcome replayStep(const LoggedStep& step);
    // The calculation from its start with the first count steps of its log, each checked to
    // come out as recorded (ReplayMismatch otherwise).
    NetworkCalculation replayed(std::size_t count) const;
    // Where the log starts, with an empty log.
    NetworkCalculation start() const { return replayed(0); }
    // A fresh calculation under today's rules that replays a whole log; ReplayMismatch names the first step that
    // does not come out as recorded.
    static NetworkCalculation fromLog(const std::vector<LoggedStep>& log);
    // The same from a calculation put back with restore (its log empty).
    static NetworkCalculation fromLog(const NetworkCalculation& start, const std::vector<LoggedStep>& log);

    // The same steps taken again from the same start under other rules, each step's outcome as
    // it now comes out: the calculation as those rules give it, and its rules for new ones.
    NetworkCalculation retakenUnder(RulesVersion rules) const;

    // The log's text of an outcome: "done", "message: …" or "error: …".
    static std::string outcomeText(const StepOutcome& outcome);

    friend bool operator==(const NetworkCalculation& a, const NetworkCalculation& b)
    {
        return a.net_ == b.net_ && a.state_ == b.state_ && a.gridFromResultsFile_ == b.gridFromResultsFile_ &&
               a.resultsLines() == b.resultsLines() && a.properties_ == b.properties_;
    }

private:
    void record(const LoggedStep& step);
    void changed() { revision_ = nextRevision(); }
    static std::uint64_t nextRevision();
    // The step taken with its texts read with the separator they were typed with.
    StepOutcome perform(const Step& step, char32_t separator);
    void doChooseTrunk(const ChooseTrunk& step, StepOutcome& out);
    void doChooseBranch(const ChooseBranch& step, StepOutcome& out);
    void doConfirmSetup(const ConfirmSetup& step, StepOutcome& out);
    void confirmTrunk(const SetupTexts& step, StepOutcome& out);
    void confirmBranch(const SetupTexts& step, StepOutcome& out);
    void doWalkSection(const WalkSection& step, StepOutcome& out);
    void firstPassStep(const WalkSection& step, StepOutcome& out);
    void secondPassStep(const WalkSection& step, StepOutcome& out);
    void storeSecondPassCoefficients(int s, const WalkSection& step);
    void doConfirmVelocityBand(const ConfirmVelocityBand& step, StepOutcome& out);
    void doCorrectSection(const CorrectSection& step, StepOutcome& out);
    void doTypeSectionNumber(const TypeSectionNumber& step, StepOutcome& out);
    void doSpinToSection(const SpinToSection& step, StepOutcome& out);
    void doChooseMaterial(const ChooseMaterial& step, StepOutcome& out);
    void doRestartTrunk(const RestartTrunk& step, StepOutcome& out);
    void doStartNewCalculation(const StartNewCalculation& step, StepOutcome& out);
    void doFillGridFromResultsFile(const FillGridFromResultsFile& step, StepOutcome& out);
    void doEditSection(const EditSection& step, StepOutcome& out);
    void doInsertSection(const InsertSection& step, StepOutcome& out);
    void doDeleteSection(const DeleteSection& step, StepOutcome& out);
    void doAddBranch(const AddBranch& step, StepOutcome& out);
    void doSetProperties(const SetProperties& step, StepOutcome& out);
    void doChooseKind(const ChooseKind& step, StepOutcome& out);
    // Whether the shape may change now; if not, out says why.
    bool shapeMayChange(StepOutcome& out) const;
    // Runs a change of the network that is whole or not at all: on a fault the network is put
    // back as the step found it, from the copy kept for undo, or from one taken here when none is.
    template <typename Change>
    void wholeOrNothing(Change change);

    void enter(WorkflowState state);
    // A typed text of a step converted: named and either separator accepted, or, replaying a
    // step logged before fields were named, as that program read it. key: the step's input the
    // text was typed into, named by a conversion fault.
    long double real(const std::string& text, const char* key, const std::string& field) const;
    int integer(const std::string& text, const char* key, const std::string& field) const;
    Currency currency(const std::string& text, const char* key, const std::string& field) const;
    // The step's own Σζ for section s and the fittings it is the sum of (none when typed).
    struct OwnZeta {
        Currency value;
        std::vector<SectionFitting> fittings;
    };
    OwnZeta ownZetaOf(const WalkSection& step, int s) const;
    void keepFittings(int s, std::vector<SectionFitting> fittings);
    // Replays a logged step as recorded: by today's rules, or else by those of the program that
    // logged it (see StepRules), so that files saved before still open. loggedUnder, when given,
    // receives the rules it came out under (the former program's when none matched).
    StepOutcome replayAsRecorded(const LoggedStep& step, StepRules* loggedUnder = nullptr);
    bool formerRules() const { return rules_ == StepRules::Former; }
    const SetupLimits& limits() const { return rules_ == StepRules::Today ? kSetupLimits : kFortySectionLimits; }
    std::string refusalMessage(SetupRefusal refusal) const;

    // One side of a step kept for undo or redo: the calculation on that side without its logs,
    // the step between the sides and, for an edit, the edited steps on that side (an edit
    // rewrites earlier ones; any other step only adds its own).
    struct StepSide {
        Network net;
        WorkflowState state = WorkflowState::Start;
        WalkHistory history;
        bool gridFromResultsFile = false;
        std::shared_ptr<const ResultsLines> resultsLines;
        CalculationProperties properties;
        LoggedStep step;
        std::vector<LoggedStep> editedSteps;
    };
    StepSide sideNow(const LoggedStep& step) const;
    // Puts the calculation on the other side of side's step; `now` takes what is left here.
    void crossTo(StepSide&& side, StepSide& now);

    Network net_;
    WorkflowState state_ = WorkflowState::Start;
    WalkHistory history_;
    bool gridFromResultsFile_ = false;
    // Shared with the sides kept for undo: a file's lines are read once.
    std::shared_ptr<const ResultsLines> resultsLines_;
    CalculationProperties properties_;
    char32_t separator_ = U',';
    std::deque<StepSide> undo_;
    std::vector<StepSide> redo_;
    std::size_t forgottenUndo_ = 0;
    std::size_t undoSections_ = 0;  // sections stored by the networks in undo_
    bool keepsUndo_ = true;
    // While take() performs a step: the network as the step found it, kept for undo.
    const Network* stepStart_ = nullptr;
    std::uint64_t revision_ = nextRevision();
    StepRules rules_ = StepRules::Today;
    RulesVersion newRules_ = kCurrentRules;

    // Where the log starts from: a fresh calculation, or one put back from a file without a log.
    Network startNetwork_;
    WorkflowState startState_ = WorkflowState::Start;
    WalkHistory startHistory_;
    bool startGridFromResultsFile_ = false;
    std::shared_ptr<const ResultsLines> startResultsLines_;
    CalculationProperties startProperties_;
    std::vector<LoggedStep> log_;
    // Kept step by step so that an edit costs one pass over the log, not one per earlier edit.
    std::vector<LoggedStep> editedSteps_;
};

}  // namespace norvalis
