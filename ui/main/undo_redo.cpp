// "Правка > Отменить" and "Правка > Повторить": the calculation's log replayed through the
// window's own handlers, without its last step or with the step undone again, so that the
// window shows exactly what the steps showed when they were first taken.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include "engine/branch_review.h"
#include "engine/typed_numbers.h"
#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/main/warning_dialog.h"
#include "ui/main/window_snapshot_mapping.h"
#include "ui/platform/conversions.h"
#include "ui/platform/handler_guard.h"

namespace norvalis {

namespace {

QString textOf(const LoggedStep& step, const char* key)
{
    return QString::fromStdString(step.input(key));
}

// Whole numbers the program itself wrote into the log.
int numberOf(const LoggedStep& step, const char* key)
{
    try {
        return typedInt(step.input(key));
    } catch (const ConversionError&) {
        return 0;
    }
}

}  // namespace

void TF1::undo()
{
    if (calc_.log().empty())
        return;
    std::vector<LoggedStep> log = calc_.log();
    undone_.push_back(log.back());
    log.pop_back();
    std::vector<LoggedStep> undone = std::move(undone_);
    replayLog(log);
    undone_ = std::move(undone);
}

void TF1::redo()
{
    if (undone_.empty())
        return;
    const LoggedStep step = undone_.back();
    undone_.pop_back();
    std::vector<LoggedStep> undone = std::move(undone_);
    {
        const QScopedValueRollback replaying(replaying_, true);
        replayStep(step);
    }
    undone_ = std::move(undone);
}

void TF1::openLog(const std::optional<Calculation>& start, const std::vector<LoggedStep>& steps)
{
    logStart_ = start;
    undone_.clear();
    replayLog(steps);
}

void TF1::showTypedControls(const WindowSnapshot& typed)
{
    const WindowSnapshot replayed = takeWindowSnapshot(*this);
    WindowSnapshot shown = typed;
    shown.state = replayed.state;
    shown.currentPath = replayed.currentPath;
    shown.gridRowCount = replayed.gridRowCount;
    shown.gridFixedRows = replayed.gridFixedRows;
    shown.gridCells = replayed.gridCells;
    shown.gridFromResultsFile = replayed.gridFromResultsFile;
    for (const char* figure : {"Label19", "Label21", "Label23", "Label31"}) {
        const QString name = QLatin1String(figure);
        if (replayed.texts.contains(name))
            shown.texts[name] = replayed.texts.at(name);
    }
    applyWindowSnapshot(*this, shown);
    // The strip's figures of the branch the file showed, worked out again from the tables.
    const auto shownLoss = typed.texts.find(QStringLiteral("Label21"));
    const int b = ui_->UpDown2->position();
    if (shownLoss != typed.texts.end() && !shownLoss->second.isEmpty() && isReviewableBranch(net_, b)) {
        ui_->Label21->setText(currencyText(net_.BranchLoss[b]));
        refreshShownBranch();
    }
}

void TF1::showLogStart()
{
    if (logStart_) {
        const Calculation start = *logStart_;
        restoreCalculation(start);
        return;
    }
    calc_ = NetworkCalculation{};
    const QScopedValueRollback showing(showingStep_, true);
    clearCalculation();
    ui_->StringGrid1->setRowCount(startGridRows_);
    ui_->Label19->setText(startTotalText_);
    if (Fo1_)
        Fo1_->hide();
    showState(WorkflowState::Start);
}

void TF1::replayLog(const std::vector<LoggedStep>& log)
{
    const QScopedValueRollback replaying(replaying_, true);
    showLogStart();
    for (const LoggedStep& step : log)
        replayStep(step);
}

void TF1::replayStep(const LoggedStep& step)
{
    // The step's error was shown when it was first taken; what it stored before it stays.
    try {
        const std::string& name = step.name;
        Ui::MainWindowForm& ui = *ui_;
        const bool exhaust = step.input("kind") == "exhaust";
        if (name == step_name::WalkSection || name == step_name::CorrectSection)
            (exhaust ? ui.RadioButton2 : ui.RadioButton1)->setChecked(true);

        if (name == step_name::ChooseTrunk) {
            enterTrunkChoice();
        } else if (name == step_name::ChooseBranch) {
            ui.Edit2->setText(textOf(step, "total"));
            N4Click();
        } else if (name == step_name::ConfirmSetup) {
            // The trunk's count first, as it is typed: the total's handler looks at both.
            ui.Edit1->setText(textOf(step, "trunk"));
            ui.Edit2->setText(textOf(step, "total"));
            ui.Edit6->setText(textOf(step, "branch"));
            ui.Edit3->setText(textOf(step, "count"));
            ui.Edit4->setText(textOf(step, "first"));
            ui.Edit5->setText(textOf(step, "junction"));
            BitBtn1Click();
        } else if (name == step_name::WalkSection) {
            ui.Edit18->setText(textOf(step, "flow"));
            ui.Edit19->setText(textOf(step, "length"));
            ui.Edit11->setText(textOf(step, "ownZeta"));
            // The side as the user must have chosen it: through the tee switch, unless the walk
            // already showed that side.
            const std::string tee = step.input("tee");
            QRadioButton* side = tee == "branch" ? ui.RadioButton8 : tee == "passage" ? ui.RadioButton9 : nullptr;
            if (side && !side->isChecked()) {
                if (!ui.CheckBox1->isChecked())
                    ui.CheckBox1->setChecked(true);
                side->setChecked(true);
            } else if (!side && (ui.RadioButton8->isChecked() || ui.RadioButton9->isChecked())) {
                if (ui.CheckBox1->isChecked())
                    ui.CheckBox1->setChecked(false);
                uncheckRadio(ui.RadioButton8);
                uncheckRadio(ui.RadioButton9);
            }
            Button4Click();
        } else if (name == step_name::ConfirmVelocityBand) {
            ui.Edit8->setText(textOf(step, "min"));
            ui.Edit7->setText(textOf(step, "max"));
            BitBtn2Click();
        } else if (name == step_name::CorrectSection) {
            {
                // The flexible duct as it was, without its handler reshaping the section.
                const QSignalBlocker quiet(ui.RadioButton11);
                if (step.input("flexible") == "yes")
                    ui.RadioButton11->setChecked(true);
                else if (ui.RadioButton11->isChecked())
                    uncheckRadio(ui.RadioButton11);
            }
            (step.input("shape") == "rectangular" ? ui.RadioButton3 : ui.RadioButton4)->setChecked(true);
            const std::string quantity = step.input("quantity");
            QRadioButton* chosen = quantity == "diameter"   ? ui.RadioButton5
                                   : quantity == "velocity" ? ui.RadioButton6
                                                            : ui.RadioButton7;
            chosen->setChecked(true);
            ui.ComboBox1->setCurrentText(textOf(step, "diameter"));
            ui.ComboBox2->setCurrentText(textOf(step, "width"));
            ui.ComboBox3->setCurrentText(textOf(step, "height"));
            ui.Edit15->setText(textOf(step, "velocity"));
            ui.Edit17->setText(textOf(step, "extraLoss"));
            Button3Click();
        } else if (name == step_name::TypeSectionNumber) {
            const QString text = textOf(step, "section");
            // Typing the number it already holds changes nothing the field reports.
            if (ui.Edit20->text() == text)
                Edit20Change();
            else
                ui.Edit20->setText(text);
        } else if (name == step_name::SpinToSection) {
            ui.UpDown4->setPosition(numberOf(step, "section"));
            UpDown4Click();
        } else if (name == step_name::ChooseMaterial) {
            QRadioButton* const byCode[] = {nullptr,          ui.RadioButton10, ui.RadioButton12,
                                            ui.RadioButton13, ui.RadioButton14, ui.RadioButton15,
                                            ui.RadioButton16, ui.RadioButton17, ui.RadioButton18};
            const int code = numberOf(step, "code");
            if (code >= 1 && code <= 8 && !byCode[code]->isChecked())
                byCode[code]->setChecked(true);
            else
                MaterialClick(code);
        } else if (name == step_name::RestartTrunk) {
            RestartTrunk();
        } else if (name == step_name::StartNewCalculation) {
            startAfresh();
        } else if (name == step_name::FillGridFromResultsFile) {
            replayResultsFile(step);
        }
    } catch (const std::exception&) {
    }
}

}  // namespace norvalis
