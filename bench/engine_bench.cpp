// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "engine/engine.h"

namespace {

using namespace norvalis;

// A trunk of the most sections a calculation may hold, its flow growing towards the fan.
Network fullTrunk()
{
    Network net;
    InitNetworkTables(net);
    net.CalcMode = kTrunkMode;
    net.BranchFirstSection[0] = 1;
    net.TrunkSections = kMaxSections;
    net.TotalSections = kMaxSections;
    net.LastSection = kMaxSections;
    net.VelocityMin = 3;
    net.VelocityMax = 9;
    for (int s = 1; s <= kMaxSections; ++s) {
        net.Sections[s].Flow = Currency::fromInt(250 * s);
        net.Sections[s].Len = Currency::fromInt(4 + s % 7);
        net.SectionOwnZeta[s] = Currency::fromRaw(5000 + 250 * (s % 5));
        net.SectionTeeKind[s] = s == kMaxSections ? 'n' : (s % 3 == 0 ? 'o' : 'p');
    }
    return net;
}

// What one whole calculation of the network costs: sizing, every tee, the totals and one
// correction of every section, as the window's walk and corrections drive them.
void BM_WholeNetwork(benchmark::State& state)
{
    const Network start = fullTrunk();
    for (auto _ : state) {
        Network net = start;
        SizePath(net);
        for (int s = 1; s < kMaxSections; ++s)
            net.Sections[s].ZetaSum =
                TeeZeta(net, s, net.SectionTeeKind[s], NetworkKind::Supply) + net.SectionOwnZeta[s];
        net.Sections[kMaxSections].ZetaSum = net.SectionOwnZeta[kMaxSections];
        PathTotals(net);
        for (int s = 1; s <= kMaxSections; ++s) {
            const SectionCorrection correction{SectionCorrection::Kind::Velocity, 0, 0, 0, 4.0 + 0.1 * s, {}};
            RecalcSection(net, s, correction, s % 4 == 0, NetworkKind::Supply);
        }
        benchmark::DoNotOptimize(net.Sections[kMaxSections].PathLoss);
    }
}
BENCHMARK(BM_WholeNetwork)->Unit(benchmark::kMicrosecond);

void BM_SizePathAndTotals(benchmark::State& state)
{
    const Network start = fullTrunk();
    for (auto _ : state) {
        Network net = start;
        SizePath(net);
        PathTotals(net);
        benchmark::DoNotOptimize(net.BranchLoss[0]);
    }
}
BENCHMARK(BM_SizePathAndTotals)->Unit(benchmark::kMicrosecond);

void BM_RecalcMidSection(benchmark::State& state)
{
    Network net = fullTrunk();
    SizePath(net);
    PathTotals(net);
    const SectionCorrection correction{SectionCorrection::Kind::Velocity, 0, 0, 0, 6.0, {}};
    for (auto _ : state) {
        RecalcSection(net, kMaxSections / 2, correction, false, NetworkKind::Supply);
        benchmark::DoNotOptimize(net.Sections[kMaxSections].PathLoss);
    }
}
BENCHMARK(BM_RecalcMidSection)->Unit(benchmark::kMicrosecond);

}  // namespace
