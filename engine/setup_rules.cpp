// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/setup_rules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/messages.h"

namespace norvalis {

namespace {

// Whether section j starts a path already set up: the section before it then belongs to another
// path, so a branch joining there would be measured against the wrong loss.
bool startsAPath(const Network& net, int j, int branchBeingSetUp)
{
    // Path 0's first section is tested apart from the loop and is never skipped, even when
    // branchBeingSetUp is 0.
    if (j == net.branchFirstSection[0])
        return true;
    // Only applied paths count here, because applyBranchSetup leaves branchNextSection[p] nonzero
    // (a junction of 2 or more). A branch whose input was stored but refused is passed over. So is
    // the branch being set up, whose stored first section is its own. For example, an applied
    // branch 3 starting at section 8 makes a junction at 8 refused.
    for (int p = 1; p <= kMaxPathNumber; ++p)
        if (p != branchBeingSetUp && net.branchNextSection[p] != 0 && net.branchFirstSection[p] == j)
            return true;
    return false;
}

}  // namespace

// The former text stays the first line. Only TooManySections gains a second line naming
// kMaxSections.
std::string setupRefusalMessage(SetupRefusal refusal)
{
    std::string message = formerSetupRefusalMessage(refusal);
    if (refusal == SetupRefusal::TooManySections)
        message += "\n" + message::sectionLimit(kMaxSections);
    return message;
}

std::string formerSetupRefusalMessage(SetupRefusal refusal)
{
    // The trailing return covers a value outside the enumerators, such as one cast from an int.
    switch (refusal) {
    case SetupRefusal::None: return {};
    case SetupRefusal::TooManySections: return message::kTooManySections;
    case SetupRefusal::TrunkCountsWrong: return message::kTrunkCountsWrong;
    case SetupRefusal::BranchDataWrong: return message::kBranchDataWrong;
    }
    return {};
}

void storeTotalSections(Network& net, int totalSections)
{
    net.totalSections = totalSections;
}

// The total is checked against the limits passed, so under kFortySectionLimits a total of 41 gives
// empty. For example, a total of 20 with currentBranch 2 gives 24 rows.
std::optional<int> setupGridRowCount(const Network& net, const SetupLimits& limits)
{
    if (net.totalSections < 1 || net.totalSections > limits.maxSections)
        return std::nullopt;
    return net.totalSections + net.currentBranch + 2;
}

// The first failing check picks the detail: the total outside 1..most, then the trunk outside
// 1..most, then the trunk above the total. For example, with most 40, a total of 30 and a trunk of
// 35 give trunkBeyondNetwork(35, 30).
std::string trunkRefusalDetail(const TrunkSetup& setup, const SetupLimits& limits)
{
    const int most = limits.maxSections;
    if (setup.totalSections > most || setup.totalSections < 1)
        return message::networkSectionRange(most);
    if (setup.trunkSections > most || setup.trunkSections < 1)
        return message::trunkSectionRange(most);
    if (setup.trunkSections > setup.totalSections)
        return message::trunkBeyondNetwork(setup.trunkSections, setup.totalSections);
    return {};
}

// The typed text is shown as it stands, so text that failed to convert can still be named.
std::string branchNumberRefusalDetail(const std::string& typed, const SetupLimits& limits)
{
    return message::branchNumberRange(typed, limits.maxPathNumber);
}

std::string branchStartRefusalDetail(const SetupLimits& limits)
{
    return message::branchLimit(limits.maxPathNumber);
}

std::string branchRefusalDetail(const Network& net, const BranchSetup& setup, const SetupLimits& limits)
{
    const std::int64_t n = setup.sectionCount;
    const std::int64_t f = setup.firstSection;
    const std::int64_t j = setup.junctionSection;
    const std::int64_t last = net.lastSection;
    // Room is what is still free up to the smaller of the total and the limit, never below 0. For
    // example, with last 25: a total of 30 under limit 40 gives 5, and a total of 50 gives 15.
    const std::int64_t room = std::max<std::int64_t>(std::min<std::int64_t>(setup.totalSections, limits.maxSections) - last, 0);
    // The first section is checked before the count and the junction, so the detail names the
    // earliest failing field.
    if (f != last + 1)
        return message::branchFirstSection(f, last + 1);
    if (n < 1 || n > room)
        return message::branchSectionCount(n, room);
    if (j < 2 || j > last || startsAPath(net, setup.junctionSection, setup.branch))
        return message::branchJunction(j, last);
    return {};
}

SetupRefusal checkTrunkSetup(const TrunkSetup& setup, const SetupLimits& limits)
{
    // Too many comes first: a trunk of 50 in a total of 30 under limit 40 gives TooManySections. A
    // total below 1 falls under TrunkCountsWrong, since any trunk of 1 or more exceeds it.
    if (setup.trunkSections > limits.maxSections || setup.totalSections > limits.maxSections)
        return SetupRefusal::TooManySections;
    if (setup.trunkSections > setup.totalSections || setup.trunkSections < 1)
        return SetupRefusal::TrunkCountsWrong;
    return SetupRefusal::None;
}

void storeTrunkSetup(Network& net, const TrunkSetup& setup)
{
    // The first section is stored under currentBranch, whatever number it holds at the time.
    net.branchFirstSection[net.currentBranch] = 1;
    net.trunkSections = setup.trunkSections;
    net.lastSection = setup.trunkSections;
}

bool everySectionCalculated(const Network& net, int totalSections)
{
    // Uses >=, so a total lowered below lastSection also counts as done.
    return net.lastSection >= totalSections;
}

SetupRefusal checkBranchStart(const Network& net, const SetupLimits& limits)
{
    // With kFortySectionLimits, a currentBranch of 40 refuses any further branch.
    return net.currentBranch >= limits.maxPathNumber ? SetupRefusal::BranchDataWrong : SetupRefusal::None;
}

SetupRefusal checkBranchNumber(int branch, const SetupLimits& limits)
{
    return branch < 1 || branch > limits.maxPathNumber ? SetupRefusal::BranchDataWrong : SetupRefusal::None;
}

SetupRefusal checkBranchSetup(const Network& net, const BranchSetup& setup, const SetupLimits& limits)
{
    if (checkBranchNumber(setup.branch, limits) != SetupRefusal::None)
        return SetupRefusal::BranchDataWrong;

    // Wide: refused counts stay stored, so any of these may be an extreme int.
    const std::int64_t n = setup.sectionCount;
    const std::int64_t f = setup.firstSection;
    const std::int64_t j = setup.junctionSection;
    const std::int64_t total = setup.totalSections;
    const std::int64_t trunk = net.trunkSections;
    const std::int64_t last = net.lastSection;
    // For example, take a total of 30, a trunk of 12, last 20 and limit 40. A first section of 21
    // with a count of 5 ends at 25 and is accepted. A count of 11 ends at 31 and is refused. A
    // first section of 20 is refused. The sums are 64-bit, so none of them overflow.
    const bool refused = n > total || f < trunk || f > total || n > total - trunk
                         // Numbering the engine relies on, and the tables' size.
                         || n < 1 || f != last + 1 || f + n - 1 > total || f + n - 1 > limits.maxSections
                         // The junction must be a section already calculated, not a path's first one.
                         || j < 2 || j > last || startsAPath(net, setup.junctionSection, setup.branch);
    return refused ? SetupRefusal::BranchDataWrong : SetupRefusal::None;
}

void storeBranchInput(Network& net, const BranchSetup& setup)
{
    const int b = setup.branch;
    // currentBranch becomes b even when the set-up is then refused. junctionSection is one network
    // field, overwritten by every branch.
    net.currentBranch = b;
    net.branchSectionCount[b] = setup.sectionCount;
    net.branchFirstSection[b] = setup.firstSection;
    net.junctionSection = setup.junctionSection;
}

void applyBranchSetup(Network& net, const BranchSetup& setup)
{
    // Accepted, so the branch ends at section lastSection + count <= the limit.
    net.lastSection += setup.sectionCount;
    // The nonzero junction marks this branch as applied for startsAPath.
    net.branchNextSection[setup.branch] = setup.junctionSection;
}

std::optional<int> branchHeadingRow(const Network& net, int b)
{
    // The range of b is checked before branchSectionCount is indexed.
    if (b < 0 || b > kMaxPathNumber)
        return std::nullopt;
    // The row is computed in 64 bits, since a refused count stays stored and may be an extreme
    // int. For example, lastSection 25, a count of 5 and b 2 give 25 - 5 + 1 + 2 = 23.
    const std::int64_t row = std::int64_t{net.lastSection} - net.branchSectionCount[b] + 1 + b;
    if (row < 0 || row > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(row);
}

}  // namespace norvalis
