// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/currency.h"
#include "engine/rules_version.h"

namespace norvalis {

// One parameter a fitting's ζ depends on, with the range its handbook table covers.
struct FittingParameter {
    const char* name;    // UTF-8, e.g. "Отношение площадей"
    const char* symbol;  // e.g. "F0/F1"
    const char* unit;    // "°" or empty
    Currency min;
    Currency max;
    // Above max the handbook says to take max's value, so larger values are allowed.
    bool heldAboveMax = false;
};

// One kind of fitting a reference item describes (an item may hold several, e.g. the sudden
// expansion and the sudden contraction).
struct FittingVariant {
    std::string name;  // UTF-8; empty when the item has only this one
    std::vector<FittingParameter> parameters;
};

// One of the thirteen items of the "Значения  КМС" reference. The item with no published
// coefficients has no variants.
struct ReferenceFitting {
    int number;        // 1..13, in the menu's order
    std::string name;  // UTF-8
    std::vector<FittingVariant> variants;
};

// The thirteen items, number n at index n − 1.
const std::vector<ReferenceFitting>& FittingCatalogue();

// ζ of a fitting or why there is none: a parameter outside its table, an item or variant that
// does not exist, an item the handbook gives no coefficients for.
struct FittingZeta {
    std::optional<Currency> zeta;  // rounded to four decimals
    std::string refusal;           // UTF-8; empty when zeta holds a value
    int parameter = -1;            // the parameter beyond its table, when that is the reason
};

// ζ of item `number`'s variant for the given parameters (in the variant's order), under the
// given rules. Today's rules interpolate the handbook's tables linearly (or use its formulas)
// and refuse a parameter outside the table, e.g. "Отношение площадей 1,3 вне диапазона таблицы
// 0–1". The first rules keep their fitted curves for the pyramidal diffuser and the sudden
// change of section, without range checks. Numbers in a refusal use decimalSeparator.
FittingZeta zetaOfFitting(int number, int variant, const std::vector<Currency>& parameters, RulesVersion rules,
                          char decimalSeparator = ',');

}  // namespace norvalis
