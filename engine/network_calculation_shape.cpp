// SPDX-License-Identifier: GPL-3.0-or-later
// The steps that change the network's shape: "Вставить участок", "Удалить участок" and
// "Добавить ветку".
#include "engine/network_calculation.h"
#include "engine/recompute.h"
#include "engine/setup_rules.h"
#include "engine/typed_numbers.h"

namespace norvalis {

namespace {

const char* const kShapeNeedsCurrentRules =
    "Вставлять и удалять участки и добавлять ветки можно только в расчёте по текущим правилам: "
    "пересчитайте его командой «Правка > Пересчитать по текущим правилам».";
const char* const kShapeNeedsClosedPaths =
    "Вставлять и удалять участки и добавлять ветки можно, когда рассчитанный путь закрыт.";

int loggedNumber(const std::string& text)
{
    try {
        return typedInt(text);
    } catch (const ConversionError&) {
        return 0;
    }
}

}  // namespace

StepOutcome NetworkCalculation::insertSection(const InsertionTexts& texts)
{
    return take({step_name::InsertSection,
                 {{"after", std::to_string(texts.after)}, {"flow", texts.flow}, {"length", texts.length}},
                 {},
                 {}});
}

StepOutcome NetworkCalculation::deleteSection(int section, const std::vector<Rejoin>& rejoins)
{
    return take({step_name::DeleteSection, {{"section", std::to_string(section)}, {"rejoin", RejoinsText(rejoins)}}, {}, {}});
}

StepOutcome NetworkCalculation::addBranch(const NewBranchTexts& texts)
{
    return take({step_name::AddBranch, {{"junction", texts.junction}, {"count", texts.count}}, {}, {}});
}

bool NetworkCalculation::shapeMayChange(StepOutcome& out) const
{
    if (!figuresFollowInputs(net_.Rules))
        out.message = kShapeNeedsCurrentRules;
    else if (state_ != WorkflowState::PathClosed || gridFromResultsFile_)
        out.message = kShapeNeedsClosedPaths;
    return out.message.empty();
}

void NetworkCalculation::doInsertSection(const LoggedStep& step, StepOutcome& out)
{
    out.taken = true;
    if (!shapeMayChange(out))
        return;
    const int after = loggedNumber(step.input("after"));
    if (const ShapeVerdict verdict = CheckInsertion(net_, after); verdict.refused()) {
        out.message = shapeRefusalMessage(verdict, net_);
        return;
    }
    const std::string number = std::to_string(after + 1);
    const Currency flow = currency(step, "flow", "Расход участка " + number);
    const Currency length = currency(step, "length", "Длина участка " + number);
    if (!(flow > Currency{}) || !(length > Currency{})) {
        const bool badFlow = !(flow > Currency{});
        out.inputRefused = true;
        out.refusedInput = badFlow ? "flow" : "length";
        out.message = fieldRefusal((badFlow ? "Расход участка " : "Длина участка ") + number,
                                   step.input(out.refusedInput), "нужно число больше нуля");
        return;
    }
    InsertSection(net_, after, flow, length);
    refigure();
    out.section = after + 1;
    out.gridRowCount = setupGridRowCount(net_);
}

void NetworkCalculation::doDeleteSection(const LoggedStep& step, StepOutcome& out)
{
    out.taken = true;
    if (!shapeMayChange(out))
        return;
    const int s = loggedNumber(step.input("section"));
    const std::vector<Rejoin> rejoins = RejoinsOfText(step.input("rejoin"));
    if (const ShapeVerdict verdict = CheckDeletion(net_, s, rejoins); verdict.refused()) {
        out.message = shapeRefusalMessage(verdict, net_);
        if (verdict.refusal == ShapeRefusal::RejoinWrong || verdict.refusal == ShapeRefusal::RejoinMissing) {
            out.inputRefused = true;
            out.refusedInput = "rejoin:" + std::to_string(verdict.subject);
        }
        return;
    }
    DeleteSection(net_, s, rejoins);
    refigure();
    out.section = s;
    out.gridRowCount = setupGridRowCount(net_);
}

void NetworkCalculation::doAddBranch(const LoggedStep& step, StepOutcome& out)
{
    out.taken = true;
    if (!shapeMayChange(out))
        return;
    const int junction = integer(step, "junction", "Участок, следующий за ответвлением");
    const int count = integer(step, "count", "Количество участков в ответвлении");
    if (const ShapeVerdict verdict = CheckNewBranch(net_, junction, count); verdict.refused()) {
        out.message = shapeRefusalMessage(verdict, net_);
        out.inputRefused = true;
        out.refusedInput = verdict.refusal == ShapeRefusal::JunctionWrong ? "junction" : "count";
        return;
    }
    BeginNewBranch(net_, junction, count);
    enter(WorkflowState::FirstPass);
    out.gridRowCount = setupGridRowCount(net_);
}

void NetworkCalculation::refigure()
{
    RecomputeNetwork(net_, state_);
}

}  // namespace norvalis
