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
    InitNetworkTables(net);
    net.TrunkSections = 2;
    net.TotalSections = 3;
    net.LastSection = 3;
    net.CalcMode = kBranchMode;
    net.CurrentBranch = 1;
    net.BranchFirstSection[0] = 1;
    net.BranchFirstSection[1] = 3;
    net.BranchSectionCount[1] = 1;
    net.BranchNextSection[1] = 2;
    net.JunctionSection = 2;
    auto set = [&net](int s, int flow, int len, int d, std::int64_t vRaw, std::int64_t rRaw, std::int64_t pdRaw,
                      std::int64_t zetaRaw, int loss, int path) {
        SectionRecord& sec = net.Sections[s];
        sec.Flow = Currency::fromInt(flow);
        sec.Len = Currency::fromInt(len);
        sec.Diameter = Currency::fromInt(d);
        sec.Velocity = Currency::fromRaw(vRaw);
        sec.SpecLoss = Currency::fromRaw(rRaw);
        sec.DynPressure = Currency::fromRaw(pdRaw);
        sec.ZetaSum = Currency::fromRaw(zetaRaw);
        sec.SectionLoss = Currency::fromInt(loss);
        sec.PathLoss = Currency::fromInt(path);
    };
    set(1, 1000, 5, 250, 56000, 15174, 191296, 7594, 20, 20);
    set(2, 1500, 10, 315, 53000, 15000, 171349, 12000, 25, 45);
    set(3, 800, 4, 200, 70000, 66000, 298900, 5207, 30, 30);
    net.SectionOwnZeta[1] = Currency::fromRaw(5000);
    net.SectionOwnZeta[2] = Currency::fromRaw(12000);
    net.SectionTeeKind[1] = 'p';
    net.SectionTeeKind[3] = 'o';
    net.BranchLoss[0] = Currency::fromInt(45);
    net.BranchLoss[1] = Currency::fromInt(30);
    net.DiaphragmDiameter[1] = Currency::fromInt(219);
    return net;
}

}  // namespace norvalis::testing
