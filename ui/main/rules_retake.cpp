// SPDX-License-Identifier: GPL-3.0-or-later
// "Правка > Пересчитать по текущим правилам": the calculation's steps taken again under today's
// rules by the calculation itself, the window drawn from it, as one step undo takes back, with
// the figures that change listed.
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
    // The calculation took its steps again; the window only draws what they gave.
    calc_ = std::move(retaken);
    showCalculation(networkKind());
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

bool MainWindow::crossRetake(RetakeDirection direction)
{
    // Undo crosses back to the calculation before the retake; redo forward to the one retaken.
    std::optional<RetakenFrom>& there = direction == RetakeDirection::Undo ? retakenFrom_ : retakeUndone_;
    std::optional<RetakenFrom>& back = direction == RetakeDirection::Undo ? retakeUndone_ : retakenFrom_;
    if (!there)
        return false;
    RetakenFrom here{calc_, shownPoints_, {calc_.undoPosition(), takeWindowSnapshot(*this)}, logStart_};
    logStart_ = std::move(there->logStart);
    calc_ = std::move(there->calculation);
    shownPoints_ = std::move(there->shownPoints);
    undonePoints_.clear();
    showWindowPoint(there->window);
    there.reset();
    back = std::move(here);
    return true;
}

}  // namespace norvalis
