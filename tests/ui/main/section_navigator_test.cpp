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
    SectionNavigator()
    {
        setupTrunk(4, 6);
        TSectionRec& s2 = net().Sections[2];
        s2.Flow = Currency::fromValue(1234.5L);
        s2.Len = Currency::fromValue(12.25L);
        s2.ZetaSum = Currency::fromValue(3.75L);
        s2.Diameter = Currency::fromInt(315);
        s2.Velocity = Currency::fromValue(4.4002L);
        s2.ExtraLoss = Currency::fromValue(-12.5L);
        net().SectionOwnZeta[2] = Currency::fromValue(1.5L);
        net().SectionTeeKind[2] = 'p';
        net().SectionMaterial[2] = 6;
        net().SectionWidth[2] = 250;
        net().SectionHeight[2] = 400;
        dialogs.clear();
    }

    void expectSectionTwoInTheEditor(const char* how)
    {
        EXPECT_EQ(net().CurrentSection, 2) << how;
        EXPECT_EQ(ui().Edit18->text(), "1234,5") << how;
        EXPECT_EQ(ui().Edit19->text(), "12,25") << how;
        EXPECT_EQ(ui().Edit9->text(), "2,25") << how;
        EXPECT_EQ(ui().Edit11->text(), "1,5") << how;
        EXPECT_EQ(ui().ComboBox1->currentText(), "315") << how;
        EXPECT_EQ(ui().Edit15->text(), "4,4002") << how;
        EXPECT_EQ(ui().Edit17->text(), "-12,5") << how;
        EXPECT_TRUE(ui().RadioButton9->isChecked()) << how;
    }
};

TEST_F(SectionNavigator, SpinnerShowsTheSectionWithItsMaterial)
{
    clickUp(ui().UpDown4);
    EXPECT_EQ(ui().Edit20->text(), "2");
    expectSectionTwoInTheEditor("spinner");
    EXPECT_TRUE(ui().RadioButton16->isChecked());
    EXPECT_EQ(net().SectionMaterial[2], 6);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(SectionNavigator, TypedNumberShowsTheSectionWithItsMaterial)
{
    ui().RadioButton5->setChecked(true);
    ui().Panel2->switchOff();
    typeInto(ui().Edit20, "2");
    EXPECT_EQ(ui().UpDown4->position(), 2);
    expectSectionTwoInTheEditor("typed");
    EXPECT_TRUE(ui().RadioButton16->isChecked());
    EXPECT_EQ(net().SectionMaterial[2], 6);
    // Only shown: the material's handler, which opens the size panel, does not run.
    EXPECT_FALSE(ui().Panel2->isEnabled());
    typeInto(ui().Edit20, "3");
    EXPECT_TRUE(ui().RadioButton10->isChecked()) << "section 3 is sheet steel";
}

TEST_F(SectionNavigator, TeeSideShownByEachWayOfNavigating)
{
    struct Case {
        char kind;
        bool spinner;
        bool branchSide, passage;
    };
    const Case cases[] = {
        {'o', true, true, false},   {'o', false, true, false}, {'p', true, false, true},
        {'p', false, false, true},  {'\0', true, false, false}, {'\0', false, false, true},
        {'n', true, false, false},  {'n', false, false, true},
    };
    for (const Case& c : cases) {
        net().SectionTeeKind[3] = c.kind;
        ui().RadioButton8->setChecked(true);
        typeInto(ui().Edit20, "2");
        if (c.spinner)
            clickUp(ui().UpDown4);
        else
            typeInto(ui().Edit20, "3");
        ASSERT_EQ(net().CurrentSection, 3);
        const std::string label = std::string(1, c.kind ? c.kind : '0') + (c.spinner ? " spinner" : " typed");
        EXPECT_EQ(ui().RadioButton8->isChecked(), c.branchSide) << label;
        EXPECT_EQ(ui().RadioButton9->isChecked(), c.passage) << label;
    }
}

TEST_F(SectionNavigator, ZeroAndNumbersOutsideTheSectionsShowPlaceholders)
{
    struct Case {
        const char* typed;
        int spinner;
    };
    const Case cases[] = {{"0", 0}, {"00", 0}, {"-3", 0}, {"41", 41}, {"100", 100}, {"250", 100}};
    for (const Case& c : cases) {
        typeInto(ui().Edit20, "2");
        pasteInto(ui().Edit20, c.typed);
        EXPECT_EQ(ui().Edit18->text(), "*****") << c.typed;
        EXPECT_EQ(ui().Edit19->text(), "***") << c.typed;
        EXPECT_EQ(net().CurrentSection, 2) << c.typed;
        EXPECT_EQ(ui().UpDown4->position(), c.spinner) << c.typed;
        EXPECT_EQ(ui().Edit9->text(), "2,25") << c.typed << ": the rest of the editor stays";
    }
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(SectionNavigator, SpinnerBelowOneAndAboveFortyShowsPlaceholders)
{
    ASSERT_EQ(ui().UpDown4->position(), 1);
    clickDown(ui().UpDown4);
    EXPECT_EQ(ui().Edit20->text(), "0");
    EXPECT_EQ(ui().Edit18->text(), "*****");
    EXPECT_EQ(ui().Edit19->text(), "***");
    EXPECT_EQ(net().CurrentSection, 1);

    typeInto(ui().Edit20, "40");
    clickUp(ui().UpDown4);
    EXPECT_EQ(ui().Edit20->text(), "41");
    EXPECT_EQ(ui().Edit18->text(), "*****");
    EXPECT_EQ(net().CurrentSection, 40);
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

TEST_F(SectionNavigator, TextThatIsNoIntegerChangesNothing)
{
    typeInto(ui().Edit20, "2");
    for (const char* text : {"", "2a"}) {
        dialogs.clear();
        typeInto(ui().Edit20, text);
        EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("'%1' is not a valid integer value").arg(text)}) << text;
        EXPECT_EQ(ui().UpDown4->position(), 2) << text;
        EXPECT_EQ(net().CurrentSection, 2) << text;
        EXPECT_EQ(ui().Edit18->text(), "1234,5") << text;
    }
}

TEST_F(SectionNavigator, FlexibleSectionShowsTheFlexibleDuct)
{
    net().SectionMaterial[3] = 0;
    typeInto(ui().Edit20, "1");
    ui().Panel7->switchOn();
    click(ui().RadioButton13);
    ui().RadioButton5->setChecked(true);
    ui().RadioButton3->setChecked(true);
    typeInto(ui().Edit20, "2");
    clickUp(ui().UpDown4);
    EXPECT_EQ(net().CurrentSection, 3);
    EXPECT_TRUE(ui().RadioButton11->isChecked());
    EXPECT_FALSE(ui().RadioButton13->isChecked());
    // Shown, not chosen: the flexible duct's handler would have made the shape round.
    EXPECT_TRUE(ui().RadioButton3->isChecked());
    EXPECT_EQ(net().SectionMaterial[1], 3);
    EXPECT_EQ(net().SectionMaterial[3], 0);
}

TEST_F(SectionNavigator, SizeListsAreFilledOnlyForTheRectangularShape)
{
    typeInto(ui().Edit20, "2");
    EXPECT_TRUE(ui().ComboBox2->currentText().isEmpty());
    EXPECT_TRUE(ui().ComboBox3->currentText().isEmpty());

    ui().RadioButton3->setChecked(true);
    typeInto(ui().Edit20, "1");
    typeInto(ui().Edit20, "2");
    EXPECT_EQ(ui().ComboBox2->currentText(), "250");
    EXPECT_EQ(ui().ComboBox3->currentText(), "400");
    clickDown(ui().UpDown4);
    EXPECT_EQ(ui().ComboBox2->currentText(), "0");
    EXPECT_EQ(ui().ComboBox3->currentText(), "0");
}

TEST_F(SectionNavigator, CodeWritingTheSameNumberDoesNotRefill)
{
    typeInto(ui().Edit20, "2");
    ui().Edit18->setText("typed");
    ui().Edit20->setText("2");
    EXPECT_EQ(ui().Edit18->text(), "typed");
    ui().Edit20->setText("3");
    EXPECT_EQ(ui().Edit18->text(), "0");
    EXPECT_EQ(net().CurrentSection, 3);
}

}  // namespace
}  // namespace norvalis::testing
