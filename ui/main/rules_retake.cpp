// SPDX-License-Identifier: GPL-3.0-or-later
// "Правка > Пересчитать по текущим правилам": the calculation's steps taken again under today's
// rules, as one step undo takes back, with the figures that change listed.
#include <QStringList>

#include "engine/messages.h"
#include "engine/rules/figure_changes.h"
#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/main/window_snapshot_mapping.h"
#include "ui/platform/conversions.h"
#include "ui/platform/dialogs.h"

namespace norvalis {

namespace {

// Past this many lines the message says how many more change instead of listing them.
constexpr std::size_t kListedChanges = 40;

QString changesMessage(const std::vector<FigureChange>& changes)
{
    if (changes.empty())
        return QString::fromUtf8(message::window::kRetakenNoChange);
    QStringList lines{QString::fromUtf8(message::window::kRetakenChanges)};
    const char separator = localeDecimalSeparator().toLatin1();
    for (std::size_t i = 0; i < changes.size() && i < kListedChanges; ++i)
        lines.append(QString::fromStdString(figureChangeText(changes[i], separator)));
    if (changes.size() > kListedChanges)
        lines.append(QString::fromUtf8(message::window::kMoreChanges).arg(changes.size() - kListedChanges));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

void MainWindow::retakeUnderCurrentRules()
{
    if (net_.rules == kCurrentRules || calc_.gridFromResultsFile())
        return;
    // A calculation put back from a file of figures has no steps from its start to take again:
    // under rules whose figures follow the inputs its network is taken again, as long as no
    // step has been taken since.
    if (logStart_ && figuresFollowInputs(kCurrentRules) && calc_.log().empty()) {
        retakeOpenedCalculation();
        return;
    }
    if (logStart_) {
        dialogs_.showMessage(QString::fromUtf8(message::window::kRetakeNeedsSteps));
        return;
    }
    NetworkCalculation retaken = calc_.retakenUnder(kCurrentRules);
    const std::vector<FigureChange> changes = changedFigures(net_, retaken.network());
    RetakenFrom from{calc_, shownPoints_, {calc_.undoPosition(), takeWindowSnapshot(*this)}, logStart_};
    const std::vector<LoggedStep> steps = retaken.logAsEdited();
    calc_ = NetworkCalculation(kCurrentRules);
    // The window follows the steps through its own handlers, then keeps the calculation retaken.
    replayLog(steps);
    calc_ = std::move(retaken);
    forgetShownWindows();
    retakenFrom_ = std::move(from);
    showRulesFigures();
    dialogs_.showMessage(changesMessage(changes));
}

void MainWindow::retakeOpenedCalculation()
{
    RetakenFrom from{calc_, shownPoints_, {calc_.undoPosition(), takeWindowSnapshot(*this)}, logStart_};
    const NetworkCalculation retaken = calc_.retakenUnder(kCurrentRules);
    const std::vector<FigureChange> changes = changedFigures(net_, retaken.network());
    StoredCalculation stored = storedCalculation();
    stored.network = retaken.network();
    stored.rulesVersion = static_cast<int>(kCurrentRules);
    // The window shows the network taken again as it shows one opened.
    showStoredCalculation(stored);
    retakenFrom_ = std::move(from);
    showRulesFigures();
    dialogs_.showMessage(changesMessage(changes));
}

bool MainWindow::undoRetake()
{
    if (!retakenFrom_ || calc_.canUndo())
        return false;
    RetakenFrom now{calc_, shownPoints_, {calc_.undoPosition(), takeWindowSnapshot(*this)}, logStart_};
    logStart_ = std::move(retakenFrom_->logStart);
    calc_ = std::move(retakenFrom_->calculation);
    shownPoints_ = std::move(retakenFrom_->shownPoints);
    undonePoints_.clear();
    showWindowPoint(retakenFrom_->window);
    retakenFrom_.reset();
    retakeUndone_ = std::move(now);
    return true;
}

bool MainWindow::redoRetake()
{
    if (!retakeUndone_)
        return false;
    RetakenFrom before{calc_, shownPoints_, {calc_.undoPosition(), takeWindowSnapshot(*this)}, logStart_};
    logStart_ = std::move(retakeUndone_->logStart);
    calc_ = std::move(retakeUndone_->calculation);
    shownPoints_ = std::move(retakeUndone_->shownPoints);
    undonePoints_.clear();
    showWindowPoint(retakeUndone_->window);
    retakeUndone_.reset();
    retakenFrom_ = std::move(before);
    return true;
}

}  // namespace norvalis
