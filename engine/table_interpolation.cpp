// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/table_interpolation.h"

#include <cstddef>
#include <stdexcept>

namespace norvalis {

namespace {

// The segment [keys[i], keys[i + 1]] holding x and x's place in it (0 at its start, 1 at its end).
struct Segment {
    std::size_t index;
    long double fraction;
};

Segment segmentOf(std::span<const long double> keys, long double x)
{
    // A one-key axis accepts only x equal to that key.
    if (keys.empty() || x < keys.front() || x > keys.back())
        throw std::out_of_range("value outside the table");
    if (keys.size() == 1)
        return {0, 0.0L};
    std::size_t i = 0;
    // The bound keeps i + 1 valid and stops at the last segment, so x equal to the last key lands
    // at fraction 1. For example, with keys 10, 20, 40 and x 30, i ends at 1 and the fraction is
    // (30 - 20) / 20 = 0.5.
    while (i + 2 < keys.size() && x > keys[i + 1])
        ++i;
    return {i, (x - keys[i]) / (keys[i + 1] - keys[i])};
}

long double between(long double a, long double b, long double fraction)
{
    // Exactly the table's own value at a key, whatever the other end.
    if (fraction == 0.0L)
        return a;
    if (fraction == 1.0L)
        return b;
    return a + (b - a) * fraction;
}

}  // namespace

long double interpolateLine(std::span<const long double> keys, std::span<const long double> values, long double x)
{
    // Equal sizes keep values[index + 1] valid wherever keys[index + 1] is.
    if (keys.size() != values.size())
        throw std::invalid_argument("keys and values differ in number");
    const Segment s = segmentOf(keys, x);
    // A single key has no second value, so values[0] is returned directly.
    return keys.size() == 1 ? values[0] : between(values[s.index], values[s.index + 1], s.fraction);
}

long double interpolateGrid(std::span<const long double> rowKeys, std::span<const long double> columnKeys,
                            std::span<const long double> cells, long double row, long double column)
{
    const std::size_t columns = columnKeys.size();
    if (cells.size() != rowKeys.size() * columns)
        throw std::invalid_argument("cells do not fill the table");
    const Segment r = segmentOf(rowKeys, row);
    const std::span<const long double> upper = cells.subspan(r.index * columns, columns);
    // The column is interpolated in the row segment's upper row first. The lower row is then
    // blended in by the row fraction.
    const long double atUpper = interpolateLine(columnKeys, upper, column);
    // Stopping here skips the lower row, which does not exist for a single row or for x on the
    // last key.
    if (rowKeys.size() == 1 || r.fraction == 0.0L)
        return atUpper;
    const std::span<const long double> lower = cells.subspan((r.index + 1) * columns, columns);
    return between(atUpper, interpolateLine(columnKeys, lower, column), r.fraction);
}

}  // namespace norvalis
