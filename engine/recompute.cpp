// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/recompute.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/faults.h"
#include "engine/flex_duct.h"
#include "engine/losses.h"
#include "engine/rules/balancing.h"
#include "engine/rules/sizing_v2.h"
#include "engine/rules/tee_v2.h"
#include "engine/sizing.h"

namespace norvalis {

namespace {

bool isTeeSide(char side)
{
    return side == 'o' || side == 'p';
}

// The equivalent diameter of a W×H duct, 2WH / (W + H), mm.
Currency equivalentDiameter(int width, int height)
{
    // Up to 2^63 for two sides of -2^31: formed in 128 bits, exact in extended precision.
    const __int128 doubledArea = static_cast<__int128>(2) * width * height;
    return Currency::fromValue(
        checkedDivide(static_cast<long double>(doubledArea), static_cast<long double>(width) + height));
}

// The diameter of a section whose size is fixed by hand.
Currency fixedDiameter(const Network& net, int s, const SectionSizing& sizing)
{
    switch (sizing.kind) {
    case SectionSizing::Kind::Round:
        return Currency::fromInt(sizing.diameter);
    case SectionSizing::Kind::Rectangular:
        return equivalentDiameter(net.sectionWidth[s], net.sectionHeight[s]);
    case SectionSizing::Kind::Velocity:
        // The velocity as it is stored picks the size, as a velocity correction does.
        return Currency::fromInt(nearestStdDiameterV2(net, net.sections[s].flow.value(),
                                                      Currency::fromValue(sizing.velocity).value()));
    case SectionSizing::Kind::Band:
        break;
    }
    return {};
}

// Velocity, friction and dynamic pressure from the section's diameter; a flexible duct takes its
// friction from the flexible-duct table, or twice that of sheet steel where the table has none.
void figuresOfSize(Network& net, int s, const SectionSizing& sizing)
{
    SectionRecord& sec = net.sections[s];
    sec.velocity = storedVelocityV2(sec.flow, sec.diameter);
    sectionFriction(net, s);
    if (sizing.flexible) {
        const double flexLoss = flexSpecLoss(sec.diameter, sec.flow);
        sec.specLoss = flexLoss != 0.0 ? Currency::fromValue(flexLoss) : sec.specLoss + sec.specLoss;
    }
}

}  // namespace

bool isAcceptedPath(const Network& net, int p)
{
    if (p < 0 || p > net.currentBranch || p > kMaxPathNumber)
        return false;
    const SectionRange span = spanOfPath(net, p);
    // The span lies inside the tables or is empty.
    if (span.empty() || span.last > net.lastSection)
        return false;
    return p == 0 || (net.branchNextSection[p] != 0 && span.first > net.trunkSections);
}

int pathOfSection(const Network& net, int s)
{
    for (int p = 0; p <= net.currentBranch && p <= kMaxPathNumber; ++p) {
        const SectionRange span = spanOfPath(net, p);
        if (s >= span.first && s <= span.last && isAcceptedPath(net, p))
            return p;
    }
    return -1;
}

PathStage stageOfPath(const Network& net, WorkflowState state, int p)
{
    if (!isAcceptedPath(net, p))
        return {};
    // A branch is only begun once the path before it is closed.
    if (p < net.currentBranch || state == WorkflowState::PathClosed)
        return {true, INT_MAX, true};
    if (state == WorkflowState::SecondPass)
        return {true, net.currentSection, false};
    return {};
}

bool isSectionWalked(const Network& net, WorkflowState state, int s)
{
    const int p = pathOfSection(net, s);
    if (p < 0)
        return false;
    if (p < net.currentBranch)
        return true;
    switch (state) {
    case WorkflowState::VelocityBand:
    case WorkflowState::SecondPass:
    case WorkflowState::PathClosed: return true;
    default:
        // The navigator may have moved the walk anywhere: a flow stored is one typed.
        return net.sections[s].flow > Currency{};
    }
}

bool isSectionSized(const Network& net, WorkflowState state, int s)
{
    const int p = pathOfSection(net, s);
    return p >= 0 && stageOfPath(net, state, p).sized;
}

namespace {

// The chain of band sizes as the sections of path p before section `from` leave it: the index
// into the standard sizes that the next section sized by the band starts from, and the last
// section the band sized (0: none). Empty when that section's size is no standard one, so the
// network is not what its inputs give.
struct SizeChain {
    int smallest = 1;
    int lastBandSized = 0;
};

std::optional<SizeChain> chainBefore(const Network& net, SectionRange span, int from)
{
    for (int q = from - 1; q >= span.first; --q) {
        if (net.sectionSizings[q].kind != SectionSizing::Kind::Band)
            continue;
        for (int k = decltype(net.stdDiameters)::first; k <= decltype(net.stdDiameters)::last; ++k)
            if (Currency::fromInt(net.stdDiameters[k]) == net.sections[q].diameter)
                return SizeChain{k, q};
        return std::nullopt;
    }
    return SizeChain{};
}

// Sizes the sections of path p from `from` on as sizePathFromInputs does. With stopWhenUnchanged,
// stops before the first band-sized section after `from` whose size comes out as it was: the
// chain then goes on as before, so every later section would too. Returns the last section sized.
int sizeSectionsFrom(Network& net, int p, int from, bool stopWhenUnchanged,
                     const std::function<void(int)>& onSectionSized)
{
    const SectionRange span = spanOfPath(net, p);
    const std::optional<SizeChain> before = chainBefore(net, span, from);
    if (!before)
        return sizeSectionsFrom(net, p, span.first, false, onSectionSized);
    const VelocityBand band = net.pathVelocityBands[p];
    const int n = span.last - span.first + 1;
    // A fixed section is set aside by the rule that a section is not smaller than the one before
    // it: the chain of band sizes goes on from the last section the band sized, so a size fixed
    // by hand neither raises nor lowers the sections after it.
    int smallest = before->smallest;
    int lastBandSized = before->lastBandSized;
    for (int s = from; s <= span.last; ++s) {
        const SectionSizing sizing = net.sectionSizings[s];
        SectionRecord& sec = net.sections[s];
        if (sizing.kind == SectionSizing::Kind::Band) {
            // A section with the flow of the band-sized one just before it takes its size.
            const bool sameFlowAsBefore = lastBandSized == s - 1 && s > span.first && sec.flow == net.sections[s - 1].flow;
            if (!sameFlowAsBefore)
                smallest = stdDiameterIndexInBandV2(net, sec.flow, pathTargetV2(band, s - span.first, n), smallest, band);
            const Currency diameter = Currency::fromInt(net.stdDiameters[smallest]);
            if (stopWhenUnchanged && s > from && diameter == sec.diameter)
                return s - 1;
            sec.diameter = diameter;
            lastBandSized = s;
        } else {
            sec.diameter = fixedDiameter(net, s, sizing);
        }
        figuresOfSize(net, s, sizing);
        if (onSectionSized)
            onSectionSized(s);
    }
    return span.last;
}

}  // namespace

void sizePathFromInputs(Network& net, int p, const std::function<void(int)>& onSectionSized)
{
    sizeSectionsFrom(net, p, spanOfPath(net, p).first, false, onSectionSized);
}

void takeSectionZeta(Network& net, int p, int s)
{
    SectionRecord& sec = net.sections[s];
    const Currency own = decltype(net.sectionOwnZeta)::contains(s) ? net.sectionOwnZeta[s] : Currency{};
    const char side = net.sectionTeeKind[s];
    // The trunk's last section has no tee.
    if (s == net.trunkSections || !isTeeSide(side)) {
        sec.zetaSum = own;
        return;
    }
    const int common = s == spanOfPath(net, p).last ? net.branchNextSection[p] : s + 1;
    sec.zetaSum = teeZetaV2Between(sec, net.sections[common], side, net.kind) + own;
}

void takeZetaBefore(Network& net, int p, int before)
{
    const SectionRange range = spanOfPath(net, p);
    for (int s = range.first; s <= range.last && s < before; ++s)
        takeSectionZeta(net, p, s);
}

namespace {

// The losses of path p from section `from` on, its loss and its bore; the sections before keep
// theirs. The sections after ownLossesTo keep their own losses too, their figures being as they
// were: only the losses from the path's start move with those before them.
void totalPathFrom(Network& net, int p, int from, int ownLossesTo = INT_MAX)
{
    const SectionRange span = spanOfPath(net, p);
    if (span.first > span.last)
        return;
    for (int q = std::max(from, span.first); q <= span.last; ++q) {
        SectionRecord& sec = net.sections[q];
        if (q <= ownLossesTo)
            sec.sectionLoss = (sec.length * sec.specLoss + sec.dynPressure * sec.zetaSum + sec.extraLoss).rounded();
        sec.pathLoss = q == span.first ? sec.sectionLoss : net.sections[q - 1].pathLoss + sec.sectionLoss;
    }
    net.branchLoss[p] = net.sections[span.last].pathLoss;
    if (p > 0) {
        const SectionRecord& end = net.sections[span.last];
        const Currency residual = joinedPathLoss(net, net.branchNextSection[p]) - end.pathLoss;
        net.diaphragmDiameter[p] = thinOrificeBore(residual, end.dynPressure, end.diameter);
    }
}

// The accepted paths in the order they were walked.
std::vector<int> pathsAsWalked(const Network& net)
{
    std::vector<std::pair<int, int>> paths;
    for (int p = 0; p <= net.currentBranch && p <= kMaxPathNumber; ++p)
        if (isAcceptedPath(net, p))
            paths.emplace_back(spanOfPath(net, p).first, p);
    std::sort(paths.begin(), paths.end());
    std::vector<int> order;
    order.reserve(paths.size());
    for (const auto& path : paths)
        order.push_back(path.second);
    return order;
}

// Whether every path lies apart from the others and every branch joins a section walked before
// its own: then a path's figures read only its own sections and those of paths walked before it.
bool walkedApart(const Network& net, const std::vector<int>& order)
{
    int lastBefore = 0;
    for (const int p : order) {
        const SectionRange span = spanOfPath(net, p);
        if (span.first <= lastBefore)
            return false;
        if (p > 0 && (net.branchNextSection[p] < 1 || net.branchNextSection[p] >= span.first))
            return false;
        lastBefore = span.last;
    }
    return true;
}

bool inAny(const std::vector<SectionRange>& ranges, std::int64_t s)
{
    return std::any_of(ranges.begin(), ranges.end(), [s](const SectionRange& r) { return s >= r.first && s <= r.last; });
}

}  // namespace

void totalPathFromInputs(Network& net, int p)
{
    totalPathFrom(net, p, spanOfPath(net, p).first);
}

void recomputeNetwork(Network& net, WorkflowState state)
{
    // Paths in the order they were walked: a branch follows the sections set up before it.
    for (const int p : pathsAsWalked(net)) {
        const PathStage stage = stageOfPath(net, state, p);
        if (!stage.sized)
            continue;
        sizePathFromInputs(net, p);
        takeZetaBefore(net, p, stage.zetaBefore);
        if (stage.closed)
            totalPathFromInputs(net, p);
    }
}

void recomputeAfterChangeOf(Network& net, WorkflowState state, int s, bool sizesMayChange)
{
    const std::vector<int> order = pathsAsWalked(net);
    const int p = pathOfSection(net, s);
    const PathStage stage = stageOfPath(net, state, p);
    if (p < 0 || !stage.sized || !walkedApart(net, order)) {
        recomputeNetwork(net, state);
        return;
    }
    const SectionRange span = spanOfPath(net, p);
    // Sections whose sized figures (a tee's common duct) or path losses may have changed.
    std::vector<SectionRange> sized;
    std::vector<SectionRange> losses;
    // The sections before s keep their sizes: the path is sized again from s on, as far as the
    // sizes change; otherwise the size of s stays and its friction follows the material. The band,
    // an input of the path's first section, moves every section's target: all are sized again.
    int sizedTo = s;
    if (sizesMayChange)
        sizedTo = sizeSectionsFrom(net, p, s, s > span.first, {});
    else
        figuresOfSize(net, s, net.sectionSizings[s]);
    // The tees of the sections sized and of the one before them, whose common duct is the first.
    for (int q = std::max(s - 1, span.first); q <= sizedTo; ++q)
        if (q < stage.zetaBefore)
            takeSectionZeta(net, p, q);
    sized.push_back({s, sizedTo});
    const int lossFrom = std::max(s - 1, span.first);
    if (stage.closed) {
        totalPathFrom(net, p, lossFrom, sizedTo);
        losses.push_back({lossFrom, span.last});
    }
    // Branches walked after p, in order: each reads the common duct of its junction for its end
    // tee and the loss up to its junction for its bore.
    for (auto it = std::find(order.begin(), order.end(), p) + 1; it < order.end(); ++it) {
        const int b = *it;
        const PathStage branchStage = stageOfPath(net, state, b);
        if (!branchStage.sized)
            continue;
        const SectionRange branchSpan = spanOfPath(net, b);
        const int junction = static_cast<int>(net.branchNextSection[b]);
        const bool teeChanged = inAny(sized, junction) && branchSpan.last < branchStage.zetaBefore;
        if (teeChanged)
            takeSectionZeta(net, b, branchSpan.last);
        if (!branchStage.closed || !(teeChanged || inAny(losses, std::int64_t{junction} - 1)))
            continue;
        totalPathFrom(net, b, branchSpan.last);
        losses.push_back({branchSpan.last, branchSpan.last});
    }
}

Network recomputedNetwork(Network net, WorkflowState state)
{
    recomputeNetwork(net, state);
    return net;
}

}  // namespace norvalis
