// SPDX-License-Identifier: GPL-3.0-or-later
// The pyramidal diffuser and sudden expansion/contraction calculators of the reference window,
// working by today's rules from F0/F1, the smaller cross-section's area over the larger's.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "tests/ui/reference/reference_fixture.h"
#include "engine/kms_items.h"

namespace norvalis::testing {
namespace {

using CalculatorTest = ReferenceWindowTest;

// For equal diameters the ratio is 1. The sudden-change item computes both coefficients at once
// and hides the angle controls. The diffuser item shows the angle controls and leaves the results
// empty until calculate is run.
TEST_F(CalculatorTest, EqualSectionsGiveNoLossAndNoDiffuser)
{
    // The test reads setPair as giving the diameters of the current section and the next one, here
    // 315 mm each.
    setPair(3, 315, 315);
    window->showItem(kmsItem("suddenChangeAction"));
    EXPECT_EQ(window->ratioLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(window->expansionZetaLabel->text(), QStringLiteral("0"));
    EXPECT_EQ(window->zetaLabel->text(), QStringLiteral("0"));
    EXPECT_FALSE(window->angleCombo->isVisible());
    EXPECT_FALSE(window->calculateButton->isVisible());
    EXPECT_FALSE(window->angleCaption->isVisible());
    EXPECT_FALSE(window->degreeSign->isVisible());

    window->showItem(kmsItem("pyramidDiffuserAction"));
    EXPECT_EQ(window->ratioLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(window->expansionZetaLabel->text(), QString());
    EXPECT_EQ(window->zetaLabel->text(), QString());
    EXPECT_TRUE(window->angleCombo->isVisible());
    EXPECT_TRUE(window->calculateButton->isVisible());
    EXPECT_TRUE(window->angleCaption->isVisible());
    EXPECT_TRUE(window->degreeSign->isVisible());
    window->angleCombo->setCurrentText(QStringLiteral("24"));
    // A ratio of 1 lies past the diffuser table, so the outcome is an information message, not an
    // error, and the result stays empty.
    window->calculateButton->click();
    EXPECT_TRUE(dialogs.errors.isEmpty());
    // The handbook's table ends at F0/F1 = 0.5: said instead of extrapolated.
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Отношение площадей 1 вне диапазона таблицы 0.06–0.5")});
    EXPECT_EQ(window->zetaLabel->text(), QString());
}

TEST_F(CalculatorTest, DiffuserFromTheTableBetweenItsAngles)
{
    // 200 mm into 400 mm: F0/F1 = 0.25; at 14°, 0.20 + 0.8·(0.25 − 0.20).
    setPair(1, 200, 400);
    window->showItem(kmsItem("pyramidDiffuserAction"));
    EXPECT_EQ(window->ratioLabel->text(), QStringLiteral("0.25"));
    window->angleCombo->setCurrentText(QStringLiteral("14"));
    // calculate reads the ratio from its label and the angle from the combo box's text. 14 is not
    // a listed angle, so the result lies between the table's neighbouring angles.
    window->calculate();
    EXPECT_EQ(window->zetaLabel->text(), QStringLiteral("0.24"));
}

// The table itself is checked in the engine's tests; here, that the list offers its angles and
// that the chosen one reaches the result.
TEST_F(CalculatorTest, AngleListOffersTheTablesAnglesAndKeepsItsChoice)
{
    QStringList angles;
    for (int i = 0; i < window->angleCombo->count(); ++i)
        angles << window->angleCombo->itemText(i);
    EXPECT_EQ(angles, QStringList({"10", "15", "20", "30", "45", "60", "90", "120", "150", "180"}));
    // The list starts with no angle chosen.
    EXPECT_EQ(window->angleCombo->currentText(), QString());

    // 300 mm and 500 mm: F0/F1 = 0.36, 0.44 of the way from the row 0.25 to the row 0.5.
    const struct {
        const char* angle;
        const char* zeta;
    } columns[] = {{"10", "0.1736"}, {"20", "0.2784"}, {"180", "0.4992"}};
    for (const auto& c : columns) {
        SCOPED_TRACE(c.angle);
        // The angle is chosen before showItem, so that the check below proves showItem does not
        // reset it.
        window->angleCombo->setCurrentIndex(window->angleCombo->findText(QString::fromLatin1(c.angle)));
        setPair(5, 500, 300);  // the larger section first: the ratio is still the smaller over the larger
        window->showItem(kmsItem("pyramidDiffuserAction"));
        EXPECT_EQ(window->ratioLabel->text(), QStringLiteral("0.36"));
        window->calculate();
        EXPECT_EQ(window->zetaLabel->text(), QString::fromLatin1(c.zeta));
        // The list keeps its choice across uses of the item.
        EXPECT_EQ(window->angleCombo->currentText(), QString::fromLatin1(c.angle));
    }
}

TEST_F(CalculatorTest, SuddenChangeShowsBothCoefficients)
{
    // (125/315)² = 0.1575; (1 − 0.1575)² and 0.5·(1 − 0.1575)^0.75.
    setPair(2, 125, 315);
    window->showItem(kmsItem("suddenChangeAction"));
    // The ratio is (125/315)² and is worked out by showItem itself; the sudden change needs no
    // calculate call.
    EXPECT_EQ(window->ratioLabel->text(), QStringLiteral("0.1575"));
    EXPECT_EQ(window->expansionZetaLabel->text(), QStringLiteral("0.7098"));
    EXPECT_EQ(window->zetaLabel->text(), QStringLiteral("0.4397"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(CalculatorTest, ARectangularSectionCountsByItsArea)
{
    // 400 × 200 against a round 500: 80000 / (π/4 · 500²) = 0.4074.
    setPair(4, 250, 500);
    // The width and height given for section 4 make it rectangular, and its area, 400 × 200 =
    // 80000 mm², replaces its 250 mm circle.
    net.sectionWidth[4] = 400;
    net.sectionHeight[4] = 200;
    window->showItem(kmsItem("suddenChangeAction"));
    EXPECT_EQ(window->ratioLabel->text(), QStringLiteral("0.4074"));
}

// A zero diameter in the next section names section 2; a zero diameter in the current section
// names section 1. Either way the outcome is a message, not an error, and the strip keeps the
// sudden change's earlier figures with the angle controls hidden.
TEST_F(CalculatorTest, SectionNotYetSizedIsSaidAndLeavesTheStripAsItWas)
{
    const struct {
        long double d;
        const char* message;
    } cases[] = {{250, "Отношение Fo/F1 не вычисляется: участок № 2 ещё не рассчитан."},
                 {0, "Отношение Fo/F1 не вычисляется: участок № 1 ещё не рассчитан."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // A filled strip of suddenChangeAction, angle controls hidden: F0/F1 = 0.64.
        setPair(1, 400, 500);
        window->showItem(kmsItem("suddenChangeAction"));
        // The outer size is noted so a change of picture can be detected; the diffuser's picture
        // would change it.
        const QSize shown = window->outerSize();
        setPair(1, c.d, 0);
        dialogs.clear();

        guarded([&] { window->showItem(kmsItem("pyramidDiffuserAction")); });

        EXPECT_TRUE(dialogs.errors.isEmpty());
        EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(window->outerSize(), shown) << "the diffuser's picture is not put up";
        EXPECT_EQ(window->ratioLabel->text(), QStringLiteral("0.64"));
        // (1 − 0.64)² = 0.1296, and 0.5 · 0.36^0.75 = 0.2324, the values computed before the
        // section lost its size.
        EXPECT_EQ(window->expansionZetaLabel->text(), QStringLiteral("0.1296"));
        EXPECT_EQ(window->zetaLabel->text(), QStringLiteral("0.2324"));
        EXPECT_FALSE(window->angleCombo->isVisible());
        EXPECT_FALSE(window->calculateButton->isVisible());

        dialogs.clear();
        // Choosing the sudden change again repeats the same message and still does not overwrite
        // the figures.
        guarded([&] { window->showItem(kmsItem("suddenChangeAction")); });
        EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(window->expansionZetaLabel->text(), QStringLiteral("0.1296"));
    }
}

// After a valid result, an empty or non-numeric angle gives an error naming the text, and the
// previous result stays on screen.
TEST_F(CalculatorTest, AngleTextThatIsNotANumberLeavesTheResult)
{
    setPair(1, 200, 400);
    window->showItem(kmsItem("pyramidDiffuserAction"));
    window->angleCombo->setCurrentText(QStringLiteral("14"));
    window->calculate();
    ASSERT_EQ(window->zetaLabel->text(), QStringLiteral("0.24"));
    for (const char* text : {"", "abc"}) {
        dialogs.clear();
        window->angleCombo->setCurrentText(QString::fromLatin1(text));
        guarded([&] { window->calculate(); });
        EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("Угол α: «%1» — не число.").arg(text)});
        EXPECT_EQ(window->zetaLabel->text(), QStringLiteral("0.24"));
    }
}

// An angle below the table's 10° gives a message rather than an error and clears the result. This
// differs from a non-numeric angle, which keeps the result.
TEST_F(CalculatorTest, AngleOutsideTheTableIsSaidAndShowsNothing)
{
    setPair(1, 200, 400);
    window->showItem(kmsItem("pyramidDiffuserAction"));
    window->angleCombo->setCurrentText(QStringLiteral("14"));
    window->calculate();
    window->angleCombo->setCurrentText(QStringLiteral("5"));
    window->calculate();
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Угол раскрытия 5° вне диапазона таблицы 10–180°")});
    EXPECT_EQ(window->zetaLabel->text(), QString());
}

// The ratio is parsed from the label's text at each calculate call. A label that is not a number
// gives this exact error and clears the result.
TEST_F(CalculatorTest, RatioLabelThatIsNotANumberFails)
{
    setPair(1, 200, 400);
    window->showItem(kmsItem("pyramidDiffuserAction"));
    window->angleCombo->setCurrentText(QStringLiteral("14"));
    window->ratioLabel->setText(QStringLiteral("x1"));
    guarded([&] { window->calculate(); });
    EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("'x1' is not a valid floating point value")});
    EXPECT_EQ(window->zetaLabel->text(), QString());
}

// The ratio is fixed when the item is chosen. calculate keeps using the label's 0.25 after the
// current section and diameters change, and only a new showItem reads them again: 400 into 500
// gives (400/500)² = 0.64.
TEST_F(CalculatorTest, RatioIsTakenWhenTheItemIsChosenNotWhenTheSectionChanges)
{
    setPair(1, 200, 400);
    net.sections[3].diameter = Currency::fromInt(800);
    window->showItem(kmsItem("pyramidDiffuserAction"));
    window->angleCombo->setCurrentText(QStringLiteral("10"));
    net.currentSection = 2;  // the navigator moved on: 400 into 800, also 0.25 but by another route

    window->calculate();
    EXPECT_EQ(window->ratioLabel->text(), QStringLiteral("0.25"));
    EXPECT_EQ(window->zetaLabel->text(), QStringLiteral("0.2"));

    net.sections[3].diameter = Currency::fromInt(500);  // 400 into 500: 0.64
    window->calculate();
    EXPECT_EQ(window->zetaLabel->text(), QStringLiteral("0.2"));
    window->showItem(kmsItem("suddenChangeAction"));
    EXPECT_EQ(window->ratioLabel->text(), QStringLiteral("0.64"));
}

TEST_F(CalculatorTest, SectionWithoutANextOneInTheTableGivesAnEmptyResult)
{
    // Every slot gets the same 200 mm diameter, so any section that has a next one gives a ratio
    // of 1.
    for (int s = 1; s <= kSectionSlots; ++s)
        net.sections[s].diameter = Currency::fromInt(200);
    // The check expects section 2000 to have a next section in the table, while 0, 2001, 2002 and
    // −1 have none.
    for (int s : {0, 2001, 2002, -1}) {
        SCOPED_TRACE(s);
        net.currentSection = 2000;
        window->showItem(kmsItem("suddenChangeAction"));
        ASSERT_EQ(window->ratioLabel->text(), QStringLiteral("1"));
        net.currentSection = s;
        guarded([&] { window->showItem(kmsItem("suddenChangeAction")); });
        EXPECT_TRUE(dialogs.errors.isEmpty());
        // A section without a pair clears all three texts and raises no error.
        EXPECT_EQ(window->ratioLabel->text(), QString());
        EXPECT_EQ(window->expansionZetaLabel->text(), QString());
        EXPECT_EQ(window->zetaLabel->text(), QString());
        guarded([&] { window->showItem(kmsItem("pyramidDiffuserAction")); });
        EXPECT_TRUE(dialogs.errors.isEmpty());
        EXPECT_EQ(window->ratioLabel->text(), QString());
        // The diffuser item still shows its angle controls when the ratio is empty.
        EXPECT_TRUE(window->angleCombo->isVisible());
    }
}

TEST_F(CalculatorTest, TextsFollowTheLocalesDecimalSeparator)
{
    // The default locale uses a comma as its decimal separator. Labels are written with it and the
    // typed angle 12,5 is parsed with it, giving 0,225.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    setPair(1, 200, 400);
    window->showItem(kmsItem("pyramidDiffuserAction"));
    EXPECT_EQ(window->ratioLabel->text(), QStringLiteral("0,25"));
    window->angleCombo->setCurrentText(QStringLiteral("12,5"));
    window->calculate();
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(window->zetaLabel->text(), QStringLiteral("0,225"));

    setPair(1, 200, 900);  // (2/9)² = 0.0494
    window->showItem(kmsItem("suddenChangeAction"));
    // (1 − 0.0494)² = 0.9506² = 0.9036, written with a comma.
    EXPECT_EQ(window->expansionZetaLabel->text(), QStringLiteral("0,9036"));
    window->showItem(kmsItem("pyramidDiffuserAction"));
    window->calculate();
    // 0.0494 lies below the table's lower bound of 0.06, and the message writes both the ratio and
    // the range with commas.
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Отношение площадей 0,0494 вне диапазона таблицы 0,06–0,5"));
}

}  // namespace
}  // namespace norvalis::testing
