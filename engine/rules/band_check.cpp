// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules/band_check.h"

#include <algorithm>
#include <utility>

#include "engine/messages.h"

namespace norvalis {

namespace {

// The sections of path p, or none when its numbers lie outside the tables.
std::pair<int, int> sectionsOf(const Network& net, int p)
{
    const int first = p == 0 ? 1 : net.branchFirstSection[p];
    const long long last = p == 0 ? net.trunkSections : static_cast<long long>(first) + net.branchSectionCount[p] - 1;
    if (first < 1 || last > kMaxSections)
        return {1, 0};
    return {first, static_cast<int>(last)};
}

}  // namespace

std::vector<OutOfBand> sectionsOutsideBand(const Network& net)
{
    std::vector<OutOfBand> found;
    for (int p = 0; p <= net.currentBranch && p <= kMaxPathNumber; ++p) {
        const VelocityBand band = net.pathVelocityBands[p];
        if (band == VelocityBand{})
            continue;
        // Compared as stored, as sizing compares them.
        const Currency low = Currency::fromValue(band.min);
        const Currency high = Currency::fromValue(band.max);
        const auto [first, last] = sectionsOf(net, p);
        for (int s = first; s <= last; ++s) {
            const SectionRecord& sec = net.sections[s];
            if (sec.diameter == Currency{})
                continue;
            if (sec.velocity < low || sec.velocity > high)
                found.push_back({s, sec.velocity, band});
        }
    }
    std::sort(found.begin(), found.end(), [](const OutOfBand& a, const OutOfBand& b) { return a.section < b.section; });
    return found;
}

std::string outOfBandText(const OutOfBand& entry, char decimalSeparator)
{
    return message::outOfBand(entry.section, entry.velocity.text(decimalSeparator),
                              Currency::fromValue(entry.band.min).text(decimalSeparator),
                              Currency::fromValue(entry.band.max).text(decimalSeparator));
}

}  // namespace norvalis
