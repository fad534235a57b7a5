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
    int p = net.currentBranch;
    while (p > 0 && net.branchNextSection[p] == 0)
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
    move(net.sections);
    move(net.sectionMaterial);
    move(net.sectionTeeKind);
    move(net.sectionWidth);
    move(net.sectionHeight);
    move(net.sectionOwnZeta);
    move(net.sectionSizings);
}

// The sections' fittings follow their sections' numbers: the list of section `gone` dropped, if
// any, and every number from `from` on moved by `by`.
void renumberFittings(Network& net, int from, int by, int gone)
{
    decltype(net.sectionFittings) moved;
    for (const auto& [s, list] : net.sectionFittings)
        if (s != gone)
            moved[s >= from ? s + by : s] = list;
    net.sectionFittings = std::move(moved);
}

// A section slot as a fresh calculation holds it.
void clearSection(Network& net, int s)
{
    net.sections[s] = SectionRecord{};
    net.sectionMaterial[s] = kSheetSteelCode;
    net.sectionTeeKind[s] = '\0';
    net.sectionWidth[s] = 0;
    net.sectionHeight[s] = 0;
    net.sectionOwnZeta[s] = Currency{};
    net.sectionSizings[s] = SectionSizing{};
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
    shift(net.branchSectionCount, 0);
    shift(net.branchFirstSection, 0);
    shift(net.branchNextSection, 0);
    shift(net.branchLoss, Currency{});
    shift(net.diaphragmDiameter, Currency{});
    shift(net.pathVelocityBands, VelocityBand{});
}

// Section numbers from `from` on, in every path's first section and junction, moved by `by`.
void renumberPaths(Network& net, int from, int by, int lastPath)
{
    for (int q = 1; q <= lastPath; ++q) {
        if (net.branchFirstSection[q] >= from)
            net.branchFirstSection[q] += by;
        if (net.branchNextSection[q] >= from)
            net.branchNextSection[q] += by;
    }
    if (net.junctionSection >= from)
        net.junctionSection += by;
    if (net.currentSection >= from)
        net.currentSection += by;
}

void growPath(Network& net, int p, int by)
{
    if (p == 0)
        net.trunkSections += by;
    else
        net.branchSectionCount[p] += by;
}

// Whether a branch of path number `branch` may join section j (today's numbers) once section
// `gone` is deleted (0: none is): a calculated section of an earlier path, not the first of its
// path then.
bool mayJoinAfter(const Network& net, int branch, int j, int gone)
{
    const int q = pathOfSection(net, j);
    if (q < 0 || q >= branch || j == gone || j == spanOfPath(net, q).first)
        return false;
    // Deleting a path's first section makes the next one first.
    return !(gone != 0 && gone == spanOfPath(net, q).first && j == gone + 1);
}

}  // namespace

bool mayRejoin(const Network& net, int branch, int junction, int deleted)
{
    return mayJoinAfter(net, branch, junction, deleted);
}

std::string rejoinsText(const std::vector<Rejoin>& rejoins)
{
    std::string text;
    for (const Rejoin& r : rejoins)
        text += (text.empty() ? "" : ";") + std::to_string(r.branch) + ":" + std::to_string(r.junction);
    return text;
}

std::vector<Rejoin> rejoinsOfText(const std::string& text)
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

std::string shapeRefusalMessage(const ShapeVerdict& verdict, const Network& net)
{
    const int n = verdict.subject;
    switch (verdict.refusal) {
    case ShapeRefusal::None: return {};
    case ShapeRefusal::SectionNotCalculated: return message::sectionNotCalculated(n, net.lastSection);
    case ShapeRefusal::TooManySections: return message::sectionLimit(kMaxSections);
    case ShapeRefusal::TooManyBranches: return message::branchLimit(kMaxPathNumber);
    case ShapeRefusal::LastTrunkSection: return message::lastTrunkSection(n);
    case ShapeRefusal::RejoinMissing: return message::rejoinMissing(n);
    case ShapeRefusal::RejoinWrong: return message::rejoinWrong(n);
    case ShapeRefusal::JunctionWrong: return message::branchJunction(n, net.lastSection);
    case ShapeRefusal::CountWrong: return message::newBranchSectionCount(n, kMaxSections - net.lastSection);
    }
    return {};
}

ShapeVerdict checkInsertion(const Network& net, int after)
{
    if (pathOfSection(net, after) < 0)
        return {ShapeRefusal::SectionNotCalculated, after};
    if (net.lastSection >= kMaxSections || net.totalSections >= kMaxSections)
        return {ShapeRefusal::TooManySections, after};
    return {};
}

void insertSectionAfter(Network& net, int after, Currency flow, Currency length)
{
    const int p = pathOfSection(net, after);
    const int lastPath = lastPathSetUp(net);
    const int added = after + 1;
    // Moved from the top down so that no section is written over before it is moved.
    moveSections(net, added, net.lastSection, +1);
    renumberFittings(net, added, +1, 0);
    renumberPaths(net, added, +1, lastPath);
    growPath(net, p, +1);
    net.lastSection += 1;
    net.totalSections += 1;

    clearSection(net, added);
    net.sections[added].flow = flow;
    net.sections[added].length = length;
    net.sectionMaterial[added] = net.sectionMaterial[after];
    net.sectionTeeKind[added] = net.sectionTeeKind[after];
    net.sectionTeeKind[after] = 'p';
}

std::vector<int> branchesToRejoin(const Network& net, int s)
{
    const int p = pathOfSection(net, s);
    if (p < 0)
        return {};
    int joint = s;
    if (s == spanOfPath(net, p).first) {
        if (s == spanOfPath(net, p).last)
            return {};
        joint = s + 1;
    }
    std::vector<int> branches;
    for (int b = 1, last = lastPathSetUp(net); b <= last; ++b)
        if (net.branchNextSection[b] == joint)
            branches.push_back(b);
    return branches;
}

ShapeVerdict checkDeletion(const Network& net, int s, const std::vector<Rejoin>& rejoins)
{
    const int p = pathOfSection(net, s);
    if (p < 0)
        return {ShapeRefusal::SectionNotCalculated, s};
    if (p == 0 && net.trunkSections == 1)
        return {ShapeRefusal::LastTrunkSection, s};
    for (const int b : branchesToRejoin(net, s)) {
        const auto answer = std::find_if(rejoins.begin(), rejoins.end(), [b](const Rejoin& r) { return r.branch == b; });
        if (answer == rejoins.end())
            return {ShapeRefusal::RejoinMissing, b};
        if (!mayJoinAfter(net, b, answer->junction, s))
            return {ShapeRefusal::RejoinWrong, b};
    }
    return {};
}

void removeSection(Network& net, int s, const std::vector<Rejoin>& rejoins)
{
    const int p = pathOfSection(net, s);
    const int lastPath = lastPathSetUp(net);
    for (const int b : branchesToRejoin(net, s))
        for (const Rejoin& r : rejoins)
            if (r.branch == b)
                net.branchNextSection[b] = r.junction;
    // The section before takes over where s ended: its tee, and the junction of its path.
    if (s != spanOfPath(net, p).first)
        net.sectionTeeKind[s - 1] = net.sectionTeeKind[s];
    const int last = net.lastSection;
    moveSections(net, s + 1, last, -1);
    renumberFittings(net, s + 1, -1, s);
    clearSection(net, last);
    renumberPaths(net, s + 1, -1, lastPath);
    growPath(net, p, -1);
    net.lastSection -= 1;
    net.totalSections -= 1;
    if (p > 0 && net.branchSectionCount[p] == 0) {
        removePath(net, p, lastPath);
        net.currentBranch -= 1;
        if (net.currentBranch == 0)
            net.calcMode = kTrunkMode;
    }
    net.junctionSection = net.currentBranch > 0 ? net.branchNextSection[net.currentBranch] : 0;
    net.currentSection = std::clamp(net.currentSection, 1, std::max(net.lastSection, 1));
}

ShapeVerdict checkNewBranch(const Network& net, int junction, int count)
{
    if (lastPathSetUp(net) >= kMaxPathNumber)
        return {ShapeRefusal::TooManyBranches, 0};
    if (count < 1 || count > kMaxSections - net.lastSection)
        return {net.lastSection >= kMaxSections ? ShapeRefusal::TooManySections : ShapeRefusal::CountWrong, count};
    // The new branch comes after every path set up, so any of them may take it.
    if (junction < 2 || !mayJoinAfter(net, lastPathSetUp(net) + 1, junction, 0))
        return {ShapeRefusal::JunctionWrong, junction};
    return {};
}

void beginNewBranch(Network& net, int junction, int count)
{
    const int b = lastPathSetUp(net) + 1;
    net.calcMode = kBranchMode;
    net.totalSections = std::max(net.totalSections, net.lastSection + count);
    net.currentBranch = b;
    net.branchSectionCount[b] = count;
    net.branchFirstSection[b] = net.lastSection + 1;
    net.branchNextSection[b] = junction;
    net.junctionSection = junction;
    net.currentSection = net.lastSection + 1;
    net.lastSection += count;
}

}  // namespace norvalis
