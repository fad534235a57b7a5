// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/calculation_record.h"

#include <stdexcept>

#include "engine/branch_review.h"
#include "engine/faults.h"
#include "engine/fitting_catalogue.h"
#include "engine/flex_duct.h"
#include "engine/losses.h"
#include "engine/path_sections.h"
#include "engine/section_fitting.h"
#include "engine/sizing.h"
#include "engine/tee.h"

namespace norvalis {

namespace {

// One path set up: 0 for the trunk, otherwise a branch number, with its first and last section,
// both inclusive.
struct PathSpan {
    int path;
    int first;
    int last;
};

// The trunk and every branch whose set-up was accepted, as far as they lie within the tables.
std::vector<PathSpan> pathsSetUp(const Network& net)
{
    std::vector<PathSpan> paths;
    // The trunk is always visited; branches run 1..currentBranch, and never past kMaxPathNumber,
    // so the branch tables are never indexed beyond their bound. With currentBranch 3, p runs 0..3
    // unless kMaxPathNumber is lower.
    for (int p = 0; p == 0 || (p <= net.currentBranch && p <= kMaxPathNumber); ++p) {
        const SectionRange span = spanOfPath(net, p);
        // A branch whose branchNextSection is still 0 is left out. Any path whose span is empty is
        // left out too.
        if ((p == 0 || net.branchNextSection[p] != 0) && !span.empty())
            paths.push_back({p, span.first, span.last});
    }
    return paths;
}

// The network as it stands while path p is calculated, which is what the tee and the bore read.
Network asCalculating(const Network& net, const PathSpan& span)
{
    // Works on a copy, so net stays as it is. The fields set here make the copy read as though
    // path span.path were the one being calculated.
    Network copy = net;
    copy.currentBranch = span.path;
    copy.calcMode = span.path == 0 ? kTrunkMode : kBranchMode;
    copy.lastSection = span.last;
    if (span.path != 0)
        copy.junctionSection = net.branchNextSection[span.path];
    return copy;
}

// sectionFriction takes a non-const network and writes R into its sections[s], so it runs on a
// copy and the formula's R is read back from that copy. A fault leaves the three optional figures
// missing and frictionSource at Formula.
void addFriction(SectionFigures& rec, const Network& net, int s)
{
    Network copy = net;
    try {
        const FrictionDetail detail = sectionFriction(copy, s);
        rec.reynolds = detail.reynoldsNumber;
        rec.frictionFactor = detail.frictionFactor;
        rec.specLossByFormula = copy.sections[s].specLoss;
    } catch (const FloatingPointFault&) {
        return;
    }
    // When the formula's R equals the stored R, the source stays Formula. Otherwise it is
    // FlexibleTable when a non-zero table value equals the stored R. When the table gives 0 and
    // the stored R is twice the formula's, it is FlexibleDoubled. Example: formula 1.25, stored
    // 2.50, table 0 gives FlexibleDoubled. Any other difference is OtherRoughness.
    if (*rec.specLossByFormula == rec.specLoss)
        return;
    const double flex = flexSpecLoss(rec.diameter, rec.flow);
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
    // The trunk's last section has no tee, and neither does a section whose kind is neither 'o'
    // nor 'p'.
    if (s == calculating.trunkSections || (rec.teeKind != 'o' && rec.teeKind != 'p'))
        return;
    // On an exhaust trunk a passage meets section s+1; every other case asks followingSection.
    const bool trunkExhaustPassage = rec.teeKind == 'p' && kind == NetworkKind::Exhaust && calculating.calcMode == kTrunkMode;
    rec.teeFollowing = trunkExhaustPassage ? s + 1 : followingSection(calculating, s);
    // When teeZeta faults or leaves the tables, teeZeta stays missing while teeFollowing is still
    // set.
    try {
        rec.teeZeta = teeZeta(calculating, s, rec.teeKind, kind);
    } catch (const FloatingPointFault&) {
    } catch (const std::out_of_range&) {
    }
}

FittingFigures fittingFigures(const SectionFitting& f, RulesVersion rules)
{
    FittingFigures rec;
    rec.name = fittingName(f);
    rec.typed = f.isTyped();
    rec.count = f.count;
    const std::vector<ReferenceFitting>& catalogue = FittingCatalogue();
    // Parameters are listed only for catalogue items. item is 1-based into the catalogue and
    // variant is 0-based. The pairs stop at whichever is shorter, the variant's symbols or the
    // stored values.
    if (!f.isTyped() && f.item >= 1 && f.item <= static_cast<int>(catalogue.size())) {
        const std::vector<FittingVariant>& variants = catalogue[static_cast<std::size_t>(f.item - 1)].variants;
        if (f.variant >= 0 && f.variant < static_cast<int>(variants.size())) {
            const std::vector<FittingParameter>& shown = variants[static_cast<std::size_t>(f.variant)].parameters;
            for (std::size_t i = 0; i < shown.size() && i < f.parameters.size(); ++i)
                rec.parameters.push_back({shown[i].symbol, shown[i].unit, f.parameters[i]});
        }
    }
    // A refused fitting keeps its name and count but has no zeta and no total.
    try {
        rec.zeta = zetaOfOne(f, rules);
        rec.total = (*rec.zeta * Currency::fromInt(f.count)).rounded();
    } catch (const FittingRefused&) {
    }
    return rec;
}

// The stored figures come from net; calculating serves only the tee's recomputation.
SectionFigures sectionFigures(const Network& net, const Network& calculating, const PathSpan& span, int s,
                            NetworkKind kind)
{
    const SectionRecord& sec = net.sections[s];
    SectionFigures rec;
    rec.rules = net.rules;
    rec.path = span.path;
    rec.section = s;
    rec.flow = sec.flow;
    rec.length = sec.length;
    rec.width = net.sectionWidth[s];
    rec.height = net.sectionHeight[s];
    rec.rectangular = rec.width != 0 && rec.height != 0;
    rec.diameter = sec.diameter;
    rec.fixedSize = net.sectionSizings[s].kind != SectionSizing::Kind::Band;
    rec.velocity = sec.velocity;
    rec.roughness = sectionRoughness(net, s);
    rec.specLoss = sec.specLoss;
    rec.dynPressure = sec.dynPressure;
    rec.teeKind = net.sectionTeeKind[s];
    rec.ownZeta = net.sectionOwnZeta[s];
    if (const auto listed = net.sectionFittings.find(s); listed != net.sectionFittings.end())
        for (const SectionFitting& f : listed->second)
            rec.fittings.push_back(fittingFigures(f, net.rules));
    rec.zetaSum = sec.zetaSum;
    // The stored Σζ less the own coefficients, e.g. 1.40 − 0.90 = 0.50.
    rec.teeZetaStored = sec.zetaSum - rec.ownZeta;
    rec.extraLoss = sec.extraLoss;
    rec.sectionLoss = sec.sectionLoss;
    rec.pathLoss = sec.pathLoss;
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
    rec.junction = net.branchNextSection[span.path];
    rec.branchLoss = net.branchLoss[span.path];
    rec.joinedLoss = joinedPathLoss(net, rec.junction);
    rec.diaphragmStored = net.diaphragmDiameter[span.path];
    rec.lastDiameter = net.sections[span.last].diameter;
    // A joined-path loss of 0 makes reviewBranch fault. imbalance and verdict then stay missing.
    // verdict is taken only under the second rules.
    try {
        rec.imbalance = reviewBranch(net, span.path, tolerancePercent).imbalance;
        if (net.rules != RulesVersion::V1)
            rec.verdict = judgeBranch(net, span.path, tolerancePercent);
    } catch (const FloatingPointFault&) {
    }
    // diaphragmBore writes its bore into the copy's table. The stored bore, already kept in
    // diaphragmStored, stays as it is.
    Network calculating = asCalculating(net, span);
    try {
        diaphragmBore(calculating);
        rec.diaphragm = calculating.diaphragmDiameter[span.path];
    } catch (const FloatingPointFault&) {
    }
    return rec;
}

}  // namespace

CalculationRecord makeCalculationRecord(const Network& net, NetworkKind kind, double tolerancePercent)
{
    CalculationRecord record;
    // Sections are appended path after path, and branch records follow in the same order, one for
    // each path other than the trunk.
    for (const PathSpan& span : pathsSetUp(net)) {
        // One calculating copy per path serves all of that path's sections.
        const Network calculating = asCalculating(net, span);
        for (int s = span.first; s <= span.last; ++s)
            record.sections.push_back(sectionFigures(net, calculating, span, s, kind));
        if (span.path != 0)
            record.branches.push_back(branchRecord(net, span, tolerancePercent));
    }
    return record;
}

}  // namespace norvalis
