// SPDX-License-Identifier: GPL-3.0-or-later
// The steps that change the network's shape: "Вставить участок", "Удалить участок" and
// "Добавить ветку".
#include "engine/messages.h"
#include "engine/network_calculation.h"
#include "engine/recompute.h"
#include "engine/setup_rules.h"
#include "engine/typed_numbers.h"

namespace norvalis {

StepOutcome NetworkCalculation::insertSection(const InsertionTexts& texts)
{
    return take(InsertSection{texts});
}

StepOutcome NetworkCalculation::deleteSection(int section, const std::vector<Rejoin>& rejoins)
{
    return take(DeleteSection{section, rejoins});
}

StepOutcome NetworkCalculation::addBranch(const NewBranchTexts& texts)
{
    return take(AddBranch{texts});
}

// Gives true only when the outcome has no message afterwards, so out.message must be empty on
// entry. The rules check comes first: when the figures do not follow the inputs, that message is
// set even if the path is also open.
bool NetworkCalculation::shapeMayChange(StepOutcome& out) const
{
    if (!figuresFollowInputs(net_.rules))
        out.message = message::kShapeNeedsCurrentRules;
    else if (state_ != WorkflowState::PathClosed || gridFromResultsFile_)
        out.message = message::kShapeNeedsClosedPath;
    return out.message.empty();
}

void NetworkCalculation::doInsertSection(const InsertSection& step, StepOutcome& out)
{
    // The step counts as taken before any check, so a refused step still comes back taken, with
    // the reason in out.message.
    out.taken = true;
    if (!shapeMayChange(out))
        return;
    const int after = step.texts.after;
    if (const ShapeVerdict verdict = checkInsertion(net_, after); verdict.refused()) {
        out.message = shapeRefusalMessage(verdict, net_);
        return;
    }
    // Both fields are named by after + 1, the number the new section will get. For example, after
    // = 4 names the fields of section 5.
    const Currency flow = currency(step.texts.flow, "flow", message::field::flow(after + 1));
    const Currency length = currency(step.texts.length, "length", message::field::length(after + 1));
    // Both values must be strictly above zero. Flow is tested first, so when both are bad only the
    // flow field is refused and quoted back.
    if (!(flow > Currency{}) || !(length > Currency{})) {
        const bool badFlow = !(flow > Currency{});
        out.inputRefused = true;
        out.refusedInput = badFlow ? "flow" : "length";
        out.message = fieldRefusal(badFlow ? message::field::flow(after + 1) : message::field::length(after + 1),
                                   badFlow ? step.texts.flow : step.texts.length, message::kNeedPositive);
        return;
    }
    // The whole network is sized and totalled again for the current state, and the outcome reports
    // the new section's number.
    insertSectionAfter(net_, after, flow, length);
    recomputeNetwork(net_, state_);
    out.section = after + 1;
    out.gridRowCount = setupGridRowCount(net_);
}

void NetworkCalculation::doDeleteSection(const DeleteSection& step, StepOutcome& out)
{
    out.taken = true;
    if (!shapeMayChange(out))
        return;
    if (const ShapeVerdict verdict = checkDeletion(net_, step.section, step.rejoins); verdict.refused()) {
        out.message = shapeRefusalMessage(verdict, net_);
        // Only the two rejoin refusals point at an input. Their subject is a branch, so branch 3
        // gives "rejoin:3".
        if (verdict.refusal == ShapeRefusal::RejoinWrong || verdict.refusal == ShapeRefusal::RejoinMissing) {
            out.inputRefused = true;
            out.refusedInput = "rejoin:" + std::to_string(verdict.subject);
        }
        return;
    }
    removeSection(net_, step.section, step.rejoins);
    recomputeNetwork(net_, state_);
    // The deleted section's number, now held by the section that followed it.
    out.section = step.section;
    out.gridRowCount = setupGridRowCount(net_);
}

void NetworkCalculation::doAddBranch(const AddBranch& step, StepOutcome& out)
{
    out.taken = true;
    if (!shapeMayChange(out))
        return;
    const int junction = integer(step.texts.junction, "junction", message::field::kJunctionSection);
    const int count = integer(step.texts.count, "count", message::field::kBranchSectionCount);
    if (const ShapeVerdict verdict = checkNewBranch(net_, junction, count); verdict.refused()) {
        out.message = shapeRefusalMessage(verdict, net_);
        out.inputRefused = true;
        // Every refusal other than JunctionWrong names the count, including TooManyBranches and
        // TooManySections.
        out.refusedInput = verdict.refusal == ShapeRefusal::JunctionWrong ? "junction" : "count";
        return;
    }
    beginNewBranch(net_, junction, count);
    // No recompute here: the new branch's sections are walked afresh from the first pass.
    enter(WorkflowState::FirstPass);
    out.gridRowCount = setupGridRowCount(net_);
}

}  // namespace norvalis
