// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/calculation_record.h"
#include "engine/tables_init.h"

namespace norvalis::testing {

// A supply network of a trunk (sections 1, 2) and branch 1 (section 3, joining section 2), as
// the tables stand after both paths were closed, every figure set by hand: section 1 sized with
// the roughness now in force, section 2 with an earlier one, section 3 a flexible duct.
inline Network closedNetwork()
{
    Network net;
    initNetworkTables(net);
    net.trunkSections = 2;
    net.totalSections = 3;
    net.lastSection = 3;
    net.calcMode = kBranchMode;
    net.currentBranch = 1;
    net.branchFirstSection[0] = 1;
    net.branchFirstSection[1] = 3;
    net.branchSectionCount[1] = 1;
    net.branchNextSection[1] = 2;
    net.junctionSection = 2;
    auto set = [&net](int s, int flow, int len, int d, std::int64_t vRaw, std::int64_t rRaw, std::int64_t pdRaw,
                      std::int64_t zetaRaw, int loss, int path) {
        SectionRecord& sec = net.sections[s];
        sec.flow = Currency::fromInt(flow);
        sec.length = Currency::fromInt(len);
        sec.diameter = Currency::fromInt(d);
        sec.velocity = Currency::fromRaw(vRaw);
        sec.specLoss = Currency::fromRaw(rRaw);
        sec.dynPressure = Currency::fromRaw(pdRaw);
        sec.zetaSum = Currency::fromRaw(zetaRaw);
        sec.sectionLoss = Currency::fromInt(loss);
        sec.pathLoss = Currency::fromInt(path);
    };
    set(1, 1000, 5, 250, 56000, 15174, 191296, 7594, 20, 20);
    set(2, 1500, 10, 315, 53000, 15000, 171349, 12000, 25, 45);
    set(3, 800, 4, 200, 70000, 66000, 298900, 5207, 30, 30);
    net.sectionOwnZeta[1] = Currency::fromRaw(5000);
    net.sectionOwnZeta[2] = Currency::fromRaw(12000);
    net.sectionTeeKind[1] = 'p';
    net.sectionTeeKind[3] = 'o';
    net.branchLoss[0] = Currency::fromInt(45);
    net.branchLoss[1] = Currency::fromInt(30);
    net.diaphragmDiameter[1] = Currency::fromInt(219);
    return net;
}

}  // namespace norvalis::testing
