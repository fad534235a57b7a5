// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/network_calculation.h"
#include "io/calculation_file_v3.h"

namespace norvalis::bench {

// What a calculation file holds of a calculation built through the object.
inline StoredCalculation storedOf(const NetworkCalculation& calc)
{
    StoredCalculation stored;
    stored.network = calc.network();
    stored.state = calc.state();
    stored.history = calc.walkHistory();
    return stored;
}

// A supply trunk of `sections` sections walked, sized and closed through the calculation object,
// the flow growing towards the fan; as a calculation file would hold it.
inline StoredCalculation closedTrunk(int sections)
{
    NetworkCalculation calc;
    calc.chooseTrunk();
    const std::string count = std::to_string(sections);
    calc.confirmSetup({count, count, "M", "", "", ""});
    for (int s = 1; s <= sections; ++s)
        calc.walkSection({std::to_string(200 + 10 * s), "3", "", TeeSide::None}, NetworkKind::Supply);
    calc.confirmVelocityBand("3", "8");
    for (int s = 1; s <= sections; ++s)
        calc.walkSection({"", "", "0,5", s < sections ? TeeSide::Passage : TeeSide::None}, NetworkKind::Supply);
    return storedOf(calc);
}

// A step that must go through as a user's would: taken, with no message box.
inline void require(const StepOutcome& outcome, const char* step)
{
    if (!outcome.taken || !outcome.message.empty() || outcome.fault)
        throw std::runtime_error(std::string("the network could not be built: ") + step + " " + outcome.message);
}

// A supply network of `sections` sections (at least 4) built through the calculation object: a
// trunk of half of them, then branches of up to kBranchSections sections each, the k-th joining
// trunk section k + 1; every path walked, sized and closed.
inline constexpr int kBranchSections = 4;

inline void buildClosedNetwork(NetworkCalculation& calc, int sections)
{
    const std::string total = std::to_string(sections);
    const int trunk = sections / 2;
    require(calc.chooseTrunk(), "trunk");
    require(calc.confirmSetup({total, std::to_string(trunk), "M", "", "", ""}), "trunk set-up");
    auto walkPath = [&calc](int first, int count, int flow, TeeSide last) {
        for (int s = first; s < first + count; ++s)
            require(calc.walkSection({std::to_string(flow + 10 * (s - first)), "3", "", TeeSide::None},
                                     NetworkKind::Supply),
                    "first pass");
        require(calc.confirmVelocityBand("3", "8"), "velocity band");
        for (int s = first; s < first + count; ++s)
            require(calc.walkSection({"", "", "0,5", s < first + count - 1 ? TeeSide::Passage : last},
                                     NetworkKind::Supply),
                    "second pass");
    };
    walkPath(1, trunk, 2000, TeeSide::None);
    int branch = 0;
    for (int first = trunk + 1; first <= sections; first += kBranchSections) {
        ++branch;
        const int count = std::min(kBranchSections, sections - first + 1);
        require(calc.chooseBranch(total), "branch");
        require(calc.confirmSetup({total, std::to_string(trunk), std::to_string(branch), std::to_string(count),
                                   std::to_string(first), std::to_string(branch + 1)}),
                "branch set-up");
        walkPath(first, count, 200, TeeSide::Branch);
    }
}

inline StoredCalculation closedNetwork(int sections)
{
    NetworkCalculation calc;
    buildClosedNetwork(calc, sections);
    return storedOf(calc);
}

}  // namespace norvalis::bench
