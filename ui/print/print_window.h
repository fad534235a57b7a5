// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "engine/network.h"
#include "ui/platform/results_table.h"
#include "ui/print/print_report.h"

class QLabel;
class QPainter;
class QPrinter;

namespace norvalis {

class Dialogs;
class Sheets;
class StringGrid;

// The print window: a report page with the title naming the system type, a copy of the results
// grid and the network total, followed by the report's tables; every sheet has a title block.
// Shown only while a print runs.
class PrintWindow : public QWidget {
    Q_OBJECT
public:
    // The title word is set from the network kind chosen when the window is created.
    explicit PrintWindow(NetworkKind kindAtStart, QWidget* parent = nullptr);
    ~PrintWindow() override;

    // Asks for a printer; unless cancelled, copies the table's rows (as resultsTableRows gives
    // them), the total and the kind into the
    // window, prints it and hides it again. Errors escape to the caller's guard, leaving the
    // window shown.
    void printResults(const TableTexts& results, const QString& networkTotal, NetworkKind kind, Dialogs& dialogs);

    // The title block's properties and the tables after the grid, for the prints that follow.
    void setReport(const PrintReport& report) { report_ = report; }
    const PrintReport& report() const { return report_; }

    // The same sheets onto the given sheets, with no dialog, so that more can follow them (or
    // only counted, when the sheets count).
    void paintSheets(Sheets& sheets, const TableTexts& results, const QString& networkTotal, NetworkKind kind);

    // The grid rows below the two heading rows that the print grid shows whole: one page's worth.
    int rowsPerPage() const;

    QLabel* titleLabel = nullptr;  // "Аэродинамический    расчёт  "
    QLabel* systemKindLabel = nullptr;  // the system type word
    QLabel* titleEndLabel = nullptr;  // "системы   вентиляции"
    StringGrid* resultsGrid = nullptr;
    QLabel* networkLossCaption = nullptr;  // "Суммарные   потери  в  СЕТИ :"
    QLabel* networkLossLabel = nullptr;  // the network total, or the fan's duty
    QLabel* pascalLabel = nullptr;  // "Па"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setKind(NetworkKind kind);
    void fill(const TableTexts& results, const QString& networkTotal, NetworkKind kind);
    void printPages(QPrinter& printer, const TableTexts& results, const QString& networkTotal, NetworkKind kind);
    void paintPages(Sheets& sheets);
    // Shows only the grid rows of the given page; the total only on the last page.
    void showPage(int page, int pageCount);
    void showWholeGrid();
    // The total, or the fan's duty in its place, shown or not.
    void showTotal(bool shown);

    // Everything that is printed, laid out from the window's client origin.
    QWidget* page_ = nullptr;
    bool pageLaidOut_ = false;
    QPoint totalPlace_;  // where the trunk's total stands after its caption
    PrintReport report_;
};

}  // namespace norvalis
