// SPDX-License-Identifier: GPL-3.0-or-later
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

void MainWindow::chooseDiameterCorrection()
{
    ui_->diameterCombo->setEnabled(true);
    ui_->velocityEdit->setEnabled(false);
    ui_->additionalResistanceEdit->setEnabled(false);
    ui_->shapePanel->switchOn();
    // A rectangular section takes its size from the width and height lists instead.
    if (ui_->rectangularButton->isChecked())
        ui_->diameterCombo->setEnabled(false);
}

void MainWindow::chooseVelocityCorrection()
{
    ui_->diameterCombo->setEnabled(false);
    ui_->velocityEdit->setEnabled(true);
    ui_->additionalResistanceEdit->setEnabled(false);
    ui_->shapePanel->switchOff();
}

void MainWindow::chooseResistanceCorrection()
{
    ui_->diameterCombo->setEnabled(false);
    ui_->velocityEdit->setEnabled(false);
    ui_->additionalResistanceEdit->setEnabled(true);
    ui_->shapePanel->switchOff();
}

void MainWindow::chooseRectangular()
{
    ui_->widthCombo->show();
    ui_->heightCombo->show();
    ui_->diameterCombo->setEnabled(false);
}

void MainWindow::chooseRound()
{
    ui_->widthCombo->hide();
    ui_->heightCombo->hide();
    ui_->diameterCombo->setEnabled(true);
}

void MainWindow::chooseMaterial(int code)
{
    if (ui_->correctDiameterButton->isChecked())
        ui_->shapePanel->switchOn();
    // Checked by the window while it shows a step, the button only follows the section's code.
    if (!showingStep_)
        steps().chooseMaterial(code);
}

void MainWindow::chooseFlexibleDuct()
{
    // A flexible duct is always round: this runs the round shape's handler when it was not chosen.
    ui_->roundButton->setChecked(true);
    ui_->shapePanel->switchOff();
}

void MainWindow::chooseTeeSide(TeeSide side)
{
    // Only where the walk asks for a tee: the trunk's last section has none.
    if (calc_.state() != WorkflowState::SecondPass || net_.currentSection == net_.trunkSections)
        return;
    if (side == TeeSide::None) {
        if (ui_->teeCheckBox->isChecked())
            ui_->teeCheckBox->setChecked(false);
        uncheckRadio(ui_->teeSideBranchButton);
        uncheckRadio(ui_->teePassageButton);
        return;
    }
    if (!ui_->teeCheckBox->isChecked())
        ui_->teeCheckBox->setChecked(true);
    (side == TeeSide::Branch ? ui_->teeSideBranchButton : ui_->teePassageButton)->setChecked(true);
}

void MainWindow::toggleTee()
{
    if (ui_->teeCheckBox->isChecked()) {
        ui_->teePanel->switchOn();
    } else {
        uncheckRadio(ui_->teeSideBranchButton);
        uncheckRadio(ui_->teePassageButton);
        ui_->teePanel->switchOff();
    }
}

}  // namespace norvalis
