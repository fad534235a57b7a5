// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/section_fitting_data.h"

namespace norvalis {

// A list of fittings the log does not hold whole; what() says where it breaks.
class FittingsTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A section's fittings as one input of a logged step: a JSON array of objects with the keys
// "item", "variant", "parameters" (numbers), "count", "name" and "zeta" (the typed ζ), numbers
// written with a decimal point whatever the locale. The same keys as the calculation file's.
std::string fittingsText(const std::vector<SectionFitting>& fittings);

// The list back from its text; the empty text is no list. FittingsTextError for anything else
// that is not such an array.
std::vector<SectionFitting> fittingsOfText(const std::string& text);

}  // namespace norvalis
