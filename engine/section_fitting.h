// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/currency.h"
#include "engine/rules_version.h"
#include "engine/section_fitting_data.h"

namespace norvalis {

// A fitting of a section whose ζ cannot be had (a parameter beyond its table); what() says why.
class FittingRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ζ of one fitting of the kind, rounded to four decimals; FittingRefused when there is none.
Currency zetaOfOne(const SectionFitting& fitting, RulesVersion rules, char decimalSeparator = ',');

// The section's own Σζ: every fitting's ζ times its count, summed exactly.
Currency sumOfFittings(const std::vector<SectionFitting>& fittings, RulesVersion rules);

// What a record or a list calls the fitting (UTF-8): the reference item's name with its variant's,
// e.g. "Внезапное расширение/сужение попер. сечения — Внезапное сужение", or a typed ζ's own name.
std::string fittingName(const SectionFitting& fitting);

}  // namespace norvalis
