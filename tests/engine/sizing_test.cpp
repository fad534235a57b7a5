// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support.h"

namespace norvalis {
namespace {

using testing::C;

// These are the expected results for one section: the standard diameter in mm and the three
// derived values as decimal strings, compared exactly with the Currency the code stores.
struct SizedSection {
    int diameter;
    const char* velocity;
    const char* dynPressure;
    const char* specLoss;
};

struct SizingCase {
    const char* name;
    std::vector<int> flows;  // of the path's sections, from its first one
    // A value of 1 sizes the trunk; a larger number makes the path branch 1, starting at that
    // section.
    int firstSection;
    // The first section's target velocity is min, and each later section moves by a fixed step
    // toward max.
    double min;
    double max;
    std::vector<int> materials;  // codes of the path's sections; empty: as at start-up
    std::vector<SizedSection> expected;
};

class SizePathExamples : public ::testing::TestWithParam<SizingCase> {};

TEST_P(SizePathExamples, ChoosesSizesAndFrictionToTheLastDecimal)
{
    const SizingCase& c = GetParam();
    // Path sections run from firstSection to last inclusive, so trunkNetwork(last) covers the path
    // and every section before it.
    const int last = c.firstSection + static_cast<int>(c.flows.size()) - 1;
    Network net = testing::trunkNetwork(last);
    // For a branch case the network is switched to branch mode, with branch 1 holding the path's
    // sections as a branch set-up would leave them.
    if (c.firstSection > 1) {
        net.calcMode = kBranchMode;
        net.currentBranch = 1;
        net.branchFirstSection[1] = c.firstSection;
        net.branchSectionCount[1] = static_cast<int>(c.flows.size());
        net.sections[c.firstSection - 1].diameter = C("777");  // another path's section
    }
    // Material codes go to the path's own sections only; with none given, the start-up material
    // stays.
    for (std::size_t i = 0; i < c.materials.size(); ++i)
        net.sectionMaterial[c.firstSection + static_cast<int>(i)] = c.materials[i];
    net.velocityMin = c.min;
    net.velocityMax = c.max;
    for (std::size_t i = 0; i < c.flows.size(); ++i)
        net.sections[c.firstSection + static_cast<int>(i)].flow = Currency::fromInt(c.flows[i]);

    std::vector<int> reported;
    // The callback receives each section number once that section is sized; the check below
    // expects them in path order.
    sizePath(net, [&](int s) { reported.push_back(s); });

    std::vector<int> expectedReports;
    for (int s = c.firstSection; s <= last; ++s)
        expectedReports.push_back(s);
    EXPECT_EQ(reported, expectedReports);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        const int s = c.firstSection + static_cast<int>(i);
        const SectionRecord& sec = net.sections[s];
        SCOPED_TRACE("section " + std::to_string(s));
        // Velocity is 350 · flow / d², e.g. 350 × 500 / 200² = 4.375. The dynamic pressure is 0.61
        // · v², e.g. 0.61 × 4.375² = 11.6758.
        EXPECT_EQ(sec.diameter, Currency::fromInt(c.expected[i].diameter));
        EXPECT_EQ(sec.velocity, C(c.expected[i].velocity));
        EXPECT_EQ(sec.dynPressure, C(c.expected[i].dynPressure));
        EXPECT_EQ(sec.specLoss, C(c.expected[i].specLoss));
    }
    // The section before the branch keeps its 777, showing that sizePath writes only the sections
    // of the current path.
    if (c.firstSection > 1) {
        EXPECT_EQ(net.sections[c.firstSection - 1].diameter, C("777"));
    }
}

std::string caseName(const ::testing::TestParamInfo<SizingCase>& info) { return info.param.name; }

// The estimates in the notes are √(350 · flow / target), e.g. √(350 × 500 / 4) ≈ 209. At section
// 2, 225 mm gives 6.91 m/s and 250 mm gives 5.6 m/s; 5.6 is nearer the target 6, so 250 is chosen.
INSTANTIATE_TEST_SUITE_P(
    Examples, SizePathExamples,
    ::testing::Values(
        // Targets 4, 6, 8; estimates 209, 242, 296 between 200/225, 225/250, 280/315. Every section
        // is sheet steel (Kэ 0.1 mm) from the start.
        SizingCase{"SheetSteelAtStart", {500, 1000, 2000}, 1, 4, 8, {},
                   {{200, "4.375", "11.6758", "1.2761"}, {250, "5.6", "19.1296", "1.5174"},
                    {280, "8.9286", "48.6291", "3.1253"}}},
        // Brick (Kэ 4 mm) on section 2 only: its neighbours keep the friction of steel.
        SizingCase{"BrickOnOneSection", {500, 1000, 2000}, 1, 4, 8, {1, 7, 1},
                   {{200, "4.375", "11.6758", "1.2761"}, {250, "5.6", "19.1296", "2.9775"},
                    {280, "8.9286", "48.6291", "3.1253"}}},
        // Codes 0 (a flexible duct) and 9 (no material) count as sheet steel.
        SizingCase{"NoMaterialCountsAsSteel", {500, 1000, 2000}, 1, 4, 8, {0, 9, 7},
                   {{200, "4.375", "11.6758", "1.2761"}, {250, "5.6", "19.1296", "1.5174"},
                    {280, "8.9286", "48.6291", "6.5424"}}},
        // The second search starts above 225 and so chooses between 225 and 250.
        SizingCase{"SearchCarriesOver", {500, 500}, 1, 4, 4, {},
                   {{200, "4.375", "11.6758", "1.2761"}, {225, "3.4568", "7.2892", "0.7175"}}},
        // Step (7 - 3) / (5 - 1) = 1: targets 3 and 4, not 3 and 7.
        SizingCase{"BranchStepCountsFromSectionOne", {300, 600}, 4, 3, 7, {},
                   {{180, "3.2407", "6.4063", "0.8437"}, {225, "4.1481", "10.4961", "0.9994"}}},
        // Estimate exactly 200: passed over, it becomes the lower size and meets the target.
        SizingCase{"EstimateEqualToASize", {400, 1000}, 1, 3.5, 6, {},
                   {{200, "3.5", "7.4725", "0.8503"}}},
        SizingCase{"EstimateBelowSmallestSize", {50}, 1, 4, 6, {}, {{100, "1.75", "1.8681", "0.581"}}},
        // Targets 8, 6, 4.
        SizingCase{"FallingTarget", {1000, 1200, 1500}, 1, 8, 4, {},
                   {{200, "8.75", "46.7031", "4.5832"}, {280, "5.3571", "17.5061", "1.214"},
                    {355, "4.1658", "10.5859", "0.5696"}}},
        SizingCase{"OneSectionAtMin", {1000}, 1, 5, 9, {}, {{280, "4.4643", "12.1573", "0.8694"}}}),
    caseName);

TEST(sizePath, PastTheLargestSizeTakesTwoThousandAndStaysThere)
{
    // Every section moves the search on by a size, so sections 27 and 28 find no size left.
    Network net = testing::trunkNetwork(28);
    net.velocityMin = 4;
    net.velocityMax = 4;
    for (int s = 1; s <= 28; ++s)
        net.sections[s].flow = C("100");
    // A flow of 100 at target 4 estimates √(350 × 100 / 4) ≈ 94 mm, below every size. Each section
    // therefore takes the smallest size still offered, and since the search only moves forward it
    // reaches 2000 at section 27.
    sizePath(net);
    const int expected[] = {100, 100, 125, 140, 160, 180, 200, 225, 250, 280, 315, 355, 400, 450,
                            500, 560, 630, 710, 800, 900, 1000, 1120, 1250, 1400, 1600, 1800, 2000, 2000};
    for (int s = 1; s <= 28; ++s)
        EXPECT_EQ(net.sections[s].diameter, Currency::fromInt(expected[s - 1])) << "section " << s;
    EXPECT_EQ(net.sections[13].velocity, C("0.2188"));  // 7/32 exactly, a tie going to even
    EXPECT_EQ(net.sections[27].velocity, C("0.0088"));  // 350 * 100 / 2000^2
    EXPECT_EQ(net.sections[28].velocity, C("0.0088"));
    EXPECT_EQ(net.sections[28].specLoss, Currency{});
}

// One call of chooseStdDiameter takes the flow, the target velocity and the start position of the
// search. It expects the position in the size table (125 mm at 2, 2000 at 26), the diameter and
// the velocity.
struct ChoiceCase {
    long double flow;
    double target;
    int start;
    int position;
    int diameter;
    double velocity;
};

class ChooseStdDiameterCases : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseStdDiameterCases, PicksTheSizeNearerInVelocity)
{
    const ChoiceCase& c = GetParam();
    const Network net = testing::freshNetwork();
    const StdDiameterChoice choice = chooseStdDiameter(net, c.flow, c.target, c.start);
    EXPECT_EQ(choice.position, c.position);
    EXPECT_EQ(choice.diameter, c.diameter);
    // Exact equality holds because these velocities come out exact, e.g. 350 × 5000 / 125² = 112.
    EXPECT_EQ(choice.velocity, c.velocity);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseStdDiameterCases,
    ::testing::Values(
        // 175 and 112 m/s at 100 and 125 mm: 143.5 lies exactly midway, and the larger size wins.
        ChoiceCase{5000, 143.5, 0, 2, 125, 112.0}, ChoiceCase{5000, 143.4999, 0, 2, 125, 112.0},
        ChoiceCase{5000, 143.5001, 0, 2, 100, 175.0},
        // Estimate 2645 mm, above every size.
        ChoiceCase{200000, 10, 0, 26, 2000, 17.5},
        // Estimate exactly 2000: only a strictly greater size would stop the search.
        ChoiceCase{80000, 7, 0, 26, 2000, 7.0},
        // Estimate 1897 with the search at 1800: 1800 / 2000 are still offered.
        ChoiceCase{72000, 7, 25, 26, 2000, 6.3},
        // Already on the last size.
        ChoiceCase{100, 4, 26, 26, 2000, 0.00875}));

// Each fault case varies section 2's flow and the band's minimum. It gives the exception text
// sizePath must throw and says whether section 2 got as far as storing its size.
struct FaultCase {
    const char* name;
    const char* flow2;
    double min;
    const char* message;
    bool section2Sized;  // Diameter and Velocity of the failing section stored
};

class SizePathFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SizePathFaults, StopAtTheFailingSectionKeepingTheSectionsBefore)
{
    const FaultCase& c = GetParam();
    Network net = testing::trunkNetwork(3);
    net.velocityMin = c.min;
    net.velocityMax = 8;
    net.sections[1].flow = C("500");
    net.sections[2].flow = C(c.flow2);
    net.sections[3].flow = C("2000");
    // Sections 2 and 3 are pre-filled with 999 and 99 so the checks can tell which fields sizePath
    // overwrote before the fault.
    for (int s = 2; s <= 3; ++s) {
        net.sections[s].diameter = C("999");
        net.sections[s].velocity = C("99");
        net.sections[s].dynPressure = C("99");
        net.sections[s].specLoss = C("99");
    }
    std::vector<int> reported;
    try {
        sizePath(net, [&](int s) { reported.push_back(s); });
        FAIL() << "no fault";
    } catch (const FloatingPointFault& fault) {
        EXPECT_STREQ(fault.what(), c.message);
    }
    // A minimum of zero or below is the first section's own target, so the fault comes before
    // section 1 is sized or reported.
    if (c.min <= 0) {
        EXPECT_TRUE(reported.empty());
        EXPECT_EQ(net.sections[1].diameter, Currency{});
    } else {
        // Otherwise section 1 is finished and reported, and section 2's specific loss is never
        // stored, whatever the fault.
        EXPECT_EQ(reported, std::vector<int>{1});
        EXPECT_EQ(net.sections[1].diameter, C("200"));
        EXPECT_EQ(net.sections[1].specLoss, C("1.2761"));
        if (c.section2Sized) {
            EXPECT_EQ(net.sections[2].diameter, C("225"));
            EXPECT_EQ(net.sections[2].velocity, Currency{});
        } else {
            EXPECT_EQ(net.sections[2].diameter, C("999"));
            EXPECT_EQ(net.sections[2].velocity, C("99"));
        }
        EXPECT_EQ(net.sections[2].specLoss, C("99"));
    }
    // Sizing stops at the fault, so section 3 keeps every pre-filled value.
    EXPECT_EQ(net.sections[3].diameter, C("999"));
    EXPECT_EQ(net.sections[3].dynPressure, C("99"));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SizePathFaults,
    ::testing::Values(
        FaultCase{"ZeroMinimum", "1000", 0, "Floating point division by zero", false},
        // A zero flow sizes the section at zero velocity; the Reynolds number then is 0.
        FaultCase{"ZeroFlow", "0", 4, "Floating point division by zero", true},
        FaultCase{"NegativeFlow", "-1000", 4, "Invalid floating point operation", false},
        FaultCase{"NegativeMinimum", "1000", -4, "Invalid floating point operation", false}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// With the flow at zero and a zero minimum, the first estimate is 0 / 0. That reports an invalid
// operation rather than a division by zero.
TEST(sizePath, ZeroMinimumWithZeroFlowIsAnInvalidOperation)
{
    Network net = testing::trunkNetwork(1);
    net.velocityMin = 0;
    net.velocityMax = 8;
    EXPECT_THROW(
        {
            try {
                sizePath(net);
            } catch (const FloatingPointFault& fault) {
                EXPECT_STREQ(fault.what(), "Invalid floating point operation");
                // The exception is rethrown so EXPECT_THROW also checks its type after the message
                // was checked.
                throw;
            }
        },
        FloatingPointFault);
}

TEST(sizePath, DynamicPressureBeyondCurrencyStopsAfterDiameterAndVelocity)
{
    Network net = testing::trunkNetwork(1);
    net.velocityMin = 4;
    net.velocityMax = 8;
    // At 2000 mm this gives 350 × 9·10¹¹ / 2000² = 78 750 000 m/s. The dynamic pressure, 0.61
    // times its square, is beyond what Currency holds, so the fault comes after the diameter and
    // velocity are stored.
    net.sections[1].flow = C("900000000000");
    try {
        sizePath(net);
        FAIL() << "no fault";
    } catch (const FloatingPointFault& fault) {
        EXPECT_STREQ(fault.what(), "Invalid floating point operation");
    }
    EXPECT_EQ(net.sections[1].diameter, C("2000"));
    EXPECT_EQ(net.sections[1].velocity, C("78750000"));
    EXPECT_EQ(net.sections[1].dynPressure, Currency{});
}

TEST(sizePath, EmptyPathSizesNothing)
{
    Network net = testing::trunkNetwork(3);
    // With the first section past the last, the path is empty: nothing is sized, no fault is
    // raised and the callback never runs.
    net.branchFirstSection[0] = 4;  // first beyond last
    net.velocityMin = 4;
    net.velocityMax = 8;
    bool reported = false;
    sizePath(net, [&](int) { reported = true; });
    EXPECT_FALSE(reported);
}

TEST(sectionFriction, UsesTheStoredValuesAndTheSectionsOwnMaterial)
{
    Network net = testing::trunkNetwork(1);
    net.sections[1].diameter = C("280");
    net.sections[1].velocity = C("8.9286");
    // sectionFriction reads the stored diameter and velocity, writes the dynamic pressure and
    // specific loss back into the section, and returns Re and the friction factor. Re = v · d /
    // 1.5·10⁻⁵, e.g. 8.9286 × 0.28 / 1.5·10⁻⁵ = 166667.2.
    const FrictionDetail detail = sectionFriction(net, 1);
    EXPECT_DOUBLE_EQ(detail.reynoldsNumber, 166667.2);
    EXPECT_NEAR(detail.frictionFactor, 0.0182948196246867, 1e-16);
    EXPECT_EQ(net.sections[1].dynPressure, C("48.6291"));
    EXPECT_EQ(net.sections[1].specLoss, C("3.1253"));

    // Plaster, Kэ 10 mm: the friction factor grows, Re does not.
    net.sectionMaterial[1] = 8;
    const FrictionDetail plaster = sectionFriction(net, 1);
    EXPECT_DOUBLE_EQ(plaster.reynoldsNumber, 166667.2);
    // Re is the same but the roughness is larger, so the specific loss rises from 3.1253 to
    // 8.1921.
    EXPECT_EQ(net.sections[1].specLoss, C("8.1921"));
}

TEST(sectionFriction, ZeroDiameterIsADivisionByZero)
{
    Network net = testing::trunkNetwork(1);
    net.sections[1].velocity = C("5");
    try {
        sectionFriction(net, 1);
        FAIL() << "no fault";
    } catch (const FloatingPointFault& fault) {
        EXPECT_STREQ(fault.what(), "Floating point division by zero");  // Kэ / 0
    }
}

}  // namespace
}  // namespace norvalis
