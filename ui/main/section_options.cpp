// Section options: what a correction changes, the cross-section shape, the duct material and
// the tee switch. They do no calculation; the materials also set the roughness and the code.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/main/main_window.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/panel.h"

namespace norvalis {

void TF1::RadioButton5Click()
{
    ComboBox1->setEnabled(true);
    Edit15->setEnabled(false);
    Edit17->setEnabled(false);
    Panel2->switchOn();
    // A rectangular section takes its size from the width and height lists instead.
    if (RadioButton3->isChecked())
        ComboBox1->setEnabled(false);
}

void TF1::RadioButton6Click()
{
    ComboBox1->setEnabled(false);
    Edit15->setEnabled(true);
    Edit17->setEnabled(false);
    Panel2->switchOff();
}

void TF1::RadioButton7Click()
{
    ComboBox1->setEnabled(false);
    Edit15->setEnabled(false);
    Edit17->setEnabled(true);
    Panel2->switchOff();
}

void TF1::RadioButton3Click()
{
    ComboBox2->show();
    ComboBox3->show();
    ComboBox1->setEnabled(false);
}

void TF1::RadioButton4Click()
{
    ComboBox2->hide();
    ComboBox3->hide();
    ComboBox1->setEnabled(true);
}

void TF1::MaterialClick(int code)
{
    if (RadioButton5->isChecked())
        Panel2->switchOn();
    const Material* material = materialOfCode(code);
    if (!material)
        return;
    net_.Roughness = static_cast<double>(material->roughness);
    // The navigator does not bound the current section; a number outside the table stores nothing.
    if (decltype(net_.SectionMaterial)::contains(net_.CurrentSection))
        net_.SectionMaterial[net_.CurrentSection] = code;
}

void TF1::RadioButton11Click()
{
    // A flexible duct is always round: this runs the round shape's handler when it was not chosen.
    RadioButton4->setChecked(true);
    Panel2->switchOff();
}

void TF1::CheckBox1Click()
{
    if (CheckBox1->isChecked()) {
        Panel6->switchOn();
    } else {
        uncheckRadio(RadioButton8);
        uncheckRadio(RadioButton9);
        Panel6->switchOff();
    }
}

}  // namespace norvalis
