// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation object at the sizes a building's system reaches: a walk step, an undo and a redo
// must cost what they cost on a small network, whatever the history.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/network_calculation.h"
#include "engine/recompute.h"

namespace {

using namespace norvalis;

std::string number(int n)
{
    return std::to_string(n);
}

// A trunk of `trunk` sections set up in a network of `total`, its flows walked up to (not
// including) section `upTo`; the flow grows towards the fan.
void walkTrunkTo(NetworkCalculation& calc, int trunk, int total, int upTo)
{
    calc.chooseTrunk();
    calc.confirmSetup({number(total), number(trunk), "M", "", "", ""});
    for (int s = 1; s < upTo && s <= trunk; ++s)
        calc.walkSection({number(200 + 10 * s), "3", "", TeeSide::None}, NetworkKind::Supply);
}

// The trunk of `sections` sections walked, sized and closed.
void closedTrunk(NetworkCalculation& calc, int sections)
{
    walkTrunkTo(calc, sections, sections, sections + 1);
    calc.confirmVelocityBand("3", "8");
    for (int s = 1; s <= sections; ++s)
        calc.walkSection({"", "", "0,5", s < sections ? TeeSide::Passage : TeeSide::None}, NetworkKind::Supply);
}

// One flow taken at section k of a 2,000-section trunk: the same cost at section 10 as at 1,900.
void BM_WalkStepAtSection(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    NetworkCalculation calc;
    walkTrunkTo(calc, 2000, 2000, k);
    for (auto _ : state) {
        const StepOutcome out = calc.walkSection({"5000", "3", "", TeeSide::None}, NetworkKind::Supply);
        state.PauseTiming();
        if (!out.taken || !out.message.empty())
            state.SkipWithError("the walk step was not taken");
        calc.undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WalkStepAtSection)->Arg(10)->Arg(1900)->Unit(benchmark::kMicrosecond);

// A section's fittings on the second pass of a 2,000-section trunk walked up to section k, each
// section before it with a list of its own: the same cost at section 10 as at 1,900.
void BM_FittingsStepAtSection(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    const std::vector<SectionFitting> fittings{{0, 0, {}, 1, "Решётка", Currency::fromInt(2)},
                                               {0, 0, {}, 2, "Отвод", Currency::fromValue(0.25L)}};
    NetworkCalculation calc;
    walkTrunkTo(calc, 2000, 2000, 2001);
    calc.confirmVelocityBand("3", "8");
    for (int s = 1; s < k; ++s)
        calc.walkSection({"", "", "", TeeSide::Passage}, NetworkKind::Supply, fittings);
    for (auto _ : state) {
        const StepOutcome out = calc.walkSection({"", "", "", TeeSide::Passage}, NetworkKind::Supply, fittings);
        state.PauseTiming();
        if (!out.taken || !out.message.empty() || out.fault)
            state.SkipWithError("the walk step was not taken");
        calc.undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FittingsStepAtSection)->Arg(10)->Arg(1900)->Unit(benchmark::kMicrosecond);

// One undo and one redo of the last step of a closed trunk of N sections, after `history` earlier
// navigator steps: the cost follows the network, not the history.
void BM_UndoRedo(benchmark::State& state)
{
    const int sections = static_cast<int>(state.range(0));
    const int history = static_cast<int>(state.range(1));
    NetworkCalculation calc;
    closedTrunk(calc, sections);
    for (int i = 0; i < history; ++i)
        calc.spinToSection(i % sections + 1);
    calc.chooseMaterial(7);
    for (auto _ : state) {
        if (!calc.undo() || !calc.redo())
            state.SkipWithError("nothing to undo or redo");
    }
}
BENCHMARK(BM_UndoRedo)
    ->Args({10, 0})
    ->Args({10, 1000})
    ->Args({2000, 0})
    ->Args({2000, 1000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

// A trunk of `trunk` sections and `branches` branches of `branchSections` each, every one walked,
// sized and closed through the object; branch b joins trunk section 9·b + 2.
NetworkCalculation closedTrunkAndBranches(int trunk, int branches, int branchSections)
{
    NetworkCalculation calc;
    const std::string total = number(trunk + branches * branchSections);
    calc.chooseTrunk();
    calc.confirmSetup({total, number(trunk), "M", "", "", ""});
    for (int s = 1; s <= trunk; ++s)
        calc.walkSection({number(200 + 10 * s), "3", "", TeeSide::None}, NetworkKind::Supply);
    calc.confirmVelocityBand("3", "8");
    for (int s = 1; s <= trunk; ++s)
        calc.walkSection({"", "", "0,5", s < trunk ? TeeSide::Passage : TeeSide::None}, NetworkKind::Supply);
    for (int b = 1; b <= branches; ++b) {
        const int first = calc.network().lastSection + 1;
        calc.chooseBranch(total);
        calc.confirmSetup({total, number(trunk), number(b), number(branchSections), number(first), number(9 * b + 2)});
        for (int s = 0; s < branchSections; ++s)
            calc.walkSection({number(100 + 10 * s), "2", "", TeeSide::None}, NetworkKind::Supply);
        calc.confirmVelocityBand("2", "5");
        for (int s = 0; s < branchSections; ++s)
            calc.walkSection({"", "", "0,4", s + 1 < branchSections ? TeeSide::Passage : TeeSide::Branch},
                             NetworkKind::Supply);
    }
    return calc;
}

// Every figure of a 2,000-section network (a trunk of 1,000 and 100 branches of 10) taken again
// from its inputs, as a correction or an edit does: at most 1 ms per 1,000 sections.
void BM_WholeRecompute(benchmark::State& state)
{
    const NetworkCalculation calc = closedTrunkAndBranches(1000, 100, 10);
    if (calc.network().lastSection != 2000 || calc.state() != WorkflowState::PathClosed)
        state.SkipWithError("the network was not walked whole");
    for (auto _ : state) {
        Network net = calc.network();
        recomputeNetwork(net, calc.state());
        benchmark::DoNotOptimize(net.diaphragmDiameter[100]);
    }
}
BENCHMARK(BM_WholeRecompute)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
