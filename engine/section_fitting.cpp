// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/section_fitting.h"

#include "engine/fitting_catalogue.h"

namespace norvalis {

Currency ZetaOfOne(const SectionFitting& fitting, RulesVersion rules, char decimalSeparator)
{
    if (fitting.isTyped())
        return fitting.typedZeta;
    const FittingZeta zeta = ZetaOfFitting(fitting.item, fitting.variant, fitting.parameters, rules, decimalSeparator);
    if (!zeta.zeta)
        throw FittingRefused(zeta.refusal);
    return *zeta.zeta;
}

Currency SumOfFittings(const std::vector<SectionFitting>& fittings, RulesVersion rules)
{
    Currency sum;
    for (const SectionFitting& f : fittings)
        sum = sum + (ZetaOfOne(f, rules) * Currency::fromInt(f.count)).rounded();
    return sum;
}

}  // namespace norvalis
