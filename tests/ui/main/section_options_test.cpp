// The option controls around the section editor: parameter, shape, material and tee switch.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "tests/ui/main/main_window_fixture.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/panel.h"

namespace norvalis::testing {
namespace {

// A closed path: the correction and material panels are in use.
class SectionOptions : public MainWindowTest {
protected:
    SectionOptions()
    {
        ui().Panel3->switchOn();
        ui().Panel7->switchOn();
    }
};

TEST_F(SectionOptions, ParameterChoiceEnablesItsInputAndTheShapePanel)
{
    struct Case {
        const char* button;
        bool rectangular;
        bool diameter, velocity, extra, shapePanel;
    };
    const Case cases[] = {
        {"RadioButton5", false, true, false, false, true},
        {"RadioButton5", true, false, false, false, true},
        {"RadioButton6", false, false, true, false, false},
        {"RadioButton7", false, false, false, true, false},
        {"RadioButton7", true, false, false, true, false},
    };
    for (const Case& c : cases) {
        restartProgram();
        ui().Panel3->switchOn();
        if (c.rectangular) {
            ui().Panel2->switchOn();
            click(ui().RadioButton3);
        }
        if (c.button == std::string("RadioButton6"))
            click(ui().RadioButton7);  // so that choosing the velocity is a change
        click(find<QRadioButton>(c.button));
        const std::string label = std::string(c.button) + (c.rectangular ? " rectangular" : " round");
        EXPECT_EQ(ui().ComboBox1->isEnabled(), c.diameter) << label;
        EXPECT_EQ(ui().Edit15->isEnabled(), c.velocity) << label;
        EXPECT_EQ(ui().Edit17->isEnabled(), c.extra) << label;
        EXPECT_EQ(ui().Panel2->isEnabled(), c.shapePanel) << label;
        EXPECT_EQ(ui().Panel2->color(), c.shapePanel ? PanelColor::ButtonFace : PanelColor::Grey) << label;
        EXPECT_EQ(ui().ComboBox2->isHidden(), !c.rectangular) << label;
    }
}

TEST_F(SectionOptions, ShapeShowsOrHidesTheSizeLists)
{
    click(ui().RadioButton5);
    click(ui().RadioButton3);
    EXPECT_TRUE(ui().ComboBox2->isVisible());
    EXPECT_TRUE(ui().ComboBox3->isVisible());
    EXPECT_FALSE(ui().ComboBox1->isEnabled());
    click(ui().RadioButton4);
    EXPECT_TRUE(ui().ComboBox2->isHidden());
    EXPECT_TRUE(ui().ComboBox3->isHidden());
    EXPECT_TRUE(ui().ComboBox1->isEnabled());
}

TEST_F(SectionOptions, MaterialSetsTheCurrentSectionsCodeAndItsRoughness)
{
    struct Case {
        const char* button;
        int code;
        double roughness;
    };
    const Case cases[] = {
        {"RadioButton12", 2, 0.1}, {"RadioButton13", 3, 0.11}, {"RadioButton14", 4, 0.12},
        {"RadioButton15", 5, 1.0}, {"RadioButton16", 6, 0.15}, {"RadioButton17", 7, 4.0},
        {"RadioButton18", 8, 10.0},
        // Checked at start, so it is chosen last.
        {"RadioButton10", 1, 0.1},
    };
    net().CurrentSection = 3;
    net().SectionMaterial[3] = 0;
    for (const Case& c : cases) {
        click(find<QRadioButton>(c.button));
        EXPECT_EQ(net().SectionMaterial[3], c.code) << c.button;
        EXPECT_DOUBLE_EQ(SectionRoughness(net(), 3), c.roughness) << c.button;
        EXPECT_EQ(net().SectionMaterial[2], 1) << c.button;
        EXPECT_DOUBLE_EQ(SectionRoughness(net(), 2), 0.1) << c.button;
    }
    // With the velocity chosen the shape panel stays off.
    EXPECT_FALSE(ui().Panel2->isEnabled());
    EXPECT_EQ(ui().Panel2->color(), PanelColor::Grey);
}

TEST_F(SectionOptions, MaterialOpensTheShapePanelOnlyWithTheDiameterChosen)
{
    click(ui().RadioButton5);
    click(ui().RadioButton6);
    ASSERT_FALSE(ui().Panel2->isEnabled());
    click(ui().RadioButton17);
    EXPECT_FALSE(ui().Panel2->isEnabled());
    ui().RadioButton5->setChecked(true);
    ui().Panel2->switchOff();
    click(ui().RadioButton14);
    EXPECT_TRUE(ui().Panel2->isEnabled());
    EXPECT_EQ(ui().Panel2->color(), PanelColor::ButtonFace);
}

TEST_F(SectionOptions, MaterialForASectionOutsideTheTableWritesNoCode)
{
    for (int section : {0, 42, 100, -3}) {
        net().CurrentSection = section;
        uncheckRadio(ui().RadioButton15);
        click(ui().RadioButton15);
        EXPECT_TRUE(dialogs.errors.isEmpty()) << section;
    }
    for (int s = 1; s <= kSectionSlots; ++s)
        EXPECT_EQ(net().SectionMaterial[s], 1) << s;
}

TEST_F(SectionOptions, FlexibleDuctIsRoundAndKeepsTheMaterialValues)
{
    // Velocity chosen, but rectangular picked earlier while the diameter was chosen.
    click(ui().RadioButton5);
    click(ui().RadioButton3);
    click(ui().RadioButton6);
    click(ui().RadioButton17);
    net().CurrentSection = 2;

    click(ui().RadioButton11);
    EXPECT_TRUE(ui().RadioButton4->isChecked());
    EXPECT_TRUE(ui().ComboBox2->isHidden());
    EXPECT_TRUE(ui().ComboBox3->isHidden());
    EXPECT_TRUE(ui().ComboBox1->isEnabled());
    EXPECT_TRUE(ui().RadioButton6->isChecked());
    EXPECT_FALSE(ui().Panel2->isEnabled());
    EXPECT_EQ(ui().Panel2->color(), PanelColor::Grey);
    EXPECT_FALSE(ui().RadioButton17->isChecked()) << "the flexible duct shares the material group";
    EXPECT_EQ(net().SectionMaterial[2], 1);
}

TEST_F(SectionOptions, TeeSwitchOpensAndClearsTheTeePanel)
{
    click(ui().CheckBox1);
    EXPECT_TRUE(ui().Panel6->isEnabled());
    EXPECT_EQ(ui().Panel6->color(), PanelColor::ButtonFace);
    click(ui().RadioButton9);
    ASSERT_TRUE(ui().RadioButton9->isChecked());

    click(ui().CheckBox1);
    EXPECT_FALSE(ui().RadioButton8->isChecked());
    EXPECT_FALSE(ui().RadioButton9->isChecked());
    EXPECT_FALSE(ui().Panel6->isEnabled());
    EXPECT_EQ(ui().Panel6->color(), PanelColor::Grey);

    click(ui().CheckBox1);
    EXPECT_TRUE(ui().Panel6->isEnabled());
    EXPECT_FALSE(ui().RadioButton8->isChecked());
    EXPECT_FALSE(ui().RadioButton9->isChecked());

    // Code that unchecks the switch runs the same handler.
    ui().RadioButton8->setChecked(true);
    ui().CheckBox1->setChecked(false);
    EXPECT_FALSE(ui().RadioButton8->isChecked());
    EXPECT_FALSE(ui().Panel6->isEnabled());
}

}  // namespace
}  // namespace norvalis::testing
