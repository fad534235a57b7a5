// SPDX-License-Identifier: GPL-3.0-or-later
// The network's kind chosen as a step: under rules whose figures follow the inputs every tee is
// taken again for it, with the losses after them; under earlier rules the figures stay as taken.
#include <string>

#include "tests/engine/support.h"

namespace norvalis::testing {
namespace {

void expectKindStepTaken(const StepOutcome& out)
{
    EXPECT_TRUE(out.taken && out.message.empty() && !out.fault) << out.message;
}

// Trunk 1-2-3 (1000, 1500, 2000 m³/h; 5, 10, 4 m), passages at the ends of 1 and 2 (own Σζ 1,5
// and 0,3), own Σζ 1 at the trunk's end; branch 1: section 4 (500 m³/h, 3 m, own Σζ 0,8) joining
// section 3 through the side opening. Walked as a supply network. With fixedSizes, every section
// then has its diameter fixed by hand (250, 315, 355, 200 mm), so that the figures follow from
// the inputs alone, whatever the band would size.
NetworkCalculation walkedSupplyNetworkOfFourSections(RulesVersion rules, bool fixedSizes)
{
    NetworkCalculation calc(rules);
    const auto walk = [&](const char* flow, const char* length, const char* own, TeeSide tee) {
        expectKindStepTaken(calc.walkSection({flow, length, own, tee}, NetworkKind::Supply));
    };
    calc.chooseTrunk();
    expectKindStepTaken(calc.confirmSetup({"4", "3", "M", "", "", ""}));
    walk("1000", "5", "", TeeSide::None);
    walk("1500", "10", "", TeeSide::None);
    walk("2000", "4", "", TeeSide::None);
    expectKindStepTaken(calc.confirmVelocityBand("4", "8"));
    walk("", "", "1,5", TeeSide::Passage);
    walk("", "", "0,3", TeeSide::Passage);
    walk("", "", "1", TeeSide::None);
    expectKindStepTaken(calc.chooseBranch("4"));
    expectKindStepTaken(calc.confirmSetup({"4", "3", "1", "1", "4", "3"}));
    walk("500", "3", "", TeeSide::None);
    expectKindStepTaken(calc.confirmVelocityBand("3", "5,291"));
    walk("", "", "0,8", TeeSide::Branch);
    EXPECT_EQ(calc.state(), WorkflowState::PathClosed);
    if (fixedSizes) {
        for (const auto& [section, diameter] : {std::pair{"1", "250"}, {"2", "315"}, {"3", "355"}, {"4", "200"}}) {
            calc.typeSectionNumber(section);
            expectKindStepTaken(calc.correctSection({CorrectionTexts::Quantity::Diameter, false, false, diameter, "", "", "", ""},
                                            NetworkKind::Supply));
        }
    }
    return calc;
}

struct FiguresOfKind {
    int section;
    const char* zetaSum;
    const char* sectionLoss;
    const char* pathLoss;
};

void expectFiguresOfKind(const Network& net, const FiguresOfKind (&expected)[4])
{
    for (const FiguresOfKind& e : expected) {
        SCOPED_TRACE("section " + std::to_string(e.section));
        EXPECT_EQ(net.sections[e.section].zetaSum, C(e.zetaSum));
        EXPECT_EQ(net.sections[e.section].sectionLoss, C(e.sectionLoss));
        EXPECT_EQ(net.sections[e.section].pathLoss, C(e.pathLoss));
    }
}

// Worked out from the handbook's middle side openings of a supply and of an exhaust duct (the
// passage's side opening taken at the common duct's velocity), each coefficient turned to the
// section's own velocity; R by the friction factor 0,11·(Kэ/d + 68/Re)^0,25 with Kэ 0,1 mm, ρ 1,2.
// Section 3 ends the trunk and has no tee: only the losses it adds up change.
const FiguresOfKind kSupply[] = {
    {1, "1.5397", "37.3171", "37.3171"},
    {2, "0.3276", "16.0589", "53.376"},
    {3, "1", "22.8341", "76.2101"},
    {4, "3.216", "41.6165", "41.6165"},
};
const FiguresOfKind kExhaust[] = {
    {1, "1.8901", "44.0494", "44.0494"},
    {2, "0.7029", "22.4959", "66.5453"},
    {3, "1", "22.8341", "89.3794"},
    {4, "1.5985", "22.6479", "22.6479"},
};

TEST(NetworkKindTest, ChoosingExhaustTakesEveryTeeAgainAndUndoGivesTheSupplyFiguresBack)
{
    NetworkCalculation calc = walkedSupplyNetworkOfFourSections(RulesVersion::V3, true);
    expectFiguresOfKind(calc.network(), kSupply);
    const Network supply = calc.network();
    const std::size_t position = calc.undoPosition();

    expectKindStepTaken(calc.chooseKind(NetworkKind::Exhaust));

    EXPECT_EQ(calc.network().kind, NetworkKind::Exhaust);
    expectFiguresOfKind(calc.network(), kExhaust);
    EXPECT_EQ(calc.network().branchLoss[0], C("89.3794"));
    EXPECT_EQ(calc.network().branchLoss[1], C("22.6479"));
    EXPECT_NE(calc.network().diaphragmDiameter[1], supply.diaphragmDiameter[1]) << "the bore balances the new losses";
    EXPECT_EQ(calc.undoPosition(), position + 1);
    // The log taken again gives the same calculation: the kind is a step like any other.
    EXPECT_TRUE(NetworkCalculation::fromLog(calc.log()) == calc);
    const Network exhaust = calc.network();

    ASSERT_TRUE(calc.undo());
    EXPECT_TRUE(calc.network() == supply);
    ASSERT_TRUE(calc.redo());
    EXPECT_TRUE(calc.network() == exhaust);
}

TEST(NetworkKindTest, ChoosingTheKindInHandIsNoStep)
{
    const struct {
        const char* what;
        NetworkCalculation calc;
    } cases[] = {
        {"a fresh calculation", NetworkCalculation(RulesVersion::V3)},
        {"a walked network", walkedSupplyNetworkOfFourSections(RulesVersion::V3, false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NetworkCalculation calc = c.calc;
        const std::size_t position = calc.undoPosition();
        const std::size_t logged = calc.log().size();
        const StepOutcome out = calc.chooseKind(NetworkKind::Supply);
        EXPECT_FALSE(out.taken);
        EXPECT_EQ(calc.undoPosition(), position);
        EXPECT_EQ(calc.log().size(), logged);
        EXPECT_TRUE(calc == c.calc);
    }
}

TEST(NetworkKindTest, UnderEarlierRulesTheKindChangesAndTheFiguresStayAsTaken)
{
    for (const RulesVersion rules : {RulesVersion::V1, RulesVersion::V2}) {
        SCOPED_TRACE(static_cast<int>(rules));
        NetworkCalculation calc = walkedSupplyNetworkOfFourSections(rules, false);
        Network expected = calc.network();
        expected.kind = NetworkKind::Exhaust;

        expectKindStepTaken(calc.chooseKind(NetworkKind::Exhaust));

        EXPECT_TRUE(calc.network() == expected);
        ASSERT_TRUE(calc.undo());
        EXPECT_EQ(calc.network().kind, NetworkKind::Supply);
    }
}

}  // namespace
}  // namespace norvalis::testing
