// SPDX-License-Identifier: GPL-3.0-or-later
// A section's fittings belong to the calculation: the walk and the section edit carry them, the
// log keeps them, undo takes them back, and their sum is the section's own Σζ.
#include <vector>

#include "engine/fittings_text.h"
#include "engine/section_edit.h"
#include "tests/engine/support.h"

namespace norvalis::testing {
namespace {

SectionFitting fittingOf(int item, int variant, std::vector<const char*> params, int count)
{
    SectionFitting f;
    f.item = item;
    f.variant = variant;
    for (const char* p : params)
        f.parameters.push_back(C(p));
    f.count = count;
    return f;
}

SectionFitting Typed(const char* name, const char* zeta, int count)
{
    SectionFitting f;
    f.name = name;
    f.typedZeta = C(zeta);
    f.count = count;
    return f;
}

// Handbook values (Table 11.1 and Table 2.1 of the reference):
// bent elbow R0/D0 = 1, α = 90°: ζ = 0,21;
// pyramidal diffuser α = 30°, F0/F1 = 0,375, halfway between the rows 0,25 (0,36) and 0,5 (0,21): ζ = 0,285.
const SectionFitting kBend = fittingOf(11, 0, {"1", "90"}, 2);      // 2 × 0,21 = 0,42
const SectionFitting kDiffuser = fittingOf(2, 0, {"0.375", "30"}, 1);  // 0,285
const std::vector<SectionFitting> kBendAndDiffuser{kBend, kDiffuser};  // Σζ 0,705

// A trunk of two sections (1000 and 800 m3/h, 5 and 4 m) sized in 4..8 m/s, walked to its
// second pass: neither section has a tee, so each section's Σζ is its own.
NetworkCalculation trunkAtSecondPass(RulesVersion rules = RulesVersion::V2)
{
    NetworkCalculation calc(rules);
    calc.chooseTrunk();
    calc.confirmSetup({"2", "2", "M", "", "", ""});
    calc.walkSection({"1000", "5", "", TeeSide::None}, NetworkKind::Supply);
    calc.walkSection({"800", "4", "", TeeSide::None}, NetworkKind::Supply);
    calc.confirmVelocityBand("4", "8");
    return calc;
}

void walkOwn(NetworkCalculation& calc, const char* own, std::vector<SectionFitting> fittings = {})
{
    calc.walkSection({"", "", own, TeeSide::None}, NetworkKind::Supply, fittings);
}

TEST(SectionFittingsTest, AWalkStepWithAListKeepsItAndTakesItsSum)
{
    NetworkCalculation calc = trunkAtSecondPass();
    walkOwn(calc, "0,705", kBendAndDiffuser);
    walkOwn(calc, "1");
    ASSERT_EQ(calc.state(), WorkflowState::PathClosed);
    const Network& net = calc.network();
    EXPECT_EQ(net.sectionOwnZeta[1], C("0.705"));
    EXPECT_EQ(net.sections[1].zetaSum, C("0.705"));
    EXPECT_EQ(net.sectionOwnZeta[2], C("1"));
    ASSERT_EQ(net.sectionFittings.size(), 1u);
    EXPECT_EQ(net.sectionFittings.at(1), kBendAndDiffuser);

    // The log holds the list, so that the steps taken again give it back.
    const NetworkCalculation again = NetworkCalculation::fromLog(NetworkCalculation(RulesVersion::V2), calc.log());
    EXPECT_EQ(again.network(), net);
}

// The list stands for its sum under the rules the figures are taken by, whatever the text typed
// beside it; a calculation taken again under other rules sums the same fittings by those.
TEST(SectionFittingsTest, TheListsSumFollowsTheCalculationsRules)
{
    // Sudden contraction at F0/F1 = 0,7: 0,5·(1 − 0,7) = 0,15 by the first rules' curve,
    // 0,5·(1 − 0,7)^0,75 = 0,2027 by the handbook's formula.
    const std::vector<SectionFitting> contraction{fittingOf(5, 1, {"0.7"}, 1)};
    NetworkCalculation calc = trunkAtSecondPass(RulesVersion::V1);
    walkOwn(calc, "0,15", contraction);
    EXPECT_EQ(calc.network().sectionOwnZeta[1], C("0.15"));

    const NetworkCalculation retaken = calc.retakenUnder(RulesVersion::V2);
    EXPECT_EQ(retaken.network().sectionOwnZeta[1], C("0.2027"));
    EXPECT_EQ(retaken.network().sectionFittings.at(1), contraction);
    // The section edit shows the sum as it now stands.
    EXPECT_EQ(sectionInputs(retaken.start(), retaken.logAsEdited(), 1).ownZeta, "0,2027");
}

TEST(SectionFittingsTest, AListWhoseFittingLeavesItsTableIsAFaultNamingTheSection)
{
    NetworkCalculation calc = trunkAtSecondPass();
    calc.walkSection({"", "", "0,3", TeeSide::None}, NetworkKind::Supply, {fittingOf(2, 0, {"0.7", "30"}, 1)});
    const LoggedStep& step = calc.log().back();
    EXPECT_EQ(step.outcome, "error: Местные сопротивления участка 1: Отношение площадей 0,7 вне диапазона таблицы 0,06–0,5");
    EXPECT_TRUE(calc.network().sectionFittings.empty());
}

struct FittingsEditCase {
    const char* name;
    SectionEdit edit;
    const char* ownZeta;
    std::vector<SectionFitting> kept;  // empty: none
    const char* shownOwnZeta;          // what the next edit shows
};

// The section edit replaces the list, drops it on request, or drops it when another Σζ is typed
// over it; undo gives back the list as it stood, redo the edit's.
TEST(SectionFittingsTest, AnEditReplacesOrDropsTheListAndUndoGivesItBack)
{
    const std::vector<SectionFitting> replaced{fittingOf(11, 0, {"1", "90"}, 1), Typed("Решётка «Р-1»", "1.5", 1)};
    const FittingsEditCase cases[] = {
        // 0,21 + 1,5
        {"Replaced", {.section = 1, .ownZeta = "1,71", .fittings = replaced}, "1.71", replaced, "1,71"},
        {"TypedOver", {.section = 1, .ownZeta = "0,5"}, "0.5", {}, "0,5"},
        {"Dropped", {.section = 1, .ownZeta = "0,7", .fittings = std::vector<SectionFitting>{}}, "0.7", {}, "0,7"},
        // Only the tee changes: the list stays.
        {"Untouched", {.section = 1, .tee = TeeSide::None, .minVelocity = "4", .maxVelocity = "7"}, "0.705",
         kBendAndDiffuser, "0,705"},
    };
    for (const FittingsEditCase& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkCalculation calc = trunkAtSecondPass();
        walkOwn(calc, "0,705", kBendAndDiffuser);
        walkOwn(calc, "1");
        const Network before = calc.network();

        const StepOutcome out = calc.editSection(c.edit);
        ASSERT_TRUE(out.taken) << out.message;
        const Network& net = calc.network();
        EXPECT_EQ(net.sectionOwnZeta[1], C(c.ownZeta));
        EXPECT_EQ(net.sections[1].zetaSum, C(c.ownZeta));
        if (c.kept.empty())
            EXPECT_EQ(net.sectionFittings.count(1), 0u);
        else
            EXPECT_EQ(net.sectionFittings.at(1), c.kept);
        const SectionInputs shown = sectionInputs(calc.start(), calc.logAsEdited(), 1);
        EXPECT_EQ(shown.fittings, c.kept);
        EXPECT_EQ(shown.ownZeta, c.shownOwnZeta);
        const Network after = calc.network();
        // The log keeps the edit's list: taken again, it comes out the same.
        EXPECT_EQ(NetworkCalculation::fromLog(NetworkCalculation(RulesVersion::V2), calc.log()).network(), after);

        ASSERT_TRUE(calc.undo());
        EXPECT_EQ(calc.network(), before);
        ASSERT_TRUE(calc.redo());
        EXPECT_EQ(calc.network(), after);
    }
}

TEST(FittingsTextTest, AListComesBackWholeFromItsText)
{
    const std::vector<SectionFitting> list{kBend, Typed("Клапан \"КВ\"\\2\tр", "0.35", 3), kDiffuser};
    EXPECT_EQ(fittingsOfText(fittingsText(list)), list);
    EXPECT_EQ(fittingsText({kBend}), R"([{"item":11,"variant":0,"parameters":[1,90],"count":2,"name":"","zeta":0}])");
    // Any spacing, key order and escapes a JSON writer may use.
    EXPECT_EQ(fittingsOfText(R"( [ { "name" : "\u0420\u0435\u0448\u0451\u0442\u043a\u0430", "zeta": 1.5, "count": 1,
                                "parameters": [], "variant": 0, "item": 0 } ] )"),
              std::vector<SectionFitting>{Typed("Решётка", "1.5", 1)});
    EXPECT_TRUE(fittingsOfText("").empty());
    EXPECT_TRUE(fittingsOfText("[]").empty());
}

TEST(FittingsTextTest, TextsThatAreNoSuchListAreRefused)
{
    const char* const broken[] = {
        "[",
        "{}",
        R"([{"item":11}])",  // keys missing
        R"([{"item":11,"variant":0,"parameters":[1,90],"count":2,"name":"","zeta":0,"colour":1}])",
        R"([{"item":"11","variant":0,"parameters":[1,90],"count":2,"name":"","zeta":0}])",
        R"([{"item":11,"variant":0,"parameters":[1,90],"count":2,"name":"","zeta":0}] x)",
        R"([{"item":11,"variant":0,"parameters":[1,90],"count":2,"name":"\q","zeta":0}])",
        R"([{"item":11,"variant":0,"parameters":[1,90],"count":0,"name":"","zeta":0}])",
        R"([{"item":11,"variant":0,"parameters":[1,90],"count":-3,"name":"","zeta":0}])",
        R"([{"item":11,"variant":0,"parameters":[1,90],"count":10000,"name":"","zeta":0}])",
    };
    for (const char* text : broken)
        EXPECT_THROW(fittingsOfText(text), FittingsTextError) << text;
}

}  // namespace
}  // namespace norvalis::testing
