// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/flex_duct.h"

#include <array>
#include <cstdint>

namespace norvalis {

namespace {

// In every row the segments join end to end, each high bound being the next one's low. Each
// segment's lossLow plus lossRise equals the next segment's lossLow (0.33 + 3.15 = 3.48), so the
// interpolated curve has no jumps.
constexpr std::array<FlexLossSegment, 4> kRow100{{
    {50, 100, 0.33, 3.15},
    {100, 200, 3.48, 9.74},
    {200, 500, 13.22, 56.78},
    {500, 900, 70, 139.9},
}};
constexpr std::array<FlexLossSegment, 4> kRow125{{
    {100, 200, 1.27, 3.36},
    {200, 500, 4.63, 21.12},
    {500, 1000, 25.75, 69.66},
    {1000, 1500, 95.41, 104.59},
}};
constexpr std::array<FlexLossSegment, 4> kRow150{{
    {100, 200, 0.15, 1.71},
    {200, 500, 1.86, 7.94},
    {500, 1000, 9.8, 28.77},
    {1000, 2000, 38.57, 100.33},
}};
constexpr std::array<FlexLossSegment, 4> kRow200{{
    {200, 500, 0.43, 2.12},
    {500, 1000, 2.55, 6.75},
    {1000, 2000, 9.3, 23.84},
    {2000, 5000, 33.14, 158.66},
}};
constexpr std::array<FlexLossSegment, 5> kRow250{{
    {400, 500, 0.167, 0.423},
    {500, 1000, 0.59, 2.41},
    {1000, 2000, 3, 7.6},
    {2000, 5000, 10.6, 48.4},
    {5000, 10000, 59, 141},
}};
constexpr std::array<FlexLossSegment, 4> kRow315{{
    {700, 1000, 0.165, 0.835},
    {1000, 2000, 1, 2.64},
    {2000, 5000, 3.64, 16.86},
    {5000, 10000, 20.5, 49.5},
}};
constexpr std::array<FlexLossSegment, 3> kRow355{{
    {1000, 2000, 0.25, 1.7},
    {2000, 5000, 1.95, 9.72},
    {5000, 10000, 11.67, 28.33},
}};

// The spans point into the arrays above, which have static storage, so the spans never dangle.
// Diameters rise and are unique.
const std::array<FlexLossRow, 7> kRows{{
    {100, kRow100},
    {125, kRow125},
    {150, kRow150},
    {200, kRow200},
    {250, kRow250},
    {315, kRow315},
    {355, kRow355},
}};

}  // namespace

std::span<const FlexLossRow> flexLossTable()
{
    return kRows;
}

double flexSpecLoss(Currency diameter, Currency flow)
{
    // The nominal size to the nearest millimetre, a half going to the even one.
    const std::int64_t raw = diameter.raw();
    // Division truncates toward zero, and the remainder takes the sign of raw. So 124.5 stays 124
    // (even) and finds no row, while 125.5 goes to 126.
    std::int64_t key = raw / Currency::kScale;
    const std::int64_t remainder = raw % Currency::kScale;
    if (2 * remainder > Currency::kScale || (2 * remainder == Currency::kScale && key % 2 != 0))
        ++key;
    else if (2 * remainder < -Currency::kScale || (2 * remainder == -Currency::kScale && key % 2 != 0))
        --key;

    // Only an exact diameter match counts; there is no interpolation between diameters.
    for (const FlexLossRow& row : kRows) {
        if (row.diameter != key)
            continue;
        for (const FlexLossSegment& seg : row.segments) {
            // Bounds compared exactly against the stored four decimals.
            if (flow.raw() > seg.flowLow * Currency::kScale && flow.raw() <= seg.flowHigh * Currency::kScale) {
                // The excess over the bound is exact in four decimals; only its value is rounded.
                const double over = static_cast<double>((flow - Currency::fromInt(seg.flowLow)).value());
                const double rise =
                    static_cast<double>(seg.lossRise * static_cast<long double>(over) / (seg.flowHigh - seg.flowLow));
                return static_cast<double>(static_cast<long double>(seg.lossLow) + rise);
            }
        }
        // Diameters are unique, so once the row is found and the flow misses it, no other row can
        // match.
        return 0.0;
    }
    return 0.0;
}

}  // namespace norvalis
