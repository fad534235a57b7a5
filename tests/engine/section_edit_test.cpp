// SPDX-License-Identifier: GPL-3.0-or-later
// A section's inputs changed after the walk: which steps typed them, and the whole network
// taken again with the new texts.
#include <array>
#include <vector>

#include "tests/engine/support.h"

namespace norvalis::testing {
namespace {

// The figures below were worked out under the first rules, so every calculation here is taken
// under them; the second rules' figures have tests of their own.

void walkFirst(NetworkCalculation& calc, const char* flow, const char* length)
{
    // A first-pass walk types the flow and length and leaves the own Σζ and the tee side empty.
    calc.walkSection({flow, length, "", TeeSide::None}, NetworkKind::Supply);
}

void walkOwn(NetworkCalculation& calc, const char* own, TeeSide tee)
{
    // A second-pass walk types only the own Σζ and the tee side, since flow and length were typed
    // on the first pass.
    calc.walkSection({"", "", own, tee}, NetworkKind::Supply);
}

// Trunk 1-2-3 (1000, 1500, 2000 m3/h; 5, 10, 4 m) sized in 4..8 m/s with passages at 1 and 2
// (own Σζ 1,5 and 0,3) and 1,0 at its end; branch 1 is section 4 (500 m3/h, 3 m) joining
// section 2, branch 2 section 5 (300 m3/h, 2 m) joining section 3, both taking off ("Отвод").
// Log steps: 2..4 the trunk's flows, 5 its band, 6..8 its Σζ; 11..13 branch 1; 16..18 branch 2.
NetworkCalculation trunkAndTwoBranches()
{
    NetworkCalculation calc(RulesVersion::V1);
    calc.chooseTrunk();
    calc.confirmSetup({"5", "3", "M", "", "", ""});
    walkFirst(calc, "1000", "5");
    walkFirst(calc, "1500", "10");
    walkFirst(calc, "2000", "4");
    calc.confirmVelocityBand("4", "8");
    walkOwn(calc, "1,5", TeeSide::Passage);
    walkOwn(calc, "0,3", TeeSide::Passage);
    walkOwn(calc, "1", TeeSide::None);
    calc.chooseBranch("5");
    calc.confirmSetup({"5", "3", "1", "1", "4", "2"});
    walkFirst(calc, "500", "3");
    // Decimal texts use a comma here. The maxima typed for the branches reappear as the maximum
    // velocity of each branch section in the inputs test.
    calc.confirmVelocityBand("3", "5,291");
    walkOwn(calc, "0,8", TeeSide::Branch);
    calc.chooseBranch("5");
    calc.confirmSetup({"5", "3", "2", "1", "5", "3"});
    walkFirst(calc, "300", "2");
    calc.confirmVelocityBand("3", "5,5545");
    walkOwn(calc, "0,5", TeeSide::Branch);
    return calc;
}

// The log steps expected for one section and the texts recovered from them. An empty vector or
// text means no step supplied it.
struct InputsCase {
    int section;
    std::vector<std::size_t> firstPass;
    std::vector<std::size_t> secondPass;
    std::vector<std::size_t> band;
    const char* flow;
    const char* ownZeta;
    TeeSide tee;
    const char* max;
    // False is expected only for section 3, the trunk's last section, walked with no tee side.
    // Section 6, never walked, still expects true.
    bool hasTee;
};

// Only the last good second-pass step sets section 2's own Σζ and tee, so 0,4 and Branch replace
// the walked 0,3 and Passage.
TEST(SectionEditTest, EachSectionsInputsAreFoundInTheStepsThatTypedThem)
{
    NetworkCalculation calc = trunkAndTwoBranches();
    // Section 2 walked again on the second pass (log step 20); a bad text (step 22) counts for nothing.
    calc.spinToSection(2);
    walkOwn(calc, "0,4", TeeSide::Branch);
    calc.spinToSection(2);
    walkOwn(calc, "x", TeeSide::Passage);
    // A band step is found only at each path's first section: step 5 for section 1, steps 12 and
    // 17 for the branch sections, and none for sections 2 and 3.
    const std::vector<InputsCase> cases{
        {1, {2}, {6}, {5}, "1000", "1,5", TeeSide::Passage, "8", true},
        {2, {3}, {7, 20}, {}, "1500", "0,4", TeeSide::Branch, "", true},
        {3, {4}, {8}, {}, "2000", "1", TeeSide::None, "", false},
        {4, {11}, {13}, {12}, "500", "0,8", TeeSide::Branch, "5,291", true},
        {5, {16}, {18}, {17}, "300", "0,5", TeeSide::Branch, "5,5545", true},
        {6, {}, {}, {}, "", "", TeeSide::None, "", true},
    };
    for (const InputsCase& c : cases) {
        SCOPED_TRACE(c.section);
        // sectionInputs reads the start and the log rather than the network, so it recovers the
        // texts exactly as typed.
        const SectionInputs found = sectionInputs(calc.start(), calc.log(), c.section);
        EXPECT_EQ(found.firstPassSteps, c.firstPass);
        EXPECT_EQ(found.secondPassSteps, c.secondPass);
        EXPECT_EQ(found.bandSteps, c.band);
        EXPECT_EQ(found.flow, c.flow);
        EXPECT_EQ(found.ownZeta, c.ownZeta);
        EXPECT_EQ(found.tee, c.tee);
        EXPECT_EQ(found.maxVelocity, c.max);
        EXPECT_EQ(found.hasTee, c.hasTee);
    }
}

// Steps count from the choice of trunk at 0. The walk of 700 is step 2, the restart is step 3 and
// the new setup is step 4, so the walk of 900 is step 5. Only that walk belongs to section 1; the
// walk before the restart is dropped.
TEST(SectionEditTest, ARestartBeginsAnotherNetwork)
{
    NetworkCalculation calc(RulesVersion::V1);
    calc.chooseTrunk();
    calc.confirmSetup({"1", "1", "M", "", "", ""});
    walkFirst(calc, "700", "5");
    calc.restartTrunk(5);
    calc.confirmSetup({"1", "1", "M", "", "", ""});
    walkFirst(calc, "900", "6");
    const SectionInputs found = sectionInputs(calc.start(), calc.log(), 1);
    EXPECT_EQ(found.firstPassSteps, std::vector<std::size_t>{5});
    EXPECT_EQ(found.flow, "900");
    EXPECT_EQ(found.length, "6");
}

// One edit, with the expected diameters and path losses of sections 1 to 5 afterwards, both branch
// imbalances, and diaphragmDiameter at index 2.
struct EditCase {
    const char* name;
    SectionEdit edit;
    std::array<int, 5> diameters;
    std::array<const char*, 5> pathLosses;
    const char* imbalance1;
    const char* imbalance2;
    const char* bore2;
};

// Expected figures worked out apart from the program, section by section.
TEST(SectionEditTest, AnEditTakesTheWholeNetworkAgain)
{
    // "nothing changed" gives the network as walked and serves as the baseline. Raising section
    // 2's length from 10 to 20 m adds 10.242 to its path loss and the same 10.242 to section 3's,
    // so losses accumulate down the trunk, while diameters and branch 1's imbalance stay put.
    // Widening the trunk's band to 3..6 m/s lets section 1 grow from 280 to 355 and turns branch
    // 1's imbalance positive.
    const std::vector<EditCase> cases{
        {"nothing changed", {.section = 2},
         {280, 315, 355, 250, 180}, {"25.2819", "44.2279", "66.9055", "15.4751", "16.0913"},
         "-38.7898", "-63.6173", "136.187"},
        {"the trunk's first flow", {.section = 1, .flow = "1200"},
         {315, 355, 400, 250, 180}, {"22.0823", "33.1729", "46.9947", "11.3321", "11.7818"},
         "-48.6824", "-64.4837", "129.7246"},
        {"a trunk section's length", {.section = 2, .length = "20"},
         {280, 315, 355, 250, 180}, {"25.2819", "54.4699", "77.1475", "15.4751", "16.0913"},
         "-38.7898", "-70.4584", "424.8492"},
        {"a trunk section's own Σζ", {.section = 2, .ownZeta = "1,3"},
         {280, 315, 355, 250, 180}, {"25.2819", "61.3047", "83.9823", "15.4751", "16.0913"},
         "-38.7898", "-73.7519", "899.1562"},
        {"a passage made a take-off", {.section = 2, .tee = TeeSide::Branch},
         {280, 315, 355, 250, 180}, {"25.2819", "52.8329", "75.5105", "15.4751", "16.0913"},
         "-38.7898", "-69.543", "346.4541"},
        {"the trunk's band", {.section = 1, .minVelocity = "3", .maxVelocity = "6"},
         {355, 355, 400, 250, 180}, {"9.3048", "20.3954", "34.2172", "11.3321", "11.7818"},
         "21.7877", "-42.2331", "145.8031"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkCalculation calc = trunkAndTwoBranches();
        // The edit is appended to the log rather than rewriting earlier steps, and the network is
        // taken again up to where the walk had got, here the closed path.
        const StepOutcome out = calc.editSection(c.edit);
        ASSERT_TRUE(out.taken) << out.message;
        EXPECT_EQ(NetworkCalculation::outcomeText(out), "done");
        const Network& net = calc.network();
        for (int s = 1; s <= 5; ++s) {
            SCOPED_TRACE(s);
            EXPECT_EQ(net.sections[s].diameter, Currency::fromInt(c.diameters[s - 1]));
            EXPECT_EQ(net.sections[s].pathLoss, C(c.pathLosses[s - 1]));
        }
        EXPECT_EQ(reviewBranch(net, 1).imbalance, C(c.imbalance1));
        EXPECT_EQ(reviewBranch(net, 2).imbalance, C(c.imbalance2));
        EXPECT_EQ(net.diaphragmDiameter[2], C(c.bore2));
        EXPECT_EQ(calc.state(), WorkflowState::PathClosed);
        EXPECT_EQ(calc.log().back().name, step_name::EditSection);
    }
}

TEST(SectionEditTest, EditsComposeUndoAndReplayFromTheLog)
{
    NetworkCalculation calc = trunkAndTwoBranches();
    const Network before = calc.network();
    // The two edits touch different sections and fields. The losses below belong to neither
    // whole-network case alone.
    ASSERT_TRUE(calc.editSection({.section = 1, .flow = "1200"}).taken);
    ASSERT_TRUE(calc.editSection({.section = 2, .length = "20"}).taken);
    // Both edits hold: the first one's flow and the second one's length.
    EXPECT_EQ(calc.network().sections[2].pathLoss, C("38.8689"));
    EXPECT_EQ(calc.network().sections[3].pathLoss, C("52.6907"));
    EXPECT_EQ(reviewBranch(calc.network(), 2).imbalance, C("-69.6884"));
    // The log, as a file keeps it, gives the same calculation and the same edited steps.
    const NetworkCalculation reopened = NetworkCalculation::fromLog(NetworkCalculation(RulesVersion::V1), calc.log());
    // fromLog replays the stored steps, edits included, onto an empty V1 calculation and must
    // reach an equal object.
    EXPECT_EQ(reopened, calc);
    EXPECT_EQ(reopened.logAsEdited(), calc.logAsEdited());
    // logAsEdited folds each edit into the steps that first typed its fields, matching what
    // logWithoutEdits builds from the start and the log.
    EXPECT_EQ(calc.logAsEdited(), logWithoutEdits(calc.start(), calc.log()));
    // Undoing both gives the network as walked.
    EXPECT_TRUE(calc.replayed(calc.log().size() - 2).network() == before);
    // A later edit of the same field wins over an earlier one.
    ASSERT_TRUE(calc.editSection({.section = 1, .flow = "1000"}).taken);
    ASSERT_TRUE(calc.editSection({.section = 2, .length = "10"}).taken);
    EXPECT_TRUE(calc.network() == before);
}

TEST(SectionEditTest, TheTrunkIsChangedInTheMiddleOfABranchsWalk)
{
    // Branch 2 walked to its band when the trunk's first flow is found mistyped.
    NetworkCalculation calc = trunkAndTwoBranches();
    // Dropping the last two steps, branch 2's band and its own Σζ, leaves the calculation waiting
    // for that band.
    calc = calc.replayed(calc.log().size() - 2);
    ASSERT_EQ(calc.state(), WorkflowState::VelocityBand);
    ASSERT_TRUE(calc.editSection({.section = 1, .flow = "1200"}).taken);
    // The edit takes the network again without moving the workflow, so the band can still be
    // confirmed afterwards.
    EXPECT_EQ(calc.state(), WorkflowState::VelocityBand);
    calc.confirmVelocityBand("3", "5,5545");
    walkOwn(calc, "0,5", TeeSide::Branch);
    EXPECT_EQ(calc.state(), WorkflowState::PathClosed);
    // Once branch 2 is finished, the figures match the first-flow case of the whole-network test,
    // as if the edit had come at the end.
    EXPECT_EQ(calc.network().sections[3].pathLoss, C("46.9947"));
    EXPECT_EQ(reviewBranch(calc.network(), 1).imbalance, C("-48.6824"));
    EXPECT_EQ(reviewBranch(calc.network(), 2).imbalance, C("-64.4837"));
}

TEST(SectionEditTest, AnEditTypedWithAnotherSeparatorIsWrittenWithTheSteps)
{
    NetworkCalculation calc = trunkAndTwoBranches();
    // The edit's texts are read with the separator set here, so 1.3 reaches the same 83.9823 as
    // 1,3 does in the whole-network test.
    calc.setDecimalSeparator(U'.');
    ASSERT_TRUE(calc.editSection({.section = 2, .ownZeta = "1.3"}).taken);
    EXPECT_EQ(calc.network().sections[3].pathLoss, C("83.9823"));
    const SectionInputs found = sectionInputs(calc.start(), logWithoutEdits(calc.start(), calc.log()), 2);
    // Written back into the steps, the edit's value takes the comma.
    EXPECT_EQ(found.ownZeta, "1,3");
}

struct EditRefusalCase {
    const char* name;
    SectionEdit edit;
    const char* message;  // how it begins
};

// Each refusal leaves both the calculation and its log equal to what they were before. Messages
// are checked by their start only: rfind from position 0 finds the prefix there or not at all.
TEST(SectionEditTest, AnEditThatChangesAStepsOutcomeIsRefusedAndChangesNothing)
{
    // The refusal names the first step the edit would make fail. A flow of 0 fails the section's
    // own first-pass step, an inverted band fails the branch's diameter step, and section 7, never
    // walked, is refused as having nothing to change.
    const std::vector<EditRefusalCase> cases{
        {"a flow that is no number", {.section = 1, .flow = "abc"},
         "Участок №1 не изменён: шаг «ввод расхода и длины участка №1» теперь не проходит ("},
        {"a branch without air", {.section = 4, .flow = "0"},
         "Участок №4 не изменён: шаг «ввод расхода и длины участка №4» теперь не проходит (Расход участка 4: «0» — "
         "нужно число больше нуля.)"},
        {"an inverted band", {.section = 4, .minVelocity = "9", .maxVelocity = "3"},
         "Участок №4 не изменён: шаг «подбор диаметров ветки №1» теперь не проходит ("},
        {"a section never walked", {.section = 7, .flow = "100"},
         "Участок №7 ещё не введён: изменять нечего."},
    };
    for (const EditRefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkCalculation calc = trunkAndTwoBranches();
        const NetworkCalculation before = calc;
        const StepOutcome out = calc.editSection(c.edit);
        EXPECT_FALSE(out.taken);
        EXPECT_EQ(out.message.rfind(c.message, 0), 0u) << out.message;
        EXPECT_TRUE(calc == before);
        EXPECT_EQ(calc.log(), before.log());
    }
}

}  // namespace
}  // namespace norvalis::testing
