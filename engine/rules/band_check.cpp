// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules/band_check.h"

#include <algorithm>

#include "engine/messages.h"
#include "engine/path_sections.h"

namespace norvalis {

std::vector<OutOfBand> sectionsOutsideBand(const Network& net)
{
    std::vector<OutOfBand> found;
    // Paths run from the trunk (0) to currentBranch, with kMaxPathNumber as the upper limit.
    for (int p = 0; p <= net.currentBranch && p <= kMaxPathNumber; ++p) {
        const VelocityBand band = net.pathVelocityBands[p];
        // A band equal to the default VelocityBand is taken as unconfirmed, so none of that path's
        // sections are judged.
        if (band == VelocityBand{})
            continue;
        // Compared as stored, as sizing compares them.
        const Currency low = Currency::fromValue(band.min);
        const Currency high = Currency::fromValue(band.max);
        const SectionRange span = spanOfPath(net, p);
        for (int s = span.first; s <= span.last; ++s) {
            const SectionRecord& sec = net.sections[s];
            // A section with no diameter is not sized yet, so its stored velocity means nothing
            // here.
            if (sec.diameter == Currency{})
                continue;
            if (sec.velocity < low || sec.velocity > high)
                found.push_back({s, sec.velocity, band});
        }
    }
    // Branch section numbers need not rise with path number, so the list is put into section order
    // for display.
    std::sort(found.begin(), found.end(), [](const OutOfBand& a, const OutOfBand& b) { return a.section < b.section; });
    return found;
}

std::string outOfBandText(const OutOfBand& entry, char decimalSeparator)
{
    // The band limits go through Currency so they print with the same decimals and separator as
    // the velocity.
    return message::outOfBand(entry.section, entry.velocity.text(decimalSeparator),
                              Currency::fromValue(entry.band.min).text(decimalSeparator),
                              Currency::fromValue(entry.band.max).text(decimalSeparator));
}

}  // namespace norvalis
