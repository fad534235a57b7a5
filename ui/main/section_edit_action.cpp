// SPDX-License-Identifier: GPL-3.0-or-later
// "Изменение участка": a section's typed inputs changed at any time. The calculation takes the
// edit as a step of its own and works out what it changes; the window is drawn anew from it and
// marks for a moment the grid's cells that came out differently.
#include <QAbstractItemView>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

#include "engine/input_changes.h"
#include "engine/messages.h"
#include "ui/main/main_window.h"
#include "ui/main/results_grid.h"
#include "ui/main/section_edit_dialog.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/results_table.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/keyboard.h"

namespace norvalis {

namespace {

// How long the changed cells stay marked.
constexpr int kChangeMarkMilliseconds = 2500;

// Enter or Return on the grid's rows opens the row's section.
class EnterOnRow : public QObject {
public:
    EnterOnRow(QObject* parent, std::function<void()> onEnter) : QObject(parent), onEnter_(std::move(onEnter)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                onEnter_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onEnter_;
};

// The data cells (column, row) whose texts differ between two tables of the same calculation.
std::set<std::pair<int, int>> changedCells(const TableTexts& before, const TableTexts& after)
{
    std::set<std::pair<int, int>> changed;
    for (std::size_t r = kResultsHeadingRows; r < after.size(); ++r)
        for (int c = col(ResultsColumn::Section); c < kResultsColumnCount; ++c) {
            const QString was = r < before.size() ? before[r][c] : QString();
            if (was != after[r][c])
                changed.insert({c, static_cast<int>(r)});
        }
    return changed;
}

}  // namespace

void MainWindow::setUpSectionEdit()
{
    Ui::MainWindowForm& ui = *ui_;
    ui.editSectionAction->setShortcut(QKeySequence(Qt::Key_F2));
    connectHandler(ui.editSectionAction, &QAction::triggered, this, dialogs_, [this] { editChosenSection(); });
    QTableView* rows = ui.resultsGrid->bodyView();
    connect(rows, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        runGuarded(dialogs_, [this, index] { editSectionAtGridRow(index.row() + ui_->resultsGrid->fixedRows()); });
    });
    rows->installEventFilter(new EnterOnRow(this, [this] {
        runGuarded(dialogs_, [this] { editChosenSection(); });
    }));

    changeMarkTimer_ = new QTimer(this);
    changeMarkTimer_->setObjectName(QStringLiteral("changeMarkTimer"));
    changeMarkTimer_->setSingleShot(true);
    changeMarkTimer_->setInterval(kChangeMarkMilliseconds);
    connect(changeMarkTimer_, &QTimer::timeout, this, [this] { resultsModel_->setHighlightedCells({}); });
}

void MainWindow::setChangeMarkDuration(int milliseconds)
{
    changeMarkTimer_->setInterval(milliseconds);
}

void MainWindow::editChosenSection()
{
    // The grid's current row when it shows a section, otherwise the navigator's section.
    const QModelIndex current = ui_->resultsGrid->bodyView()->currentIndex();
    if (current.isValid()) {
        const int row = current.row() + ui_->resultsGrid->fixedRows();
        if (resultsModel_->sectionAtRow(row) > 0) {
            editSectionAtGridRow(row);
            return;
        }
    }
    const int s = ui_->sectionNumberEdit->text().trimmed().toInt();
    if (s > 0)
        editSection(s);
    else
        dialogs_.showMessage(QString::fromUtf8(message::window::kChooseSectionToEdit));
}

void MainWindow::editSectionAtGridRow(int row)
{
    // Headings and empty rows hold no section.
    if (const int s = resultsModel_->sectionAtRow(row); s > 0)
        editSection(s);
}

void MainWindow::editSection(int s)
{
    if (calc_.gridFromResultsFile()) {
        dialogs_.showMessage(QString::fromUtf8(message::window::kGridFromResultsFile));
        return;
    }
    // Under rules whose figures follow the inputs the network holds them, whatever steps led there.
    const SectionInputs inputs =
        figuresFollowInputs(net_.rules)
            ? inputsOfSection(net_, calc_.state(), s, localeDecimalSeparator().toLatin1())
            : sectionInputs(calc_.start(), calc_.logAsEdited(), s);
    if (!inputs.walked()) {
        dialogs_.showMessage(QString::fromStdString(message::sectionNotWalked(s)));
        return;
    }
    if (!sectionEditDialog_) {
        sectionEditDialog_ = new SectionEditDialog(this);
        sectionEditDialog_->setFittingsPicker(
            [this](QWidget* parent, QLineEdit* field, int section, const std::vector<SectionFitting>& offered) {
                return pickSectionFittings(parent, field, section, offered);
            });
        keyboardReturnsAfter(*sectionEditDialog_, *this);
        sectionEditDialog_->setTaker([this](const SectionEdit& edit) -> std::optional<std::string> {
            // An error escaping the edit is shown, and the dialog stays with what was typed.
            std::optional<std::string> refused = std::string();
            runGuarded(dialogs_, [&] {
                const StepOutcome outcome = takeSectionEdit(edit);
                refused = outcome.taken ? std::nullopt : std::optional<std::string>(outcome.refusedInput);
            });
            return refused;
        });
    }
    sectionEditDialog_->setInputs(inputs);
    // A size is set on a sized section, and taken only where the figures follow their inputs.
    sectionEditDialog_->setSizeInputs(net_, s, isSectionSized(net_, calc_.state(), s) && figuresFollowInputs(net_.rules));
    sectionEditDialog_->open();
}

StepOutcome MainWindow::takeSectionEdit(const SectionEdit& edit)
{
    // Nothing changed: no step.
    if (edit == SectionEdit{.section = edit.section})
        return StepOutcome{.taken = true};
    const TableTexts before = resultsTableRows(calc_);
    const StepOutcome outcome = steps().editSection(edit);
    if (!outcome.taken) {
        showStepMessage(outcome);
        // A fault is shown by the handler's guard rather than kept silently.
        rethrowFault(outcome);
        return outcome;
    }
    showEditedCalculation();
    refreshGrid();
    resultsModel_->setHighlightedCells(changedCells(before, resultsTableRows(calc_)));
    changeMarkTimer_->start();
    return outcome;
}

void MainWindow::showEditedCalculation()
{
    // Under rules whose figures follow the inputs the edit recomputed the network, and the grid
    // is drawn again from it; under older ones the calculation took its whole log again with the
    // edit folded in, and the window is drawn from what that gave.
    if (figuresFollowInputs(net_.rules))
        redrawGridFromTables();
    else
        showCalculation(networkKind());
}

}  // namespace norvalis
