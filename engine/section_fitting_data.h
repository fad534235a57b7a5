// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "engine/currency.h"

namespace norvalis {

// One fitting of a section: an item of the reference with its parameters, or a ζ typed with a
// name of its own; `count` of them alike. Kept apart from what works its ζ out, so that the
// network's tables can hold a section's fittings.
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

// The dialog counts up to 99 alike; a file may hold more, within what the sum can take.
inline constexpr int kMaxFittingCount = 9999;

}  // namespace norvalis
