// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/path_sections.h"

#include <cstdint>

namespace norvalis {

namespace {

bool isTableSection(std::int64_t s)
{
    return s >= 1 && s <= kMaxSections;
}

}  // namespace

SectionRange spanOfPath(const Network& net, int p)
{
    // The trunk always starts at section 1. A count past kMaxSections gives an empty range.
    if (p == 0)
        return net.trunkSections <= kMaxSections ? SectionRange{.first = 1, .last = net.trunkSections} : SectionRange{};
    if (p < 0 || p > kMaxPathNumber)
        return {};
    // Wide: a count typed into a refused set-up may be anything.
    const std::int64_t first = net.branchFirstSection[p];
    // Here first 10 and count 3 give 10..12, while count 0 gives 10..9, an empty range.
    const std::int64_t last = first + net.branchSectionCount[p] - 1;
    if (!isTableSection(first) || !isTableSection(last))
        return {};
    return {.first = static_cast<int>(first), .last = static_cast<int>(last)};
}

SectionRange spanInHand(const Network& net)
{
    // The range runs to lastSection, the walk's furthest set-up section, not to the end of the
    // branch's typed count.
    return {.first = net.branchFirstSection[net.currentBranch], .last = net.lastSection};
}

}  // namespace norvalis
