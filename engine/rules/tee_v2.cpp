// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules/tee_v2.h"

#include "engine/faults.h"
#include "engine/handbook_zeta.h"
#include "engine/tee.h"

namespace norvalis {

namespace {

long double square(long double x)
{
    return x * x;
}

}  // namespace

Currency teeZetaV2(const Network& net, int s, char side, NetworkKind kind)
{
    return teeZetaV2Between(net.sections[s], net.sections[followingSection(net, s)], side, kind);
}

Currency teeZetaV2Between(const SectionRecord& sec, const SectionRecord& common, char side, NetworkKind kind)
{
    const long double flowShare = checkedDivide(sec.flow.value(), common.flow.value());
    const long double areaRatio = square(checkedDivide(sec.diameter.value(), common.diameter.value()));
    // Section s's velocity over the common duct's: the coefficient is turned to s's own
    // dynamic pressure by dividing by its square.
    const long double velocityRatio = checkedDivide(flowShare, areaRatio);

    long double zetaCommon = 0.0L;
    if (side == 'o') {
        zetaCommon = kind == NetworkKind::Supply ? handbook::supplyOpening(flowShare, areaRatio)
                                                 : handbook::exhaustOpening(flowShare, areaRatio);
    } else {
        // The side opening of a passage belongs to a branch that may not be sized yet: it is
        // taken as passing its air at the common duct's velocity, so its area share is its flow
        // share.
        const long double sideShare = 1.0L - flowShare;
        zetaCommon = kind == NetworkKind::Supply ? handbook::supplyPassage(sideShare, sideShare)
                                                 : handbook::exhaustPassage(sideShare);
    }
    return Currency::fromValue(checkedDivide(zetaCommon, square(velocityRatio)));
}

}  // namespace norvalis
