// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation driven step by step as the user takes the steps, without any window.
#include <functional>
#include <vector>

#include "engine/section_edit.h"
#include "tests/engine/support.h"

namespace norvalis::testing {
namespace {

// The figures below were worked out under the first rules, so every calculation here is taken
// under them; the second rules' figures have tests of their own.
using Steps = std::function<void(NetworkCalculation&)>;

void confirmTrunk(NetworkCalculation& calc, const char* trunk, const char* total)
{
    calc.chooseTrunk();
    calc.confirmSetup({total, trunk, "M", "", "", ""});
}

void walk(NetworkCalculation& calc, const char* flow, const char* length, NetworkKind kind = NetworkKind::Supply)
{
    calc.walkSection({flow, length, "", TeeSide::None}, kind);
}

void walkSecond(NetworkCalculation& calc, const char* own, TeeSide tee, NetworkKind kind = NetworkKind::Supply)
{
    calc.walkSection({"", "", own, tee}, kind);
}

// Trunk 1-2-3 (1000, 1500, 2000 m3/h; 5, 10, 4 m) in a network of 4 sections, sized in 4..8 m/s,
// passages at 1, 2 on the second pass (own Σζ 1,5 and 0,3), 1,0 at the trunk's end.
void closedTrunk(NetworkCalculation& calc, NetworkKind kind, TeeSide teeAtTwo)
{
    confirmTrunk(calc, "3", "4");
    walk(calc, "1000", "5", kind);
    walk(calc, "1500", "10", kind);
    walk(calc, "2000", "4", kind);
    calc.confirmVelocityBand("4", "8");
    walkSecond(calc, "1,5", TeeSide::Passage, kind);
    walkSecond(calc, "0,3", teeAtTwo, kind);
    walkSecond(calc, "1", TeeSide::None, kind);
}

// Branch 1: section 4 (500 m3/h, 3 m) joining section 2, sized in 3 m/s .. the junction's velocity.
void closedBranch(NetworkCalculation& calc)
{
    calc.chooseBranch("4");
    calc.confirmSetup({"4", "3", "1", "1", "4", "2"});
    walk(calc, "500", "3");
    calc.confirmVelocityBand("3", "5,291");
    walkSecond(calc, "0,8", TeeSide::Branch);
}

struct SectionFigures {
    int section;
    int diameter;
    const char* velocity;
    const char* zetaSum;
    const char* sectionLoss;
    const char* pathLoss;
};

struct RunCase {
    const char* name;
    Steps steps;
    std::vector<SectionFigures> sections;
    const char* networkTotal;
    const char* diaphragm;  // of branch 1, or null
};

TEST(NetworkCalculationTest, StepSequencesGiveTheNetworksFigures)
{
    const std::vector<RunCase> cases{
        {"supply trunk",
         [](NetworkCalculation& c) { closedTrunk(c, NetworkKind::Supply, TeeSide::Passage); },
         {{1, 280, "4.4643", "1.722", "25.2819", "25.2819"},
          {2, 315, "5.291", "0.5097", "18.946", "44.2279"},
          {3, 355, "5.5545", "1", "22.6776", "66.9055"}},
         "66.9055",
         nullptr},
        {"exhaust trunk, branch side at section 2",
         [](NetworkCalculation& c) { closedTrunk(c, NetworkKind::Exhaust, TeeSide::Branch); },
         {{1, 280, "4.4643", "2.4125", "33.6765", "33.6765"},
          {2, 315, "5.291", "3.0886", "62.9854", "96.6619"},
          {3, 355, "5.5545", "1", "22.6776", "119.3395"}},
         "119.3395",
         nullptr},
        {"supply trunk and a branch joining section 2",
         [](NetworkCalculation& c) {
             closedTrunk(c, NetworkKind::Supply, TeeSide::Passage);
             closedBranch(c);
         },
         {{2, 315, "5.291", "0.5097", "18.946", "44.2279"}, {4, 250, "2.8", "2.9663", "15.4751", "15.4751"}},
         "66.9055",
         "193.0894"},
    };
    for (const RunCase& run : cases) {
        SCOPED_TRACE(run.name);
        NetworkCalculation calc(RulesVersion::V1);
        run.steps(calc);
        const Network& net = calc.network();
        EXPECT_EQ(calc.state(), WorkflowState::PathClosed);
        for (const SectionFigures& f : run.sections) {
            SCOPED_TRACE(f.section);
            const SectionRecord& rec = net.sections[f.section];
            EXPECT_EQ(rec.diameter, Currency::fromInt(f.diameter));
            EXPECT_EQ(rec.velocity, C(f.velocity));
            EXPECT_EQ(rec.zetaSum, C(f.zetaSum));
            EXPECT_EQ(rec.sectionLoss, C(f.sectionLoss));
            EXPECT_EQ(rec.pathLoss, C(f.pathLoss));
        }
        EXPECT_EQ(net.sections[net.trunkSections].pathLoss, C(run.networkTotal));
        if (run.diaphragm)
            EXPECT_EQ(net.diaphragmDiameter[1], C(run.diaphragm));
    }
}

// What a step leaves stored when a later field fails or the step is refused.
struct PartialCase {
    const char* name;
    Steps steps;
    const char* lastOutcome;  // as the log records it
    WorkflowState state;
    std::function<void(const Network&)> check;
};

TEST(NetworkCalculationTest, PartialStoresStayAsTheStepsLeaveThem)
{
    const std::vector<PartialCase> cases{
        {"a bad length stores neither it nor the flow",
         [](NetworkCalculation& c) {
             confirmTrunk(c, "2", "2");
             walk(c, "700", "5x");
         },
         "error: Длина участка 1: «5x» — не число.", WorkflowState::FirstPass,
         [](const Network& net) {
             EXPECT_EQ(net.sections[1].flow, C("0"));
             EXPECT_EQ(net.sections[1].length, C("0"));
             EXPECT_EQ(net.currentSection, 1);
         }},
        {"a bad MAX stores neither it nor MIN",
         [](NetworkCalculation& c) {
             confirmTrunk(c, "1", "1");
             walk(c, "700", "5");
             c.confirmVelocityBand("3,5", "");
         },
         "error: Скорость MAX: «» — не число.", WorkflowState::VelocityBand,
         [](const Network& net) {
             EXPECT_EQ(net.velocityMin, 0.0);
             EXPECT_EQ(net.velocityMax, 0.0);
             EXPECT_EQ(net.sections[1].diameter, C("0"));
         }},
        {"a refused trunk keeps its counts",
         [](NetworkCalculation& c) { confirmTrunk(c, "5", "3"); },
         "message: ВНИМАТЕЛЬНЕЕ!   ПРОФЕССОР\nКоличество участков в магистрали: «5» — допускается не больше "
         "общего количества участков в сети, 3.",
         WorkflowState::SetupRefused,
         [](const Network& net) {
             EXPECT_EQ(net.trunkSections, 5);
             EXPECT_EQ(net.lastSection, 5);
             EXPECT_EQ(net.totalSections, 3);
         }},
        {"a bad trunk count keeps the total",
         [](NetworkCalculation& c) { confirmTrunk(c, "two", "3"); },
         "error: Количество участков в магистрали: «two» — не целое число.", WorkflowState::TrunkChosen,
         [](const Network& net) {
             EXPECT_EQ(net.totalSections, 3);
             EXPECT_EQ(net.trunkSections, 0);
         }},
        {"a refused branch keeps its counts, not its path",
         [](NetworkCalculation& c) {
             closedTrunk(c, NetworkKind::Supply, TeeSide::Passage);
             c.chooseBranch("4");
             c.confirmSetup({"4", "3", "1", "1", "5", "2"});
         },
         "message: ВНИМАТЕЛЬНЕЕ  вводите данные!   ПРОФЕССОР\nНомер начального участка в ответвлении: «5» — "
         "допускается только следующий свободный номер, 4.",
         WorkflowState::BranchChosen,
         [](const Network& net) {
             EXPECT_EQ(net.currentBranch, 1);
             EXPECT_EQ(net.branchFirstSection[1], 5);
             EXPECT_EQ(net.junctionSection, 2);
             EXPECT_EQ(net.branchNextSection[1], 0);
             EXPECT_EQ(net.lastSection, 3);
         }},
        {"a branch when every section is calculated",
         [](NetworkCalculation& c) {
             closedTrunk(c, NetworkKind::Supply, TeeSide::Passage);
             c.chooseBranch("3");
         },
         "message: Все участки сети рассчитаны.", WorkflowState::PathClosed,
         [](const Network& net) { EXPECT_EQ(net.currentBranch, 0); }},
        {"a walk past the path's last section",
         [](NetworkCalculation& c) {
             closedTrunk(c, NetworkKind::Supply, TeeSide::Passage);
             c.spinToSection(3);
             walkSecond(c, "2", TeeSide::None);
             c.spinToSection(4);
             walkSecond(c, "5", TeeSide::None);
         },
         "message: ЭТО  ВСЁ! - УЧАСТКИ ЗАКОНЧИЛИСЬ!", WorkflowState::PathClosed,
         [](const Network& net) {
             // The last section walked again with a new own Σζ closes the path again.
             EXPECT_EQ(net.sections[3].zetaSum, C("2"));
             EXPECT_EQ(net.sections[3].pathLoss, C("85.7255"));
         }},
    };
    for (const PartialCase& run : cases) {
        SCOPED_TRACE(run.name);
        NetworkCalculation calc(RulesVersion::V1);
        run.steps(calc);
        ASSERT_FALSE(calc.log().empty());
        EXPECT_EQ(calc.log().back().outcome, run.lastOutcome);
        EXPECT_EQ(calc.state(), run.state);
        run.check(calc.network());
    }
}

// Every refusal of a typed value names the field, the text and what is allowed.
struct RefusalCase {
    const char* name;
    Steps steps;
    const char* outcome;
};

TEST(NetworkCalculationTest, RefusalsNameTheFieldTheTextAndWhatIsAllowed)
{
    const std::vector<RefusalCase> cases{
        {"a flow that is not a number",
         [](NetworkCalculation& c) {
             confirmTrunk(c, "3", "3");
             walk(c, "1000", "5");
             walk(c, "1000", "5");
             walk(c, "abc", "5");
         },
         "error: Расход участка 3: «abc» — не число."},
        {"a zero flow", [](NetworkCalculation& c) { confirmTrunk(c, "2", "2"); walk(c, "0", "5"); },
         "message: Расход участка 1: «0» — нужно число больше нуля."},
        {"a negative length", [](NetworkCalculation& c) { confirmTrunk(c, "2", "2"); walk(c, "700", "-2,5"); },
         "message: Длина участка 1: «-2,5» — нужно число больше нуля."},
        {"an inverted band",
         [](NetworkCalculation& c) {
             confirmTrunk(c, "1", "1");
             walk(c, "700", "5");
             c.confirmVelocityBand("7", "3");
         },
         "message: Скорость MIN: «7» больше скорости MAX «3» — MIN допускается не больше MAX."},
        {"too many trunk sections", [](NetworkCalculation& c) { confirmTrunk(c, "2001", "2001"); },
         "message: Слишком много участков!   Я вам столько не посчитаю!\n"
         "В одном расчёте может быть не больше 2000 участков."},
        {"a trunk of no sections", [](NetworkCalculation& c) { confirmTrunk(c, "0", "5"); },
         "message: ВНИМАТЕЛЬНЕЕ!   ПРОФЕССОР\nВ магистрали может быть от 1 до 2000 участков."},
        {"a junction inside the branch's own path",
         [](NetworkCalculation& c) {
             closedTrunk(c, NetworkKind::Supply, TeeSide::Passage);
             c.chooseBranch("4");
             c.confirmSetup({"4", "3", "1", "1", "4", "1"});
         },
         "message: ВНИМАТЕЛЬНЕЕ  вводите данные!   ПРОФЕССОР\nУчасток, следующий за ответвлением: «1» — "
         "допускается рассчитанный участок от 2 до 3, не начальный участок пути."},
        {"a branch longer than the sections left",
         [](NetworkCalculation& c) {
             closedTrunk(c, NetworkKind::Supply, TeeSide::Passage);
             c.chooseBranch("4");
             c.confirmSetup({"4", "3", "1", "2", "4", "2"});
         },
         "message: ВНИМАТЕЛЬНЕЕ  вводите данные!   ПРОФЕССОР\nКоличество участков в ответвлении: «2» — "
         "допускается от 1 до 1, по числу участков сети, ещё не вошедших в расчёт."},
        {"a branch number outside 1..1999",
         [](NetworkCalculation& c) {
             closedTrunk(c, NetworkKind::Supply, TeeSide::Passage);
             c.chooseBranch("4");
             c.confirmSetup({"4", "3", "0", "1", "4", "2"});
         },
         "message: ВНИМАТЕЛЬНЕЕ  вводите данные!   ПРОФЕССОР\nНомер ветки: «0» — допускается от 1 до 1999."},
        {"a section number that is not whole", [](NetworkCalculation& c) { c.typeSectionNumber("2,5"); },
         "error: Номер участка: «2,5» — не целое число."},
        {"a velocity correction that is not a number",
         [](NetworkCalculation& c) {
             closedTrunk(c, NetworkKind::Supply, TeeSide::Passage);
             c.spinToSection(2);
             c.correctSection({CorrectionTexts::Quantity::Velocity, false, false, "", "", "", "4..5", ""},
                              NetworkKind::Supply);
         },
         "error: Скорость участка 2: «4..5» — не число."},
    };
    for (const RefusalCase& run : cases) {
        SCOPED_TRACE(run.name);
        NetworkCalculation calc(RulesVersion::V1);
        run.steps(calc);
        ASSERT_FALSE(calc.log().empty());
        EXPECT_EQ(calc.log().back().outcome, run.outcome);
        EXPECT_TRUE(NetworkCalculation::fromLog(NetworkCalculation(RulesVersion::V1), calc.log()) == calc);
    }
}

TEST(NetworkCalculationTest, RefusedFlowsAndBandsStoreNothing)
{
    NetworkCalculation calc(RulesVersion::V1);
    confirmTrunk(calc, "1", "1");
    walk(calc, "700", "0");
    EXPECT_EQ(calc.network().sections[1].flow, C("0"));
    EXPECT_EQ(calc.state(), WorkflowState::FirstPass);
    walk(calc, "700", "5");
    calc.confirmVelocityBand("7", "3");
    EXPECT_EQ(calc.state(), WorkflowState::VelocityBand);
    EXPECT_EQ(calc.network().velocityMin, 0.0);
    EXPECT_EQ(calc.network().velocityMax, 0.0);
    EXPECT_EQ(calc.network().sections[1].diameter, C("0"));
}

TEST(NetworkCalculationTest, EitherSeparatorReadsInEveryLocale)
{
    for (const char32_t separator : {U',', U'.'}) {
        NetworkCalculation calc(RulesVersion::V1);
        calc.setDecimalSeparator(separator);
        confirmTrunk(calc, "1", "1");
        walk(calc, "1000,5", "2.25");
        EXPECT_EQ(calc.network().sections[1].flow, C("1000.5"));
        EXPECT_EQ(calc.network().sections[1].length, C("2.25"));
        calc.confirmVelocityBand("3.5", "8,5");
        EXPECT_EQ(calc.network().velocityMin, 3.5);
        EXPECT_EQ(calc.network().velocityMax, 8.5);
    }
}

// A file saved before fields were named holds the English conversion errors, the refusals
// without their second line, and steps accepted then that are refused now: it replays as taken.
TEST(NetworkCalculationTest, ALogOfTheFormerRulesReplaysAsItWasTaken)
{
    auto walkStep = [](const char* flow, const char* length, const char* separator, const char* outcome) {
        return LoggedStep{"walkSection",
                          {{"flow", flow}, {"length", length}, {"ownZeta", ""}, {"tee", "none"}, {"kind", "supply"}},
                          separator,
                          outcome};
    };
    auto setupStep = [](const char* total, const char* trunk, const char* outcome) {
        return LoggedStep{"confirmSetup",
                          {{"total", total}, {"trunk", trunk}, {"branch", "M"}, {"count", ""}, {"first", ""}, {"junction", ""}},
                          ",",
                          outcome};
    };
    const std::vector<LoggedStep> log{
        {"chooseTrunk", {}, ",", "done"},
        setupStep("3", "5", "message: ВНИМАТЕЛЬНЕЕ!   ПРОФЕССОР"),
        {"chooseTrunk", {}, ",", "done"},
        setupStep("2", "2", "done"),
        // Then a bad length left the new flow stored.
        walkStep("700", "5x", ",", "error: '5x' is not a valid floating point value"),
        // A point under a comma locale was refused, a zero flow taken.
        walkStep("1.5", "3", ",", "error: '1.5' is not a valid floating point value"),
        walkStep("0", "4", ",", "done"),
        {"typeSectionNumber", {{"section", ""}}, ",", "error: '' is not a valid integer value"},
        walkStep("800", "3", ",", "done"),
    };
    const NetworkCalculation calc = NetworkCalculation::fromLog(NetworkCalculation(RulesVersion::V1), log);
    EXPECT_EQ(calc.state(), WorkflowState::VelocityBand);
    EXPECT_EQ(calc.network().sections[1].flow, C("0"));
    EXPECT_EQ(calc.network().sections[1].length, C("4"));
    EXPECT_EQ(calc.network().sections[2].flow, C("800"));
    EXPECT_EQ(calc.log(), log);

    // The first bad length alone: its flow stays stored, as it did.
    const NetworkCalculation partway = NetworkCalculation::fromLog({log.begin(), log.begin() + 5});
    EXPECT_EQ(partway.network().sections[1].flow, C("700"));

    // A step of today's after them is taken by today's rules.
    NetworkCalculation goingOn = calc;
    goingOn.confirmVelocityBand("7", "3");
    EXPECT_EQ(goingOn.log().back().outcome,
              "message: Скорость MIN: «7» больше скорости MAX «3» — MIN допускается не больше MAX.");
}

// Files saved before the limits were raised hold refusals of 41 sections and more, and lines
// under them naming 40; such a log comes out as it did, while today a trunk of 41 is taken.
TEST(NetworkCalculationTest, ALogTakenWithFortySectionsReplaysAsItWasTaken)
{
    auto setupStep = [](const char* total, const char* trunk, const char* outcome) {
        return LoggedStep{"confirmSetup",
                          {{"total", total}, {"trunk", trunk}, {"branch", "M"}, {"count", ""}, {"first", ""}, {"junction", ""}},
                          ",",
                          outcome};
    };
    const LoggedStep chooseTrunk{"chooseTrunk", {}, ",", "done"};
    const std::vector<LoggedStep> log{
        chooseTrunk,
        setupStep("41", "41", "message: Слишком много участков!   Я вам столько не посчитаю!\n"
                              "В сети может быть от 1 до 40 участков."),
        chooseTrunk,
        setupStep("5", "0", "message: ВНИМАТЕЛЬНЕЕ!   ПРОФЕССОР\nВ магистрали может быть от 1 до 40 участков."),
        chooseTrunk,
        // The program before fields were named wrote no line under it.
        setupStep("45", "3", "message: Слишком много участков!   Я вам столько не посчитаю!"),
        chooseTrunk,
        setupStep("2", "2", "done"),
    };
    const NetworkCalculation calc = NetworkCalculation::fromLog(log);
    EXPECT_EQ(calc.state(), WorkflowState::FirstPass);
    EXPECT_EQ(calc.network().trunkSections, 2);
    EXPECT_EQ(calc.log(), log);

    const NetworkCalculation refused = NetworkCalculation::fromLog({log.begin(), log.begin() + 2});
    EXPECT_EQ(refused.state(), WorkflowState::SetupRefused);

    // Taken again under the current rules, each step keeps the limits it was logged under: the
    // refusals stand, with their texts, and the trunk of 2 follows them.
    const NetworkCalculation retaken = calc.retakenUnder(RulesVersion::V3);
    EXPECT_EQ(retaken.log(), log);
    EXPECT_EQ(retaken.state(), WorkflowState::FirstPass);
    EXPECT_EQ(retaken.network().trunkSections, 2);

    NetworkCalculation today;
    today.chooseTrunk();
    EXPECT_EQ(today.rulesLoggedUnder(log[1]), StepRules::FortySections);
    EXPECT_EQ(today.rulesLoggedUnder(log[5]), StepRules::Former);
    today.confirmSetup({"41", "41", "M", "", "", ""});
    EXPECT_EQ(today.log().back().outcome, "done");
    EXPECT_EQ(today.state(), WorkflowState::FirstPass);
}

// The limit itself: 2000 sections are taken and walked, 2001 refused with the program's own
// text above the line naming the limit.
TEST(NetworkCalculationTest, ATrunkOf2000SectionsIsTakenAnd2001Refused)
{
    NetworkCalculation refused;
    confirmTrunk(refused, "2001", "2001");
    EXPECT_EQ(refused.log().back().outcome, "message: Слишком много участков!   Я вам столько не посчитаю!\n"
                                            "В одном расчёте может быть не больше 2000 участков.");
    EXPECT_EQ(refused.state(), WorkflowState::SetupRefused);

    NetworkCalculation calc;
    confirmTrunk(calc, "2000", "2000");
    EXPECT_EQ(calc.log().back().outcome, "done");
    for (int s = 1; s <= 2000; ++s)
        walk(calc, "1000", "2");
    EXPECT_EQ(calc.state(), WorkflowState::VelocityBand);
    EXPECT_EQ(calc.network().sections[2000].flow, C("1000"));
    EXPECT_EQ(calc.network().sections[2000].length, C("2"));
    EXPECT_EQ(calc.network().sections[2001].flow, C("0"));
}

// The tables hold what the network uses, not what a calculation may reach.
TEST(NetworkCalculationTest, TheTablesGrowWithTheNetwork)
{
    NetworkCalculation calc;
    confirmTrunk(calc, "10", "10");
    for (int s = 1; s <= 10; ++s)
        walk(calc, "1000", "2");
    calc.confirmVelocityBand("4", "8");
    for (int s = 1; s <= 10; ++s)
        walkSecond(calc, "1", TeeSide::Passage);
    ASSERT_EQ(calc.state(), WorkflowState::PathClosed);
    const Network& net = calc.network();
    EXPECT_LE(net.sections.storedCount(), 11u);
    EXPECT_LE(net.sectionOwnZeta.storedCount(), 10u);
    EXPECT_LE(net.branchFirstSection.storedCount(), 1u);
    EXPECT_LE(net.pathVelocityBands.storedCount(), 1u);
}

TEST(NetworkCalculationTest, StepsTheStateForbidsChangeNothingAndAreNotLogged)
{
    NetworkCalculation calc(RulesVersion::V1);
    const NetworkCalculation fresh(RulesVersion::V1);
    EXPECT_FALSE(calc.walkSection({"1", "1", "", TeeSide::None}, NetworkKind::Supply).taken);
    EXPECT_FALSE(calc.confirmSetup({"3", "3", "M", "", "", ""}).taken);
    EXPECT_FALSE(calc.confirmVelocityBand("1", "2").taken);
    EXPECT_FALSE(calc.chooseBranch("3").taken);
    EXPECT_FALSE(calc.correctSection({CorrectionTexts::Quantity::Velocity, false, false, "", "", "", "3", ""},
                                     NetworkKind::Supply)
                     .taken);
    EXPECT_TRUE(calc == fresh);
    EXPECT_TRUE(calc.log().empty());
}

TEST(NetworkCalculationTest, TheTrunkAfterABranchWaitsForANewCalculation)
{
    NetworkCalculation calc(RulesVersion::V1);
    closedTrunk(calc, NetworkKind::Supply, TeeSide::Passage);
    calc.chooseBranch("4");
    calc.confirmSetup({"4", "3", "1", "1", "9", "2"});  // refused: the branch stays begun
    ASSERT_EQ(calc.state(), WorkflowState::BranchChosen);
    EXPECT_TRUE(calc.trunkChoiceStartsAfresh());
    EXPECT_FALSE(calc.chooseTrunk().taken);
    calc.startNewCalculation();
    EXPECT_TRUE(calc.chooseTrunk().taken);
    EXPECT_EQ(calc.state(), WorkflowState::TrunkChosen);
    EXPECT_EQ(calc.network().currentBranch, 0);
}

TEST(NetworkCalculationTest, TheLogReplaysToEveryStateOnTheWay)
{
    NetworkCalculation calc(RulesVersion::V1);
    closedTrunk(calc, NetworkKind::Supply, TeeSide::Passage);
    const NetworkCalculation trunkClosed = calc;
    closedBranch(calc);
    calc.correctSection({CorrectionTexts::Quantity::Velocity, false, false, "", "", "", "4,5", ""}, NetworkKind::Supply);

    EXPECT_TRUE(NetworkCalculation::fromLog(NetworkCalculation(RulesVersion::V1), calc.log()) == calc);
    EXPECT_TRUE(calc.replayed(trunkClosed.log().size()) == trunkClosed);
    EXPECT_EQ(calc.replayed(trunkClosed.log().size()).log(), trunkClosed.log());

    // Typed with a point, the texts replay with a point whatever the separator is now.
    NetworkCalculation pointed(RulesVersion::V1);
    pointed.setDecimalSeparator(U'.');
    pointed.chooseTrunk();
    pointed.confirmSetup({"1", "1", "M", "", "", ""});
    pointed.walkSection({"1000", "2.5", "", TeeSide::None}, NetworkKind::Supply);
    EXPECT_EQ(pointed.log().back().decimalSeparator, ".");
    EXPECT_EQ(NetworkCalculation::fromLog(NetworkCalculation(RulesVersion::V1), pointed.log()).network().sections[1].length, C("2.5"));
}

TEST(NetworkCalculationTest, AStepThatDoesNotComeOutAsRecordedIsNamed)
{
    NetworkCalculation calc(RulesVersion::V1);
    confirmTrunk(calc, "2", "2");
    walk(calc, "1000", "5");
    std::vector<LoggedStep> log = calc.log();
    log[2].inputs[1].second = "5x";  // the length no longer converts
    try {
        NetworkCalculation::fromLog(NetworkCalculation(RulesVersion::V1), log);
        FAIL() << "replayed";
    } catch (const ReplayMismatch& mismatch) {
        EXPECT_EQ(mismatch.index, 2u);
        EXPECT_EQ(mismatch.step, "walkSection");
    }
}

TEST(NetworkCalculationTest, RestartAndNewCalculationAreStepsOfTheLog)
{
    NetworkCalculation calc(RulesVersion::V1);
    closedTrunk(calc, NetworkKind::Supply, TeeSide::Passage);
    calc.restartTrunk(6);
    EXPECT_EQ(calc.state(), WorkflowState::TrunkChosen);
    EXPECT_EQ(calc.network().sections[2].flow, C("0"));
    EXPECT_EQ(calc.network().currentSection, 1);
    calc.startNewCalculation();
    EXPECT_EQ(calc.state(), WorkflowState::Start);
    EXPECT_TRUE(calc == NetworkCalculation(RulesVersion::V1));
    EXPECT_TRUE(NetworkCalculation::fromLog(NetworkCalculation(RulesVersion::V1), calc.log()) == calc);
    // Undone, the restart gives the closed trunk back.
    EXPECT_EQ(calc.replayed(calc.log().size() - 2).network().sections[3].pathLoss, C("66.9055"));
}

// A calculation works by the rules it was started with, and so do the calculations it starts
// afresh; one put back from a network works by that network's rules.
TEST(NetworkCalculationTest, TheRulesOfACalculationAndOfThoseItStarts)
{
    EXPECT_EQ(NetworkCalculation{}.rulesVersion(), RulesVersion::V3);
    for (const RulesVersion rules : {RulesVersion::V1, RulesVersion::V2, RulesVersion::V3}) {
        NetworkCalculation calc(rules);
        closedTrunk(calc, NetworkKind::Supply, TeeSide::Passage);
        calc.restartTrunk(6);
        EXPECT_EQ(calc.rulesVersion(), rules);
        calc.startNewCalculation();
        EXPECT_EQ(calc.rulesVersion(), rules);
    }

    NetworkCalculation calc;
    closedTrunk(calc, NetworkKind::Supply, TeeSide::Passage);
    // Targets 4, 6, 8 m/s: Ø280 at 4,5112, Ø315 at 5,3466, Ø315 at 7,1288.
    const char* velocities[] = {"4.5112", "5.3466", "7.1288"};
    for (int s = 1; s <= 3; ++s)
        EXPECT_EQ(calc.network().sections[s].velocity, C(velocities[s - 1])) << "section " << s;
    EXPECT_TRUE(NetworkCalculation::fromLog(calc.log()) == calc);

    Network former;
    initNetworkTables(former);
    calc.restore(former, WorkflowState::Start, false);
    EXPECT_EQ(calc.rulesVersion(), RulesVersion::V1);
    EXPECT_EQ(calc.rulesForNewCalculations(), RulesVersion::V3);
}

// "Пересчитать по текущим правилам": the steps of a calculation of the first rules taken again
// under the second give what those steps give under the second from the start.
TEST(NetworkCalculationTest, RetakenUnderOtherRulesAsIfTakenUnderThemFromTheStart)
{
    NetworkCalculation former(RulesVersion::V1);
    NetworkCalculation today(RulesVersion::V2);
    for (NetworkCalculation* calc : {&former, &today}) {
        closedTrunk(*calc, NetworkKind::Supply, TeeSide::Passage);
        closedBranch(*calc);
    }
    const NetworkCalculation retaken = former.retakenUnder(RulesVersion::V2);
    EXPECT_TRUE(retaken == today);
    EXPECT_EQ(retaken.rulesForNewCalculations(), RulesVersion::V2);
    EXPECT_EQ(retaken.log().size(), former.log().size());

    // Section 1 keeps Ø280; 1000 m³/h in it runs at 350 · 1000 / 280² under the first rules.
    const std::vector<FigureChange> changes = changedFigures(former.network(), retaken.network());
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(figureChangeText(changes.front(), ','), "Участок 1, скорость, м/с: 4,4643 → 4,5112");
    EXPECT_TRUE(changedFigures(today.network(), retaken.network()).empty());
}

// Undo and redo inside the calculation: each step undone gives back the calculation, its log and
// its edited log exactly as they stood before it, and redo gives back what stood after; a new
// step forgets what was undone. (Under rules that fold an edit into the steps it changed.)
TEST(NetworkCalculationTest, UndoAndRedoGiveBackEachSideOfAStep)
{
    NetworkCalculation calc(RulesVersion::V2);
    closedTrunk(calc, NetworkKind::Supply, TeeSide::Passage);
    const NetworkCalculation closed = calc;
    const std::vector<LoggedStep> closedEdited = calc.logAsEdited();

    ASSERT_TRUE(calc.editSection({.section = 2, .length = "20"}).taken);
    const Network edited = calc.network();
    ASSERT_NE(edited.sections[2].length, closed.network().sections[2].length);
    calc.correctSection({CorrectionTexts::Quantity::ExtraLoss, false, false, "", "", "", "", "7"}, NetworkKind::Supply);
    const Network corrected = calc.network();
    const std::size_t correctedLog = calc.log().size();

    ASSERT_TRUE(calc.undo());
    EXPECT_EQ(calc.network(), edited);
    ASSERT_TRUE(calc.undo());
    EXPECT_TRUE(calc == closed);
    EXPECT_EQ(calc.log(), closed.log());
    EXPECT_EQ(calc.logAsEdited(), closedEdited);
    EXPECT_EQ(calc.network().sections[2].length, C("10"));

    ASSERT_TRUE(calc.redo());
    EXPECT_EQ(calc.network(), edited);
    EXPECT_EQ(calc.logAsEdited()[3].input("length"), "20");
    ASSERT_TRUE(calc.redo());
    EXPECT_EQ(calc.network(), corrected);
    EXPECT_EQ(calc.log().size(), correctedLog);
    EXPECT_FALSE(calc.redo());
    // What is redone replays from the start as the steps were taken.
    EXPECT_TRUE(NetworkCalculation::fromLog(NetworkCalculation(RulesVersion::V2), calc.log()) == calc);

    ASSERT_TRUE(calc.undo());
    calc.chooseMaterial(7);
    EXPECT_FALSE(calc.canRedo());
    EXPECT_FALSE(calc.redo());
}

// The properties are the calculation's: setting them is a step undo takes back and redo takes
// again, the same ones again are no step, and a new calculation clears them until undone.
TEST(NetworkCalculationTest, PropertiesAreAStepUndoAndRedoCover)
{
    NetworkCalculation calc;
    const CalculationProperties school{"Школа № 5", "П1", "Петров А. С.", "2026-11-03", 15.0};
    const CalculationProperties renamed{"Школа № 5", "П2", "Петров А. С.", "2026-11-03", 15.0};
    ASSERT_TRUE(calc.setProperties(school).taken);
    ASSERT_TRUE(calc.setProperties(renamed).taken);
    EXPECT_FALSE(calc.setProperties(renamed).taken);
    EXPECT_EQ(calc.log().size(), 2u);

    ASSERT_TRUE(calc.undo());
    EXPECT_EQ(calc.properties(), school);
    ASSERT_TRUE(calc.undo());
    EXPECT_EQ(calc.properties(), CalculationProperties{});
    EXPECT_EQ(calc.properties().imbalanceTolerance, 10.0);
    ASSERT_TRUE(calc.redo());
    ASSERT_TRUE(calc.redo());
    EXPECT_EQ(calc.properties(), renamed);

    ASSERT_TRUE(calc.startNewCalculation().taken);
    EXPECT_EQ(calc.properties(), CalculationProperties{});
    ASSERT_TRUE(calc.undo());
    EXPECT_EQ(calc.properties(), renamed);
    // The log taken again from its start gives them back too.
    EXPECT_EQ(NetworkCalculation::fromLog(calc.log()).properties(), renamed);
}

// Properties a file puts back are where the log starts: taken again, the steps keep them.
TEST(NetworkCalculationTest, PropertiesPutBackStandAtTheLogsStart)
{
    NetworkCalculation calc(RulesVersion::V2);
    const CalculationProperties filed{"Склад", "В3", "Орлова", "", 5.0};
    calc.restoreProperties(filed);
    EXPECT_FALSE(calc.canUndo());
    calc.chooseTrunk();
    EXPECT_EQ(calc.start().properties(), filed);
    EXPECT_EQ(calc.retakenUnder(RulesVersion::V3).properties(), filed);
}

// A small network keeps every step while the sections kept stay within the budget; the oldest
// beyond it are forgotten, never fewer than the levels promised. A refused step keeps nothing.
TEST(NetworkCalculationTest, UndoKeepsItsLevelsAndNoRefusedStep)
{
    NetworkCalculation calc;
    calc.confirmVelocityBand("3", "5");  // refused in the start state
    EXPECT_FALSE(calc.canUndo());
    closedTrunk(calc, NetworkKind::Supply, TeeSide::Passage);
    EXPECT_EQ(calc.undoPosition(), 9u);
    for (int i = 0; i < 991; ++i)
        calc.spinToSection(i % 3 + 1);
    // 1,000 steps of a network storing at most 5 sections: all kept.
    EXPECT_EQ(calc.undoFloor(), 0u);

    // 2,000 sections stored by each network from here: the budget of 500,000 keeps 250 of them,
    // so the floor is the 256 levels.
    NetworkCalculation big;
    big.chooseTrunk();
    big.confirmSetup({"2000", "2000", "M", "", "", ""});
    big.walkSection({"100", "1", "", TeeSide::None}, NetworkKind::Supply);
    big.tables().sections[2000].flow = Currency::fromInt(1);  // every section stored from here on
    for (int i = 0; i < 300; ++i)
        big.spinToSection(i % 3 + 1);
    EXPECT_EQ(big.undoPosition(), 303u);
    EXPECT_EQ(big.undoFloor(), 303u - NetworkCalculation::kUndoLevels);
    std::size_t undone = 0;
    while (big.undo())
        ++undone;
    EXPECT_EQ(undone, NetworkCalculation::kUndoLevels);
    EXPECT_EQ(big.log().size(), 303u - NetworkCalculation::kUndoLevels);
}

// What the window's look keeps of earlier paths: set by the walk, kept by the set-up of the next
// path and by the warning's restart, forgotten by a new calculation, and worked out from the
// tables for a calculation put back without its steps.
TEST(NetworkCalculationTest, TheWalkHistoryFollowsThePaths)
{
    using enum WorkflowState;
    struct Case {
        const char* name;
        Steps steps;
        WalkHistory history;
    };
    const Case cases[] = {
        {"fresh", [](NetworkCalculation&) {}, {false, false, Start}},
        {"trunk chosen", [](NetworkCalculation& c) { c.chooseTrunk(); }, {false, false, Start}},
        {"counts refused", [](NetworkCalculation& c) { confirmTrunk(c, "0", "4"); }, {false, false, Start}},
        {"first pass", [](NetworkCalculation& c) { confirmTrunk(c, "3", "4"); }, {false, false, FirstPass}},
        {"the trunk chosen again in its band",
         [](NetworkCalculation& c) {
             confirmTrunk(c, "3", "4");
             walk(c, "1000", "5");
             walk(c, "1500", "10");
             walk(c, "2000", "4");
             c.chooseTrunk();
         },
         {false, false, VelocityBand}},
        {"closed trunk", [](NetworkCalculation& c) { closedTrunk(c, NetworkKind::Supply, TeeSide::Passage); },
         {true, true, PathClosed}},
        {"branch chosen",
         [](NetworkCalculation& c) {
             closedTrunk(c, NetworkKind::Supply, TeeSide::Passage);
             c.chooseBranch("4");
         },
         {true, true, PathClosed}},
        {"branch in its first pass",
         [](NetworkCalculation& c) {
             closedTrunk(c, NetworkKind::Supply, TeeSide::Passage);
             c.chooseBranch("4");
             c.confirmSetup({"4", "3", "1", "1", "4", "2"});
         },
         {true, true, FirstPass}},
        {"restarted",
         [](NetworkCalculation& c) {
             closedTrunk(c, NetworkKind::Supply, TeeSide::Passage);
             c.restartTrunk(6);
         },
         {true, true, PathClosed}},
        {"new calculation",
         [](NetworkCalculation& c) {
             closedTrunk(c, NetworkKind::Supply, TeeSide::Passage);
             c.startNewCalculation();
         },
         {false, false, Start}},
        {"put back in a branch's first pass",
         [](NetworkCalculation& c) {
             closedTrunk(c, NetworkKind::Supply, TeeSide::Passage);
             closedBranch(c);
             Network net = c.network();
             c.restore(net, FirstPass, false);
         },
         {true, true, FirstPass}},
        {"put back with the trunk chosen", [](NetworkCalculation& c) { c.restore(c.network(), TrunkChosen, false); },
         {false, false, Start}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkCalculation calc(RulesVersion::V1);
        c.steps(calc);
        EXPECT_EQ(calc.walkHistory(), c.history);
        // Replayed from its start, the log gives the same history.
        EXPECT_EQ(calc.replayed(calc.log().size()).walkHistory(), c.history);
    }
}

}  // namespace
}  // namespace norvalis::testing
