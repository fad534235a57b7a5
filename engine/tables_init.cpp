// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tables_init.h"

#include <algorithm>

namespace norvalis {

namespace {

constexpr int kStdDiameterValues[kStdDiameterCount] = {100, 125, 140, 160, 180, 200, 225, 250, 280,
                                                       315, 355, 400, 450, 500, 560, 630, 710, 800,
                                                       900, 1000, 1120, 1250, 1400, 1600, 1800, 2000};

}  // namespace

void initNetworkTables(Network& net)
{
    for (int i = 1; i <= kStdDiameterCount; ++i)
        net.stdDiameters[i] = kStdDiameterValues[i - 1];
    net.sectionMaterial.fill(kSheetSteelCode);
    net.currentSection = 1;
}

void resetNetworkTables(Network& net, int gridRowCount)
{
    // The grid's row count bounds what is in use, but the tables are smaller than a grid may be.
    // Bounded before adding the row past the last, so that no row count can overflow.
    for (int s = 1, last = std::min(gridRowCount, kSectionSlots - 1) + 1; s <= last; ++s) {
        net.sections[s] = SectionRecord{};
        net.sectionWidth[s] = 0;
        net.sectionHeight[s] = 0;
        net.sectionTeeKind[s] = 'n';
    }
    // A new network starts in sheet steel, as the program does.
    net.sectionMaterial.fill(kSheetSteelCode);
    for (int s = 1, last = std::min(gridRowCount, kMaxSections); s <= last; ++s)
        net.sectionOwnZeta[s] = Currency{};
    // The lists go with the own Σζ they made.
    net.sectionFittings.erase(net.sectionFittings.begin(),
                              net.sectionFittings.upper_bound(std::min(gridRowCount, kMaxSections)));
    for (int p = 0, last = std::min(gridRowCount, kMaxPathNumber); p <= last; ++p) {
        net.branchFirstSection[p] = 0;
        net.branchSectionCount[p] = 0;
        net.branchNextSection[p] = 0;
    }
    net.pathVelocityBands.fill(VelocityBand{});
    net.sectionSizings.fill(SectionSizing{});
    net.currentBranch = 0;
    net.lastSection = 0;
}

}  // namespace norvalis
