// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "engine/network.h"

namespace norvalis {

// Rules of the path set-up: which typed counts a trunk or a branch may start with. The checks
// only read the network; the store/apply functions write what the window's confirmation stores.
// Counts arrive as any int (a typed "-2147483648" included): no check overflows.
//
// The confirmation, field by field:
//   read the total; storeTotalSections; setupGridRowCount.
//   Trunk:  read its count; storeTrunkSetup; checkTrunkSetup (refused counts stay stored).
//   Branch: read its number; checkBranchNumber (a refusal stops here, nothing stored);
//           read the other three; storeBranchInput; checkBranchSetup; if accepted, applyBranchSetup.
// storeBranchInput changes nothing that checkBranchSetup reads, so the two may come in either order.

enum class SetupRefusal {
    None,             // accepted
    TooManySections,  // trunk: more than maxSections trunk sections or sections in all
    TrunkCountsWrong, // trunk: below 1 section, or more trunk sections than sections in all
    BranchDataWrong,  // branch: any of its checks fails, or no room for another branch
};

// What a set-up is checked against. Files written before the limits were raised to kMaxSections
// were taken with 40 sections and paths 0..40, and are taken again so.
struct SetupLimits {
    int maxSections;
    int maxPathNumber;
};
inline constexpr SetupLimits kSetupLimits{kMaxSections, kMaxPathNumber};
inline constexpr SetupLimits kFortySectionLimits{40, 40};

// The message box text of a refusal (UTF-8); empty for None. Too many sections keeps the
// program's own text as its first line and names the limit on the second.
std::string setupRefusalMessage(SetupRefusal refusal);
// The program's own text alone, as files written before the limits were raised hold it.
std::string formerSetupRefusalMessage(SetupRefusal refusal);

// The counts typed for the trunk.
struct TrunkSetup {
    int trunkSections;  // trunkSectionCountEdit
    int totalSections;  // totalSectionCountEdit
};

// The counts typed for a branch.
struct BranchSetup {
    int totalSections;     // totalSectionCountEdit
    int branch;            // pathNumberEdit: the branch's path number
    int sectionCount;      // branchSectionCountEdit
    int firstSection;      // branchFirstSectionEdit
    int junctionSection;   // junctionSectionEdit: the calculated section its air joins
};

// Common start of every confirmation: storeTotalSections as soon as the total is read. What it
// stores stays even when a later field is refused or fails to convert.
void storeTotalSections(Network& net, int totalSections);

// The line under a refusal's message that says what is wrong with the counts typed and what
// is allowed (UTF-8); empty when the set-up is accepted.
std::string trunkRefusalDetail(const TrunkSetup& setup, const SetupLimits& limits = kSetupLimits);
std::string branchNumberRefusalDetail(const std::string& typed, const SetupLimits& limits = kSetupLimits);
std::string branchRefusalDetail(const Network& net, const BranchSetup& setup, const SetupLimits& limits = kSetupLimits);
// The one for a branch begun when every path number is taken.
std::string branchStartRefusalDetail(const SetupLimits& limits = kSetupLimits);

// The grid's row count once the total is stored: the sections, the branch headings so far and
// the two heading rows. Empty when the total is outside 1..maxSections: the grid keeps its rows then.
std::optional<int> setupGridRowCount(const Network& net, const SetupLimits& limits = kSetupLimits);

// Trunk: too many sections first, then wrong counts. Reads nothing of the network.
SetupRefusal checkTrunkSetup(const TrunkSetup& setup, const SetupLimits& limits = kSetupLimits);

// Trunk, accepted or refused: the current path starts at section 1, and trunkSections and
// lastSection take the trunk count.
void storeTrunkSetup(Network& net, const TrunkSetup& setup);

// Whether every section up to the network's total has been set up in a path: no branch is left.
bool everySectionCalculated(const Network& net, int totalSections);

// Whether a new branch may be begun: paths are numbered up to maxPathNumber.
SetupRefusal checkBranchStart(const Network& net, const SetupLimits& limits = kSetupLimits);

// Branch: the number must name a path 1..maxPathNumber. Checked as soon as it is read, before the
// other fields, since it decides where they are stored.
SetupRefusal checkBranchNumber(int branch, const SetupLimits& limits = kSetupLimits);

// Branch: checkBranchNumber first; then the branch must follow the sections set up so far
// (first section lastSection + 1, not inside the trunk), hold 1 or more sections, no more than
// the total less the trunk, ending within the total and within maxSections, and join a section
// already calculated (2..lastSection) that does not start a path.
SetupRefusal checkBranchSetup(const Network& net, const BranchSetup& setup, const SetupLimits& limits = kSetupLimits);

// Branch, after checkBranchNumber accepted the number: what the confirmation stores, accepted
// or refused. The four values are stored together, once every field has been read.
void storeBranchInput(Network& net, const BranchSetup& setup);

// Branch accepted (after storeBranchInput): its sections are added to the path set-up so far
// and its junction recorded.
void applyBranchSetup(Network& net, const BranchSetup& setup);

// The grid row of the "Ветка №" heading of branch b: just above the row of its first section.
// Empty when that row would lie above the grid's first row or beyond any possible row.
std::optional<int> branchHeadingRow(const Network& net, int b);

}  // namespace norvalis
