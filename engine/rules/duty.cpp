// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules/duty.h"

#include "engine/messages.h"

namespace norvalis {

namespace {

struct PathSections {
    int first = 0;
    int last = 0;  // first > last: no sections
};

PathSections spanOf(const Network& net, int p)
{
    if (p == 0)
        return {1, net.trunkSections};
    return {net.branchFirstSection[p], net.branchFirstSection[p] + net.branchSectionCount[p] - 1};
}

bool inTables(int s)
{
    return s >= 1 && s <= kMaxSections;
}

// The path whose sections hold s, or -1.
int pathHolding(const Network& net, int s)
{
    for (int p = 0; p <= net.currentBranch && p <= kMaxPathNumber; ++p) {
        const PathSections span = spanOf(net, p);
        if (s >= span.first && s <= span.last)
            return p;
    }
    return -1;
}

// The loss of sections from..to of a path whose cumulative loss starts at first.
Currency lossBetween(const Network& net, int first, int from, int to)
{
    const Currency before = from > first ? net.sections[from - 1].pathLoss : Currency{};
    return net.sections[to].pathLoss - before;
}

// Whether path p's sections are set up: a branch's lie after the trunk's and within the sections
// set up so far (a refused set-up leaves numbers that do not).
bool isSetUp(const Network& net, int p)
{
    const PathSections span = spanOf(net, p);
    if (!inTables(span.first) || !inTables(span.last) || span.first > span.last)
        return false;
    return p == 0 || (span.first > net.trunkSections && span.last <= net.lastSection);
}

// The path from the far end of path p to the fan; empty when p or a path it joins is not set up.
NetworkDuty pathToFan(const Network& net, int p)
{
    NetworkDuty duty;
    duty.branch = p;
    int from = spanOf(net, p).first;
    // Each step goes to the path a branch joins; more steps than paths would be a loop.
    for (int steps = 0; steps <= kMaxPathNumber + 1 && p >= 0; ++steps) {
        const PathSections span = spanOf(net, p);
        if (!isSetUp(net, p) || from > span.last || from < span.first)
            return {};
        duty.loss = duty.loss + lossBetween(net, span.first, from, span.last);
        for (int s = from; s <= span.last; ++s)
            duty.sections.push_back(s);
        if (p == 0)
            return duty;
        from = net.branchNextSection[p];
        p = pathHolding(net, from);
    }
    return {};
}

// "6–7, 2–3": runs of consecutive numbers.
std::string sectionRuns(const std::vector<int>& sections)
{
    std::string text;
    for (std::size_t i = 0; i < sections.size();) {
        std::size_t j = i;
        while (j + 1 < sections.size() && sections[j + 1] == sections[j] + 1)
            ++j;
        if (!text.empty())
            text += ", ";
        text += std::to_string(sections[i]);
        if (j > i)
            text += "–" + std::to_string(sections[j]);
        i = j + 1;
    }
    return text;
}

}  // namespace

NetworkDuty heaviestPath(const Network& net)
{
    NetworkDuty heaviest = pathToFan(net, 0);
    for (int b = 1; b <= net.currentBranch && b <= kMaxPathNumber; ++b) {
        NetworkDuty path = pathToFan(net, b);
        if (!path.sections.empty() && path.loss > heaviest.loss)
            heaviest = std::move(path);
    }
    heaviest.trunkLoss = inTables(net.trunkSections) ? net.sections[net.trunkSections].pathLoss : Currency{};
    return heaviest;
}

std::string dutyPathText(const NetworkDuty& duty)
{
    return message::dutyPath(sectionRuns(duty.sections), duty.branch);
}

std::string dutyText(const NetworkDuty& duty, char decimalSeparator)
{
    std::string text = message::duty(duty.loss.text(decimalSeparator), sectionRuns(duty.sections));
    if (duty.branch != 0)
        text += message::dutyThroughBranch(duty.branch, duty.trunkLoss.text(decimalSeparator));
    return text;
}

}  // namespace norvalis
