// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/currency.h"
#include "engine/rules_version.h"

namespace norvalis {

// One fitting of a section: an item of the reference with its parameters, or a ζ typed with a
// name of its own; `count` of them alike.
struct SectionFitting {
    int item = 0;     // 1..13, the reference item; 0 for a typed ζ
    int variant = 0;  // the item's variant
    std::vector<Currency> parameters;
    int count = 1;
    std::string name;  // UTF-8, of a typed ζ
    Currency typedZeta;

    bool isTyped() const { return item == 0; }
    friend bool operator==(const SectionFitting&, const SectionFitting&) = default;
};

// A fitting of a section whose ζ cannot be had (a parameter beyond its table); what() says why.
class FittingRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ζ of one fitting of the kind, rounded to four decimals; FittingRefused when there is none.
Currency ZetaOfOne(const SectionFitting& fitting, RulesVersion rules, char decimalSeparator = ',');

// The section's own Σζ: every fitting's ζ times its count, summed exactly.
Currency SumOfFittings(const std::vector<SectionFitting>& fittings, RulesVersion rules);

}  // namespace norvalis
