// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tables_init.h"

#include <algorithm>

namespace norvalis {

namespace {

constexpr int kStdDiameterValues[kStdDiameterCount] = {100, 125, 140, 160, 180, 200, 225, 250, 280,
                                                       315, 355, 400, 450, 500, 560, 630, 710, 800,
                                                       900, 1000, 1120, 1250, 1400, 1600, 1800, 2000};

}  // namespace

void InitNetworkTables(Network& net)
{
    for (int i = 1; i <= kStdDiameterCount; ++i)
        net.StdDiameters[i] = kStdDiameterValues[i - 1];
    net.SectionMaterial.fill(kSheetSteelCode);
    net.CurrentSection = 1;
}

void ResetNetworkTables(Network& net, int gridRowCount)
{
    // The grid's row count bounds what is in use, but the tables are smaller than a grid may be.
    // Bounded before adding the row past the last, so that no row count can overflow.
    for (int s = 1, last = std::min(gridRowCount, kSectionSlots - 1) + 1; s <= last; ++s) {
        net.Sections[s] = SectionRecord{};
        net.SectionWidth[s] = 0;
        net.SectionHeight[s] = 0;
        net.SectionTeeKind[s] = 'n';
    }
    // A new network starts in sheet steel, as the program does.
    net.SectionMaterial.fill(kSheetSteelCode);
    for (int s = 1, last = std::min(gridRowCount, kMaxSections); s <= last; ++s)
        net.SectionOwnZeta[s] = Currency{};
    // The lists go with the own Σζ they made.
    net.SectionFittings.erase(net.SectionFittings.begin(),
                              net.SectionFittings.upper_bound(std::min(gridRowCount, kMaxSections)));
    for (int p = 0, last = std::min(gridRowCount, kMaxPathNumber); p <= last; ++p) {
        net.BranchFirstSection[p] = 0;
        net.BranchSectionCount[p] = 0;
        net.BranchNextSection[p] = 0;
    }
    net.PathVelocityBands.fill(VelocityBand{});
    net.SectionSizings.fill(SectionSizing{});
    net.CurrentBranch = 0;
    net.LastSection = 0;
}

}  // namespace norvalis
