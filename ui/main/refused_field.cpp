// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keys go after a refusal: the field its message names, so that what is typed next
// corrects that field and not the one Enter was pressed in.
#include <map>
#include <string>

#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/keyboard.h"

namespace norvalis {

QWidget* MainWindow::fieldOfInput(const std::string& input) const
{
    // Every typed input of the steps the window takes, by the key the step keeps it under.
    const Ui::MainWindowForm& ui = *ui_;
    const std::map<std::string, QWidget*> fields = {
        {"total", ui.totalSectionCountEdit},   {"trunk", ui.trunkSectionCountEdit},
        {"branch", ui.pathNumberEdit},         {"count", ui.branchSectionCountEdit},
        {"first", ui.branchFirstSectionEdit},  {"junction", ui.junctionSectionEdit},
        {"flow", ui.sectionFlowEdit},          {"length", ui.sectionLengthEdit},
        {"ownZeta", ui.zetaSumEdit},           {"min", ui.minVelocityEdit},
        {"max", ui.maxVelocityEdit},           {"diameter", ui.diameterCombo},
        {"width", ui.widthCombo},              {"height", ui.heightCombo},
        {"velocity", ui.velocityEdit},         {"extraLoss", ui.additionalResistanceEdit},
        {"section", ui.sectionNumberEdit},
    };
    const auto field = fields.find(input);
    return field == fields.end() ? nullptr : field->second;
}

void MainWindow::focusRefusedField(const StepOutcome& outcome)
{
    if (outcome.refusedInput.empty())
        return;
    // Given before the message box: when the box closes the focus comes back to it.
    if (QWidget* field = fieldOfInput(outcome.refusedInput); field && field->isEnabled())
        takeTyping(field);
}

}  // namespace norvalis
