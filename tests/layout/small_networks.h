// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "engine/network.h"
#include "engine/tables_init.h"
#include "layout/drawn_paths.h"

namespace norvalis::testing {

struct SectionRow {
    int flow;
    int length;
};

struct BranchRow {
    int junction;
    std::vector<SectionRow> sections;
};

// A network numbered as the set-up numbers it: the trunk 1..n, then each branch after it. Every
// section is closed with the same figures: Ø 200, 4 m/s and Rl+Z 10 Pa, its path loss adding up
// along its path.
inline Network networkOf(const std::vector<SectionRow>& trunk, const std::vector<BranchRow>& branches)
{
    Network net;
    InitNetworkTables(net);
    int s = 0;
    auto addPath = [&](int p, const std::vector<SectionRow>& rows) {
        net.BranchFirstSection[p] = s + 1;
        int loss = 0;
        for (const SectionRow& row : rows) {
            SectionRecord& rec = net.Sections[++s];
            rec.Flow = Currency::fromInt(row.flow);
            rec.Len = Currency::fromInt(row.length);
            rec.Diameter = Currency::fromInt(200);
            rec.Velocity = Currency::fromInt(4);
            rec.SectionLoss = Currency::fromInt(10);
            loss += 10;
            rec.PathLoss = Currency::fromInt(loss);
        }
        net.BranchLoss[p] = Currency::fromInt(loss);
    };
    addPath(0, trunk);
    net.TrunkSections = s;
    int p = 0;
    for (const BranchRow& b : branches) {
        ++p;
        net.BranchSectionCount[p] = static_cast<int>(b.sections.size());
        net.BranchNextSection[p] = b.junction;
        addPath(p, b.sections);
    }
    net.TotalSections = s;
    net.LastSection = s;
    net.CurrentBranch = p;
    net.CalcMode = p > 0 ? kBranchMode : kTrunkMode;
    net.CurrentSection = 0;
    return net;
}

// Every path set up, walked and closed.
inline NetworkProgress allClosed(const Network& net)
{
    return {net.CurrentBranch + 1, net.LastSection, true};
}

}  // namespace norvalis::testing
