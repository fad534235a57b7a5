// SPDX-License-Identifier: GPL-3.0-or-later
// The section navigator: the number field and its spinner refill the section editor.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "tests/ui/main/main_window_fixture.h"
#include "ui/platform/panel.h"
#include "ui/platform/up_down.h"

namespace norvalis::testing {
namespace {

// A trunk of four sections confirmed, so the input panel is open, with section 2 stored.
class SectionNavigator : public MainWindowTest {
protected:
    // Section 2 gets a stored total Σζ of 3.75 and an own part of 1.5, so the editor's tee field
    // must show the difference, 3.75 − 1.5 = 2.25. Material code 6, tee kind 'p' and a 250 × 400
    // size are also stored, so each navigation path can be checked for all of them.
    SectionNavigator()
    {
        setupTrunk(4, 6);
        SectionRecord& s2 = net().sections[2];
        s2.flow = Currency::fromValue(1234.5L);
        s2.length = Currency::fromValue(12.25L);
        s2.zetaSum = Currency::fromValue(3.75L);
        s2.diameter = Currency::fromInt(315);
        s2.velocity = Currency::fromValue(4.4002L);
        s2.extraLoss = Currency::fromValue(-12.5L);
        net().sectionOwnZeta[2] = Currency::fromValue(1.5L);
        net().sectionTeeKind[2] = 'p';
        net().sectionMaterial[2] = 6;
        net().sectionWidth[2] = 250;
        net().sectionHeight[2] = 400;
        // Clearing the recorded dialogs here means any later check on dialogs.errors sees only
        // boxes raised by the test body.
        dialogs.clear();
    }

    // The expected texts use the comma decimal separator: 1234.5 shows as "1234,5" and -12.5 as
    // "-12,5". The how argument labels each failure with the navigation path under test.
    void expectSectionTwoInTheEditor(const char* how)
    {
        EXPECT_EQ(net().currentSection, 2) << how;
        EXPECT_EQ(ui().sectionFlowEdit->text(), "1234,5") << how;
        EXPECT_EQ(ui().sectionLengthEdit->text(), "12,25") << how;
        // The tee coefficient is not stored as such; it is the stored total less the own part,
        // 3.75 − 1.5 = 2.25.
        EXPECT_EQ(ui().teeZetaEdit->text(), "2,25") << how;
        // The Σζ field holds only the own part, 1.5, not the stored total 3.75.
        EXPECT_EQ(ui().zetaSumEdit->text(), "1,5") << how;
        EXPECT_EQ(ui().diameterCombo->currentText(), "315") << how;
        EXPECT_EQ(ui().velocityEdit->text(), "4,4002") << how;
        EXPECT_EQ(ui().additionalResistanceEdit->text(), "-12,5") << how;
        // Tee kind 'p' is shown as the passage button.
        EXPECT_TRUE(ui().teePassageButton->isChecked()) << how;
    }
};

TEST_F(SectionNavigator, SpinnerShowsTheSectionWithItsMaterial)
{
    // The spinner starts at position 1, so one step up lands on section 2.
    clickUp(ui().sectionNumberSpinner);
    EXPECT_EQ(ui().sectionNumberEdit->text(), "2");
    expectSectionTwoInTheEditor("spinner");
    EXPECT_TRUE(ui().slagConcreteButton->isChecked());
    EXPECT_EQ(net().sectionMaterial[2], 6);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(SectionNavigator, TypedNumberShowsTheSectionWithItsMaterial)
{
    // With the diameter chosen and the shape panel off, a run of the material handler would switch
    // the panel on. This makes it visible whether refilling the editor runs that handler.
    ui().correctDiameterButton->setChecked(true);
    ui().shapePanel->switchOff();
    enterInto(ui().sectionNumberEdit, "2");
    // A typed number also moves the spinner to the same position.
    EXPECT_EQ(ui().sectionNumberSpinner->position(), 2);
    expectSectionTwoInTheEditor("typed");
    EXPECT_TRUE(ui().slagConcreteButton->isChecked());
    EXPECT_EQ(net().sectionMaterial[2], 6);
    // Only shown: the material's handler, which opens the size panel, does not run.
    EXPECT_FALSE(ui().shapePanel->isEnabled());
    // Section 3's material was never set in this fixture, so it still holds code 1, shown as sheet
    // steel.
    enterInto(ui().sectionNumberEdit, "3");
    EXPECT_TRUE(ui().sheetSteelButton->isChecked()) << "section 3 is sheet steel";
}

TEST_F(SectionNavigator, TeeSideShownByEachWayOfNavigating)
{
    // kind is stored as section 3's tee kind, spinner picks the way of reaching section 3, and the
    // last two fields are the expected button states.
    struct Case {
        char kind;
        bool spinner;
        bool branchSide, passage;
    };
    // Kinds 'o' and 'p' check their own button whichever way section 3 is reached. For no tee
    // ('\0') or an unknown kind ('n'), the spinner leaves both buttons unchecked, while a typed
    // number leaves the passage that section 2 had checked.
    const Case cases[] = {
        {'o', true, true, false},   {'o', false, true, false}, {'p', true, false, true},
        {'p', false, false, true},  {'\0', true, false, false}, {'\0', false, false, true},
        {'n', true, false, false},  {'n', false, false, true},
    };
    for (const Case& c : cases) {
        net().sectionTeeKind[3] = c.kind;
        // The side branch is checked first and then section 2's 'p' switches it to passage, so any
        // state the refill leaves behind can be told apart from the starting one.
        ui().teeSideBranchButton->setChecked(true);
        enterInto(ui().sectionNumberEdit, "2");
        if (c.spinner)
            clickUp(ui().sectionNumberSpinner);
        else
            enterInto(ui().sectionNumberEdit, "3");
        ASSERT_EQ(net().currentSection, 3);
        // A NUL kind is printed as '0' so the failure label stays readable.
        const std::string label = std::string(1, c.kind ? c.kind : '0') + (c.spinner ? " spinner" : " typed");
        EXPECT_EQ(ui().teeSideBranchButton->isChecked(), c.branchSide) << label;
        EXPECT_EQ(ui().teePassageButton->isChecked(), c.passage) << label;
    }
}

TEST_F(SectionNavigator, ZeroAndNumbersOutsideTheSectionsShowPlaceholders)
{
    struct Case {
        const char* typed;
        int spinner;
    };
    // The spinner column shows its clamping: 0, "00" and -3 put it at 0, and 2001, 2100 and 25000
    // all stop at 2001.
    const Case cases[] = {{"0", 0}, {"00", 0}, {"-3", 0}, {"2001", 2001}, {"2100", 2001}, {"25000", 2001}};
    for (const Case& c : cases) {
        enterInto(ui().sectionNumberEdit, "2");
        enterInto(ui().sectionNumberEdit, c.typed, true);
        EXPECT_EQ(ui().sectionFlowEdit->text(), "*****") << c.typed;
        EXPECT_EQ(ui().sectionLengthEdit->text(), "***") << c.typed;
        // An out-of-range number only puts asterisks in the flow and length fields. The current
        // section stays 2, and no error box is raised.
        EXPECT_EQ(net().currentSection, 2) << c.typed;
        EXPECT_EQ(ui().sectionNumberSpinner->position(), c.spinner) << c.typed;
        EXPECT_EQ(ui().teeZetaEdit->text(), "2,25") << c.typed << ": the rest of the editor stays";
    }
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(SectionNavigator, SpinnerBelowOneAndAbove2000ShowsPlaceholders)
{
    ASSERT_EQ(ui().sectionNumberSpinner->position(), 1);
    // Stepping below 1 shows 0 with placeholders, but the current section stays 1.
    clickDown(ui().sectionNumberSpinner);
    EXPECT_EQ(ui().sectionNumberEdit->text(), "0");
    EXPECT_EQ(ui().sectionFlowEdit->text(), "*****");
    EXPECT_EQ(ui().sectionLengthEdit->text(), "***");
    EXPECT_EQ(net().currentSection, 1);

    // 2000 is still accepted as a section. One step up to 2001 shows placeholders, and the current
    // section stays 2000.
    enterInto(ui().sectionNumberEdit, "2000");
    clickUp(ui().sectionNumberSpinner);
    EXPECT_EQ(ui().sectionNumberEdit->text(), "2001");
    EXPECT_EQ(ui().sectionFlowEdit->text(), "*****");
    EXPECT_EQ(net().currentSection, 2000);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(SectionNavigator, TextThatIsNoIntegerChangesNothing)
{
    enterInto(ui().sectionNumberEdit, "2");
    // "2,5" is a valid decimal in the comma locale but not an integer, so both texts are refused
    // with one error box each.
    for (const char* text : {"2a", "2,5"}) {
        // Cleared on every round so the error list holds exactly the one box for this text.
        dialogs.clear();
        enterInto(ui().sectionNumberEdit, text);
        EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("Номер участка: «%1» — не целое число.").arg(text)}) << text;
        EXPECT_EQ(ui().sectionNumberSpinner->position(), 2) << text;
        EXPECT_EQ(net().currentSection, 2) << text;
        EXPECT_EQ(ui().sectionFlowEdit->text(), "1234,5") << text;
    }
}

// The number is taken on Enter or on leaving the field: backspacing over it and typing another
// raises no box on the way, and a field emptied and left shows the number it held.
TEST_F(SectionNavigator, TheNumberIsTakenOnEnterOrLeavingNotPerKey)
{
    enterInto(ui().sectionNumberEdit, "2");
    // The calculation log length is recorded so the test can show that keystrokes alone add no
    // step.
    const std::size_t steps = mainWindow().networkCalculation().log().size();
    ui().sectionNumberEdit->setFocus();
    QTest::keyClick(ui().sectionNumberEdit, Qt::Key_End);
    // End then Backspace removes the single digit "2", leaving the field empty.
    QTest::keyClick(ui().sectionNumberEdit, Qt::Key_Backspace);
    EXPECT_EQ(ui().sectionNumberEdit->text(), "");
    QTest::keyClicks(ui().sectionNumberEdit, "3");
    EXPECT_TRUE(dialogs.errors.isEmpty());
    EXPECT_EQ(net().currentSection, 2) << "nothing taken before Enter";
    EXPECT_EQ(mainWindow().networkCalculation().log().size(), steps);
    QTest::keyClick(ui().sectionNumberEdit, Qt::Key_Return);
    EXPECT_EQ(net().currentSection, 3);
    // Section 3 has no stored flow, so the refilled field shows "0".
    EXPECT_EQ(ui().sectionFlowEdit->text(), "0");

    // Leaving the field takes it too.
    mainWindow().activateWindow();
    // The window must be active for the focus change caused by Tab to reach the field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    ui().sectionNumberEdit->setFocus();
    typeInto(ui().sectionNumberEdit, "2");
    QTest::keyClick(ui().sectionNumberEdit, Qt::Key_Tab);
    EXPECT_EQ(net().currentSection, 2);
    EXPECT_EQ(ui().sectionFlowEdit->text(), "1234,5");

    // Emptied and left: the number shown before comes back, no box and no step.
    const std::size_t before = mainWindow().networkCalculation().log().size();
    // An emptied field left with Return gets back "2", with no box and no new log step.
    typeInto(ui().sectionNumberEdit, "");
    QTest::keyClick(ui().sectionNumberEdit, Qt::Key_Return);
    EXPECT_EQ(ui().sectionNumberEdit->text(), "2");
    EXPECT_EQ(mainWindow().networkCalculation().log().size(), before);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(SectionNavigator, FlexibleSectionShowsTheFlexibleDuct)
{
    // Code 0 is stored on section 3 so that the editor has to show the flexible duct.
    net().sectionMaterial[3] = 0;
    enterInto(ui().sectionNumberEdit, "1");
    ui().materialPanel->switchOn();
    click(ui().asbestosCementButton);
    ui().correctDiameterButton->setChecked(true);
    // Diameter and rectangular are set so that a run of the flexible duct's handler, which makes
    // the shape round, would show.
    ui().rectangularButton->setChecked(true);
    enterInto(ui().sectionNumberEdit, "2");
    clickUp(ui().sectionNumberSpinner);
    EXPECT_EQ(net().currentSection, 3);
    EXPECT_TRUE(ui().flexibleDuctButton->isChecked());
    EXPECT_FALSE(ui().asbestosCementButton->isChecked());
    // Shown, not chosen: the flexible duct's handler would have made the shape round.
    EXPECT_TRUE(ui().rectangularButton->isChecked());
    EXPECT_EQ(net().sectionMaterial[1], 3);
    // Navigating writes no material codes: section 1 keeps 3 and section 3 keeps 0.
    EXPECT_EQ(net().sectionMaterial[3], 0);
}

TEST_F(SectionNavigator, SizeListsAreFilledOnlyForTheRectangularShape)
{
    enterInto(ui().sectionNumberEdit, "2");
    // With the starting round shape, the size lists stay empty even though section 2 stores 250 ×
    // 400.
    EXPECT_TRUE(ui().widthCombo->currentText().isEmpty());
    EXPECT_TRUE(ui().heightCombo->currentText().isEmpty());

    ui().rectangularButton->setChecked(true);
    // Leaving and coming back to section 2 makes the refill run again with the rectangular shape
    // now checked.
    enterInto(ui().sectionNumberEdit, "1");
    enterInto(ui().sectionNumberEdit, "2");
    EXPECT_EQ(ui().widthCombo->currentText(), "250");
    EXPECT_EQ(ui().heightCombo->currentText(), "400");
    // One step down is section 1, whose width and height were never stored, so both lists show
    // "0".
    clickDown(ui().sectionNumberSpinner);
    EXPECT_EQ(ui().widthCombo->currentText(), "0");
    EXPECT_EQ(ui().heightCombo->currentText(), "0");
}

// Only the user's Enter takes a number: a text written by code neither refills nor moves.
TEST_F(SectionNavigator, CodeWritingTheNumberTakesNoStep)
{
    enterInto(ui().sectionNumberEdit, "2");
    // The flow field is given a marker text that any refill of the editor would overwrite.
    ui().sectionFlowEdit->setText("typed");
    ui().sectionNumberEdit->setText("3");
    QTest::keyClick(ui().sectionNumberEdit, Qt::Key_Return);
    EXPECT_EQ(ui().sectionFlowEdit->text(), "typed");
    EXPECT_EQ(net().currentSection, 2);
}

}  // namespace
}  // namespace norvalis::testing
