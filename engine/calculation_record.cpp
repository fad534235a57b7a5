// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/calculation_record.h"

#include <stdexcept>

#include "engine/branch_review.h"
#include "engine/faults.h"
#include "engine/fitting_catalogue.h"
#include "engine/flex_duct.h"
#include "engine/losses.h"
#include "engine/section_fitting.h"
#include "engine/sizing.h"
#include "engine/tee.h"

namespace norvalis {

namespace {

struct PathSpan {
    int path;
    int first;
    int last;
};

// The trunk and every branch whose set-up was accepted, as far as they lie within the tables.
std::vector<PathSpan> pathsSetUp(const Network& net)
{
    std::vector<PathSpan> paths;
    if (net.TrunkSections >= 1 && net.TrunkSections <= kMaxSections)
        paths.push_back({0, 1, net.TrunkSections});
    for (int p = 1; p <= net.CurrentBranch && p <= kMaxPathNumber; ++p) {
        const int first = net.BranchFirstSection[p];
        const int last = first + net.BranchSectionCount[p] - 1;
        if (net.BranchNextSection[p] != 0 && first >= 1 && last >= first && last <= kMaxSections)
            paths.push_back({p, first, last});
    }
    return paths;
}

// The network as it stands while path p is calculated, which is what the tee and the bore read.
Network asCalculating(const Network& net, const PathSpan& span)
{
    Network copy = net;
    copy.CurrentBranch = span.path;
    copy.CalcMode = span.path == 0 ? kTrunkMode : kBranchMode;
    copy.LastSection = span.last;
    if (span.path != 0)
        copy.JunctionSection = net.BranchNextSection[span.path];
    return copy;
}

void addFriction(SectionFigures& rec, const Network& net, int s)
{
    Network copy = net;
    try {
        const FrictionDetail detail = SectionFriction(copy, s);
        rec.reynolds = detail.ReynoldsNumber;
        rec.frictionFactor = detail.FrictionFactor;
        rec.specLossByFormula = copy.Sections[s].SpecLoss;
    } catch (const FloatingPointFault&) {
        return;
    }
    if (*rec.specLossByFormula == rec.specLoss)
        return;
    const double flex = FlexSpecLoss(rec.diameter, rec.flow);
    if (flex != 0.0 && Currency::fromValue(flex) == rec.specLoss)
        rec.frictionSource = FrictionSource::FlexibleTable;
    else if (flex == 0.0 && *rec.specLossByFormula + *rec.specLossByFormula == rec.specLoss)
        rec.frictionSource = FrictionSource::FlexibleDoubled;
    else
        rec.frictionSource = FrictionSource::OtherRoughness;
}

void addTee(SectionFigures& rec, const Network& calculating, NetworkKind kind)
{
    const int s = rec.section;
    if (s == calculating.TrunkSections || (rec.teeKind != 'o' && rec.teeKind != 'p'))
        return;
    const bool trunkExhaustPassage = rec.teeKind == 'p' && kind == NetworkKind::Exhaust && calculating.CalcMode == kTrunkMode;
    rec.teeFollowing = trunkExhaustPassage ? s + 1 : FollowingSection(calculating, s);
    try {
        rec.teeZeta = TeeZeta(calculating, s, rec.teeKind, kind);
    } catch (const FloatingPointFault&) {
    } catch (const std::out_of_range&) {
    }
}

FittingFigures fittingFigures(const SectionFitting& f, RulesVersion rules)
{
    FittingFigures rec;
    rec.name = FittingName(f);
    rec.typed = f.isTyped();
    rec.count = f.count;
    const std::vector<ReferenceFitting>& catalogue = FittingCatalogue();
    if (!f.isTyped() && f.item >= 1 && f.item <= static_cast<int>(catalogue.size())) {
        const std::vector<FittingVariant>& variants = catalogue[static_cast<std::size_t>(f.item - 1)].variants;
        if (f.variant >= 0 && f.variant < static_cast<int>(variants.size())) {
            const std::vector<FittingParameter>& shown = variants[static_cast<std::size_t>(f.variant)].parameters;
            for (std::size_t i = 0; i < shown.size() && i < f.parameters.size(); ++i)
                rec.parameters.push_back({shown[i].symbol, shown[i].unit, f.parameters[i]});
        }
    }
    try {
        rec.zeta = ZetaOfOne(f, rules);
        rec.total = (*rec.zeta * Currency::fromInt(f.count)).rounded();
    } catch (const FittingRefused&) {
    }
    return rec;
}

SectionFigures sectionFigures(const Network& net, const Network& calculating, const PathSpan& span, int s,
                            NetworkKind kind)
{
    const SectionRecord& sec = net.Sections[s];
    SectionFigures rec;
    rec.rules = net.Rules;
    rec.path = span.path;
    rec.section = s;
    rec.flow = sec.Flow;
    rec.length = sec.Len;
    rec.width = net.SectionWidth[s];
    rec.height = net.SectionHeight[s];
    rec.rectangular = rec.width != 0 && rec.height != 0;
    rec.diameter = sec.Diameter;
    rec.fixedSize = net.SectionSizings[s].kind != SectionSizing::Kind::Band;
    rec.velocity = sec.Velocity;
    rec.roughness = SectionRoughness(net, s);
    rec.specLoss = sec.SpecLoss;
    rec.dynPressure = sec.DynPressure;
    rec.teeKind = net.SectionTeeKind[s];
    rec.ownZeta = net.SectionOwnZeta[s];
    if (const auto listed = net.SectionFittings.find(s); listed != net.SectionFittings.end())
        for (const SectionFitting& f : listed->second)
            rec.fittings.push_back(fittingFigures(f, net.Rules));
    rec.zetaSum = sec.ZetaSum;
    rec.teeZetaStored = sec.ZetaSum - rec.ownZeta;
    rec.extraLoss = sec.ExtraLoss;
    rec.sectionLoss = sec.SectionLoss;
    rec.pathLoss = sec.PathLoss;
    addFriction(rec, net, s);
    addTee(rec, calculating, kind);
    return rec;
}

BranchRecord branchRecord(const Network& net, const PathSpan& span, double tolerancePercent)
{
    BranchRecord rec;
    rec.branch = span.path;
    rec.firstSection = span.first;
    rec.lastSection = span.last;
    rec.junction = net.BranchNextSection[span.path];
    rec.branchLoss = net.BranchLoss[span.path];
    rec.joinedLoss = JoinedPathLoss(net, rec.junction);
    rec.diaphragmStored = net.DiaphragmDiameter[span.path];
    rec.lastDiameter = net.Sections[span.last].Diameter;
    try {
        rec.imbalance = reviewBranch(net, span.path, tolerancePercent).imbalance;
        if (net.Rules != RulesVersion::V1)
            rec.verdict = JudgeBranch(net, span.path, tolerancePercent);
    } catch (const FloatingPointFault&) {
    }
    Network calculating = asCalculating(net, span);
    try {
        DiaphragmBore(calculating);
        rec.diaphragm = calculating.DiaphragmDiameter[span.path];
    } catch (const FloatingPointFault&) {
    }
    return rec;
}

}  // namespace

CalculationRecord MakeCalculationRecord(const Network& net, NetworkKind kind, double tolerancePercent)
{
    CalculationRecord record;
    for (const PathSpan& span : pathsSetUp(net)) {
        const Network calculating = asCalculating(net, span);
        for (int s = span.first; s <= span.last; ++s)
            record.sections.push_back(sectionFigures(net, calculating, span, s, kind));
        if (span.path != 0)
            record.branches.push_back(branchRecord(net, span, tolerancePercent));
    }
    return record;
}

}  // namespace norvalis
