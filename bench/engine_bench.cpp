// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace {

using namespace norvalis;

// A trunk of the most sections a calculation may hold, its flow growing towards the fan.
Network fullTrunk()
{
    // The tables are set up before any section or field is filled in.
    Network net;
    initNetworkTables(net);
    net.calcMode = kTrunkMode;
    net.branchFirstSection[0] = 1;
    net.trunkSections = kMaxSections;
    net.totalSections = kMaxSections;
    net.lastSection = kMaxSections;
    net.velocityMin = 3;
    net.velocityMax = 9;
    // Section s gets flow 250·s, length 4 + s mod 7 and a raw own zeta of 5000 + 250·(s mod 5).
    // Section 4, for example, gets flow 1000, length 8, raw 6000 and tee kind 'p'. Every third
    // section gets 'o', and the last gets 'n'.
    for (int s = 1; s <= kMaxSections; ++s) {
        net.sections[s].flow = Currency::fromInt(250 * s);
        net.sections[s].length = Currency::fromInt(4 + s % 7);
        net.sectionOwnZeta[s] = Currency::fromRaw(5000 + 250 * (s % 5));
        net.sectionTeeKind[s] = s == kMaxSections ? 'n' : (s % 3 == 0 ? 'o' : 'p');
    }
    return net;
}

// What one whole calculation of the network costs: sizing, every tee, the totals and one
// correction of every section, as the window's walk and corrections drive them.
void BM_WholeNetwork(benchmark::State& state)
{
    // The network is built once, outside the timed loop. Each pass copies it, so every pass starts
    // from unsized tables, and the copy's cost counts in the time.
    const Network start = fullTrunk();
    for (auto _ : state) {
        Network net = start;
        sizePath(net);
        // Sizing has to run first, and the totals after. Each section but the last adds its tee's
        // zeta to its own; the last has only its own.
        for (int s = 1; s < kMaxSections; ++s)
            net.sections[s].zetaSum =
                teeZeta(net, s, net.sectionTeeKind[s], NetworkKind::Supply) + net.sectionOwnZeta[s];
        net.sections[kMaxSections].zetaSum = net.sectionOwnZeta[kMaxSections];
        pathTotals(net);
        // Section s is corrected to velocity 4.0 + 0.1·s, so section 10 gets 5.0. The flag is true
        // for every fourth section.
        for (int s = 1; s <= kMaxSections; ++s) {
            const SectionCorrection correction{SectionCorrection::Kind::Velocity, 0, 0, 0, 4.0 + 0.1 * s, {}};
            recalcSection(net, s, correction, s % 4 == 0, NetworkKind::Supply);
        }
        benchmark::DoNotOptimize(net.sections[kMaxSections].pathLoss);
    }
}
BENCHMARK(BM_WholeNetwork)->Unit(benchmark::kMicrosecond);

void BM_SizePathAndTotals(benchmark::State& state)
{
    const Network start = fullTrunk();
    for (auto _ : state) {
        Network net = start;
        sizePath(net);
        pathTotals(net);
        benchmark::DoNotOptimize(net.branchLoss[0]);
    }
}
BENCHMARK(BM_SizePathAndTotals)->Unit(benchmark::kMicrosecond);

void BM_RecalcMidSection(benchmark::State& state)
{
    // This network is not copied per pass, so every iteration corrects the same, already
    // corrected, middle section.
    Network net = fullTrunk();
    sizePath(net);
    pathTotals(net);
    const SectionCorrection correction{SectionCorrection::Kind::Velocity, 0, 0, 0, 6.0, {}};
    for (auto _ : state) {
        recalcSection(net, kMaxSections / 2, correction, false, NetworkKind::Supply);
        benchmark::DoNotOptimize(net.sections[kMaxSections].pathLoss);
    }
}
BENCHMARK(BM_RecalcMidSection)->Unit(benchmark::kMicrosecond);

}  // namespace
