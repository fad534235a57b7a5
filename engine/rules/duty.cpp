// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules/duty.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/messages.h"
#include "engine/path_sections.h"

namespace norvalis {

namespace {

// For every section of the tables, the first path (by number) whose sections hold it, or -1: a
// walk from each branch to the fan then looks each junction up at once.
std::vector<int> pathsHolding(const Network& net)
{
    std::vector<int> holder(kMaxSections + 1, -1);
    for (int p = std::min(net.currentBranch, kMaxPathNumber); p >= 0; --p) {
        const SectionRange span = spanOfPath(net, p);
        for (int s = span.first; s <= span.last; ++s)
            holder[static_cast<std::size_t>(s)] = p;
    }
    return holder;
}

int pathHolding(const std::vector<int>& holder, int s)
{
    return s >= 1 && s <= kMaxSections ? holder[static_cast<std::size_t>(s)] : -1;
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
    const SectionRange span = spanOfPath(net, p);
    if (span.empty())
        return false;
    return p == 0 || (span.first > net.trunkSections && span.last <= net.lastSection);
}

// The path from the far end of path p to the fan, its sections listed when `sections` is given;
// false when p or a path it joins is not set up.
bool walkToFan(const Network& net, int p, const std::vector<int>& holder, Currency& loss, std::vector<int>* sections)
{
    int from = spanOfPath(net, p).first;
    // Each step goes to the path a branch joins; more steps than paths would be a loop.
    for (int steps = 0; steps <= kMaxPathNumber + 1 && p >= 0; ++steps) {
        const SectionRange span = spanOfPath(net, p);
        if (!isSetUp(net, p) || !span.holds(from))
            return false;
        loss = loss + lossBetween(net, span.first, from, span.last);
        for (int s = from; sections && s <= span.last; ++s)
            sections->push_back(s);
        if (p == 0)
            return true;
        from = net.branchNextSection[p];
        p = pathHolding(holder, from);
    }
    return false;
}

// The loss from the far end of path p to the fan, or empty where there is no such path.
std::optional<Currency> lossToFan(const Network& net, int p, const std::vector<int>& holder)
{
    Currency loss;
    return walkToFan(net, p, holder, loss, nullptr) ? std::optional(loss) : std::nullopt;
}

NetworkDuty pathToFan(const Network& net, int p, const std::vector<int>& holder)
{
    NetworkDuty duty;
    duty.branch = p;
    if (!walkToFan(net, p, holder, duty.loss, &duty.sections))
        return {};
    return duty;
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
    // Only the losses are compared: listing every path's sections down the trunk would cost the
    // branches times the trunk.
    const std::vector<int> holder = pathsHolding(net);
    int heaviestBranch = 0;
    Currency heaviestLoss = lossToFan(net, 0, holder).value_or(Currency{});
    for (int b = 1; b <= net.currentBranch && b <= kMaxPathNumber; ++b) {
        if (const std::optional<Currency> loss = lossToFan(net, b, holder); loss && *loss > heaviestLoss) {
            heaviestBranch = b;
            heaviestLoss = *loss;
        }
    }
    NetworkDuty heaviest = pathToFan(net, heaviestBranch, holder);
    const SectionRange trunk = spanOfPath(net, 0);
    heaviest.trunkLoss = trunk.empty() ? Currency{} : net.sections[trunk.last].pathLoss;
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
