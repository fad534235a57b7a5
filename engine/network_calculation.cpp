// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/network_calculation.h"

#include <atomic>

#include "engine/input_changes.h"
#include "engine/losses.h"
#include "engine/recompute.h"
#include "engine/messages.h"
#include "engine/section_fitting.h"
#include "engine/section_edit.h"
#include "engine/setup_rules.h"
#include "engine/sizing.h"
#include "engine/tables_init.h"
#include "engine/tee.h"
#include "engine/typed_numbers.h"

namespace norvalis {

namespace {



// The first code point of a UTF-8 text; '.' for an empty one.
char32_t firstCodePoint(const std::string& text)
{
    if (text.empty())
        return U'.';
    const auto lead = static_cast<unsigned char>(text[0]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
    char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (int k = 1; k < length && static_cast<std::size_t>(k) < text.size(); ++k)
        c = c << 6 | (static_cast<unsigned char>(text[static_cast<std::size_t>(k)]) & 0x3F);
    return c;
}

// Numbers the navigator shows; anything else gets the placeholders, like "0".
bool isShownSection(int s)
{
    return s >= 1 && s <= kMaxSections;
}

// The network's section count as its field holds it now (the user may have raised it for more
// branches), or the stored one while the field holds no whole number.
int typedTotalSections(const std::string& text, int stored)
{
    try {
        return typedInt(text);
    } catch (const ConversionError&) {
        return stored;
    }
}

// The navigator's section becomes the walk's. On the second pass under rules whose figures follow
// the inputs, the sections stepped over count as passed: their Σζ is taken as their inputs give it.
void moveWalkTo(Network& net, WorkflowState state, int s)
{
    net.currentSection = s;
    if (figuresFollowInputs(net.rules) && state == WorkflowState::SecondPass)
        takeZetaBefore(net, net.currentBranch, s);
}

// The kind a step names becomes the network's; true when it changed.
bool takeKind(Network& net, NetworkKind kind)
{
    const bool changed = net.kind != kind;
    net.kind = kind;
    return changed;
}

// A correction of the navigator's section: under rules whose figures follow the inputs, of any
// sized section, as an input the network is recomputed from; under earlier ones, of the path in
// hand, as those rules took it, its inputs recorded beside.
void correctSectionAsRules(Network& net, WorkflowState state, const SectionCorrection& correction, bool flexible,
                           NetworkKind kind)
{
    const int s = net.currentSection;
    if (figuresFollowInputs(net.rules)) {
        // Tees taken for the other kind change what every path reads.
        const bool kindChanged = takeKind(net, kind);
        correctSectionInputs(net, state, s, correction, flexible);
        if (kindChanged)
            recomputeNetwork(net, state);
        return;
    }
    recalcSection(net, s, correction, flexible, kind);
    net.sectionSizings[s] = sizingAfterCorrection(net.sectionSizings[s], correction, flexible);
    net.kind = kind;
}

// An edit whose texts are folded into the steps that typed them and the log taken again: under
// the rules whose figures follow the inputs, an edit is a step of its own instead.
bool foldedEdit(const LoggedStep& step, const Network& net)
{
    return step.name == step_name::EditSection && !figuresFollowInputs(net.rules);
}

}  // namespace

NetworkCalculation::NetworkCalculation(RulesVersion rules) : newRules_(rules)
{
    initNetworkTables(net_);
    net_.rules = rules;
    startNetwork_ = net_;
}

std::string NetworkCalculation::outcomeText(const StepOutcome& outcome)
{
    if (outcome.fault) {
        try {
            std::rethrow_exception(outcome.fault);
        } catch (const std::exception& error) {
            return std::string("error: ") + error.what();
        } catch (...) {
            return "error";
        }
    }
    if (!outcome.message.empty())
        return "message: " + outcome.message;
    return "done";
}

template <typename Change>
void NetworkCalculation::wholeOrNothing(Change change)
{
    std::optional<Network> copy;
    if (!stepStart_)
        copy = net_;
    const Network& start = stepStart_ ? *stepStart_ : *copy;
    try {
        change();
    } catch (...) {
        net_ = start;
        throw;
    }
}

StepOutcome NetworkCalculation::take(const Step& taken)
{
    LoggedStep step = loggedStep(taken);
    step.decimalSeparator = utf8Of(separator_);
    std::optional<StepSide> before;
    if (keepsUndo_)
        before = sideNow(step);
    stepStart_ = before ? &before->net : nullptr;
    StepOutcome out = perform(taken, separator_);
    stepStart_ = nullptr;
    if (out.taken) {
        step.outcome = outcomeText(out);
        record(step);
        if (before) {
            before->step = step;
            undoSections_ += before->net.sections.storedCount();
            undo_.push_back(std::move(*before));
            while (undo_.size() > kUndoLevels && undoSections_ > kUndoSections) {
                undoSections_ -= undo_.front().net.sections.storedCount();
                undo_.pop_front();
                ++forgottenUndo_;
            }
            redo_.clear();
        }
    }
    return out;
}

NetworkCalculation::StepSide NetworkCalculation::sideNow(const LoggedStep& step) const
{
    StepSide side{net_, state_, history_, gridFromResultsFile_, resultsLines_, properties_, step, {}};
    // Only a folded edit rewrites the edited steps before it; copying them is its own cost anyway.
    if (foldedEdit(step, net_))
        side.editedSteps = editedSteps_;
    return side;
}

void NetworkCalculation::crossTo(StepSide&& side, StepSide& now)
{
    const bool folded = foldedEdit(side.step, side.net);
    // What stands here goes to the other side moved, not copied: one undo or redo then costs no
    // copy of the network.
    std::vector<LoggedStep> editedHere = foldedEdit(side.step, net_) ? editedSteps_ : std::vector<LoggedStep>{};
    now = StepSide{std::move(net_), state_, std::move(history_), gridFromResultsFile_, resultsLines_, properties_,
                   side.step, std::move(editedHere)};
    net_ = std::move(side.net);
    state_ = side.state;
    history_ = std::move(side.history);
    gridFromResultsFile_ = side.gridFromResultsFile;
    resultsLines_ = std::move(side.resultsLines);
    properties_ = std::move(side.properties);
    if (folded)
        editedSteps_ = std::move(side.editedSteps);
}

bool NetworkCalculation::undo()
{
    if (undo_.empty())
        return false;
    StepSide before = std::move(undo_.back());
    undo_.pop_back();
    undoSections_ -= before.net.sections.storedCount();
    StepSide after;
    crossTo(std::move(before), after);
    changed();
    log_.pop_back();
    if (!foldedEdit(after.step, after.net))
        editedSteps_.pop_back();
    redo_.push_back(std::move(after));
    return true;
}

bool NetworkCalculation::redo()
{
    if (redo_.empty())
        return false;
    StepSide after = std::move(redo_.back());
    redo_.pop_back();
    StepSide before;
    crossTo(std::move(after), before);
    changed();
    log_.push_back(before.step);
    if (!foldedEdit(before.step, before.net))
        editedSteps_.push_back(before.step);
    undoSections_ += before.net.sections.storedCount();
    undo_.push_back(std::move(before));
    return true;
}

void NetworkCalculation::forgetUndo()
{
    forgottenUndo_ += undo_.size();
    undo_.clear();
    undoSections_ = 0;
    redo_.clear();
}

void NetworkCalculation::record(const LoggedStep& step)
{
    // A folded edit has already put its texts into the edited steps.
    if (!foldedEdit(step, net_))
        editedSteps_.push_back(step);
    log_.push_back(step);
}

StepOutcome NetworkCalculation::replayStep(const LoggedStep& step)
{
    return perform(stepOf(step), firstCodePoint(step.decimalSeparator));
}

std::uint64_t NetworkCalculation::nextRevision()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

StepOutcome NetworkCalculation::perform(const Step& step, char32_t separator)
{
    // Even a step refused may have converted a field and stored it.
    changed();
    StepOutcome out;
    const char32_t separatorBefore = separator_;
    separator_ = separator;
    try {
        std::visit(StepCases{
                       [&](const ChooseTrunk& s) { doChooseTrunk(s, out); },
                       [&](const ChooseBranch& s) { doChooseBranch(s, out); },
                       [&](const ConfirmSetup& s) { doConfirmSetup(s, out); },
                       [&](const WalkSection& s) { doWalkSection(s, out); },
                       [&](const ConfirmVelocityBand& s) { doConfirmVelocityBand(s, out); },
                       [&](const CorrectSection& s) { doCorrectSection(s, out); },
                       [&](const TypeSectionNumber& s) { doTypeSectionNumber(s, out); },
                       [&](const SpinToSection& s) { doSpinToSection(s, out); },
                       [&](const ChooseMaterial& s) { doChooseMaterial(s, out); },
                       [&](const RestartTrunk& s) { doRestartTrunk(s, out); },
                       [&](const StartNewCalculation& s) { doStartNewCalculation(s, out); },
                       [&](const FillGridFromResultsFile& s) { doFillGridFromResultsFile(s, out); },
                       [&](const EditSection& s) { doEditSection(s, out); },
                       [&](const InsertSection& s) { doInsertSection(s, out); },
                       [&](const DeleteSection& s) { doDeleteSection(s, out); },
                       [&](const AddBranch& s) { doAddBranch(s, out); },
                       [&](const SetProperties& s) { doSetProperties(s, out); },
                       [&](const ChooseKind& s) { doChooseKind(s, out); },
                   },
                   step);
    } catch (const InputConversionError& e) {
        out.refusedInput = e.input();
        out.fault = std::current_exception();
    } catch (...) {
        // What the step stored before the fault stays, as the error box after a step says.
        out.fault = std::current_exception();
    }
    separator_ = separatorBefore;
    return out;
}

namespace {

// Converts a step's typed text, a text that does not convert naming the input it came from.
template <typename Convert>
auto convertInput(const std::string& text, const char* key, Convert convert)
{
    try {
        return convert(text);
    } catch (const ConversionError& e) {
        throw InputConversionError(e.what(), key);
    }
}

}  // namespace

long double NetworkCalculation::real(const std::string& typed, const char* key, const std::string& field) const
{
    return convertInput(typed, key, [&](const std::string& text) {
        return formerRules() ? typedReal(text, separator_) : fieldReal(field, text);
    });
}

int NetworkCalculation::integer(const std::string& typed, const char* key, const std::string& field) const
{
    return convertInput(typed, key,
                        [&](const std::string& text) { return formerRules() ? typedInt(text) : fieldInt(field, text); });
}

Currency NetworkCalculation::currency(const std::string& typed, const char* key, const std::string& field) const
{
    return convertInput(typed, key, [&](const std::string& text) {
        return formerRules() ? typedCurrency(text, separator_) : fieldCurrency(field, text);
    });
}

StepOutcome NetworkCalculation::chooseTrunk()
{
    return take(ChooseTrunk{});
}

void NetworkCalculation::doChooseTrunk(const ChooseTrunk&, StepOutcome& out)
{
    // Once a branch is begun the trunk belongs to that network: a new calculation comes first.
    if (!allows(WorkflowStep::ChooseTrunk) || trunkChoiceStartsAfresh())
        return;
    out.taken = true;
    net_.calcMode = kTrunkMode;
    enter(WorkflowState::TrunkChosen);
}

StepOutcome NetworkCalculation::chooseBranch(const std::string& typedTotal)
{
    return take(ChooseBranch{typedTotal});
}

void NetworkCalculation::doChooseBranch(const ChooseBranch& step, StepOutcome& out)
{
    if (!allows(WorkflowStep::ChooseBranch))
        return;
    out.taken = true;
    if (everySectionCalculated(net_, typedTotalSections(step.total, net_.totalSections))) {
        out.message = message::kEverySectionCalculated;
        return;
    }
    if (const SetupRefusal refusal = checkBranchStart(net_, limits()); refusal != SetupRefusal::None) {
        out.message = refusalMessage(refusal);
        if (!formerRules())
            out.message += "\n" + branchStartRefusalDetail(limits());
        return;
    }
    net_.calcMode = kBranchMode;
    net_.currentBranch += 1;
    enter(WorkflowState::BranchChosen);
}

StepOutcome NetworkCalculation::confirmSetup(const SetupTexts& texts)
{
    return take(ConfirmSetup{texts});
}

void NetworkCalculation::doConfirmSetup(const ConfirmSetup& step, StepOutcome& out)
{
    if (!allows(WorkflowStep::ConfirmSetup))
        return;
    out.taken = true;
    storeTotalSections(net_, integer(step.texts.totalSections, "total", message::field::kTotalSections));
    out.gridRowCount = setupGridRowCount(net_, limits());
    if (net_.calcMode == kTrunkMode)
        confirmTrunk(step.texts, out);
    else if (net_.calcMode == kBranchMode)
        confirmBranch(step.texts, out);
}

void NetworkCalculation::confirmTrunk(const SetupTexts& step, StepOutcome& out)
{
    const TrunkSetup setup{integer(step.trunkSections, "trunk", message::field::kTrunkSections), net_.totalSections};
    // Refused counts stay stored but are never walked: the state leaves only the trunk choice.
    storeTrunkSetup(net_, setup);
    if (const SetupRefusal refusal = checkTrunkSetup(setup, limits()); refusal != SetupRefusal::None) {
        out.message = refusalMessage(refusal);
        // Today's too-many message names the limit itself.
        const bool limitNamed = rules_ == StepRules::Today && refusal == SetupRefusal::TooManySections;
        if (!formerRules() && !limitNamed)
            out.message += "\n" + trunkRefusalDetail(setup, limits());
        enter(WorkflowState::SetupRefused);
        return;
    }
    enter(WorkflowState::FirstPass);
}

void NetworkCalculation::confirmBranch(const SetupTexts& step, StepOutcome& out)
{
    BranchSetup setup{};
    setup.totalSections = net_.totalSections;
    setup.branch = integer(step.branch, "branch", message::field::kBranchNumber);
    if (const SetupRefusal refusal = checkBranchNumber(setup.branch, limits()); refusal != SetupRefusal::None) {
        out.message = refusalMessage(refusal);
        if (!formerRules())
            out.message += "\n" + branchNumberRefusalDetail(step.branch, limits());
        return;
    }
    setup.sectionCount = integer(step.sectionCount, "count", message::field::kBranchSectionCount);
    setup.firstSection = integer(step.firstSection, "first", message::field::kBranchFirstSection);
    setup.junctionSection = integer(step.junctionSection, "junction", message::field::kJunctionSection);
    // The refusal's detail reads the sections set up before the branch's input is stored.
    const std::string detail = branchRefusalDetail(net_, setup, limits());
    storeBranchInput(net_, setup);
    if (const SetupRefusal refusal = checkBranchSetup(net_, setup, limits()); refusal != SetupRefusal::None) {
        out.message = refusalMessage(refusal);
        if (!formerRules())
            out.message += "\n" + detail;
        return;
    }
    applyBranchSetup(net_, setup);
    enter(WorkflowState::FirstPass);
    net_.currentSection = setup.firstSection;
}

StepOutcome NetworkCalculation::walkSection(const WalkTexts& texts, NetworkKind kind,
                                            const std::vector<SectionFitting>& fittings)
{
    return take(WalkSection{texts, kind, fittings});
}

void NetworkCalculation::doWalkSection(const WalkSection& step, StepOutcome& out)
{
    if (!allows(WorkflowStep::WalkSection))
        return;
    out.taken = true;
    if (net_.currentSection > net_.lastSection) {
        out.message = message::kNoMoreSections;
        return;
    }
    const bool kindChanged = takeKind(net_, step.kind);
    const bool retaking = state_ == WorkflowState::PathClosed;
    if (state_ == WorkflowState::FirstPass)
        firstPassStep(step, out);
    else
        secondPassStep(step, out);
    // The walk's own steps are incremental; a path taken again once closed, or tees taken for the
    // other kind, change what other paths read.
    if (figuresFollowInputs(net_.rules) && (kindChanged || retaking))
        recomputeNetwork(net_, state_);
}

void NetworkCalculation::firstPassStep(const WalkSection& step, StepOutcome& out)
{
    const int s = net_.currentSection;
    if (formerRules()) {
        // The grid took the typed texts as they stood, before they were converted, and the flow
        // was stored before the length was read: a bad length left the new flow.
        out.section = s;
        net_.sections[s].flow = Currency::fromValue(real(step.texts.flow, "flow", {}));
        net_.sections[s].length = Currency::fromValue(real(step.texts.length, "length", {}));
    } else {
        // Both are read and checked before either is stored: a refused one changes nothing.
        const Currency storedFlow = currency(step.texts.flow, "flow", message::field::flow(s));
        const Currency storedLength = currency(step.texts.length, "length", message::field::length(s));
        // As stored: a flow that rounds to 0,0000 has no air to size for either.
        if (!(storedFlow > Currency{}) || !(storedLength > Currency{})) {
            const bool badFlow = !(storedFlow > Currency{});
            out.inputRefused = true;
            out.refusedInput = badFlow ? "flow" : "length";
            out.message = fieldRefusal(badFlow ? message::field::flow(s) : message::field::length(s),
                                       badFlow ? step.texts.flow : step.texts.length, message::kNeedPositive);
            return;
        }
        out.section = s;
        net_.sections[s].flow = storedFlow;
        net_.sections[s].length = storedLength;
    }
    if (s == net_.lastSection)
        enter(WorkflowState::VelocityBand);
    else
        net_.currentSection = s + 1;
}

void NetworkCalculation::storeSecondPassCoefficients(int s, const WalkSection& step)
{
    const NetworkKind kind = step.kind;
    if (s == net_.trunkSections) {
        // The trunk's last section has no tee.
        OwnZeta own = ownZetaOf(step, s);
        net_.sections[s].zetaSum = own.value;
        net_.sectionOwnZeta[s] = own.value;
        keepFittings(s, std::move(own.fittings));
        return;
    }
    if (figuresFollowInputs(net_.rules)) {
        const TeeSide chosen = step.texts.tee;
        OwnZeta own = ownZetaOf(step, s);
        if (chosen != TeeSide::None)
            net_.sectionTeeKind[s] = chosen == TeeSide::Branch ? 'o' : 'p';
        net_.sectionOwnZeta[s] = own.value;
        keepFittings(s, std::move(own.fittings));
        takeSectionZeta(net_, net_.currentBranch, s);
        return;
    }
    std::optional<Currency> tee;
    const TeeSide side = step.texts.tee;
    if (side == TeeSide::Branch) {
        net_.sectionTeeKind[s] = 'o';
        tee = teeZeta(net_, s, 'o', kind);
    } else if (side == TeeSide::Passage) {
        net_.sectionTeeKind[s] = 'p';
        tee = teeZeta(net_, s, 'p', kind);
    }
    OwnZeta own = ownZetaOf(step, s);
    if (tee)
        net_.sections[s].zetaSum = *tee + own.value;
    else if (own.value != net_.sectionOwnZeta[s])
        // Without a new tee coefficient only the own part of the sum changes.
        net_.sections[s].zetaSum = net_.sections[s].zetaSum - net_.sectionOwnZeta[s] + own.value;
    net_.sectionOwnZeta[s] = own.value;
    keepFittings(s, std::move(own.fittings));
}

NetworkCalculation::OwnZeta NetworkCalculation::ownZetaOf(const WalkSection& step, int s) const
{
    // A list stands for the Σζ it sums, under the rules the figures are taken by: a calculation
    // taken again under other rules sums the same fittings by those.
    if (!step.fittings.empty()) {
        try {
            return {sumOfFittings(step.fittings, net_.rules), step.fittings};
        } catch (const FittingRefused& refused) {
            throw FittingRefused(message::fittingsRefused(s, refused.what()));
        }
    }
    // The former rules stored what a real number gave, a value beyond a Currency's being a fault.
    if (formerRules())
        return {Currency::fromValue(real(step.texts.ownZeta, "ownZeta", {})), {}};
    return {currency(step.texts.ownZeta, "ownZeta", message::field::ownZeta(s)), {}};
}

void NetworkCalculation::keepFittings(int s, std::vector<SectionFitting> fittings)
{
    if (fittings.empty())
        net_.sectionFittings.erase(s);
    else
        net_.sectionFittings[s] = std::move(fittings);
}

void NetworkCalculation::secondPassStep(const WalkSection& step, StepOutcome& out)
{
    const int s = net_.currentSection;
    storeSecondPassCoefficients(s, step);
    out.section = s;
    if (s == net_.lastSection) {
        if (figuresFollowInputs(net_.rules)) {
            totalPathFromInputs(net_, net_.currentBranch);
        } else {
            pathTotals(net_);
            diaphragmBore(net_);
        }
        enter(WorkflowState::PathClosed);
        net_.currentSection = net_.branchFirstSection[net_.currentBranch];
        out.pathClosed = true;
    }
    // The walk steps on from the section it has just taken (after closing, from the path's first).
    net_.currentSection += 1;
}

StepOutcome NetworkCalculation::confirmVelocityBand(const std::string& minimum, const std::string& maximum)
{
    return take(ConfirmVelocityBand{minimum, maximum});
}

void NetworkCalculation::doConfirmVelocityBand(const ConfirmVelocityBand& step, StepOutcome& out)
{
    if (!allows(WorkflowStep::ConfirmVelocityBand))
        return;
    out.taken = true;
    if (formerRules()) {
        // MIN was taken before MAX was read: a bad MAX left the new MIN stored.
        net_.velocityMin = static_cast<double>(real(step.minimum, "min", {}));
        net_.velocityMax = static_cast<double>(real(step.maximum, "max", {}));
    } else {
        const auto minimum = static_cast<double>(real(step.minimum, "min", message::field::kMinVelocity));
        const auto maximum = static_cast<double>(real(step.maximum, "max", message::field::kMaxVelocity));
        if (!(minimum > 0)) {
            out.inputRefused = true;
            out.refusedInput = "min";
            out.message = fieldRefusal(message::field::kMinVelocity, step.minimum, message::kNeedPositive);
            return;
        }
        if (minimum > maximum) {
            out.inputRefused = true;
            out.refusedInput = "min";
            out.message = message::minAboveMax(step.minimum, step.maximum);
            return;
        }
        net_.velocityMin = minimum;
        net_.velocityMax = maximum;
    }
    // The printout gives each path's band; the tables keep only the last one typed.
    net_.pathVelocityBands[net_.currentBranch] = {net_.velocityMin, net_.velocityMax};
    // Each section is reported as it is sized, so a fault further down keeps the rows before it.
    if (figuresFollowInputs(net_.rules))
        sizePathFromInputs(net_, net_.currentBranch, [&out](int s) { out.sizedSections.push_back(s); });
    else
        sizePath(net_, [&out](int s) { out.sizedSections.push_back(s); });
    enter(WorkflowState::SecondPass);
    net_.currentSection = net_.branchFirstSection[net_.currentBranch];
}

StepOutcome NetworkCalculation::correctSection(const CorrectionTexts& texts, NetworkKind kind)
{
    return take(CorrectSection{texts, kind});
}

void NetworkCalculation::doCorrectSection(const CorrectSection& step, StepOutcome& out)
{
    using Quantity = CorrectionTexts::Quantity;
    const Quantity quantity = step.texts.quantity;
    // No quantity chosen: there is nothing to correct.
    if (!allows(WorkflowStep::CorrectSection) || quantity == Quantity::None)
        return;
    out.taken = true;
    // Every text is read and converted before anything is recalculated, so a bad one changes nothing.
    SectionCorrection correction;
    if (quantity == Quantity::Diameter) {
        if (!step.texts.rectangular) {
            correction.kind = SectionCorrection::Kind::RoundDiameter;
            correction.diameter = integer(step.texts.diameter, "diameter", message::field::diameter(net_.currentSection));
        } else {
            correction.kind = SectionCorrection::Kind::RectangularDiameter;
            correction.width = integer(step.texts.width, "width", message::field::width(net_.currentSection));
            correction.height = integer(step.texts.height, "height", message::field::height(net_.currentSection));
        }
    } else if (quantity == Quantity::Velocity) {
        correction.kind = SectionCorrection::Kind::Velocity;
        correction.velocity =
            static_cast<double>(real(step.texts.velocity, "velocity", message::field::velocity(net_.currentSection)));
    } else {
        correction.kind = SectionCorrection::Kind::ExtraLoss;
        correction.extraLoss =
            currency(step.texts.extraLoss, "extraLoss", message::field::extraLoss(net_.currentSection));
    }
    if (!formerRules()) {
        // A size or velocity of nothing has no duct to recalculate: refused before the tables change.
        const int n = net_.currentSection;
        const auto refuse = [&](const std::string& field, const char* key, const std::string& typed) {
            out.inputRefused = true;
            out.refusedInput = key;
            out.message = fieldRefusal(field, typed, message::kNeedPositive);
        };
        if (correction.kind == SectionCorrection::Kind::RoundDiameter && correction.diameter <= 0)
            refuse(message::field::diameter(n), "diameter", step.texts.diameter);
        else if (correction.kind == SectionCorrection::Kind::RectangularDiameter && correction.width <= 0)
            refuse(message::field::width(n), "width", step.texts.width);
        else if (correction.kind == SectionCorrection::Kind::RectangularDiameter && correction.height <= 0)
            refuse(message::field::height(n), "height", step.texts.height);
        else if (correction.kind == SectionCorrection::Kind::Velocity && !(correction.velocity > 0))
            refuse(message::field::velocity(n), "velocity", step.texts.velocity);
        if (out.inputRefused)
            return;
    }
    try {
        const auto correct = [&] { correctSectionAsRules(net_, state_, correction, step.texts.flexible, step.kind); };
        if (figuresFollowInputs(net_.rules))
            wholeOrNothing(correct);
        else
            correct();
    } catch (const SectionOutsidePathError& refused) {
        // A section of another path is refused in a plain box; nothing has changed.
        out.message = refused.what();
        return;
    }
    out.correction = correction;
    out.section = net_.currentSection;
}

StepOutcome NetworkCalculation::typeSectionNumber(const std::string& text)
{
    return take(TypeSectionNumber{text});
}

void NetworkCalculation::doTypeSectionNumber(const TypeSectionNumber& step, StepOutcome& out)
{
    out.taken = true;
    const int s = integer(step.text, "section", message::field::kSectionNumber);
    out.section = s;
    if (isShownSection(s))
        moveWalkTo(net_, state_, s);
}

StepOutcome NetworkCalculation::spinToSection(int position)
{
    return take(SpinToSection{position});
}

void NetworkCalculation::doSpinToSection(const SpinToSection& step, StepOutcome& out)
{
    out.taken = true;
    const int s = step.position;
    out.section = s;
    if (isShownSection(s))
        moveWalkTo(net_, state_, s);
}

StepOutcome NetworkCalculation::chooseMaterial(int code)
{
    return take(ChooseMaterial{code});
}

void NetworkCalculation::doChooseMaterial(const ChooseMaterial& step, StepOutcome& out)
{
    out.taken = true;
    const int code = step.code;
    const int s = net_.currentSection;
    // The navigator does not bound the current section; a number outside the table stores nothing.
    if (!materialOfCode(code) || !decltype(net_.sectionMaterial)::contains(s))
        return;
    if (!figuresFollowInputs(net_.rules)) {
        net_.sectionMaterial[s] = code;
        return;
    }
    // A duct of a material is no flexible one; a sized section's friction follows its material,
    // all of it or, when that faults, nothing.
    wholeOrNothing([&] {
        net_.sectionMaterial[s] = code;
        net_.sectionSizings[s].flexible = false;
        if (isSectionSized(net_, state_, s))
            recomputeAfterChangeOf(net_, state_, s, false);
    });
}

StepOutcome NetworkCalculation::restartTrunk(int gridRowCount)
{
    return take(RestartTrunk{gridRowCount});
}

void NetworkCalculation::doRestartTrunk(const RestartTrunk& step, StepOutcome& out)
{
    out.taken = true;
    resetNetworkTables(net_, step.gridRows);
    net_.rules = newRules_;
    // The new trunk's walk starts at section 1, as at start-up, not where the old network stood.
    net_.currentSection = 1;
    gridFromResultsFile_ = false;
    net_.calcMode = kTrunkMode;
    enter(WorkflowState::TrunkChosen);
}

StepOutcome NetworkCalculation::startNewCalculation()
{
    return take(StartNewCalculation{});
}

void NetworkCalculation::doStartNewCalculation(const StartNewCalculation&, StepOutcome& out)
{
    out.taken = true;
    // Nothing of the closed network stays behind, not even what the restart keeps.
    Network fresh;
    initNetworkTables(fresh);
    fresh.rules = newRules_;
    net_ = fresh;
    gridFromResultsFile_ = false;
    properties_ = {};
    enter(WorkflowState::Start);
}

StepOutcome NetworkCalculation::setProperties(const CalculationProperties& properties)
{
    return take(SetProperties{properties});
}

void NetworkCalculation::doSetProperties(const SetProperties& step, StepOutcome& out)
{
    if (step.properties == properties_)
        return;
    out.taken = true;
    properties_ = step.properties;
}

StepOutcome NetworkCalculation::chooseKind(NetworkKind kind)
{
    return take(ChooseKind{kind});
}

void NetworkCalculation::doChooseKind(const ChooseKind& step, StepOutcome& out)
{
    if (step.kind == net_.kind)
        return;
    out.taken = true;
    net_.kind = step.kind;
    // Files taken under earlier rules keep the figures they were taken with.
    if (figuresFollowInputs(net_.rules))
        recomputeNetwork(net_, state_);
}

StepOutcome NetworkCalculation::fillGridFromResultsFile(const std::string& fileName, const std::string& lines)
{
    return take(FillGridFromResultsFile{fileName, lines});
}

void NetworkCalculation::doFillGridFromResultsFile(const FillGridFromResultsFile& step, StepOutcome& out)
{
    out.taken = true;
    gridFromResultsFile_ = true;
    resultsLines_ = std::make_shared<const ResultsLines>(splitResultsLines(step.lines));
}

void NetworkCalculation::enter(WorkflowState state)
{
    state_ = state;
    history_ = afterEntering(history_, state);
}

StepOutcome NetworkCalculation::editSection(const SectionEdit& edit)
{
    return take(EditSection{edit});
}

void NetworkCalculation::doEditSection(const EditSection& step, StepOutcome& out)
{
    const SectionEdit& edit = step.edit;
    if (figuresFollowInputs(net_.rules)) {
        // The inputs change and the network is recomputed: no step is taken again.
        if (!isSectionWalked(net_, state_, edit.section)) {
            out.message = message::sectionNotWalked(edit.section);
            return;
        }
        InputEditRefusal refusal;
        wholeOrNothing([&] { refusal = editSectionInputs(net_, state_, edit); });
        if (!refusal.message.empty()) {
            out.message = refusal.message;
            out.refusedInput = refusal.input;
            out.inputRefused = true;
            return;
        }
        out.taken = true;
        out.section = edit.section;
        return;
    }
    const NetworkCalculation from = start();
    const std::vector<LoggedStep>& plain = editedSteps_;
    if (!sectionInputs(from, plain, edit.section).walked()) {
        out.message = message::sectionNotWalked(edit.section);
        return;
    }
    const std::vector<LoggedStep> edited = editedLog(from, plain, edit, separator_);
    // The outcomes recorded stay as they were: only the figures may change. A step that comes
    // out otherwise would change the course of the calculation, so the edit is refused there.
    NetworkCalculation calc = from;
    for (const LoggedStep& taken : edited) {
        const std::string description = stepDescription(calc, stepOf(taken));
        const StepOutcome now = calc.replayStep(taken);
        const std::string text = outcomeText(now);
        if (now.taken && text == taken.outcome)
            continue;
        std::string result = !now.taken                    ? message::kStepNoLongerTaken
                             : text == "done"              ? message::kStepNowTaken
                             : text.rfind("message: ", 0) == 0 ? text.substr(9)
                             : text.rfind("error: ", 0) == 0   ? text.substr(7)
                                                               : text;
        out.message = message::editRefused(edit.section, description, result);
        out.refusedInput = now.refusedInput;
        return;
    }
    out.taken = true;
    out.section = edit.section;
    editedSteps_ = edited;
    net_ = calc.net_;
    state_ = calc.state_;
    history_ = calc.history_;
    gridFromResultsFile_ = calc.gridFromResultsFile_;
    resultsLines_ = calc.resultsLines_;
}

void NetworkCalculation::restore(const Network& net, WorkflowState state, bool gridFromResultsFile,
                                 const ResultsLines& lines)
{
    // A calculation saved without its steps or history: its history as far as the state and
    // tables tell. A branch is only chosen once the trunk is closed.
    const bool branchBegun = net.currentBranch > 0;
    const WalkHistory history = afterEntering({}, branchBegun ? WorkflowState::PathClosed : WorkflowState::Start);
    restore(net, state, gridFromResultsFile, afterEntering(history, state), lines);
}

void NetworkCalculation::restore(const Network& net, WorkflowState state, bool gridFromResultsFile,
                                 const WalkHistory& history, const ResultsLines& lines)
{
    changed();
    net_ = net;
    state_ = state;
    history_ = history;
    startHistory_ = history;
    gridFromResultsFile_ = gridFromResultsFile;
    startNetwork_ = net;
    startState_ = state;
    startGridFromResultsFile_ = gridFromResultsFile;
    resultsLines_ = gridFromResultsFile && !lines.empty() ? std::make_shared<const ResultsLines>(lines) : nullptr;
    startResultsLines_ = resultsLines_;
    log_.clear();
    editedSteps_.clear();
    forgetUndo();
}

void NetworkCalculation::restoreProperties(const CalculationProperties& properties)
{
    changed();
    properties_ = properties;
    startProperties_ = properties;
}

NetworkCalculation NetworkCalculation::replayed(std::size_t count) const
{
    NetworkCalculation calc(newRules_);
    calc.restore(startNetwork_, startState_, startGridFromResultsFile_, startHistory_);
    calc.resultsLines_ = calc.startResultsLines_ = startResultsLines_;
    calc.restoreProperties(startProperties_);
    for (std::size_t i = 0; i < count && i < log_.size(); ++i) {
        const StepOutcome out = calc.replayAsRecorded(log_[i]);
        // The outcome's text holds the step's message as version-2 files logged it: the texts of
        // engine/messages.h that steps give must stay as they are for those files to open.
        if (!out.taken || outcomeText(out) != log_[i].outcome)
            throw ReplayMismatch(i, log_[i].name);
        calc.record(log_[i]);
    }
    return calc;
}

std::string NetworkCalculation::refusalMessage(SetupRefusal refusal) const
{
    return rules_ == StepRules::Today ? setupRefusalMessage(refusal) : formerSetupRefusalMessage(refusal);
}

StepRules NetworkCalculation::rulesLoggedUnder(const LoggedStep& step) const
{
    for (const StepRules rules : {StepRules::Today, StepRules::FortySections}) {
        // An edit works on the log so far; any other step only on the tables and the state.
        NetworkCalculation probe(newRules_);
        probe.keepsUndo_ = false;
        probe.rules_ = rules;
        probe.net_ = net_;
        probe.state_ = state_;
        probe.history_ = history_;
        probe.gridFromResultsFile_ = gridFromResultsFile_;
        if (step.name == step_name::EditSection) {
            // All an edit reads, without the undo this calculation keeps.
            probe.separator_ = separator_;
            probe.startNetwork_ = startNetwork_;
            probe.startState_ = startState_;
            probe.startGridFromResultsFile_ = startGridFromResultsFile_;
            probe.log_ = log_;
            probe.editedSteps_ = editedSteps_;
        }
        const StepOutcome out = probe.replayStep(step);
        if (out.taken && outcomeText(out) == step.outcome)
            return rules;
    }
    return StepRules::Former;
}

StepOutcome NetworkCalculation::replayAsRecorded(const LoggedStep& step, StepRules* loggedUnder)
{
    // The log itself is not copied: replaying a long log stays linear.
    const Network net = net_;
    const WorkflowState state = state_;
    const WalkHistory history = history_;
    const bool gridFromResultsFile = gridFromResultsFile_;
    const CalculationProperties properties = properties_;
    StepOutcome out;
    // Logged by a program before: its outcome says so, and no step of today's comes out as it.
    for (const StepRules rules : {StepRules::Today, StepRules::FortySections, StepRules::Former}) {
        if (rules != StepRules::Today) {
            net_ = net;
            state_ = state;
            history_ = history;
            gridFromResultsFile_ = gridFromResultsFile;
            properties_ = properties;
        }
        rules_ = rules;
        out = replayStep(step);
        rules_ = StepRules::Today;
        if (loggedUnder != nullptr)
            *loggedUnder = rules;
        if (out.taken && outcomeText(out) == step.outcome)
            break;
    }
    return out;
}

NetworkCalculation NetworkCalculation::retakenUnder(RulesVersion rules) const
{
    // The calculation as logged, step by step beside the new one, tells by which program's
    // reading of typed input each step was logged.
    NetworkCalculation logged = start();
    Network from = startNetwork_;
    from.rules = rules;
    // Rules whose figures follow the inputs take the start's figures again too, as a calculation
    // opened from a file without its steps has no others.
    if (figuresFollowInputs(rules))
        recomputeNetwork(from, startState_);
    NetworkCalculation calc(rules);
    calc.restore(from, startState_, startGridFromResultsFile_, startHistory_);
    calc.resultsLines_ = calc.startResultsLines_ = startResultsLines_;
    calc.restoreProperties(startProperties_);
    for (const LoggedStep& step : log_) {
        // Taking the step as recorded tells the rules it was logged under: no probe beside it.
        StepRules stepRules = StepRules::Today;
        logged.replayAsRecorded(step, &stepRules);
        logged.record(step);
        LoggedStep again = step;
        calc.setRules(stepRules);
        const StepOutcome out = calc.replayStep(again);
        calc.setRules(StepRules::Today);
        // A step the new figures refuse is left out, as it would not have been taken.
        if (!out.taken)
            continue;
        again.outcome = outcomeText(out);
        calc.record(again);
    }
    return calc;
}

NetworkCalculation NetworkCalculation::fromLog(const std::vector<LoggedStep>& log)
{
    return fromLog(NetworkCalculation{}, log);
}

NetworkCalculation NetworkCalculation::fromLog(const NetworkCalculation& start, const std::vector<LoggedStep>& log)
{
    NetworkCalculation calc = start;
    calc.log_ = log;
    return calc.replayed(log.size());
}

}  // namespace norvalis
