// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "support.h"

namespace norvalis {
namespace {

using testing::C;

// Each case puts two diameters at a section and the one after it. 125/315 is 0.396825…, which
// comes back as 0.3968, and 2/3 comes back as 0.6667, so the last kept digit is rounded to nearest
// rather than cut.
TEST(diameterRatio, CurrentSectionOverTheNextRoundedToFourDecimals)
{
    const struct {
        int section;
        const char* diameter;
        const char* next;
        const char* ratio;
    } cases[] = {
        {1, "200", "400", "0.5"},   {3, "315", "315", "1"},   {5, "125", "315", "0.3968"},
        {7, "500", "125", "4"},     {9, "1", "3", "0.3333"},  {9, "2", "3", "0.6667"},
        {2000, "250", "500", "0.5"},  // the last section reads the table's spare slot
    };
    // A fresh network per case keeps one case's diameters out of the next.
    for (const auto& c : cases) {
        Network net = testing::freshNetwork();
        net.sections[c.section].diameter = C(c.diameter);
        net.sections[c.section + 1].diameter = C(c.next);
        EXPECT_EQ(diameterRatio(net, c.section), std::optional<Currency>(C(c.ratio))) << c.diameter << "/" << c.next;
    }
}

// The ratio is always the smaller area over the larger, so 200 over 400 and 400 over 200 both give
// 0.25, the square of the diameter ratio for round sections. With a width and height set, the
// current section counts as rectangular: 400·200 = 80000 against a round 500 gives 0.4074.
TEST(areaRatio, SmallerCrossSectionOverTheLargerRoundedToFourDecimals)
{
    const struct {
        int diameter, next;
        int width, height;  // of the current section, 0 for round
        const char* ratio;
    } cases[] = {
        {200, 400, 0, 0, "0.25"},  {400, 200, 0, 0, "0.25"},      {315, 315, 0, 0, "1"},
        {125, 315, 0, 0, "0.1575"}, {250, 500, 400, 200, "0.4074"},  // 80000 / (π/4 · 500²)
    };
    for (const auto& c : cases) {
        Network net = testing::freshNetwork();
        net.sections[3].diameter = Currency::fromInt(c.diameter);
        net.sections[4].diameter = Currency::fromInt(c.next);
        net.sectionWidth[3] = c.width;
        net.sectionHeight[3] = c.height;
        EXPECT_EQ(areaRatio(net, 3), std::optional<Currency>(C(c.ratio))) << c.diameter << "/" << c.next;
    }
    // A section past kMaxSections has no following section to compare with, so no ratio is given.
    Network net = testing::freshNetwork();
    EXPECT_EQ(areaRatio(net, kMaxSections + 1), std::nullopt);
}

// Every slot is given a diameter first, so the empty results below come from the section number
// itself and not from a missing diameter. INT_MIN and INT_MAX sit at the ends of the int range.
TEST(diameterRatio, NoNextSectionInTheTableGivesNoRatio)
{
    Network net = testing::freshNetwork();
    for (int s = 1; s <= kSectionSlots; ++s)
        net.sections[s].diameter = C("200");
    for (int s : {0, 2001, 2002, -1, INT_MIN, INT_MAX})
        EXPECT_EQ(diameterRatio(net, s), std::nullopt) << s;
}

// A zero next diameter is not turned into an empty result. The division raises a floating-point
// fault whose text is compared: division by zero for 250/0 and an invalid operation for 0/0.
TEST(diameterRatio, ZeroNextDiameterIsAFloatingPointFault)
{
    const struct {
        const char* diameter;
        const char* fault;
    } cases[] = {{"250", "Floating point division by zero"}, {"0", "Invalid floating point operation"}};
    for (const auto& c : cases) {
        Network net = testing::freshNetwork();
        net.sections[2].diameter = C(c.diameter);
        EXPECT_EQ(testing::faultText([&] { diameterRatio(net, 2); }), c.fault) << c.diameter;
    }
}

// The angles come back in ascending order, in steps of 2 up to 20° and in wider steps after that.
TEST(pyramidalDiffuser, AnglesOfferedInTheirOrder)
{
    const int expected[] = {10, 12, 14, 16, 18, 20, 24, 28, 32, 40};
    ASSERT_EQ(DiffuserCurves.size(), std::size(expected));
    for (std::size_t i = 0; i < DiffuserCurves.size(); ++i)
        EXPECT_EQ(DiffuserCurves[i].angle, expected[i]);
}

// Each curve is read at six ratios and the results are pinned to four decimals as the program
// gives them. Negatives and the large value at 12° and r = 2 are included, so any change in a
// curve shows up here.
TEST(pyramidalDiffuser, EachAngleAcrossTheRatios)
{
    const struct {
        int angle;
        const char* atRatio[6];  // r = 0, 0.5, 0.6, 0.8, 1, 2
    } cases[] = {
        {10, {"0.2235", "0.0697", "0.0502", "0.0039", "-0.0676", "-1.4567"}},
        {12, {"-0.059", "0.0809", "0.0599", "-0.3138", "-2.1049", "-119.9028"}},
        {14, {"0.3112", "0.0915", "0.0691", "0.0459", "0.0514", "0.51"}},
        {16, {"0.3675", "0.1013", "0.0693", "0.0263", "0.0116", "0.3615"}},
        {18, {"0.4261", "0.1176", "0.081", "0.0329", "0.0183", "0.4475"}},
        {20, {"0.4772", "0.1299", "0.0901", "0.0404", "0.0302", "0.5738"}},
        {24, {"0.6095", "0.1662", "0.1116", "0.0364", "0.0065", "0.5377"}},
        {28, {"0.7684", "0.2014", "0.1392", "0.0662", "0.0616", "1.0638"}},
        {32, {"0.9084", "0.2414", "0.1592", "0.0462", "0.0016", "0.8038"}},
        {40, {"1.0693", "0.2823", "0.1893", "0.0677", "0.0321", "1.1423"}},
    };
    const char* ratios[6] = {"0", "0.5", "0.6", "0.8", "1", "2"};
    for (const auto& c : cases)
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(pyramidalDiffuserZeta(c.angle, C(ratios[i])), std::optional<Currency>(C(c.atRatio[i])))
                << c.angle << "° at r = " << ratios[i];
}

// Only the tabulated angles have a curve. 11, 15 and 22 lie between listed angles and still give
// nothing, so angles are not interpolated.
TEST(pyramidalDiffuser, AngleWithoutACurveGivesNothing)
{
    for (int angle : {0, 11, 15, 22, 45, -10, INT_MIN, INT_MAX})
        EXPECT_EQ(pyramidalDiffuserZeta(angle, C("0.5")), std::nullopt) << angle;
}

// Contraction follows 0.5·(1 − r) in every case: 0.3968 gives 0.5 · 0.6032 = 0.3016, and 4 gives
// −1.5. Expansion has no such plain form here and is pinned value by value.
TEST(SuddenChange, ExpansionAndContractionAcrossTheRatios)
{
    const struct {
        const char* ratio;
        const char* expansion;
        const char* contraction;
    } cases[] = {
        {"0", "1.0008", "0.5"},  {"0.0002", "1.0004", "0.4999"}, {"0.3968", "0.3656", "0.3016"},
        {"0.8", "0.0404", "0.1"}, {"1", "-0.0011", "0"},           {"2", "0.9826", "-0.5"},
        {"4", "8.9068", "-1.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(suddenExpansionZeta(C(c.ratio)), C(c.expansion)) << c.ratio;
        EXPECT_EQ(suddenContractionZeta(C(c.ratio)), C(c.contraction)) << c.ratio;
    }
}

// Only sections 3 and 4 get diameters, and a ratio needs both the section and the next one. So
// section 2 names itself even though 3 is known, and section 4 names 5. A computable ratio and a
// section with no ratio at all both give an empty text.
TEST(diameterRatioRefusal, NamesTheFirstSectionWithoutADiameter)
{
    Network net = testing::freshNetwork();
    net.sections[3].diameter = Currency::fromInt(250);
    net.sections[4].diameter = Currency::fromInt(200);
    const struct {
        int section;
        const char* refusal;
    } cases[] = {
        {1, "Отношение Fo/F1 не вычисляется: участок № 1 ещё не рассчитан."},
        {2, "Отношение Fo/F1 не вычисляется: участок № 2 ещё не рассчитан."},
        {3, ""},
        {4, "Отношение Fo/F1 не вычисляется: участок № 5 ещё не рассчитан."},
        {0, ""},   // no ratio at all, shown as an empty one
        {2001, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(diameterRatioRefusal(net, c.section), c.refusal) << c.section;
}

}  // namespace
}  // namespace norvalis
