// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "support.h"

namespace norvalis {
namespace {

using testing::C;

struct FlexCase {
    const char* diameter;
    const char* flow;
    const char* loss;  // as the caller stores it; "0" for no value
};

class FlexSpecLossCases : public ::testing::TestWithParam<FlexCase> {};

// Both the expected and the actual loss go through Currency::fromValue, so the comparison holds at
// Currency's precision rather than to the exact bits of the double.
TEST_P(FlexSpecLossCases, InterpolatesWithinExclusiveLowerAndInclusiveUpperBounds)
{
    const FlexCase& c = GetParam();
    const double loss = flexSpecLoss(C(c.diameter), C(c.flow));
    EXPECT_EQ(Currency::fromValue(loss), C(c.loss));
    // An expected "0" becomes the empty Currency; here the double itself must be exactly 0.0, so
    // an out-of-range flow or a diameter without a row cannot give a small nonzero loss that only
    // rounds to zero.
    if (C(c.loss) == Currency{}) {
        EXPECT_EQ(loss, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlexSpecLossCases,
    ::testing::Values(FlexCase{"100", "50", "0"},       // the lowest bound is exclusive
                      FlexCase{"100", "50.0001", "0.33"},
                      FlexCase{"100", "100", "3.48"},   // end of the first segment
                      FlexCase{"100", "150", "8.35"},   // 3.48 + 9.74 * 50 / 100
                      FlexCase{"100", "900", "209.9"},
                      FlexCase{"100", "900.0001", "0"},
                      FlexCase{"125", "300", "11.67"},  // 4.63 + 21.12 * 100 / 300
                      FlexCase{"200", "1500", "21.22"}, // 9.3 + 23.84 * 500 / 1000
                      FlexCase{"250", "10000", "200"},  // the row's last point
                      FlexCase{"250", "10000.0001", "0"},
                      FlexCase{"250", "400", "0"},
                      FlexCase{"315", "700.5", "0.1664"},
                      FlexCase{"355", "1000", "0"},
                      FlexCase{"355", "2000", "1.95"},
                      FlexCase{"140", "500", "0"},      // standard sizes without a row
                      FlexCase{"160", "500", "0"},
                      FlexCase{"1000", "5000", "0"},
                      // Equivalent diameters, to the nearest millimetre with ties to even.
                      FlexCase{"150", "700", "21.308"},
                      FlexCase{"149.5", "700", "21.308"},
                      FlexCase{"150.5", "700", "21.308"},
                      FlexCase{"150.5001", "700", "0"},
                      FlexCase{"187.5", "700", "0"},    // 150 x 250: 188, no row
                      FlexCase{"124.5", "300", "0"},    // to 124, not 125
                      FlexCase{"125.4999", "300", "11.67"}));

// EXPECT_EQ compares doubles exactly, so any extra rounding step between the Currency inputs and
// the interpolation would fail this case.
TEST(flexSpecLoss, ExcessOverTheBoundIsTakenExactly)
{
    // 50.0647 - 50 is 0.0647 exactly; subtracting 50 from the rounded 50.0647 instead leaves
    // 0.0647000000000000075, one bit high. 0.33 + 3.15 * 0.0647 / 50 = 0.3340761, and the exact
    // excess gives the double nearest to it.
    EXPECT_EQ(flexSpecLoss(C("100"), C("50.0647")), 0.3340761);
}

TEST(flexLossTable, RowsAreContinuousBrokenLinesOverTheirRanges)
{
    // Each entry gives a row's diameter, the low flow of its first segment and the high flow of
    // its last, in the order flexLossTable returns the rows.
    const struct {
        int diameter, low, high;
    } ranges[] = {{100, 50, 900},   {125, 100, 1500},  {150, 100, 2000},  {200, 200, 5000},
                  {250, 400, 10000}, {315, 700, 10000}, {355, 1000, 10000}};
    const auto table = flexLossTable();
    // ASSERT rather than EXPECT, so the loop never indexes past the end of ranges when the counts
    // differ.
    ASSERT_EQ(table.size(), std::size(ranges));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const FlexLossRow& row = table[i];
        SCOPED_TRACE(row.diameter);
        EXPECT_EQ(row.diameter, ranges[i].diameter);
        // front() and back() on an empty vector are undefined, hence the hard stop.
        ASSERT_FALSE(row.segments.empty());
        EXPECT_EQ(row.segments.front().flowLow, ranges[i].low);
        EXPECT_EQ(row.segments.back().flowHigh, ranges[i].high);
        // Continuity in both flow and loss: each segment starts at the previous segment's high
        // flow, from its lossLow plus lossRise, within 1e-9. For row 100 the first segment ends at
        // 3.48 at 100 m3/h, and the second starts from 3.48.
        for (std::size_t k = 1; k < row.segments.size(); ++k) {
            const FlexLossSegment& before = row.segments[k - 1];
            const FlexLossSegment& seg = row.segments[k];
            EXPECT_EQ(seg.flowLow, before.flowHigh);
            EXPECT_NEAR(seg.lossLow, before.lossLow + before.lossRise, 1e-9);
        }
    }
}

}  // namespace
}  // namespace norvalis
