// SPDX-License-Identifier: GPL-3.0-or-later
// "ИСПРАВИТЬ": every kind of correction of a section, the rows, total, size and material cells
// it rewrites, and the clicks that must change nothing.

#include "tests/ui/main/calculation_driver.h"

namespace norvalis::testing {
namespace {

using Kind = SectionCorrection::Kind;

// Drives the correction panel through its buttons and edits, and gets the expected tables by
// running the engine's recalcSection on a copy of the window's network.
class SectionCorrectionTest : public CalculationTest {
protected:
    // What the engine makes of the correction on a copy of the tables.
    Network corrected(int s, const SectionCorrection& correction, bool flexible = false)
    {
        // A copy, so the window's network stays as it was; tests call this before correct(), while
        // net() still holds the tables the correction starts from.
        Network expected = net();
        // Uses the window's own network kind, so the expectation follows whichever network the
        // fixture walked.
        recalcSection(expected, s, correction, flexible, mainWindow().networkKind());
        return expected;
    }

    // Each helper fills one kind of correction through designated initializers; the fields it does
    // not name keep their defaults.
    static SectionCorrection round(int d) { return {.kind = Kind::RoundDiameter, .diameter = d}; }
    static SectionCorrection rectangular(int w, int h) { return {.kind = Kind::RectangularDiameter, .width = w, .height = h}; }
    static SectionCorrection velocity(double v) { return {.kind = Kind::Velocity, .velocity = v}; }
    static SectionCorrection extra(Currency pa) { return {.kind = Kind::ExtraLoss, .extraLoss = pa}; }

    // The diameter kind is chosen before its shape, and the shape before the combo is typed into,
    // as a user would click them.
    void chooseRoundDiameter(const QString& d)
    {
        click(ui().correctDiameterButton);
        click(ui().roundButton);
        typeIntoCombo(ui().diameterCombo, d);
    }
    void chooseRectangle(const QString& w, const QString& h)
    {
        click(ui().correctDiameterButton);
        click(ui().rectangularButton);
        typeIntoCombo(ui().widthCombo, w);
        typeIntoCombo(ui().heightCombo, h);
    }
    void chooseVelocity(const QString& v)
    {
        click(ui().correctVelocityButton);
        typeInto(ui().velocityEdit, v);
    }
    void chooseExtraLoss(const QString& pa)
    {
        click(ui().correctResistanceButton);
        typeInto(ui().additionalResistanceEdit, pa);
    }
    // Every chooser above only fills the panel; nothing reaches the tables until this click.
    void correct() { click(ui().correctSectionButton); }

    // On failure the collected error texts are printed one per line, so the failing dialog shows
    // in the output.
    void expectNoErrors() { EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString(); }
};

// Grid rows are a section's number plus one (section 3 in row 4), and cell takes the column first:
// column 4 is the diameter, 12 the cross-section, 13 the material.
TEST_F(SectionCorrectionTest, RoundDiameterRewritesTheTrunkFromTheSectionOn)
{
    supplyTrunkClosed();
    selectSection(3);
    chooseRoundDiameter("315");
    const Network expected = corrected(3, round(315));

    correct();

    expectNoErrors();
    // The window's tables must equal the engine's result on the copy over the range 1 to 5.
    expectSameTables(net(), expected, 1, 5);
    expectRowShows(4, expected.sections[3]);
    EXPECT_EQ(cell(4, 4), "315");
    // The rows above the section keep what the walk stored.
    EXPECT_EQ(cell(3, 3), "4,5");
    EXPECT_EQ(cell(1, 4), "3");
    EXPECT_EQ(cell(12, 4), "0 * 0");
    EXPECT_EQ(cell(13, 4), "Листовая сталь");
    EXPECT_EQ(cell(13, 3), "Листовая сталь") << "as the closed path left it";
    EXPECT_EQ(ui().velocityEdit->text(), currencyText(expected.sections[3].velocity));
    EXPECT_EQ(ui().networkLossLabel->text(), currencyText(expected.sections[3].pathLoss));
    EXPECT_EQ(net().currentSection, 3);
    EXPECT_EQ(ui().sectionNumberEdit->text(), "3");
}

// One locale per case, with the text the equivalent diameter of a 250 × 400 duct takes in it;
// 2·250·400/(250+400) gives 307.6923, written with the locale's separator.
struct CorrectionLocaleCase {
    const char* name;
    QLocale locale;
    const char* equivalentDiameter;  // of 250 x 400
};

// Cases print as their names.
void PrintTo(const CorrectionLocaleCase& c, std::ostream* os) { *os << c.name; }

// Runs the rectangle test once per locale case.
class RectangularCorrectionTest : public SectionCorrectionTest, public ::testing::WithParamInterface<CorrectionLocaleCase> {};

TEST_P(RectangularCorrectionTest, RectangleShowsTheEquivalentDiameterWhichARoundCorrectionCannotRead)
{
    useLocale(GetParam().locale);
    supplyTrunkClosed();
    selectSection(3);
    chooseRectangle("250", "400");
    const Network expected = corrected(3, rectangular(250, 400));

    correct();

    expectNoErrors();
    expectSameTables(net(), expected, 1, 5);
    expectRowShows(4, expected.sections[3]);
    EXPECT_EQ(cell(4, 4), GetParam().equivalentDiameter);
    EXPECT_EQ(ui().diameterCombo->currentText(), GetParam().equivalentDiameter);
    EXPECT_EQ(ui().velocityEdit->text(), currencyText(expected.sections[3].velocity));
    EXPECT_EQ(cell(12, 4), "250 * 400");
    EXPECT_EQ(ui().networkLossLabel->text(), currencyText(expected.sections[3].pathLoss));

    // Back to the round shape, the list still holds the fractional equivalent diameter.
    const QStringList grid = gridTexts();
    click(ui().roundButton);
    correct();

    // The combo still holds the fractional text left by the rectangle, so the round correction
    // reads it and stops with an error echoing it in the locale's form.
    EXPECT_EQ(dialogs.errors,
              QStringList{QStringLiteral("Диаметр участка 3: «%1» — не целое число.").arg(GetParam().equivalentDiameter)});
    expectSameTables(net(), expected, 1, 5);
    EXPECT_EQ(gridTexts(), grid);

    // A velocity correction keeps the size cell, although the duct is round again.
    dialogs.clear();
    chooseVelocity(typed("6"));
    const Network afterVelocity = corrected(3, velocity(6));
    correct();

    expectNoErrors();
    expectSameTables(net(), afterVelocity, 1, 5);
    // The grid's diameter cell shows 355 after the velocity correction, while the combo and the
    // cross-section cell keep the rectangle's figures.
    EXPECT_EQ(cell(4, 4), "355");
    EXPECT_EQ(ui().velocityEdit->text(), "6");
    EXPECT_EQ(ui().diameterCombo->currentText(), GetParam().equivalentDiameter);
    EXPECT_EQ(cell(12, 4), "250 * 400");
}

// The name generator gives the cases readable names, Russian and C, in the test list.
INSTANTIATE_TEST_SUITE_P(BothSeparators, RectangularCorrectionTest,
                         ::testing::Values(CorrectionLocaleCase{"Russian", QLocale(QLocale::Russian, QLocale::Russia), "307,6923"},
                                           CorrectionLocaleCase{"C", QLocale::c(), "307.6923"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionCorrectionTest, AdditionalResistanceOnTheFirstSectionMovesEveryTotal)
{
    supplyTrunkClosed();
    selectSection(1);
    chooseExtraLoss(typed("15.5"));
    const Network expected = corrected(1, extra(value("15.5")));
    // Kept to show that an extra-loss correction leaves the cross-section cell as it was.
    const QString sizeCell = cell(12, 2);
    const QString totalBefore = ui().networkLossLabel->text();

    correct();

    expectNoErrors();
    expectSameTables(net(), expected, 1, 5);
    // The extra loss on section 1 moves the path loss of every trunk section after it, so rows 2
    // to 4 are all rewritten.
    for (int s = 1; s <= 3; ++s)
        expectRowShows(s + 1, expected.sections[s]);
    // The loss typed through typed("15.5") shows as 15,5 in the added-resistance column; the
    // length of section 2 in row 3 stays 4,5.
    EXPECT_EQ(cell(11, 2), "15,5");
    EXPECT_EQ(cell(3, 3), "4,5");
    EXPECT_EQ(cell(12, 2), sizeCell);
    EXPECT_NE(ui().networkLossLabel->text(), totalBefore);
    EXPECT_EQ(ui().networkLossLabel->text(), currencyText(expected.sections[3].pathLoss));
}

// The material buttons reflect the selected section, so each correction takes that section's
// material, not the one clicked last elsewhere.
TEST_F(SectionCorrectionTest, EachSectionIsCorrectedWithItsOwnMaterial)
{
    supplyTrunkClosed();
    EXPECT_TRUE(ui().sheetSteelButton->isChecked()) << "sheet steel from the start";
    EXPECT_EQ(cell(6, 3), "1,5174");

    // Brick for section 2, Kэ 4 mm: 353 * 1000 / 250^2 = 5.648 m/s.
    selectSection(2);
    click(ui().brickButton);
    chooseRoundDiameter("250");
    correct();
    expectNoErrors();
    EXPECT_EQ(cell(6, 3), "3,0284");
    EXPECT_EQ(cell(13, 3), "Кирпич");

    // Section 3 is still sheet steel: its correction does not take the brick chosen last.
    selectSection(3);
    EXPECT_TRUE(ui().sheetSteelButton->isChecked());
    // An extra loss of 0 serves as a correction that sets no size, yet still rewrites row 4 with
    // section 3's material.
    chooseExtraLoss("0");
    correct();
    expectNoErrors();
    EXPECT_EQ(cell(6, 4), "3,1253");
    EXPECT_EQ(cell(13, 4), "Листовая сталь");
    // ... and the brick stays with section 2.
    selectSection(2);
    EXPECT_TRUE(ui().brickButton->isChecked());
}

TEST_F(SectionCorrectionTest, FlexibleDuctEndsRoundAndNamedWhateverItWas)
{
    supplyTrunkClosed();
    selectSection(2);
    chooseRectangle("250", "400");
    correct();
    ASSERT_EQ(cell(12, 3), "250 * 400");

    click(ui().flexibleDuctButton);
    chooseExtraLoss("0");
    // The true flag makes the engine treat the section as flexible duct, matching the button
    // clicked above.
    const Network expected = corrected(2, extra(Currency{}), true);
    correct();

    expectNoErrors();
    expectSameTables(net(), expected, 1, 5);
    // After the flexible correction the section's material index and width are both 0, so the grid
    // shows "0 * 0" and names it Гибкий.
    EXPECT_EQ(net().sectionMaterial[2], 0);
    EXPECT_EQ(net().sectionWidth[2], 0);
    EXPECT_EQ(cell(12, 3), "0 * 0");
    EXPECT_EQ(cell(13, 3), "Гибкий");

    // A material chosen afterwards is the section's again.
    click(ui().vinylPlasticButton);
    correct();
    expectNoErrors();
    // Clicking vinyl plastic after a flexible correction stores material index 2 for the section.
    EXPECT_EQ(net().sectionMaterial[2], 2);
    EXPECT_EQ(cell(13, 3), "Винипласт");
}

TEST_F(SectionCorrectionTest, BranchModeRewritesEveryRowOfTheBranchOnly)
{
    supplyTrunkClosed();
    supplyBranchClosed();
    ASSERT_EQ(cell(3, 6), "3");
    // The 13 cell texts at this position in the flat list, kept to show that correcting the branch
    // leaves the trunk row untouched.
    const QString trunkRow = gridTexts().mid(13 * 3, 13).join('|');
    // The strip shows branch 1 since its walk closed it.
    ASSERT_EQ(ui().branchSpinner->position(), 1);
    const QString branchTotal = ui().branchLossLabel->text();
    selectSection(5);
    chooseRoundDiameter("250");
    const Network expected = corrected(5, round(250));

    correct();

    expectNoErrors();
    expectSameTables(net(), expected, 1, 5);
    // The corrected branch still gets an orifice figure for branch 1.
    EXPECT_NE(net().diaphragmDiameter[1], Currency{});
    for (int s = 4; s <= 5; ++s) {
        // Branch sections sit two rows below their number (4 in row 6, 5 in row 7) because the
        // branch's heading row, row 5, lies above them.
        EXPECT_EQ(cell(1, s + 2), QString::number(s));
        expectRowShows(s + 2, expected.sections[s]);
    }
    EXPECT_EQ(cell(3, 6), "3");
    EXPECT_EQ(cell(12, 7), "0 * 0");
    EXPECT_EQ(gridTexts().mid(13 * 3, 13).join('|'), trunkRow);
    EXPECT_EQ(cell(5, 5), "Ветка №1");
    // The trunk total is shown again, and the branch strip shows the corrected branch's total.
    EXPECT_EQ(ui().networkLossLabel->text(), currencyText(net().sections[3].pathLoss));
    EXPECT_NE(ui().branchLossLabel->text(), branchTotal);
    EXPECT_EQ(ui().branchLossLabel->text(), currencyText(net().branchLoss[1]));
}

// A correction of a trunk section while the branch is the current path is refused; the expected
// text is whatever the engine throws for the same call.
TEST_F(SectionCorrectionTest, ASectionOutsideTheCurrentPathIsRefusedInAPlainBox)
{
    supplyTrunkClosed();
    supplyBranchClosed();
    selectSection(2);
    chooseExtraLoss("10");
    const Network before = net();
    const QStringList grid = gridTexts();
    const QString total = ui().networkLossLabel->text();
    QString refusal;
    try {
        Network copy = net();
        // The same correction run directly on a copy must throw SectionOutsidePathError; its text
        // is what the window must show.
        recalcSection(copy, 2, extra(Currency::fromInt(10)), false, NetworkKind::Supply);
    } catch (const SectionOutsidePathError& e) {
        refusal = QString::fromUtf8(e.what());
    }
    ASSERT_FALSE(refusal.isEmpty());

    correct();

    // The refusal arrives as a plain message, not as an error, and tables, grid and total stay as
    // they were.
    EXPECT_EQ(dialogs.messages, QStringList{refusal});
    EXPECT_TRUE(dialogs.errors.isEmpty());
    expectSameTables(net(), before, 1, 5);
    EXPECT_EQ(gridTexts(), grid);
    EXPECT_EQ(ui().networkLossLabel->text(), total);
}

// One failing correction: the chooser to use, the text or texts typed, and the single dialog text
// it must produce.
struct FailingCorrection {
    const char* name;
    char kind;  // 'd' round diameter, 'r' rectangle, 'v' velocity, 'a' additional resistance
    const char* first;
    const char* second;  // the height of a rectangle
    const char* error;
    bool refused = false;  // said in a plain box before anything is read into the tables
};

// Cases print as their names.
void PrintTo(const FailingCorrection& c, std::ostream* os) { *os << c.name; }

class FailingCorrectionTest : public SectionCorrectionTest, public ::testing::WithParamInterface<FailingCorrection> {};

TEST_P(FailingCorrectionTest, ChangesNothing)
{
    const FailingCorrection& c = GetParam();
    supplyTrunkClosed();
    selectSection(2);
    switch (c.kind) {
    case 'd': chooseRoundDiameter(c.first); break;
    case 'r': chooseRectangle(c.first, c.second); break;
    case 'v': chooseVelocity(c.first); break;
    default: chooseExtraLoss(c.first); break;
    }
    const Network before = net();
    const QStringList grid = gridTexts();
    const QString total = ui().networkLossLabel->text();
    const QString velocityText = ui().velocityEdit->text();
    const QString diameterText = ui().diameterCombo->currentText();

    correct();

    // Refused cases speak through the message list, the others through the error list; the other
    // list must stay empty.
    EXPECT_EQ(c.refused ? dialogs.messages : dialogs.errors, QStringList{QString::fromUtf8(c.error)});
    EXPECT_TRUE((c.refused ? dialogs.errors : dialogs.messages).isEmpty());
    expectSameTables(net(), before, 1, 5);
    EXPECT_EQ(gridTexts(), grid);
    EXPECT_EQ(ui().networkLossLabel->text(), total);
    EXPECT_EQ(ui().velocityEdit->text(), velocityText);
    EXPECT_EQ(ui().diameterCombo->currentText(), diameterText);
    // A failed correction leaves section 2 selected.
    EXPECT_EQ(net().currentSection, 2);
}

// The first five cases fail to parse; the last four parse but are zero or negative, and are
// refused before recalculation.
INSTANTIATE_TEST_SUITE_P(
    BadNumbersAndFaults, FailingCorrectionTest,
    ::testing::Values(
        FailingCorrection{"Diameter", 'd', "25O", nullptr, "Диаметр участка 2: «25O» — не целое число."},
        FailingCorrection{"Width", 'r', "2,5", "400", "Ширина участка 2: «2,5» — не целое число."},
        FailingCorrection{"Height", 'r', "250", "", "Высота участка 2: «» — не целое число."},
        FailingCorrection{"Velocity", 'v', "6..5", nullptr, "Скорость участка 2: «6..5» — не число."},
        FailingCorrection{"AdditionalResistance", 'a', "1O", nullptr, "Дополнительное сопротивление участка 2: «1O» — не число."},
        // Sizes and velocities of nothing are refused before the recalculation.
        FailingCorrection{"ZeroDiameter", 'd', "0", nullptr, "Диаметр участка 2: «0» — нужно число больше нуля.", true},
        FailingCorrection{"EmptyRectangle", 'r', "0", "0", "Ширина участка 2: «0» — нужно число больше нуля.", true},
        FailingCorrection{"NegativeHeight", 'r', "250", "-400", "Высота участка 2: «-400» — нужно число больше нуля.", true},
        FailingCorrection{"ZeroVelocity", 'v', "0", nullptr, "Скорость участка 2: «0» — нужно число больше нуля.", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Selecting 0 after section 3 blanks the flow edit with asterisks, yet the correction still goes
// to section 3, which stays the current section.
TEST_F(SectionCorrectionTest, ANavigatorAtZeroCorrectsTheSectionSelectedBefore)
{
    supplyTrunkClosed();
    selectSection(3);
    selectSection(0);
    ASSERT_EQ(ui().sectionFlowEdit->text(), "*****");
    chooseExtraLoss("7");
    const Network expected = corrected(3, extra(Currency::fromInt(7)));

    correct();

    expectNoErrors();
    expectSameTables(net(), expected, 1, 5);
    EXPECT_EQ(cell(11, 4), "7");
    EXPECT_EQ(net().currentSection, 3);
}

}  // namespace
}  // namespace norvalis::testing
