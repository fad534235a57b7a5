#pragma once

#include <optional>

#include "engine/currency.h"
#include "engine/network.h"

namespace norvalis {

// r = Diameter[s] / Diameter[s + 1], rounded to four decimals. Empty when s has no section s + 1
// in the table (s outside 1..40); a zero next diameter raises the floating-point fault.
std::optional<Currency> DiameterRatio(const Network& net, int s);

// ξo of a pyramidal diffuser for the opening angles 10, 12, 14, 16, 18, 20, 24, 28, 32 and 40°;
// empty for any other angle, which has no curve.
std::optional<Currency> PyramidalDiffuserZeta(int alpha, Currency r);

// The sudden expansion and the sudden contraction of the cross-section.
Currency SuddenExpansionZeta(Currency r);
Currency SuddenContractionZeta(Currency r);

}  // namespace norvalis
