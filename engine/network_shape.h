// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "engine/network.h"
#include "engine/recompute.h"

namespace norvalis {

// The network's shape changed once its paths are walked: a section inserted or deleted, a branch
// added. Sections stay numbered path after path without gaps (the trunk 1..trunkSections, each
// branch a consecutive run), so every table by section or by path is renumbered here. Only the
// inputs and the numbering change; the figures are worked out again by the caller.

// Why a change of shape is refused; None when it may be made.
enum class ShapeRefusal {
    None,
    SectionNotCalculated,  // the section named is no section of a path set up
    TooManySections,       // the network would pass kMaxSections
    TooManyBranches,       // no path number is left for another branch
    LastTrunkSection,      // the trunk would be left without sections
    RejoinMissing,         // a branch joined at the section's end is not told where it joins now
    RejoinWrong,           // a branch would join a section it may not join
    JunctionWrong,         // a new branch would join a section it may not join
    CountWrong,            // a new branch of no sections
};

// A check's answer: the refusal and the number it concerns (the section, the branch, or the
// count typed).
struct ShapeVerdict {
    ShapeRefusal refusal = ShapeRefusal::None;
    int subject = 0;

    bool refused() const { return refusal != ShapeRefusal::None; }
    friend bool operator==(const ShapeVerdict&, const ShapeVerdict&) = default;
};

// The message box text of a refusal (UTF-8); empty for None.
std::string shapeRefusalMessage(const ShapeVerdict& verdict, const Network& net);

// A new section after section `after`, in the same path: it takes over after's downstream end
// (its tee and whatever joins there), and `after` then runs straight into it through a passage.
// It keeps after's material and starts with no own Σζ, no extra loss and no fixed size.
ShapeVerdict checkInsertion(const Network& net, int after);
void insertSectionAfter(Network& net, int after, Currency flow, Currency length);

// Where a branch joins once the section it joined is deleted; the section in today's numbers.
struct Rejoin {
    int branch = 0;
    int junction = 0;

    friend bool operator==(const Rejoin&, const Rejoin&) = default;
};

// The branches whose junction goes with section s: joined where s begins, or, when s begins its
// path, where the section after it begins (that one then begins the path). In path order.
std::vector<int> branchesToRejoin(const Network& net, int s);

// Section s deleted. The section before it in its path takes over its downstream end; a path
// left without sections goes and the paths after it take the numbers one lower. Every branch of
// branchesToRejoin must have its new junction among rejoins: a section of a path before the
// branch's, not s, not a path's first section (after the deletion).
// Whether branch may join section junction once section deleted goes (numbers of today).
bool mayRejoin(const Network& net, int branch, int junction, int deleted);
ShapeVerdict checkDeletion(const Network& net, int s, const std::vector<Rejoin>& rejoins);
void removeSection(Network& net, int s, const std::vector<Rejoin>& rejoins);

// Rejoins as the log keeps them: "branch:junction" pairs split by ';'. Pairs that do not read
// are left out.
std::string rejoinsText(const std::vector<Rejoin>& rejoins);
std::vector<Rejoin> rejoinsOfText(const std::string& text);

// A new branch of count sections joining section junction, begun as the set-up of a branch
// would begin it (its first section the next free number). The network's total grows as far as
// the branch needs: no count typed at the start limits it.
ShapeVerdict checkNewBranch(const Network& net, int junction, int count);
void beginNewBranch(Network& net, int junction, int count);

}  // namespace norvalis
