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
    initNetworkTables(net);
    int s = 0;
    auto addPath = [&](int p, const std::vector<SectionRow>& rows) {
        net.branchFirstSection[p] = s + 1;
        int loss = 0;
        for (const SectionRow& row : rows) {
            SectionRecord& rec = net.sections[++s];
            rec.flow = Currency::fromInt(row.flow);
            rec.length = Currency::fromInt(row.length);
            rec.diameter = Currency::fromInt(200);
            rec.velocity = Currency::fromInt(4);
            rec.sectionLoss = Currency::fromInt(10);
            loss += 10;
            rec.pathLoss = Currency::fromInt(loss);
        }
        net.branchLoss[p] = Currency::fromInt(loss);
    };
    addPath(0, trunk);
    net.trunkSections = s;
    int p = 0;
    for (const BranchRow& b : branches) {
        ++p;
        net.branchSectionCount[p] = static_cast<int>(b.sections.size());
        net.branchNextSection[p] = b.junction;
        addPath(p, b.sections);
    }
    net.totalSections = s;
    net.lastSection = s;
    net.currentBranch = p;
    net.calcMode = p > 0 ? kBranchMode : kTrunkMode;
    net.currentSection = 0;
    return net;
}

// Every path set up, walked and closed.
inline NetworkProgress allClosed(const Network& net)
{
    return {net.currentBranch + 1, net.lastSection, true};
}

}  // namespace norvalis::testing
