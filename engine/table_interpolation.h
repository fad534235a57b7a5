// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

namespace norvalis {

// Linear interpolation in handbook tables. The keys of an axis rise strictly; a value must lie
// within the axis (the caller checks the range and says so to the user before asking).

// The value at x of a row of values over the keys.
long double interpolateLine(std::span<const long double> keys, std::span<const long double> values, long double x);

// The value at (row, column) of a table whose cells are stored row after row, linear in each
// dimension.
long double interpolateGrid(std::span<const long double> rowKeys, std::span<const long double> columnKeys,
                            std::span<const long double> cells, long double row, long double column);

}  // namespace norvalis
