// SPDX-License-Identifier: GPL-3.0-or-later
// The second rules' tees against the handbook's tables of the middle side opening (supply and
// exhaust), and the coefficient a section's Σζ takes from them.
#include <algorithm>
#include <cmath>

#include "engine/handbook_zeta.h"
#include "tests/engine/support.h"

namespace norvalis::testing {
namespace {

constexpr double kShares[8] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8};  // Lо/Lс, the tables' columns

struct TableRow {
    double areaRatio;  // Fо/Fс
    double zeta[8];
};

// Within 1 %, and within the tables' own rounding to 0,01 near zero.
void expectCell(long double actual, double table, double share, double areaRatio)
{
    const double tolerance = std::max(0.01 * std::fabs(table), 0.005);
    EXPECT_NEAR(static_cast<double>(actual), table, tolerance) << "Lо/Lс " << share << ", Fо/Fс " << areaRatio;
}

TEST(TeeV2, SupplySideOpeningFollowsTable81)
{
    const TableRow table[] = {
        {0.1, {2.06, 4.80, 8.90, 13.94, 22.10, 31.45, 42.50, 55.25}},
        {0.2, {1.29, 1.92, 2.89, 4.10, 6.16, 8.50, 11.26, 14.45}},
        {0.3, {1.14, 1.39, 1.78, 2.28, 3.21, 4.25, 5.48, 6.89}},
        {0.4, {1.00, 1.10, 1.28, 1.52, 1.79, 2.08, 2.44, 3.00}},
        {0.6, {0.97, 0.98, 1.03, 1.10, 1.19, 1.28, 1.42, 1.67}},
        {0.8, {0.95, 0.94, 0.94, 0.95, 0.97, 1.00, 1.06, 1.20}},
        {1.0, {0.95, 0.92, 0.89, 0.88, 0.88, 0.87, 0.89, 0.98}},
    };
    for (const TableRow& row : table)
        for (int i = 0; i < 8; ++i)
            expectCell(handbook::supplyOpening(kShares[i], row.areaRatio), row.zeta[i], kShares[i], row.areaRatio);
}

TEST(TeeV2, SupplyPassageFollowsTable83)
{
    // The rows "≤ 0,4" and "> 0,4", each taken at both ends of its range.
    const TableRow table[] = {
        {0.1, {0.00, 0.02, 0.04, 0.06, 0.10, 0.14, 0.20, 0.26}},
        {0.4, {0.00, 0.02, 0.04, 0.06, 0.10, 0.14, 0.20, 0.26}},
        {0.41, {-0.02, -0.05, -0.07, -0.06, 0.00, 0.02, 0.06, 0.12}},
        {1.0, {-0.02, -0.05, -0.07, -0.06, 0.00, 0.02, 0.06, 0.12}},
    };
    for (const TableRow& row : table)
        for (int i = 0; i < 8; ++i)
            expectCell(handbook::supplyPassage(kShares[i], row.areaRatio), row.zeta[i], kShares[i], row.areaRatio);
}

TEST(TeeV2, ExhaustSideOpeningFollowsTable91)
{
    const TableRow table[] = {
        {0.1, {0.38, 3.72, 9.02, 16.28, 25.50, 36.68, 49.82, 64.92}},
        {0.2, {-0.37, 0.72, 2.27, 4.28, 6.75, 9.68, 13.07, 16.92}},
        {0.3, {-0.51, 0.16, 1.02, 2.06, 3.28, 4.68, 6.26, 8.03}},
        {0.4, {-0.45, -0.02, 0.37, 0.69, 1.13, 1.61, 2.14, 2.71}},
        {0.6, {-0.48, -0.12, 0.17, 0.39, 0.66, 0.92, 1.20, 1.48}},
        {0.8, {-0.49, -0.16, 0.10, 0.29, 0.49, 0.68, 0.87, 1.06}},
        {1.0, {-0.49, -0.17, 0.07, 0.24, 0.41, 0.57, 0.72, 0.86}},
    };
    for (const TableRow& row : table)
        for (int i = 0; i < 8; ++i)
            expectCell(handbook::exhaustOpening(kShares[i], row.areaRatio), row.zeta[i], kShares[i], row.areaRatio);
}

TEST(TeeV2, ExhaustPassageFollowsTable93)
{
    const double table[8] = {0.18, 0.31, 0.41, 0.48, 0.53, 0.55, 0.57, 0.58};
    for (int i = 0; i < 8; ++i)
        expectCell(handbook::exhaustPassage(kShares[i]), table[i], kShares[i], 0.0);
}

// Section 1 ends in a tee whose common duct is section 2. Values by hand: the handbook's ζ at wс
// divided by (w1/w2)², the ratios from the flows and diameters.
TEST(TeeV2, TheSectionsCoefficientIsReferredToItsOwnVelocity)
{
    const struct {
        const char* name;
        char side;
        NetworkKind kind;
        int d1, flow1, d2, flow2;
        const char* zeta;
    } cases[] = {
        // q = 0,4, a = 0,64: A′ = 0,76, ζс = 0,76 · (1 + 0,625²) = 1,056875, / 0,625².
        {"supply side", 'o', NetworkKind::Supply, 200, 1000, 250, 2500, "2.7056"},
        // A = 0,9 · 0,6, ζс = 0,54 · (1 + 0,390625 − 2 · 0,36) = 0,362138, / 0,625².
        {"exhaust side", 'o', NetworkKind::Exhaust, 200, 1000, 250, 2500, "0.9271"},
        // The side takes 0,4 of the air and, at the common velocity, 0,4 of the area: τп = 0,4,
        // ζс = 0,064; w1/w2 = 0,6.
        {"supply passage", 'p', NetworkKind::Supply, 250, 1500, 250, 2500, "0.1778"},
        {"supply passage, narrower", 'p', NetworkKind::Supply, 200, 1500, 250, 2500, "0.0728"},
        // ζс = 1 − 0,36 − 1,0 · 0,16 = 0,48.
        {"exhaust passage", 'p', NetworkKind::Exhaust, 250, 1500, 250, 2500, "1.3333"},
        // The handbook's ejection: air drawn in through a small side opening gains pressure.
        {"exhaust side, small share", 'o', NetworkKind::Exhaust, 250, 1000, 400, 5000, "-0.049"},
        // A passage that carries all the air loses nothing at the tee (the first rules faulted).
        {"passage with the whole flow", 'p', NetworkKind::Exhaust, 250, 2500, 250, 2500, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Network net = trunkNetwork(2);
        net.rules = RulesVersion::V2;
        net.sections[1].diameter = Currency::fromInt(c.d1);
        net.sections[1].flow = Currency::fromInt(c.flow1);
        net.sections[2].diameter = Currency::fromInt(c.d2);
        net.sections[2].flow = Currency::fromInt(c.flow2);
        EXPECT_EQ(teeZeta(net, 1, c.side, c.kind), C(c.zeta));
    }
}

// The first rules added the section's own resistances only where the new coefficient differed
// from the old sum; the second add them always.
TEST(TeeV2, ACorrectionAddsTheOwnResistancesToTheNewCoefficient)
{
    for (const RulesVersion rules : {RulesVersion::V1, RulesVersion::V2}) {
        Network net = trunkNetwork(3);
        net.rules = rules;
        net.sections[1].diameter = Currency::fromInt(200);
        net.sections[1].flow = Currency::fromInt(1000);
        net.sections[1].length = Currency::fromInt(5);
        net.sections[1].velocity = Currency::fromInt(8);
        net.sections[2].diameter = Currency::fromInt(250);
        net.sections[2].flow = Currency::fromInt(2500);
        net.sectionTeeKind[1] = 'o';
        net.sectionOwnZeta[1] = C("0.5");
        // The stored sum happens to equal the tee's coefficient alone.
        net.sections[1].zetaSum = teeZeta(net, 1, 'o', NetworkKind::Supply);
        SectionCorrection extra;
        extra.kind = SectionCorrection::Kind::ExtraLoss;
        recalcSection(net, 1, extra, false, NetworkKind::Supply);
        const Currency tee = teeZeta(net, 1, 'o', NetworkKind::Supply);
        EXPECT_EQ(net.sections[1].zetaSum, rules == RulesVersion::V1 ? tee : tee + C("0.5"));
    }
}

TEST(TeeV2, NoFlowInTheCommonDuctFaults)
{
    Network net = trunkNetwork(2);
    net.rules = RulesVersion::V2;
    net.sections[1].diameter = Currency::fromInt(200);
    net.sections[1].flow = Currency::fromInt(1000);
    net.sections[2].diameter = Currency::fromInt(250);
    EXPECT_EQ(faultText([&] { teeZeta(net, 1, 'o', NetworkKind::Supply); }), kDivisionByZeroMessage);
}

}  // namespace
}  // namespace norvalis::testing
