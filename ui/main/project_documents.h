// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QString>

#include "engine/network.h"
#include "ui/platform/results_table.h"
#include "ui/print/calculation_printout.h"
#include "ui/print/print_report.h"
#include "ui/print/sheets.h"

class QAction;

namespace norvalis {

class Dialogs;
class MainWindow;
class PrintWindow;
class Project;

// The documents of a whole project: "Экспорт сводки в CSV…", and the printout and the PDF of
// every system, the summary sheet first, each system's sheets under its own title block and
// "Лист N из M" counted over the whole set.
class ProjectDocuments : public QObject {
    Q_OBJECT
public:
    ProjectDocuments(MainWindow& window, Project& project, PrintWindow& print, Dialogs& dialogs);
    ~ProjectDocuments() override;

    void exportSummaryCsv();
    void printAllSystems();
    void exportAllSystemsPdf();

    QAction* summaryCsvItem() const { return summaryCsvItem_; }
    QAction* printAllItem() const { return printAllItem_; }
    QAction* pdfAllItem() const { return pdfAllItem_; }

private:
    // Every system drawn from the calculation it stores; the window stays on the one it shows.
    std::vector<CalculationPrintout> drawEverySystem() const;
    std::vector<SheetPart> partsOf(const std::vector<CalculationPrintout>& systems);

    MainWindow& window_;
    Project& project_;
    PrintWindow& print_;
    Dialogs& dialogs_;
    QAction* summaryCsvItem_ = nullptr;
    QAction* printAllItem_ = nullptr;
    QAction* pdfAllItem_ = nullptr;
};

}  // namespace norvalis
