// SPDX-License-Identifier: GPL-3.0-or-later
// The steps as typed values: written into the log by the names and inputs calculation files
// hold, read back, and a name no step has refused.
#include <set>

#include <gtest/gtest.h>

#include "engine/calculation_step.h"

namespace norvalis::testing {
namespace {

using Inputs = std::vector<std::pair<std::string, std::string>>;

// One row of the table: a label for the trace, the step value, and the name and inputs the log
// must hold for it. The inputs are an ordered vector compared element by element, so their order
// counts and an input with an empty value must still be present.
struct LoggedForm {
    // Shown by SCOPED_TRACE, so a failing expectation names the row it came from.
    const char* what;
    // The variant alternative this holds is what the test collects to prove that every kind of
    // step has a row.
    Step step;
    const char* name;
    Inputs inputs;
};

// Two bent elbows R0/D0 = 1, α = 90°, and their text in the log.
const SectionFitting kTwoBends{11, 0, {Currency::fromInt(1), Currency::fromInt(90)}, 2, "", Currency{}};
// The log text of kTwoBends. Its fields follow that initializer: item 11, variant 0, parameters 1
// and 90, count 2, an empty name and a zeta of 0 from the default Currency. The walk row and the
// edit row both expect this same text, so fittings are written alike in both steps.
const char* const kTwoBendsText = R"([{"item":11,"variant":0,"parameters":[1,90],"count":2,"name":"","zeta":0}])";

// Each kind of step with the name and inputs a version-2 calculation file holds for it.
const LoggedForm kLoggedForms[] = {
    {"trunk", ChooseTrunk{}, "chooseTrunk", {}},
    {"branch", ChooseBranch{"12"}, "chooseBranch", {{"total", "12"}}},
    {"set-up",
     ConfirmSetup{{"12", "5", "1", "3", "6", "4"}},
     "confirmSetup",
     {{"total", "12"}, {"trunk", "5"}, {"branch", "1"}, {"count", "3"}, {"first", "6"}, {"junction", "4"}}},
    {"first pass",
     WalkSection{{"1000", "4,5", "", TeeSide::None}, NetworkKind::Supply, {}},
     "walkSection",
     {{"flow", "1000"}, {"length", "4,5"}, {"ownZeta", ""}, {"tee", "none"}, {"kind", "supply"}}},
    {"second pass through the branch side",
     WalkSection{{"", "", "1.25", TeeSide::Branch}, NetworkKind::Exhaust, {}},
     "walkSection",
     {{"flow", ""}, {"length", ""}, {"ownZeta", "1.25"}, {"tee", "branch"}, {"kind", "exhaust"}}},
    {"second pass through the passage",
     WalkSection{{"", "", "0", TeeSide::Passage}, NetworkKind::Supply, {}},
     "walkSection",
     {{"flow", ""}, {"length", ""}, {"ownZeta", "0"}, {"tee", "passage"}, {"kind", "supply"}}},
    {"second pass with the section's fittings",
     WalkSection{{"", "", "0,42", TeeSide::None}, NetworkKind::Supply, {kTwoBends}},
     "walkSection",
     {{"flow", ""}, {"length", ""}, {"ownZeta", "0,42"}, {"tee", "none"}, {"kind", "supply"}, {"fittings", kTwoBendsText}}},
    {"band", ConfirmVelocityBand{"4", "8,5"}, "confirmVelocityBand", {{"min", "4"}, {"max", "8,5"}}},
    {"round diameter, flexible",
     CorrectSection{{CorrectionTexts::Quantity::Diameter, false, true, "250", "", "", "", ""}, NetworkKind::Exhaust},
     "correctSection",
     {{"quantity", "diameter"}, {"shape", "round"}, {"flexible", "yes"}, {"diameter", "250"}, {"width", ""},
      {"height", ""}, {"velocity", ""}, {"extraLoss", ""}, {"kind", "exhaust"}}},
    {"rectangle",
     CorrectSection{{CorrectionTexts::Quantity::Diameter, true, false, "", "400", "200", "", ""}, NetworkKind::Supply},
     "correctSection",
     {{"quantity", "diameter"}, {"shape", "rectangular"}, {"flexible", "no"}, {"diameter", ""}, {"width", "400"},
      {"height", "200"}, {"velocity", ""}, {"extraLoss", ""}, {"kind", "supply"}}},
    {"velocity",
     CorrectSection{{CorrectionTexts::Quantity::Velocity, false, false, "", "", "", "6,5", ""}, NetworkKind::Supply},
     "correctSection",
     {{"quantity", "velocity"}, {"shape", "round"}, {"flexible", "no"}, {"diameter", ""}, {"width", ""},
      {"height", ""}, {"velocity", "6,5"}, {"extraLoss", ""}, {"kind", "supply"}}},
    {"extra loss",
     CorrectSection{{CorrectionTexts::Quantity::ExtraLoss, false, false, "", "", "", "", "30"}, NetworkKind::Supply},
     "correctSection",
     {{"quantity", "extraLoss"}, {"shape", "round"}, {"flexible", "no"}, {"diameter", ""}, {"width", ""},
      {"height", ""}, {"velocity", ""}, {"extraLoss", "30"}, {"kind", "supply"}}},
    {"no quantity chosen",
     CorrectSection{{CorrectionTexts::Quantity::None, false, false, "", "", "", "", ""}, NetworkKind::Supply},
     "correctSection",
     {{"quantity", "none"}, {"shape", "round"}, {"flexible", "no"}, {"diameter", ""}, {"width", ""},
      {"height", ""}, {"velocity", ""}, {"extraLoss", ""}, {"kind", "supply"}}},
    {"section typed", TypeSectionNumber{" 7a"}, "typeSectionNumber", {{"section", " 7a"}}},
    {"spinner", SpinToSection{-3}, "spinToSection", {{"section", "-3"}}},
    {"material", ChooseMaterial{7}, "chooseMaterial", {{"code", "7"}}},
    {"restart", RestartTrunk{44}, "restartTrunk", {{"gridRows", "44"}}},
    {"new calculation", StartNewCalculation{}, "startNewCalculation", {}},
    {"results file",
     FillGridFromResultsFile{"/tmp/ПВ1.txt", "1;2\x1e" "3;4"},
     "fillGridFromResultsFile",
     {{"file", "/tmp/ПВ1.txt"}, {"rows", "1;2\x1e" "3;4"}}},
    {"edit of every input",
     EditSection{{3, "900", "2,5", "0,4", TeeSide::Passage, "3", "7", {},
                  SectionSizeEdit{SectionSizeEdit::Kind::Rectangular, "", "300", "150", ""}, "7,5", 4, true}},
     "editSection",
     {{"section", "3"}, {"flow", "900"}, {"length", "2,5"}, {"ownZeta", "0,4"}, {"tee", "passage"}, {"min", "3"},
      {"max", "7"}, {"size", "rectangular"}, {"diameter", ""}, {"width", "300"}, {"height", "150"}, {"velocity", ""},
      {"extraLoss", "7,5"}, {"material", "4"}, {"flexible", "yes"}}},
    {"edit of the fittings",
     EditSection{{.section = 5, .ownZeta = "0,42", .fittings = std::vector<SectionFitting>{kTwoBends}}},
     "editSection",
     {{"section", "5"}, {"ownZeta", "0,42"}, {"fittings", kTwoBendsText}}},
    {"edit dropping the fittings", EditSection{{.section = 5, .ownZeta = "1", .fittings = std::vector<SectionFitting>{}}}, "editSection",
     {{"section", "5"}, {"ownZeta", "1"}, {"fittings", "[]"}}},
    {"edit of the flow alone", EditSection{{.section = 12, .flow = "450"}}, "editSection",
     {{"section", "12"}, {"flow", "450"}}},
    {"insertion", InsertSection{{4, "900", "2,5"}}, "insertSection",
     {{"after", "4"}, {"flow", "900"}, {"length", "2,5"}}},
    {"deletion joining two branches anew", DeleteSection{3, {{2, 4}, {5, 7}}}, "deleteSection",
     {{"section", "3"}, {"rejoin", "2:4;5:7"}}},
    {"deletion joining none", DeleteSection{6, {}}, "deleteSection", {{"section", "6"}, {"rejoin", ""}}},
    {"new branch", AddBranch{{"3", "2"}}, "addBranch", {{"junction", "3"}, {"count", "2"}}},
    {"properties", SetProperties{{"Школа № 5", "П1", "Петров А. С.", "2026-11-03", 7.5}}, "setProperties",
     {{"object", "Школа № 5"}, {"system", "П1"}, {"engineer", "Петров А. С."}, {"date", "2026-11-03"},
      {"tolerance", "7.5"}}},
};

// Each row is checked both ways. loggedStep must give the row's name and inputs, and stepOf must
// read that name and those inputs back into an equal step. The set of variant indices then shows
// whether some alternative of Step has no row.
TEST(CalculationStepTest, EveryKindIsLoggedAsCalculationFilesHoldItAndReadBack)
{
    // Several rows share a kind (four walkSection rows, for example), and the set counts each kind
    // once, so its size is the number of distinct kinds covered.
    std::set<std::size_t> kinds;
    for (const LoggedForm& form : kLoggedForms) {
        SCOPED_TRACE(form.what);
        // index() tells which alternative of the Step variant this row holds.
        kinds.insert(form.step.index());
        // Writing must not depend on anything but the step: name and inputs come only from
        // form.step.
        const LoggedStep logged = loggedStep(form.step);
        EXPECT_EQ(logged.name, form.name);
        EXPECT_EQ(logged.inputs, form.inputs);
        // The taker adds these.
        EXPECT_EQ(logged.decimalSeparator, "");
        EXPECT_EQ(logged.outcome, "");
        // The read-back is given a separator and an outcome that loggedStep left empty, and must
        // still equal the original, so neither field changes the step that is read.
        EXPECT_TRUE(stepOf(LoggedStep{form.name, form.inputs, ",", "done"}) == form.step);
    }
    // If a kind of step has no row, the set holds fewer indices than Step has alternatives, and
    // the message points at the table.
    EXPECT_EQ(kinds.size(), std::variant_size_v<Step>) << "a kind of step is missing from the table";
}

// Files written by earlier programs, or by hand, may lack inputs or hold words no step writes:
// they read as the steps always read them.
TEST(CalculationStepTest, InputsMissingOrUnknownReadAsTheStepsAlwaysReadThem)
{
    // Each case pairs a hand-written log entry with the step it must read as. Missing text inputs
    // read as empty. An unknown tee side or kind falls back to None and Supply. An unknown
    // quantity reads as ExtraLoss, not None. An unknown shape reads as round, and "true" reads as
    // not flexible. Whole-number inputs that do not parse, including "4.5", read as 0. A tolerance
    // written with a comma is not a number even though the entry's separator is a comma, so the
    // default 10 stays.
    const struct {
        const char* what;
        LoggedStep logged;
        Step step;
    } cases[] = {
        {"a walk without inputs", {"walkSection", {}, ",", "done"}, WalkSection{{"", "", "", TeeSide::None}, NetworkKind::Supply, {}}},
        {"an unknown tee side and kind",
         {"walkSection", {{"tee", "left"}, {"kind", "return"}}, ",", "done"},
         WalkSection{{"", "", "", TeeSide::None}, NetworkKind::Supply, {}}},
        {"an unknown quantity corrects the extra loss",
         {"correctSection", {{"quantity", "area"}, {"shape", "oval"}, {"flexible", "true"}}, ",", "done"},
         CorrectSection{{CorrectionTexts::Quantity::ExtraLoss, false, false, "", "", "", "", ""}, NetworkKind::Supply}},
        {"a spinner position that is no number", {"spinToSection", {{"section", "x"}}, ",", "done"}, SpinToSection{0}},
        {"a material without its code", {"chooseMaterial", {}, ",", "done"}, ChooseMaterial{0}},
        {"a restart whose row count is no number", {"restartTrunk", {{"gridRows", "4.5"}}, ",", "done"}, RestartTrunk{0}},
        {"an edit whose section is no number", {"editSection", {{"section", "x"}, {"min", "2"}}, ",", "done"},
         EditSection{{.section = 0, .minVelocity = "2"}}},
        {"properties whose tolerance is no number keep the default 10 %",
         {"setProperties", {{"system", "В1"}, {"tolerance", "7,5"}}, ",", "done"},
         SetProperties{{"", "В1", "", "", 10.0}}},
    };
    // The same loop shape as the first test, without the write side: these entries are not what
    // loggedStep produces.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(stepOf(c.logged) == c.step);
    }
}

// Names are matched exactly. A word no step uses, the empty name, a name with a different first
// capital and one in all lower case are each refused.
TEST(CalculationStepTest, ANameNoStepHasIsRefusedNamingIt)
{
    for (const char* name : {"printing", "", "ChooseTrunk", "walksection"}) {
        SCOPED_TRACE(name);
        try {
            // stepOf must throw here; coming back normally falls through to FAIL.
            stepOf(LoggedStep{name, {}, ",", "done"});
            // FAIL ends the test at the first name that was read, so no later name is tried after
            // it.
            FAIL() << "read";
        } catch (const UnknownStepError& e) {
            // The error keeps the text exactly as given, the empty name included.
            EXPECT_EQ(e.name(), name);
            // The message quotes the name inside guillemets; for the empty name the quotes enclose
            // nothing.
            EXPECT_EQ(std::string(e.what()), "неизвестный шаг «" + std::string(name) + "»");
        }
    }
}

}  // namespace
}  // namespace norvalis::testing
