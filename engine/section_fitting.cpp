// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/section_fitting.h"

#include "engine/fitting_catalogue.h"

namespace norvalis {

Currency zetaOfOne(const SectionFitting& fitting, RulesVersion rules, char decimalSeparator)
{
    // A typed fitting returns its typed ζ directly. A catalogue fitting asks zetaOfFitting and
    // throws FittingRefused with the refusal when no ζ comes back.
    if (fitting.isTyped())
        return fitting.typedZeta;
    const FittingZeta zeta = zetaOfFitting(fitting.item, fitting.variant, fitting.parameters, rules, decimalSeparator);
    if (!zeta.zeta)
        throw FittingRefused(zeta.refusal);
    return *zeta.zeta;
}

Currency sumOfFittings(const std::vector<SectionFitting>& fittings, RulesVersion rules)
{
    Currency sum;
    for (const SectionFitting& f : fittings)
        sum = sum + (zetaOfOne(f, rules) * Currency::fromInt(f.count)).rounded();
    return sum;
}

std::string fittingName(const SectionFitting& fitting)
{
    if (fitting.isTyped())
        return fitting.name;
    const std::vector<ReferenceFitting>& catalogue = FittingCatalogue();
    // Item numbers are 1-based. Out of range, a generic name carrying the number is given.
    if (fitting.item < 1 || fitting.item > static_cast<int>(catalogue.size()))
        return "Элемент справочника № " + std::to_string(fitting.item);
    const ReferenceFitting& item = catalogue[static_cast<std::size_t>(fitting.item - 1)];
    // A variant out of range, or one with an empty name, falls back to the item's name; otherwise
    // the name reads "item — variant".
    if (fitting.variant < 0 || fitting.variant >= static_cast<int>(item.variants.size()))
        return item.name;
    const std::string& variant = item.variants[static_cast<std::size_t>(fitting.variant)].name;
    return variant.empty() ? item.name : item.name + " — " + variant;
}

}  // namespace norvalis
