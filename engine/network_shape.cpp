// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/network_shape.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/messages.h"

namespace norvalis {

namespace {

// The last path set up: a branch counts once its set-up was accepted (its junction recorded).
int lastPathSetUp(const Network& net)
{
    int p = net.CurrentBranch;
    while (p > 0 && net.BranchNextSection[p] == 0)
        --p;
    return p;
}

// Every table by section, entries from..last moved one place up (by +1) or down (by -1); the
// place left behind is written by the caller.
void moveSections(Network& net, int from, int last, int by)
{
    auto move = [&](auto& table) {
        // Each entry is taken before the place it goes to is written: writing may grow the table
        // and so move what a reference to the entry pointed at.
        if (by > 0)
            for (int k = last; k >= from; --k) {
                auto entry = table[k];
                table[k + 1] = std::move(entry);
            }
        else
            for (int k = from; k <= last; ++k) {
                auto entry = table[k];
                table[k - 1] = std::move(entry);
            }
    };
    move(net.Sections);
    move(net.SectionMaterial);
    move(net.SectionTeeKind);
    move(net.SectionWidth);
    move(net.SectionHeight);
    move(net.SectionOwnZeta);
    move(net.SectionSizings);
}

// The sections' fittings follow their sections' numbers: the list of section `gone` dropped, if
// any, and every number from `from` on moved by `by`.
void renumberFittings(Network& net, int from, int by, int gone)
{
    decltype(net.SectionFittings) moved;
    for (const auto& [s, list] : net.SectionFittings)
        if (s != gone)
            moved[s >= from ? s + by : s] = list;
    net.SectionFittings = std::move(moved);
}

// A section slot as a fresh calculation holds it.
void clearSection(Network& net, int s)
{
    net.Sections[s] = SectionRecord{};
    net.SectionMaterial[s] = kSheetSteelCode;
    net.SectionTeeKind[s] = '\0';
    net.SectionWidth[s] = 0;
    net.SectionHeight[s] = 0;
    net.SectionOwnZeta[s] = Currency{};
    net.SectionSizings[s] = SectionSizing{};
}

// Every table by path, path p taken out and those after it one number lower.
void removePath(Network& net, int p, int lastPath)
{
    auto shift = [&](auto& table, auto empty) {
        for (int q = p; q < lastPath; ++q) {
            auto entry = table[q + 1];
            table[q] = std::move(entry);
        }
        table[lastPath] = empty;
    };
    shift(net.BranchSectionCount, 0);
    shift(net.BranchFirstSection, 0);
    shift(net.BranchNextSection, 0);
    shift(net.BranchLoss, Currency{});
    shift(net.DiaphragmDiameter, Currency{});
    shift(net.PathVelocityBands, VelocityBand{});
}

// Section numbers from `from` on, in every path's first section and junction, moved by `by`.
void renumberPaths(Network& net, int from, int by, int lastPath)
{
    for (int q = 1; q <= lastPath; ++q) {
        if (net.BranchFirstSection[q] >= from)
            net.BranchFirstSection[q] += by;
        if (net.BranchNextSection[q] >= from)
            net.BranchNextSection[q] += by;
    }
    if (net.JunctionSection >= from)
        net.JunctionSection += by;
    if (net.CurrentSection >= from)
        net.CurrentSection += by;
}

void growPath(Network& net, int p, int by)
{
    if (p == 0)
        net.TrunkSections += by;
    else
        net.BranchSectionCount[p] += by;
}

// Whether a branch of path number `branch` may join section j (today's numbers) once section
// `gone` is deleted (0: none is): a calculated section of an earlier path, not the first of its
// path then.
bool mayJoinAfter(const Network& net, int branch, int j, int gone)
{
    const int q = PathOfSection(net, j);
    if (q < 0 || q >= branch || j == gone || j == FirstSectionOfPath(net, q))
        return false;
    // Deleting a path's first section makes the next one first.
    return !(gone != 0 && gone == FirstSectionOfPath(net, q) && j == gone + 1);
}

}  // namespace

bool MayRejoin(const Network& net, int branch, int junction, int deleted)
{
    return mayJoinAfter(net, branch, junction, deleted);
}

std::string RejoinsText(const std::vector<Rejoin>& rejoins)
{
    std::string text;
    for (const Rejoin& r : rejoins)
        text += (text.empty() ? "" : ";") + std::to_string(r.branch) + ":" + std::to_string(r.junction);
    return text;
}

std::vector<Rejoin> RejoinsOfText(const std::string& text)
{
    std::vector<Rejoin> rejoins;
    std::istringstream in(text);
    std::string pair;
    while (std::getline(in, pair, ';')) {
        Rejoin r;
        char colon = 0;
        std::istringstream item(pair);
        if (item >> r.branch >> colon >> r.junction && colon == ':')
            rejoins.push_back(r);
    }
    return rejoins;
}

int FirstSectionOfPath(const Network& net, int p)
{
    return p == 0 ? 1 : net.BranchFirstSection[p];
}

int LastSectionOfPath(const Network& net, int p)
{
    return p == 0 ? net.TrunkSections : net.BranchFirstSection[p] + net.BranchSectionCount[p] - 1;
}

std::string shapeRefusalMessage(const ShapeVerdict& verdict, const Network& net)
{
    const int n = verdict.subject;
    switch (verdict.refusal) {
    case ShapeRefusal::None: return {};
    case ShapeRefusal::SectionNotCalculated: return message::sectionNotCalculated(n, net.LastSection);
    case ShapeRefusal::TooManySections: return message::sectionLimit(kMaxSections);
    case ShapeRefusal::TooManyBranches: return message::branchLimit(kMaxPathNumber);
    case ShapeRefusal::LastTrunkSection: return message::lastTrunkSection(n);
    case ShapeRefusal::RejoinMissing: return message::rejoinMissing(n);
    case ShapeRefusal::RejoinWrong: return message::rejoinWrong(n);
    case ShapeRefusal::JunctionWrong: return message::branchJunction(n, net.LastSection);
    case ShapeRefusal::CountWrong: return message::newBranchSectionCount(n, kMaxSections - net.LastSection);
    }
    return {};
}

ShapeVerdict CheckInsertion(const Network& net, int after)
{
    if (PathOfSection(net, after) < 0)
        return {ShapeRefusal::SectionNotCalculated, after};
    if (net.LastSection >= kMaxSections || net.TotalSections >= kMaxSections)
        return {ShapeRefusal::TooManySections, after};
    return {};
}

void InsertSectionAfter(Network& net, int after, Currency flow, Currency length)
{
    const int p = PathOfSection(net, after);
    const int lastPath = lastPathSetUp(net);
    const int added = after + 1;
    // Moved from the top down so that no section is written over before it is moved.
    moveSections(net, added, net.LastSection, +1);
    renumberFittings(net, added, +1, 0);
    renumberPaths(net, added, +1, lastPath);
    growPath(net, p, +1);
    net.LastSection += 1;
    net.TotalSections += 1;

    clearSection(net, added);
    net.Sections[added].Flow = flow;
    net.Sections[added].Len = length;
    net.SectionMaterial[added] = net.SectionMaterial[after];
    net.SectionTeeKind[added] = net.SectionTeeKind[after];
    net.SectionTeeKind[after] = 'p';
}

std::vector<int> BranchesToRejoin(const Network& net, int s)
{
    const int p = PathOfSection(net, s);
    if (p < 0)
        return {};
    int joint = s;
    if (s == FirstSectionOfPath(net, p)) {
        if (s == LastSectionOfPath(net, p))
            return {};
        joint = s + 1;
    }
    std::vector<int> branches;
    for (int b = 1, last = lastPathSetUp(net); b <= last; ++b)
        if (net.BranchNextSection[b] == joint)
            branches.push_back(b);
    return branches;
}

ShapeVerdict CheckDeletion(const Network& net, int s, const std::vector<Rejoin>& rejoins)
{
    const int p = PathOfSection(net, s);
    if (p < 0)
        return {ShapeRefusal::SectionNotCalculated, s};
    if (p == 0 && net.TrunkSections == 1)
        return {ShapeRefusal::LastTrunkSection, s};
    for (const int b : BranchesToRejoin(net, s)) {
        const auto answer = std::find_if(rejoins.begin(), rejoins.end(), [b](const Rejoin& r) { return r.branch == b; });
        if (answer == rejoins.end())
            return {ShapeRefusal::RejoinMissing, b};
        if (!mayJoinAfter(net, b, answer->junction, s))
            return {ShapeRefusal::RejoinWrong, b};
    }
    return {};
}

void RemoveSection(Network& net, int s, const std::vector<Rejoin>& rejoins)
{
    const int p = PathOfSection(net, s);
    const int lastPath = lastPathSetUp(net);
    for (const int b : BranchesToRejoin(net, s))
        for (const Rejoin& r : rejoins)
            if (r.branch == b)
                net.BranchNextSection[b] = r.junction;
    // The section before takes over where s ended: its tee, and the junction of its path.
    if (s != FirstSectionOfPath(net, p))
        net.SectionTeeKind[s - 1] = net.SectionTeeKind[s];
    const int last = net.LastSection;
    moveSections(net, s + 1, last, -1);
    renumberFittings(net, s + 1, -1, s);
    clearSection(net, last);
    renumberPaths(net, s + 1, -1, lastPath);
    growPath(net, p, -1);
    net.LastSection -= 1;
    net.TotalSections -= 1;
    if (p > 0 && net.BranchSectionCount[p] == 0) {
        removePath(net, p, lastPath);
        net.CurrentBranch -= 1;
        if (net.CurrentBranch == 0)
            net.CalcMode = kTrunkMode;
    }
    net.JunctionSection = net.CurrentBranch > 0 ? net.BranchNextSection[net.CurrentBranch] : 0;
    net.CurrentSection = std::clamp(net.CurrentSection, 1, std::max(net.LastSection, 1));
}

ShapeVerdict CheckNewBranch(const Network& net, int junction, int count)
{
    if (lastPathSetUp(net) >= kMaxPathNumber)
        return {ShapeRefusal::TooManyBranches, 0};
    if (count < 1 || count > kMaxSections - net.LastSection)
        return {net.LastSection >= kMaxSections ? ShapeRefusal::TooManySections : ShapeRefusal::CountWrong, count};
    // The new branch comes after every path set up, so any of them may take it.
    if (junction < 2 || !mayJoinAfter(net, lastPathSetUp(net) + 1, junction, 0))
        return {ShapeRefusal::JunctionWrong, junction};
    return {};
}

void BeginNewBranch(Network& net, int junction, int count)
{
    const int b = lastPathSetUp(net) + 1;
    net.CalcMode = kBranchMode;
    net.TotalSections = std::max(net.TotalSections, net.LastSection + count);
    net.CurrentBranch = b;
    net.BranchSectionCount[b] = count;
    net.BranchFirstSection[b] = net.LastSection + 1;
    net.BranchNextSection[b] = junction;
    net.JunctionSection = junction;
    net.CurrentSection = net.LastSection + 1;
    net.LastSection += count;
}

}  // namespace norvalis
