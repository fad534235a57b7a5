// The pyramidal diffuser and sudden expansion/contraction calculators of the reference window.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "tests/ui/reference/reference_fixture.h"
#include "engine/kms_items.h"

namespace norvalis::testing {
namespace {

using CalculatorTest = ReferenceWindowTest;

TEST_F(CalculatorTest, EqualDiametersGiveTheHandbookExamples)
{
    setPair(3, 315, 315);
    window->showItem(kmsItem("suddenChangeAction"));
    EXPECT_EQ(window->ratioLabel->text(), QStringLiteral("1"));
    EXPECT_EQ(window->expansionZetaLabel->text(), QStringLiteral("-0.0011"));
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
    window->calculateButton->click();
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(window->zetaLabel->text(), QStringLiteral("0.0065"));
}

TEST_F(CalculatorTest, HalfRatioAtFourteenDegrees)
{
    setPair(1, 200, 400);
    window->showItem(kmsItem("pyramidDiffuserAction"));
    EXPECT_EQ(window->ratioLabel->text(), QStringLiteral("0.5"));
    window->angleCombo->setCurrentIndex(window->angleCombo->findText(QStringLiteral("14")));
    window->calculate();
    EXPECT_EQ(window->zetaLabel->text(), QStringLiteral("0.0915"));
}

// The curves themselves are checked in the engine's tests; here, that the list offers them all
// and that the chosen one reaches the result.
TEST_F(CalculatorTest, AngleListOffersTheTenCurvesAndKeepsItsChoice)
{
    QStringList angles;
    for (int i = 0; i < window->angleCombo->count(); ++i)
        angles << window->angleCombo->itemText(i);
    EXPECT_EQ(angles, QStringList({"10", "12", "14", "16", "18", "20", "24", "28", "32", "40"}));
    EXPECT_EQ(window->angleCombo->currentText(), QString());

    const struct {
        const char* angle;
        const char* atSixTenths;
    } curves[] = {{"10", "0.0502"}, {"12", "0.0599"}, {"40", "0.1893"}};
    for (const auto& c : curves) {
        SCOPED_TRACE(c.angle);
        window->angleCombo->setCurrentIndex(window->angleCombo->findText(QString::fromLatin1(c.angle)));
        setPair(5, 300, 500);
        window->showItem(kmsItem("pyramidDiffuserAction"));
        window->calculate();
        EXPECT_EQ(window->zetaLabel->text(), QString::fromLatin1(c.atSixTenths));
        // The list keeps its choice across uses of the item.
        EXPECT_EQ(window->angleCombo->currentText(), QString::fromLatin1(c.angle));
    }
}

TEST_F(CalculatorTest, SuddenChangeShowsBothCoefficients)
{
    setPair(2, 125, 315);
    window->showItem(kmsItem("suddenChangeAction"));
    EXPECT_EQ(window->ratioLabel->text(), QStringLiteral("0.3968"));
    EXPECT_EQ(window->expansionZetaLabel->text(), QStringLiteral("0.3656"));
    EXPECT_EQ(window->zetaLabel->text(), QStringLiteral("0.3016"));
}

TEST_F(CalculatorTest, SectionNotYetSizedIsSaidAndLeavesTheStripAsItWas)
{
    const struct {
        long double d;
        const char* message;
    } cases[] = {{250, "Отношение Fo/F1 не вычисляется: участок № 2 ещё не рассчитан."},
                 {0, "Отношение Fo/F1 не вычисляется: участок № 1 ещё не рассчитан."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // A filled strip of suddenChangeAction, angle controls hidden.
        setPair(1, 400, 500);
        window->showItem(kmsItem("suddenChangeAction"));
        const QSize shown = window->outerSize();
        setPair(1, c.d, 0);
        dialogs.clear();

        guarded([&] { window->showItem(kmsItem("pyramidDiffuserAction")); });

        EXPECT_TRUE(dialogs.errors.isEmpty());
        EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(window->outerSize(), shown) << "the diffuser's picture is not put up";
        EXPECT_EQ(window->ratioLabel->text(), QStringLiteral("0.8"));
        EXPECT_EQ(window->expansionZetaLabel->text(), QStringLiteral("0.0404"));
        EXPECT_EQ(window->zetaLabel->text(), QStringLiteral("0.1"));
        EXPECT_FALSE(window->angleCombo->isVisible());
        EXPECT_FALSE(window->calculateButton->isVisible());

        dialogs.clear();
        guarded([&] { window->showItem(kmsItem("suddenChangeAction")); });
        EXPECT_EQ(dialogs.messages, QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(window->expansionZetaLabel->text(), QStringLiteral("0.0404"));
    }
}

TEST_F(CalculatorTest, AngleTextThatIsNotAnIntegerLeavesTheResult)
{
    setPair(1, 200, 400);
    window->showItem(kmsItem("pyramidDiffuserAction"));
    window->angleCombo->setCurrentText(QStringLiteral("14"));
    window->calculate();
    ASSERT_EQ(window->zetaLabel->text(), QStringLiteral("0.0915"));
    for (const char* text : {"", "14.5", "abc"}) {
        dialogs.clear();
        window->angleCombo->setCurrentText(QString::fromLatin1(text));
        guarded([&] { window->calculate(); });
        EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("Угол α: «%1» — не целое число.").arg(text)});
        EXPECT_EQ(window->zetaLabel->text(), QStringLiteral("0.0915"));
    }
}

TEST_F(CalculatorTest, AngleOutsideTheListHasNoCurveAndShowsNothing)
{
    setPair(1, 200, 400);
    window->showItem(kmsItem("pyramidDiffuserAction"));
    window->angleCombo->setCurrentText(QStringLiteral("14"));
    window->calculate();
    window->angleCombo->setCurrentText(QStringLiteral("15"));
    window->calculate();
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(window->zetaLabel->text(), QString());
}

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

TEST_F(CalculatorTest, RatioIsTakenWhenTheItemIsChosenNotWhenTheSectionChanges)
{
    setPair(1, 200, 400);
    net.Sections[3].Diameter = Currency::fromInt(400);
    window->showItem(kmsItem("pyramidDiffuserAction"));
    window->angleCombo->setCurrentText(QStringLiteral("14"));
    net.CurrentSection = 2;  // the navigator moved on: ratio 400/400 now

    window->calculate();
    EXPECT_EQ(window->ratioLabel->text(), QStringLiteral("0.5"));
    EXPECT_EQ(window->zetaLabel->text(), QStringLiteral("0.0915"));

    window->showItem(kmsItem("pyramidDiffuserAction"));
    EXPECT_EQ(window->ratioLabel->text(), QStringLiteral("1"));
    window->calculate();
    EXPECT_EQ(window->zetaLabel->text(), QStringLiteral("0.0514"));
}

TEST_F(CalculatorTest, SectionWithoutANextOneInTheTableGivesAnEmptyResult)
{
    for (int s = 1; s <= kSectionSlots; ++s)
        net.Sections[s].Diameter = Currency::fromInt(200);
    for (int s : {0, 2001, 2002, -1}) {
        SCOPED_TRACE(s);
        net.CurrentSection = 2000;
        window->showItem(kmsItem("suddenChangeAction"));
        ASSERT_EQ(window->ratioLabel->text(), QStringLiteral("1"));
        net.CurrentSection = s;
        guarded([&] { window->showItem(kmsItem("suddenChangeAction")); });
        EXPECT_TRUE(dialogs.errors.isEmpty());
        EXPECT_EQ(window->ratioLabel->text(), QString());
        EXPECT_EQ(window->expansionZetaLabel->text(), QString());
        EXPECT_EQ(window->zetaLabel->text(), QString());
        guarded([&] { window->showItem(kmsItem("pyramidDiffuserAction")); });
        EXPECT_TRUE(dialogs.errors.isEmpty());
        EXPECT_EQ(window->ratioLabel->text(), QString());
        EXPECT_TRUE(window->angleCombo->isVisible());
    }
}

TEST_F(CalculatorTest, TextsFollowTheLocalesDecimalSeparator)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    setPair(1, 200, 400);
    window->showItem(kmsItem("pyramidDiffuserAction"));
    EXPECT_EQ(window->ratioLabel->text(), QStringLiteral("0,5"));
    window->angleCombo->setCurrentText(QStringLiteral("14"));
    window->calculate();
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(window->zetaLabel->text(), QStringLiteral("0,0915"));

    setPair(1, 315, 315);
    window->showItem(kmsItem("suddenChangeAction"));
    EXPECT_EQ(window->expansionZetaLabel->text(), QStringLiteral("-0,0011"));

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    setPair(1, 200, 400);
    window->showItem(kmsItem("pyramidDiffuserAction"));
    window->calculate();
    EXPECT_EQ(window->zetaLabel->text(), QStringLiteral("0.0915"));
}

}  // namespace
}  // namespace norvalis::testing
