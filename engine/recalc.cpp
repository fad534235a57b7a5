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
#include "engine/path_sections.h"
#include "engine/rules/sizing_v2.h"
#include "engine/sizing.h"
#include "engine/tee.h"

namespace norvalis {

namespace {

void refuseOutsidePath(const Network& net, int s)
{
    const SectionRange path = spanInHand(net);
    if (path.holds(s))
        return;
    throw SectionOutsidePathError(message::sectionOutsidePath(s, path.first, path.last));
}

// Velocity from the flow and a typed diameter; under the first rules a typed size uses 353
// where band sizing uses 350.
void velocityFromDiameter(const Network& net, SectionRecord& sec)
{
    if (net.rules != RulesVersion::V1) {
        sec.velocity = storedVelocityV2(sec.flow, sec.diameter);
        return;
    }
    const long double d = sec.diameter.value();
    sec.velocity = Currency::fromValue(checkedDivide(353.0L * sec.flow.value(), d * d));
}

// A typed velocity chooses the standard size. The first rules keep the typed velocity on the
// section; the second give the section the velocity of the size chosen, so that a duct and its
// flow have one velocity.
void velocityCorrection(const Network& net, SectionRecord& sec, double typed)
{
    sec.velocity = Currency::fromValue(typed);
    if (net.rules == RulesVersion::V1) {
        sec.diameter =
            Currency::fromInt(chooseStdDiameterExtended(net, sec.flow.value(), sec.velocity.value(), 0).diameter);
        return;
    }
    sec.diameter = Currency::fromInt(nearestStdDiameterV2(net, sec.flow.value(), sec.velocity.value()));
    sec.velocity = storedVelocityV2(sec.flow, sec.diameter);
}

void apply(Network& net, int s, const SectionCorrection& correction, bool flexible, NetworkKind kind)
{
    SectionRecord& sec = net.sections[s];
    const Currency zetaBefore = sec.zetaSum;

    switch (correction.kind) {
    case SectionCorrection::Kind::RoundDiameter:
        sec.diameter = Currency::fromInt(correction.diameter);
        velocityFromDiameter(net, sec);
        break;
    case SectionCorrection::Kind::RectangularDiameter: {
        net.sectionWidth[s] = correction.width;
        net.sectionHeight[s] = correction.height;
        // Up to 2^63 for two sides of -2^31: formed in 128 bits, exact in extended precision.
        const __int128 doubledArea = static_cast<__int128>(2) * correction.width * correction.height;
        sec.diameter = Currency::fromValue(checkedDivide(static_cast<long double>(doubledArea),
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
        net.sectionMaterial[s] = 0;
    sectionFriction(net, s);

    if (flexible) {
        const double flexLoss = flexSpecLoss(sec.diameter, sec.flow);
        sec.specLoss = flexLoss != 0.0 ? Currency::fromValue(flexLoss) : sec.specLoss + sec.specLoss;
    }

    if (s == net.trunkSections) {
        sec.zetaSum = net.sectionOwnZeta[s];
    } else {
        const char side = net.sectionTeeKind[s];
        const bool tee = side == 'o' || side == 'p';
        if (net.rules != RulesVersion::V1) {
            // The tee's new coefficient and the section's own resistances, even where the sum
            // comes out as before.
            if (tee)
                sec.zetaSum = teeZeta(net, s, side, kind) + net.sectionOwnZeta[s];
        } else {
            if (tee)
                sec.zetaSum = teeZeta(net, s, side, kind);
            // Only a coefficient that changed lacks the section's own resistances.
            if (sec.zetaSum != zetaBefore)
                sec.zetaSum = sec.zetaSum + net.sectionOwnZeta[s];
        }
    }

    if (correction.kind == SectionCorrection::Kind::ExtraLoss)
        sec.extraLoss = correction.extraLoss;

    sec.sectionLoss = (sec.length * sec.specLoss + sec.dynPressure * sec.zetaSum + sec.extraLoss).rounded();

    const auto [first, last] = spanInHand(net);
    for (int q = s; q <= last; ++q) {
        SectionRecord& at = net.sections[q];
        at.pathLoss = q == first ? at.sectionLoss : net.sections[q - 1].pathLoss + at.sectionLoss;
    }

    if (net.calcMode == kBranchMode) {
        net.branchLoss[net.currentBranch] = net.sections[net.lastSection].pathLoss;
        diaphragmBore(net);
    }

    if (flexible) {
        net.sectionWidth[s] = 0;
        net.sectionHeight[s] = 0;
    }
}

// What a correction of section s may write, kept so that a failed one can be undone without
// copying the whole network (a copy per correction cost more than the correction itself).
class CorrectionUndo {
public:
    CorrectionUndo(const Network& net, int s)
        : s_(s),
          branch_(net.currentBranch),
          last_(std::min(net.lastSection, kSectionSlots)),
          section_(net.sections[s]),
          width_(net.sectionWidth[s]),
          height_(net.sectionHeight[s]),
          material_(net.sectionMaterial[s]),
          branchLoss_(net.branchLoss[branch_]),
          diaphragm_(net.diaphragmDiameter[branch_]),
          pathLoss_(static_cast<std::size_t>(std::max(last_, 0)) + 1)
    {
        for (int q = s + 1; q <= last_; ++q)
            pathLoss_[static_cast<std::size_t>(q)] = net.sections[q].pathLoss;
    }

    void restore(Network& net) const
    {
        net.sections[s_] = section_;
        net.sectionWidth[s_] = width_;
        net.sectionHeight[s_] = height_;
        net.sectionMaterial[s_] = material_;
        net.branchLoss[branch_] = branchLoss_;
        net.diaphragmDiameter[branch_] = diaphragm_;
        for (int q = s_ + 1; q <= last_; ++q)
            net.sections[q].pathLoss = pathLoss_[static_cast<std::size_t>(q)];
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

void recalcSection(Network& net, int s, const SectionCorrection& correction, bool flexible, NetworkKind kind)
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
