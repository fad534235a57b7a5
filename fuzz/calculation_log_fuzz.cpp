// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes read as a calculation file of steps are refused with a content error, or give a log
// that the calculation either refuses naming a step or replays; a log replayed is written and
// read back unchanged and replays again to the same calculation. Nothing else may escape.
#include <cstdint>

#include <QByteArray>

#include "engine/workflow_state.h"
#include "fuzz/scratch_file.h"
#include "io/calculation_log_file.h"

using namespace norvalis;
using fuzzing::propertyBroken;

namespace {

WorkflowState stateOfName(const QString& name)
{
    const std::pair<const char*, WorkflowState> names[] = {
        {"start", WorkflowState::Start},           {"trunkChosen", WorkflowState::TrunkChosen},
        {"branchChosen", WorkflowState::BranchChosen}, {"setupRefused", WorkflowState::SetupRefused},
        {"firstPass", WorkflowState::FirstPass},   {"velocityBand", WorkflowState::VelocityBand},
        {"secondPass", WorkflowState::SecondPass}, {"pathClosed", WorkflowState::PathClosed},
    };
    for (const auto& [text, state] : names)
        if (name == QLatin1String(text))
            return state;
    propertyBroken("a file with an unknown state was accepted");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CalculationLog log;
    try {
        log = parseCalculationLog(content);
    } catch (const CalculationContentError&) {
        return 0;
    }
    // Files name no rules: they open under the first, as the program opens them.
    NetworkCalculation start(RulesVersion::V1);
    if (log.start)
        start.restore(log.start->network, stateOfName(log.start->window.state), log.start->window.gridFromResultsFile);
    NetworkCalculation replayed;
    try {
        replayed = NetworkCalculation::fromLog(start, log.steps);
    } catch (const ReplayMismatch&) {
        return 0;
    }
    CalculationLog back;
    try {
        back = parseCalculationLog(calculationLogContent(log));
    } catch (const CalculationContentError&) {
        propertyBroken("a log that was accepted is refused once written");
    }
    if (!(back == log))
        propertyBroken("a log changed on the way through the file");
    if (!(NetworkCalculation::fromLog(start, back.steps) == replayed))
        propertyBroken("a log read back replays to another calculation");
    return 0;
}
