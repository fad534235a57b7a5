// Section options: what a correction changes, the cross-section shape, the duct material and
// the tee switch. They do no calculation; a material sets the current section's code, from which its friction takes Kэ.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/panel.h"

namespace norvalis {

void TF1::RadioButton5Click()
{
    ui_->ComboBox1->setEnabled(true);
    ui_->Edit15->setEnabled(false);
    ui_->Edit17->setEnabled(false);
    ui_->Panel2->switchOn();
    // A rectangular section takes its size from the width and height lists instead.
    if (ui_->RadioButton3->isChecked())
        ui_->ComboBox1->setEnabled(false);
}

void TF1::RadioButton6Click()
{
    ui_->ComboBox1->setEnabled(false);
    ui_->Edit15->setEnabled(true);
    ui_->Edit17->setEnabled(false);
    ui_->Panel2->switchOff();
}

void TF1::RadioButton7Click()
{
    ui_->ComboBox1->setEnabled(false);
    ui_->Edit15->setEnabled(false);
    ui_->Edit17->setEnabled(true);
    ui_->Panel2->switchOff();
}

void TF1::RadioButton3Click()
{
    ui_->ComboBox2->show();
    ui_->ComboBox3->show();
    ui_->ComboBox1->setEnabled(false);
}

void TF1::RadioButton4Click()
{
    ui_->ComboBox2->hide();
    ui_->ComboBox3->hide();
    ui_->ComboBox1->setEnabled(true);
}

void TF1::MaterialClick(int code)
{
    if (ui_->RadioButton5->isChecked())
        ui_->Panel2->switchOn();
    // Checked by the window while it shows a step, the button only follows the section's code.
    if (!showingStep_)
        steps().chooseMaterial(code);
}

void TF1::RadioButton11Click()
{
    // A flexible duct is always round: this runs the round shape's handler when it was not chosen.
    ui_->RadioButton4->setChecked(true);
    ui_->Panel2->switchOff();
}

void TF1::CheckBox1Click()
{
    if (ui_->CheckBox1->isChecked()) {
        ui_->Panel6->switchOn();
    } else {
        uncheckRadio(ui_->RadioButton8);
        uncheckRadio(ui_->RadioButton9);
        ui_->Panel6->switchOff();
    }
}

}  // namespace norvalis
