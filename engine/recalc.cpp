// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/recalc.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/faults.h"
#include "engine/flex_duct.h"
#include "engine/losses.h"
#include "engine/messages.h"
#include "engine/rules/sizing_v2.h"
#include "engine/sizing.h"
#include "engine/tee.h"

namespace norvalis {

namespace {

void refuseOutsidePath(const Network& net, int s)
{
    const int first = net.BranchFirstSection[net.CurrentBranch];
    const int last = net.LastSection;
    if (s >= first && s <= last)
        return;
    throw SectionOutsidePathError(message::sectionOutsidePath(s, first, last));
}

// Velocity from the flow and a typed diameter; under the first rules a typed size uses 353
// where band sizing uses 350.
void velocityFromDiameter(const Network& net, SectionRecord& sec)
{
    if (net.Rules != RulesVersion::V1) {
        sec.Velocity = StoredVelocityV2(sec.Flow, sec.Diameter);
        return;
    }
    const long double d = sec.Diameter.value();
    sec.Velocity = Currency::fromValue(checkedDivide(353.0L * sec.Flow.value(), d * d));
}

// A typed velocity chooses the standard size. The first rules keep the typed velocity on the
// section; the second give the section the velocity of the size chosen, so that a duct and its
// flow have one velocity.
void velocityCorrection(const Network& net, SectionRecord& sec, double typed)
{
    sec.Velocity = Currency::fromValue(typed);
    if (net.Rules == RulesVersion::V1) {
        sec.Diameter =
            Currency::fromInt(ChooseStdDiameterExtended(net, sec.Flow.value(), sec.Velocity.value(), 0).diameter);
        return;
    }
    sec.Diameter = Currency::fromInt(NearestStdDiameterV2(net, sec.Flow.value(), sec.Velocity.value()));
    sec.Velocity = StoredVelocityV2(sec.Flow, sec.Diameter);
}

void apply(Network& net, int s, const SectionCorrection& correction, bool flexible, NetworkKind kind)
{
    SectionRecord& sec = net.Sections[s];
    const Currency zetaBefore = sec.ZetaSum;

    switch (correction.kind) {
    case SectionCorrection::Kind::RoundDiameter:
        sec.Diameter = Currency::fromInt(correction.diameter);
        velocityFromDiameter(net, sec);
        break;
    case SectionCorrection::Kind::RectangularDiameter: {
        net.SectionWidth[s] = correction.width;
        net.SectionHeight[s] = correction.height;
        // Up to 2^63 for two sides of -2^31: formed in 128 bits, exact in extended precision.
        const __int128 doubledArea = static_cast<__int128>(2) * correction.width * correction.height;
        sec.Diameter = Currency::fromValue(checkedDivide(static_cast<long double>(doubledArea),
                                                         static_cast<long double>(correction.width) + correction.height));
        velocityFromDiameter(net, sec);
        break;
    }
    case SectionCorrection::Kind::Velocity:
        velocityCorrection(net, sec, correction.velocity);
        break;
    case SectionCorrection::Kind::ExtraLoss:
        break;
    }

    // A flexible duct has no material of its own: its friction starts from sheet steel.
    if (flexible)
        net.SectionMaterial[s] = 0;
    SectionFriction(net, s);

    if (flexible) {
        const double flexLoss = FlexSpecLoss(sec.Diameter, sec.Flow);
        sec.SpecLoss = flexLoss != 0.0 ? Currency::fromValue(flexLoss) : sec.SpecLoss + sec.SpecLoss;
    }

    if (s == net.TrunkSections) {
        sec.ZetaSum = net.SectionOwnZeta[s];
    } else {
        const char side = net.SectionTeeKind[s];
        const bool tee = side == 'o' || side == 'p';
        if (net.Rules != RulesVersion::V1) {
            // The tee's new coefficient and the section's own resistances, even where the sum
            // comes out as before.
            if (tee)
                sec.ZetaSum = TeeZeta(net, s, side, kind) + net.SectionOwnZeta[s];
        } else {
            if (tee)
                sec.ZetaSum = TeeZeta(net, s, side, kind);
            // Only a coefficient that changed lacks the section's own resistances.
            if (sec.ZetaSum != zetaBefore)
                sec.ZetaSum = sec.ZetaSum + net.SectionOwnZeta[s];
        }
    }

    if (correction.kind == SectionCorrection::Kind::ExtraLoss)
        sec.ExtraLoss = correction.extraLoss;

    sec.SectionLoss = (sec.Len * sec.SpecLoss + sec.DynPressure * sec.ZetaSum + sec.ExtraLoss).rounded();

    const int first = net.BranchFirstSection[net.CurrentBranch];
    for (int q = s; q <= net.LastSection; ++q) {
        SectionRecord& at = net.Sections[q];
        at.PathLoss = q == first ? at.SectionLoss : net.Sections[q - 1].PathLoss + at.SectionLoss;
    }

    if (net.CalcMode == kBranchMode) {
        net.BranchLoss[net.CurrentBranch] = net.Sections[net.LastSection].PathLoss;
        DiaphragmBore(net);
    }

    if (flexible) {
        net.SectionWidth[s] = 0;
        net.SectionHeight[s] = 0;
    }
}

// What a correction of section s may write, kept so that a failed one can be undone without
// copying the whole network (a copy per correction cost more than the correction itself).
class CorrectionUndo {
public:
    CorrectionUndo(const Network& net, int s)
        : s_(s),
          branch_(net.CurrentBranch),
          last_(std::min(net.LastSection, kSectionSlots)),
          section_(net.Sections[s]),
          width_(net.SectionWidth[s]),
          height_(net.SectionHeight[s]),
          material_(net.SectionMaterial[s]),
          branchLoss_(net.BranchLoss[branch_]),
          diaphragm_(net.DiaphragmDiameter[branch_]),
          pathLoss_(static_cast<std::size_t>(std::max(last_, 0)) + 1)
    {
        for (int q = s + 1; q <= last_; ++q)
            pathLoss_[static_cast<std::size_t>(q)] = net.Sections[q].PathLoss;
    }

    void restore(Network& net) const
    {
        net.Sections[s_] = section_;
        net.SectionWidth[s_] = width_;
        net.SectionHeight[s_] = height_;
        net.SectionMaterial[s_] = material_;
        net.BranchLoss[branch_] = branchLoss_;
        net.DiaphragmDiameter[branch_] = diaphragm_;
        for (int q = s_ + 1; q <= last_; ++q)
            net.Sections[q].PathLoss = pathLoss_[static_cast<std::size_t>(q)];
    }

private:
    int s_;
    int branch_;
    int last_;
    SectionRecord section_;
    int width_;
    int height_;
    int material_;
    Currency branchLoss_;
    Currency diaphragm_;
    std::vector<Currency> pathLoss_;  // by section, up to last_
};

}  // namespace

void RecalcSection(Network& net, int s, const SectionCorrection& correction, bool flexible, NetworkKind kind)
{
    refuseOutsidePath(net, s);
    // A correction applies whole or not at all.
    const CorrectionUndo undo(net, s);
    try {
        apply(net, s, correction, flexible, kind);
    } catch (...) {
        undo.restore(net);
        throw;
    }
}

}  // namespace norvalis
