// SPDX-License-Identifier: GPL-3.0-or-later
// A calculation whose figures follow its inputs: after every step its network is what the
// recompute gives from the inputs alone, and a change of one section reaches everything that
// depends on it.
#include <functional>
#include <string>
#include <vector>

#include "engine/input_changes.h"
#include "engine/recompute.h"
#include "engine/rules/balancing.h"
#include "engine/section_edit.h"
#include "tests/engine/support.h"

namespace norvalis::testing {
namespace {

using WalkStep = std::function<void(NetworkCalculation&)>;

void setUpTrunk(NetworkCalculation& calc, const char* trunk, const char* total)
{
    calc.chooseTrunk();
    calc.confirmSetup({total, trunk, "M", "", "", ""});
}

// chooseBranch comes first because the branch number sent with the set-up is read from
// currentBranch afterwards, so it is the branch that choice made current. The texts are the total,
// "3", that number, the branch's section count, its first section and the section it joins.
void setUpBranch(NetworkCalculation& calc, const char* total, const char* count, const char* first,
                   const char* junction)
{
    calc.chooseBranch(total);
    calc.confirmSetup({total, "3", std::to_string(calc.network().currentBranch), count, first, junction});
}

// The first pass carries only flow and length: the own coefficient is left empty and the tee side
// is None. Both are given later by secondPass for the same section.
WalkStep firstPass(const char* flow, const char* length, NetworkKind kind = NetworkKind::Supply)
{
    return [=](NetworkCalculation& c) { c.walkSection({flow, length, "", TeeSide::None}, kind); };
}

// The second pass leaves flow and length empty and gives the own Σζ and the tee side. In trunkWalk
// it runs once per section after the band is confirmed.
WalkStep secondPass(const char* own, TeeSide tee, NetworkKind kind = NetworkKind::Supply)
{
    return [=](NetworkCalculation& c) { c.walkSection({"", "", own, tee}, kind); };
}

// The band is confirmed as text between the two passes. It sizes the sections walked so far on the
// path.
WalkStep sizeIn(const char* min, const char* max)
{
    return [=](NetworkCalculation& c) { c.confirmVelocityBand(min, max); };
}

// Moves the walk's current section. correctSection takes no section number, so a correction
// reaches whichever section was typed last.
WalkStep navigateTo(const char* section)
{
    return [=](NetworkCalculation& c) { c.typeSectionNumber(section); };
}

// Uses a non-fatal check, so a refused or commented correction is reported with its message and
// the walk goes on. The per-step recompute check in the caller still runs.
WalkStep correctedBy(CorrectionTexts texts, NetworkKind kind = NetworkKind::Supply)
{
    return [=](NetworkCalculation& c) {
        const StepOutcome out = c.correctSection(texts, kind);
        EXPECT_TRUE(out.taken && out.message.empty()) << out.message;
    };
}

// The correction texts are positional: here the fourth is the diameter. The other uses in this
// file put the velocity in the seventh and the extra loss in the eighth.
CorrectionTexts roundOf(const char* d)
{
    return {CorrectionTexts::Quantity::Diameter, false, false, d, "", "", "", ""};
}

// Same check as correctedBy, for an edit. An edit names its section itself, so no navigation is
// needed before it.
WalkStep editedBy(SectionEdit e)
{
    return [=](NetworkCalculation& c) {
        const StepOutcome out = c.editSection(e);
        EXPECT_TRUE(out.taken && out.message.empty()) << out.message;
    };
}

// Trunk 1-2-3 (1000, 1500, 2000 m³/h; 5, 10, 4 m) of a network of 4 sections, sized in 4..8 m/s;
// passages at 1 and 2 (own Σζ 1,5 and 0,3), 1 at the trunk's end.
std::vector<WalkStep> trunkWalk(NetworkKind kind = NetworkKind::Supply, TeeSide atTwo = TeeSide::Passage)
{
    // The order is set-up, three first passes, the band, then three second passes. atTwo lets
    // section 2's tee be a side opening for the cases that join a branch there.
    return {[](NetworkCalculation& c) { setUpTrunk(c, "3", "4"); },
            firstPass("1000", "5", kind),
            firstPass("1500", "10", kind),
            firstPass("2000", "4", kind),
            sizeIn("4", "8"),
            secondPass("1,5", TeeSide::Passage, kind),
            secondPass("0,3", atTwo, kind),
            secondPass("1", TeeSide::None, kind)};
}

// Branch 1: section 4 (500 m³/h, 3 m) joining section 3, sized in 3..5,291 m/s, its side opening
// at its end (own Σζ 0,8).
std::vector<WalkStep> branchWalk(NetworkKind kind = NetworkKind::Supply)
{
    // The set-up has total 4, a count of 1, first section 4 and junction 3. It can only follow
    // trunkWalk, whose section 3 it joins.
    return {[](NetworkCalculation& c) { setUpBranch(c, "4", "1", "4", "3"); },
            firstPass("500", "3", kind),
            sizeIn("3", "5.291"),
            secondPass("0.8", TeeSide::Branch, kind)};
}

// Keeps the parts in the order given, so a set-up step always precedes the passes listed after it.
std::vector<WalkStep> concatenated(std::vector<std::vector<WalkStep>> parts)
{
    std::vector<WalkStep> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Each call builds a fresh calculation, so cases sharing a walk do not share state.
NetworkCalculation walkedUnderV3(const std::vector<WalkStep>& steps)
{
    NetworkCalculation calc(RulesVersion::V3);
    for (const WalkStep& step : steps)
        step(calc);
    return calc;
}

struct InputWalk {
    const char* name;
    std::vector<WalkStep> steps;
    int lastSection;  // where the paths set up end: every set-up accepted
};

// The invariant checked is that the stored network equals recomputedNetwork of its own inputs and
// workflow state after every single step. This covers walks, corrections, edits and material
// choices, so no derived figure may lag behind an input.
TEST(RecomputeTest, AfterEveryStepTheNetworkIsWhatItsInputsGive)
{
    const std::vector<InputWalk> cases{
        {"supply trunk and branch, corrections of earlier sections",
         concatenated({trunkWalk(), branchWalk(),
                 {navigateTo("3"), correctedBy(roundOf("400")), navigateTo("1"),
                  correctedBy({CorrectionTexts::Quantity::Velocity, false, false, "", "", "", "6", ""}), navigateTo("2"),
                  correctedBy({CorrectionTexts::Quantity::ExtraLoss, false, false, "", "", "", "", "7,5"}), navigateTo("4"),
                  correctedBy({CorrectionTexts::Quantity::Diameter, true, true, "", "300", "150", "", ""}),
                  [](NetworkCalculation& c) { c.chooseMaterial(7); }}}),
         4},
        {"exhaust trunk with a side opening, two branches, the second joining the first",
         concatenated({trunkWalk(NetworkKind::Exhaust, TeeSide::Branch),
                 {[](NetworkCalculation& c) { setUpBranch(c, "6", "2", "4", "2"); }, firstPass("400", "6", NetworkKind::Exhaust),
                  firstPass("700", "2", NetworkKind::Exhaust), sizeIn("2", "5"),
                  secondPass("0,4", TeeSide::Passage, NetworkKind::Exhaust),
                  secondPass("0", TeeSide::Branch, NetworkKind::Exhaust),
                  [](NetworkCalculation& c) { setUpBranch(c, "6", "1", "6", "5"); }, firstPass("300", "4", NetworkKind::Exhaust),
                  sizeIn("2", "4"), secondPass("1,2", TeeSide::Branch, NetworkKind::Exhaust), navigateTo("2"),
                  correctedBy(roundOf("250"), NetworkKind::Exhaust), navigateTo("5"),
                  correctedBy(roundOf("355"), NetworkKind::Exhaust)}}),
         6},
        {"supply trunk, a branch joined to a branch; edits of the trunk and of the branch joined under them",
         concatenated({trunkWalk(NetworkKind::Supply, TeeSide::Branch),
                 {[](NetworkCalculation& c) { setUpBranch(c, "6", "2", "4", "2"); }, firstPass("400", "6"),
                  firstPass("700", "2"), sizeIn("2", "5"), secondPass("0,4", TeeSide::Passage),
                  secondPass("0", TeeSide::Branch),
                  [](NetworkCalculation& c) { setUpBranch(c, "6", "1", "6", "5"); }, firstPass("300", "4"),
                  sizeIn("2", "4"), secondPass("1,2", TeeSide::Branch), navigateTo("2"), correctedBy(roundOf("250")),
                  correctedBy({CorrectionTexts::Quantity::ExtraLoss, false, false, "", "", "", "", "3"}),
                  editedBy({.section = 2, .flow = "1700"}), editedBy({.section = 1, .minVelocity = "3", .maxVelocity = "7"}),
                  editedBy({.section = 2, .ownZeta = "0,7", .material = 2}), editedBy({.section = 4, .flow = "600"}),
                  editedBy({.section = 4, .length = "3", .extraLoss = "2"})}}),
         6},
        {"edits of any path, a closed path walked again, the kind changed",
         concatenated({trunkWalk(), branchWalk(),
                 {editedBy({.section = 2, .flow = "1800", .ownZeta = "0.6"}),
                  editedBy({.section = 1, .minVelocity = "3,5", .maxVelocity = "7"}),
                  editedBy({.section = 3, .size = SectionSizeEdit{SectionSizeEdit::Kind::Round, "450", "", "", ""}}),
                  editedBy({.section = 3, .size = SectionSizeEdit{}, .extraLoss = "4", .material = 3}),
                  editedBy({.section = 4, .flexible = true}), secondPass("2", TeeSide::Branch),
                  secondPass("2", TeeSide::Branch, NetworkKind::Exhaust)}}),
         4},
        {"edits and material choices in the middle of the walk",
         concatenated({{[](NetworkCalculation& c) { setUpTrunk(c, "3", "4"); }, firstPass("1000", "5"), firstPass("1500", "10"),
                  editedBy({.section = 1, .size = SectionSizeEdit{SectionSizeEdit::Kind::Velocity, "", "", "", "3"}}),
                  firstPass("2000", "4"), sizeIn("4", "8"), secondPass("1,5", TeeSide::Passage),
                  editedBy({.section = 3, .flow = "2500"}), [](NetworkCalculation& c) { c.chooseMaterial(5); },
                  secondPass("0,3", TeeSide::Passage), secondPass("1", TeeSide::None)}}),
         3},
        {"a correction taken for the other kind of network",
         concatenated({trunkWalk(), branchWalk(),
                 {navigateTo("2"),
                  correctedBy({CorrectionTexts::Quantity::ExtraLoss, false, false, "", "", "", "", "2"},
                              NetworkKind::Exhaust)}}),
         4},
        {"sizes taken again from a section in the middle of a trunk, past a size fixed before it",
         {[](NetworkCalculation& c) { setUpTrunk(c, "6", "6"); }, firstPass("800", "4"), firstPass("1200", "4"),
          firstPass("1600", "4"), firstPass("1600", "4"), firstPass("2400", "4"), firstPass("3000", "4"),
          sizeIn("3", "7"), secondPass("1", TeeSide::Passage), secondPass("1", TeeSide::Passage),
          secondPass("1", TeeSide::Passage), secondPass("1", TeeSide::Passage), secondPass("1", TeeSide::Passage),
          secondPass("1", TeeSide::None), navigateTo("3"), correctedBy(roundOf("200")),
          editedBy({.section = 4, .flow = "3900"}), editedBy({.section = 4, .flow = "1610"}),
          editedBy({.section = 2, .flow = "1250"}), editedBy({.section = 5, .flow = "1610"}),
          editedBy({.section = 3, .size = SectionSizeEdit{}}), editedBy({.section = 3, .flow = "1200"}),
          navigateTo("6"), correctedBy({CorrectionTexts::Quantity::Velocity, false, false, "", "", "", "2", ""}),
          editedBy({.section = 1, .flow = "2900"})},
         6},
        {"the navigator moving the walk back on the first pass and on past sections on the second",
         {[](NetworkCalculation& c) { setUpTrunk(c, "3", "4"); }, firstPass("1000", "5"), navigateTo("1"),
          firstPass("1100", "5"), editedBy({.section = 1, .length = "6"}), firstPass("1500", "10"), firstPass("2000", "4"),
          sizeIn("4", "8"), secondPass("1,5", TeeSide::Passage), navigateTo("3"), navigateTo("1"), navigateTo("3"),
          secondPass("1", TeeSide::None)},
         3},
    };
    // Each case starts from its own new calculation under V3 rules.
    for (const InputWalk& walkCase : cases) {
        SCOPED_TRACE(walkCase.name);
        NetworkCalculation calc(RulesVersion::V3);
        for (std::size_t i = 0; i < walkCase.steps.size(); ++i) {
            walkCase.steps[i](calc);
            // ASSERT leaves the whole test at the first divergence, so the cases after a failing
            // one are not run. The step index printed counts from 1.
            ASSERT_EQ(calc.network(), recomputedNetwork(calc.network(), calc.state())) << "after step " << i + 1;
        }
        // Every walk here ends with its last path closed. lastSection is then compared with where
        // the accepted set-ups end.
        EXPECT_EQ(calc.state(), WorkflowState::PathClosed);
        EXPECT_EQ(calc.network().lastSection, walkCase.lastSection);
    }
}

// The diameter is an integer size, compared through Currency::fromInt. The other figures are
// compared as decimal texts.
struct ExpectedFigures {
    int section;
    int diameter;
    const char* velocity;
    const char* zetaSum;
    const char* pathLoss;
};

// The section is text because it is typed through the navigator before the correction.
struct DownstreamCase {
    const char* name;
    const char* section;
    CorrectionTexts correction;
    std::vector<ExpectedFigures> sections;
    const char* imbalance;  // of branch 1, percent
    const char* bore;       // of branch 1's diaphragm, mm
};

// Worked out from the handbook's formulas apart from the program: as walked, section 2's Σζ with
// its passage is 0,3444 (0,3 its own), the branch's with its side opening 5,1902 (0,8 its own), and
// the branch is 0,8413 % heavier than the trunk up to section 3 (39,8558 Pa): no diaphragm.
TEST(RecomputeTest, ACorrectionReachesTheTeeBeforeItAndTheBranchesJoinedDownstream)
{
    const std::vector<DownstreamCase> cases{
        {"section 3, the junction, at Ø400: the tee of section 2 and the branch's meet a wider duct", "3",
         roundOf("400"),
         {{2, 315, "5.3466", "0.3171", "39.3876"}, {3, 400, "4.421", "1", "53.3023"}, {4, 225, "3.4931", "3.2067", "25.6699"}},
         "-34.8275",
         "175.6"},
        {"section 2 at Ø280: section 1's tee and the trunk's loss up to the junction", "2", roundOf("280"),
         {{1, 280, "4.5112", "1.6", "23.968"}, {2, 280, "6.7668", "0.3277", "51.6421"}, {4, 225, "3.4931", "5.1902", "40.1911"}},
         "-22.1738",
         "179.2"},
    };
    // Each case starts from a fresh walk, so the two corrections do not compound.
    for (const DownstreamCase& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkCalculation calc = walkedUnderV3(concatenated({trunkWalk(), branchWalk()}));
        // These guards pin the as-walked figures the comment above works from. A change in the
        // walk then fails here rather than in the expectations.
        ASSERT_EQ(calc.network().sections[2].zetaSum, C("0.3444"));
        ASSERT_EQ(judgeBranch(calc.network(), 1).imbalance, C("0.8413"));
        // The navigator must be moved before correctSection, which acts on the current section.
        calc.typeSectionNumber(c.section);
        const StepOutcome out = calc.correctSection(c.correction, NetworkKind::Supply);
        ASSERT_TRUE(out.taken && out.message.empty()) << out.message;
        const Network& net = calc.network();
        for (const ExpectedFigures& f : c.sections) {
            SCOPED_TRACE("section " + std::to_string(f.section));
            EXPECT_EQ(net.sections[f.section].diameter, Currency::fromInt(f.diameter));
            EXPECT_EQ(net.sections[f.section].velocity, C(f.velocity));
            EXPECT_EQ(net.sections[f.section].zetaSum, C(f.zetaSum));
            EXPECT_EQ(net.sections[f.section].pathLoss, C(f.pathLoss));
        }
        // The imbalance comes from judgeBranch on the corrected network. Section 3 at Ø400 drops
        // the trunk's loss up to the junction, so the branch becomes 34.8275 % lighter than the
        // trunk and a bore is set.
        EXPECT_EQ(judgeBranch(net, 1).imbalance, C(c.imbalance));
        EXPECT_EQ(net.diaphragmDiameter[1], C(c.bore));
    }
}

// A size fixed by hand stays through a new band for its path and leaves the band's chain of sizes
// to the sections sized by it; released, the section is sized with its path again.
TEST(RecomputeTest, AFixedSizeStaysThroughANewBandUntilReleased)
{
    NetworkCalculation calc = walkedUnderV3(trunkWalk());
    const Network asWalked = calc.network();
    calc.typeSectionNumber("1");
    ASSERT_TRUE(calc.correctSection(roundOf("500"), NetworkKind::Supply).taken);
    // A hand correction is stored as a sizing record of the section, Round 500, besides its
    // diameter. That record is what keeps the size through a new band.
    EXPECT_EQ(calc.network().sectionSizings[1], (SectionSizing{SectionSizing::Kind::Round, 500, 0.0, false}));

    // 1000 m³/h in Ø500 runs at 1,4147 m/s, far below the band; sections 2 and 3 are sized as if
    // no section came before them: Ø315 at 5,3466 m/s (target 5,5) and Ø355 at 5,6128 (target 7,
    // Ø315's 7,1288 lying outside).
    ASSERT_TRUE(calc.editSection({.section = 1, .minVelocity = "4", .maxVelocity = "7"}).taken);
    const Network& net = calc.network();
    EXPECT_EQ(net.sections[1].diameter, C("500"));
    EXPECT_EQ(net.sections[1].velocity, C("1.4147"));
    EXPECT_EQ(net.sections[2].diameter, C("315"));
    EXPECT_EQ(net.sections[3].diameter, C("355"));
    EXPECT_EQ(net.sections[3].velocity, C("5.6128"));
    // The band is stored per path; index 0 is the trunk.
    EXPECT_EQ(net.pathVelocityBands[0], (VelocityBand{4.0, 7.0}));

    // The band is set back to 4..8 first, then the empty SectionSizeEdit releases the fixed size.
    // After both, the network must equal the walk's except for the navigator's position.
    ASSERT_TRUE(calc.editSection({.section = 1, .minVelocity = "4", .maxVelocity = "8"}).taken);
    ASSERT_TRUE(calc.editSection({.section = 1, .size = SectionSizeEdit{}}).taken);
    Network expected = asWalked;
    expected.currentSection = 1;  // where the navigator went
    EXPECT_EQ(calc.network(), expected);
}

// A step whose recompute faults partway (here the losses overflow once the section holds the
// largest additional resistance there is) is whole or not at all: the network, the kind taken with
// it included, stays as the step found it, whether or not the calculation keeps undo.
TEST(RecomputeTest, ACorrectionOrEditThatFaultsChangesNothing)
{
    // The same text goes to both the correction and the edit. Either way it ends in a fault, not a
    // refusal.
    const std::string largest = "922337203685477";
    const std::vector<std::pair<const char*, std::function<StepOutcome(NetworkCalculation&)>>> steps{
        {"correction",
         [&](NetworkCalculation& c) {
             return c.correctSection({CorrectionTexts::Quantity::ExtraLoss, false, false, "", "", "", "", largest},
                                     NetworkKind::Exhaust);
         }},
        {"edit", [&](NetworkCalculation& c) { return c.editSection({.section = 2, .extraLoss = largest}); }},
    };
    for (const auto& [name, step] : steps) {
        // Both undo settings are tried, so the rollback cannot depend on an undo snapshot being
        // kept.
        for (const bool keepsUndo : {true, false}) {
            SCOPED_TRACE(std::string(name) + (keepsUndo ? ", undo kept" : ", no undo"));
            NetworkCalculation calc = walkedUnderV3(trunkWalk());
            // Section 2 is made current so the correction hits the same section the edit names.
            calc.typeSectionNumber("2");
            calc.setKeepsUndo(keepsUndo);
            const Network before = calc.network();
            // A fault is reported through the outcome, not thrown. The check after it requires the
            // network, including the kind taken with it, to be unchanged.
            EXPECT_TRUE(step(calc).fault);
            EXPECT_EQ(calc.network(), before);
        }
    }
}

// input names the field the refusal points at, such as "flow" or "min". message names both the
// field and the section.
struct RefusedEditCase {
    const char* name;
    SectionEdit edit;
    const char* message;
    const char* input;
};

// Every text is converted with either separator; a bad one is refused naming the field and the
// section, and nothing changes.
TEST(RecomputeTest, ABadTextOfAnEditIsRefusedAndChangesNothing)
{
    // The last case has a valid flow of 900 before a bad extra loss. The whole edit is still
    // refused and the flow is not applied.
    const std::vector<RefusedEditCase> cases{
        {"flow", {.section = 2, .flow = "1,5,0"}, "Расход участка 2: «1,5,0» — не число.", "flow"},
        {"length of nothing", {.section = 2, .length = "0"}, "Длина участка 2: «0» — нужно число больше нуля.", "length"},
        {"diameter",
         {.section = 3, .size = SectionSizeEdit{SectionSizeEdit::Kind::Round, "-5", "", "", ""}},
         "Диаметр участка 3: «-5» — нужно число больше нуля.",
         "diameter"},
        {"height",
         {.section = 3, .size = SectionSizeEdit{SectionSizeEdit::Kind::Rectangular, "", "300", "x", ""}},
         "Высота участка 3: «x» — не целое число.",
         "height"},
        {"band",
         {.section = 1, .minVelocity = "9", .maxVelocity = "8"},
         "Скорость MIN: «9» больше скорости MAX «8» — MIN допускается не больше MAX.",
         "min"},
        {"material", {.section = 1, .material = 9}, "Материал участка 1: «9» — допускается код от 1 до 8.", "material"},
        {"a later field, the earlier good",
         {.section = 1, .flow = "900", .extraLoss = "7 Па"},
         "Дополнительное сопротивление участка 1: «7 Па» — не число.",
         "extraLoss"},
    };
    for (const RefusedEditCase& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkCalculation calc = walkedUnderV3(trunkWalk());
        // The whole calculation is copied so the comparison below covers more than the network.
        const NetworkCalculation before = calc;
        const StepOutcome out = calc.editSection(c.edit);
        EXPECT_FALSE(out.taken);
        EXPECT_EQ(out.message, c.message);
        EXPECT_EQ(out.refusedInput, c.input);
        EXPECT_TRUE(calc == before);
        // A refused edit adds no entry to the log.
        EXPECT_EQ(calc.log().size(), before.log().size());
    }
    NetworkCalculation calc = walkedUnderV3(trunkWalk());
    // A point with an exponent and a comma decimal are both accepted: "1.6e3" becomes 1600.
    ASSERT_TRUE(calc.editSection({.section = 2, .flow = "1.6e3", .length = "10,0"}).taken);
    EXPECT_EQ(calc.network().sections[2].flow, C("1600"));
    // Section 4 lies outside the walked trunk, so the edit is refused by message without faulting.
    EXPECT_EQ(calc.editSection({.section = 4, .flow = "100"}).message, "Участок №4 ещё не введён: изменять нечего.");
}

// Opened from a file, the calculation has no steps: an edit works on its inputs all the same,
// undo and redo give back each side, and the log replays to the same calculation.
TEST(RecomputeTest, AnEditOfACalculationWithoutStepsUndoesAndReplays)
{
    const NetworkCalculation walked = walkedUnderV3(concatenated({trunkWalk(), branchWalk()}));
    NetworkCalculation calc(RulesVersion::V3);
    // The restored calculation keeps the walk's network, state and history but has no steps of its
    // own. The edits below work on its inputs alone.
    calc.restore(walked.network(), walked.state(), false, walked.walkHistory());
    const NetworkCalculation opened = calc;

    // The edit gives the same 175.6 mm bore as correcting section 3 to Ø400 in the downstream
    // test, so an edit and a correction reach the same result.
    ASSERT_TRUE(calc.editSection({.section = 3, .size = SectionSizeEdit{SectionSizeEdit::Kind::Round, "400", "", "", ""}})
                    .taken);
    EXPECT_EQ(calc.network().diaphragmDiameter[1], C("175.6"));
    const NetworkCalculation edited = calc;
    // Every kind of input an edit carries goes into the log and comes back from it.
    ASSERT_TRUE(calc.editSection({.section = 4,
                                  .flow = "450",
                                  .size = SectionSizeEdit{SectionSizeEdit::Kind::Rectangular, "", "300", "150", ""},
                                  .extraLoss = "2,5",
                                  .material = 4,
                                  .flexible = false})
                    .taken);
    // Rectangular 300 by 150 gives the equivalent diameter 2·300·150/450 = 200, the size the
    // section takes.
    EXPECT_EQ(calc.network().sections[4].diameter, C("200"));
    EXPECT_EQ(calc.network().sectionMaterial[4], 4);
    EXPECT_EQ(calc.logAsEdited().size(), 2u);
    // Replaying the log onto the calculation as opened must rebuild the edited one, including
    // every field the second edit carried.
    EXPECT_TRUE(NetworkCalculation::fromLog(opened, calc.log()) == calc);

    // Each undo steps back one edit; after the second, the log as edited is empty. Redo restores
    // one edit and its single log entry.
    ASSERT_TRUE(calc.undo());
    EXPECT_TRUE(calc == edited);
    ASSERT_TRUE(calc.undo());
    EXPECT_TRUE(calc == opened);
    EXPECT_TRUE(calc.logAsEdited().empty());
    ASSERT_TRUE(calc.redo());
    EXPECT_TRUE(calc == edited);
    EXPECT_EQ(calc.logAsEdited().size(), 1u);
}

// Under the earlier rules only the path in hand is corrected, as before; under these any sized
// section of any path, and a section not yet sized is refused by name.
TEST(RecomputeTest, AnySizedSectionOfAnyPathIsCorrected)
{
    // The same walk is corrected under both rule versions. Only V3 accepts section 2 of the trunk
    // while branch 1 is the path in hand.
    for (const RulesVersion rules : {RulesVersion::V2, RulesVersion::V3}) {
        NetworkCalculation calc(rules);
        for (const WalkStep& step : concatenated({trunkWalk(), branchWalk()}))
            step(calc);
        calc.typeSectionNumber("2");
        const StepOutcome out = calc.correctSection(roundOf("280"), NetworkKind::Supply);
        if (rules == RulesVersion::V2) {
            EXPECT_EQ(out.message, "Участок № 2 не входит в рассчитываемый путь: исправлять можно только участок № 4");
            continue;
        }
        EXPECT_TRUE(out.message.empty());
        EXPECT_EQ(calc.network().sections[2].diameter, C("280"));
        // Section 5 belongs to no path walked so far. V3 refuses it with a message, not as an
        // out-of-path error.
        calc.typeSectionNumber("5");
        EXPECT_EQ(calc.correctSection(roundOf("280"), NetworkKind::Supply).message,
                  "Участок № 5 ещё не рассчитан: исправлять можно только участки рассчитанных путей");
    }
}

// "Пересчитать по текущим правилам" of a calculation opened without steps: its network taken again.
TEST(RecomputeTest, ACalculationWithoutStepsIsRetakenFromItsInputs)
{
    NetworkCalculation second(RulesVersion::V2);
    for (const WalkStep& step : concatenated({trunkWalk(), branchWalk()}))
        step(second);
    NetworkCalculation opened(RulesVersion::V3);
    Network stored = second.network();
    // A figure of the old rules that these take otherwise.
    stored.sections[2].zetaSum = C("0.9");
    opened.restore(stored, second.state(), false, second.walkHistory());
    // A new calculation comes back under V3 rules with its network recomputed. Section 2's Σζ
    // returns to 0.3444, the value a V3 walk gives, and the trunk's loss to section 3 follows from
    // it.
    const NetworkCalculation retaken = opened.retakenUnder(RulesVersion::V3);
    EXPECT_EQ(retaken.rulesVersion(), RulesVersion::V3);
    EXPECT_EQ(retaken.network().sections[2].zetaSum, C("0.3444"));
    EXPECT_EQ(retaken.network().sections[3].pathLoss, C("77.4465"));
}

}  // namespace
}  // namespace norvalis::testing
