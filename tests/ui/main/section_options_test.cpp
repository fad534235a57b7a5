// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Both panels are switched on so that their buttons react to clicks in every test of this
    // suite.
    SectionOptions()
    {
        ui().correctionPanel->switchOn();
        ui().materialPanel->switchOn();
    }
};

TEST_F(SectionOptions, ParameterChoiceEnablesItsInputAndTheShapePanel)
{
    struct Case {
        const char* button;
        bool rectangular;
        bool diameter, velocity, extra, shapePanel;
    };
    // Choosing the diameter opens the shape panel; with a round shape the diameter list is
    // enabled, and with a rectangular one it is disabled. Velocity and resistance each enable only
    // their own input and grey the shape panel. The size lists are visible only when the shape is
    // rectangular.
    const Case cases[] = {
        {"correctDiameterButton", false, true, false, false, true},
        {"correctDiameterButton", true, false, false, false, true},
        {"correctVelocityButton", false, false, true, false, false},
        {"correctResistanceButton", false, false, false, true, false},
        {"correctResistanceButton", true, false, false, true, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh program so that choices from the previous case do not
        // carry over. The correction panel is switched on again afterwards.
        restartProgram();
        ui().correctionPanel->switchOn();
        if (c.rectangular) {
            // The shape panel is switched on before the rectangular click so that the click
            // reaches the button.
            ui().shapePanel->switchOn();
            click(ui().rectangularButton);
        }
        if (c.button == std::string("correctVelocityButton"))
            click(ui().correctResistanceButton);  // so that choosing the velocity is a change
        click(find<QRadioButton>(c.button));
        const std::string label = std::string(c.button) + (c.rectangular ? " rectangular" : " round");
        EXPECT_EQ(ui().diameterCombo->isEnabled(), c.diameter) << label;
        EXPECT_EQ(ui().velocityEdit->isEnabled(), c.velocity) << label;
        EXPECT_EQ(ui().additionalResistanceEdit->isEnabled(), c.extra) << label;
        EXPECT_EQ(ui().shapePanel->isEnabled(), c.shapePanel) << label;
        // The panel's colour follows its enabled state: button face when on, grey when off.
        EXPECT_EQ(ui().shapePanel->color(), c.shapePanel ? PanelColor::ButtonFace : PanelColor::Grey) << label;
        EXPECT_EQ(ui().widthCombo->isHidden(), !c.rectangular) << label;
    }
}

TEST_F(SectionOptions, ShapeShowsOrHidesTheSizeLists)
{
    click(ui().correctDiameterButton);
    // With the diameter chosen, the rectangular shape shows both size lists and disables the
    // diameter list; round reverses all three.
    click(ui().rectangularButton);
    EXPECT_TRUE(ui().widthCombo->isVisible());
    EXPECT_TRUE(ui().heightCombo->isVisible());
    EXPECT_FALSE(ui().diameterCombo->isEnabled());
    click(ui().roundButton);
    EXPECT_TRUE(ui().widthCombo->isHidden());
    EXPECT_TRUE(ui().heightCombo->isHidden());
    EXPECT_TRUE(ui().diameterCombo->isEnabled());
}

TEST_F(SectionOptions, MaterialSetsTheCurrentSectionsCodeAndItsRoughness)
{
    struct Case {
        const char* button;
        int code;
        double roughness;
    };
    // Codes 1 to 8 map to roughness values from 0.1 to 10.0, with vinyl plastic and sheet steel
    // sharing 0.1.
    const Case cases[] = {
        {"vinylPlasticButton", 2, 0.1}, {"asbestosCementButton", 3, 0.11}, {"plywoodButton", 4, 0.12},
        {"slagAlabasterButton", 5, 1.0}, {"slagConcreteButton", 6, 0.15}, {"brickButton", 7, 4.0},
        {"plasterButton", 8, 10.0},
        // Checked at start, so it is chosen last.
        {"sheetSteelButton", 1, 0.1},
    };
    net().currentSection = 3;
    // Section 3 starts at code 0 so that the first write can be seen.
    net().sectionMaterial[3] = 0;
    for (const Case& c : cases) {
        click(find<QRadioButton>(c.button));
        EXPECT_EQ(net().sectionMaterial[3], c.code) << c.button;
        EXPECT_DOUBLE_EQ(sectionRoughness(net(), 3), c.roughness) << c.button;
        // Section 2 keeps code 1 and roughness 0.1 through every click, because only the current
        // section is written.
        EXPECT_EQ(net().sectionMaterial[2], 1) << c.button;
        EXPECT_DOUBLE_EQ(sectionRoughness(net(), 2), 0.1) << c.button;
    }
    // With the velocity chosen the shape panel stays off.
    EXPECT_FALSE(ui().shapePanel->isEnabled());
    EXPECT_EQ(ui().shapePanel->color(), PanelColor::Grey);
}

TEST_F(SectionOptions, MaterialOpensTheShapePanelOnlyWithTheDiameterChosen)
{
    click(ui().correctDiameterButton);
    // The diameter is chosen first so that the velocity click is a change.
    click(ui().correctVelocityButton);
    ASSERT_FALSE(ui().shapePanel->isEnabled());
    click(ui().brickButton);
    EXPECT_FALSE(ui().shapePanel->isEnabled());
    ui().correctDiameterButton->setChecked(true);
    ui().shapePanel->switchOff();
    // With the diameter checked and the panel off, a material click switches the panel on in
    // button face.
    click(ui().plywoodButton);
    EXPECT_TRUE(ui().shapePanel->isEnabled());
    EXPECT_EQ(ui().shapePanel->color(), PanelColor::ButtonFace);
}

TEST_F(SectionOptions, MaterialForASectionOutsideTheTableWritesNoCode)
{
    // 0, 2002, 2100 and -3 each lie outside the section table.
    for (int section : {0, 2002, 2100, -3}) {
        net().currentSection = section;
        // The button is unchecked first so that each click is a new choice.
        uncheckRadio(ui().slagAlabasterButton);
        click(ui().slagAlabasterButton);
        EXPECT_TRUE(dialogs.errors.isEmpty()) << section;
    }
    // No slot from 1 to kSectionSlots moved from the starting code 1, and no error box was raised.
    for (int s = 1; s <= kSectionSlots; ++s)
        EXPECT_EQ(net().sectionMaterial[s], 1) << s;
}

TEST_F(SectionOptions, FlexibleDuctIsRoundAndKeepsTheMaterialValues)
{
    // Velocity chosen, but rectangular picked earlier while the diameter was chosen.
    click(ui().correctDiameterButton);
    click(ui().rectangularButton);
    click(ui().correctVelocityButton);
    click(ui().brickButton);
    net().currentSection = 2;

    // The flexible duct forces a round shape, hides the size lists and enables the diameter list.
    // It leaves the velocity choice and the grey shape panel unchanged, unchecks brick in the
    // shared group, and leaves section 2's code at 1.
    click(ui().flexibleDuctButton);
    EXPECT_TRUE(ui().roundButton->isChecked());
    EXPECT_TRUE(ui().widthCombo->isHidden());
    EXPECT_TRUE(ui().heightCombo->isHidden());
    EXPECT_TRUE(ui().diameterCombo->isEnabled());
    EXPECT_TRUE(ui().correctVelocityButton->isChecked());
    EXPECT_FALSE(ui().shapePanel->isEnabled());
    EXPECT_EQ(ui().shapePanel->color(), PanelColor::Grey);
    EXPECT_FALSE(ui().brickButton->isChecked()) << "the flexible duct shares the material group";
    EXPECT_EQ(net().sectionMaterial[2], 1);
}

TEST_F(SectionOptions, TeeSwitchOpensAndClearsTheTeePanel)
{
    click(ui().teeCheckBox);
    EXPECT_TRUE(ui().teePanel->isEnabled());
    EXPECT_EQ(ui().teePanel->color(), PanelColor::ButtonFace);
    click(ui().teePassageButton);
    ASSERT_TRUE(ui().teePassageButton->isChecked());

    // Unchecking the switch clears both tee buttons and greys the panel.
    click(ui().teeCheckBox);
    EXPECT_FALSE(ui().teeSideBranchButton->isChecked());
    EXPECT_FALSE(ui().teePassageButton->isChecked());
    EXPECT_FALSE(ui().teePanel->isEnabled());
    EXPECT_EQ(ui().teePanel->color(), PanelColor::Grey);

    // Checking the switch again enables the panel but does not restore the earlier passage choice.
    click(ui().teeCheckBox);
    EXPECT_TRUE(ui().teePanel->isEnabled());
    EXPECT_FALSE(ui().teeSideBranchButton->isChecked());
    EXPECT_FALSE(ui().teePassageButton->isChecked());

    // Code that unchecks the switch runs the same handler.
    ui().teeSideBranchButton->setChecked(true);
    ui().teeCheckBox->setChecked(false);
    EXPECT_FALSE(ui().teeSideBranchButton->isChecked());
    EXPECT_FALSE(ui().teePanel->isEnabled());
}

}  // namespace
}  // namespace norvalis::testing
