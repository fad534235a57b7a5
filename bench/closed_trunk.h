// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/network_calculation.h"
#include "io/calculation_file_v3.h"

namespace norvalis::bench {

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
    StoredCalculation stored;
    stored.network = calc.network();
    stored.state = calc.state();
    stored.history = calc.walkHistory();
    return stored;
}

}  // namespace norvalis::bench
