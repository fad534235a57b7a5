// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/project_documents.h"

#include <QAction>
#include <QMenu>
#include <QPrinter>

#include "io/project_summary.h"
#include "ui/export/pdf_export.h"
#include "ui/main/main_window.h"
#include "ui/main/project.h"
#include "ui/main/results_grid.h"
#include "ui/platform/conversions.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/handler_guard.h"
#include "ui/print/print_window.h"
#include "ui/print/report_tables.h"

namespace norvalis {

namespace {

const QString kSummaryCsvFilter = QStringLiteral("CSV (*.csv)");
const QString kAllSystemsPdfFilter = QStringLiteral("PDF (*.pdf)");

}  // namespace

// Adds three items to the window's File menu, each handled through connectHandler so that a
// failure reaches dialogs_.
ProjectDocuments::ProjectDocuments(MainWindow& window, Project& project, PrintWindow& print, Dialogs& dialogs)
    : window_(window), project_(project), print_(print), dialogs_(dialogs)
{
    QMenu* menu = window_.fileMenu();
    QAction* before = window_.printingSeparator();
    auto item = [menu](const char* name, const QString& caption) {
        auto* action = new QAction(caption, menu);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    summaryCsvItem_ = item("exportSummaryCsvAction", QStringLiteral("Экспорт сво&дки в CSV…"));
    printAllItem_ = item("printAllSystemsAction", QStringLiteral("Печать всех систе&м…"));
    pdfAllItem_ = item("exportAllSystemsPdfAction", QStringLiteral("Экспорт вс&ех систем в PDF…"));
    // The CSV and PDF exports go before the printing separator.
    menu->insertActions(before, {summaryCsvItem_, pdfAllItem_});
    // Beside "Печать", which prints the system shown.
    QAction* printItem = window_.findChild<QAction*>(QStringLiteral("printAction"));
    const QList<QAction*> items = menu->actions();
    const qsizetype at = items.indexOf(printItem);
    // "Печать всех систем" goes right after "Печать" when that item is found and is not the last
    // one. Otherwise the null position appends it at the menu's end.
    menu->insertAction(at >= 0 && at + 1 < items.size() ? items.at(at + 1) : nullptr, printAllItem_);
    connectHandler(summaryCsvItem_, &QAction::triggered, this, dialogs_, [this] { exportSummaryCsv(); });
    connectHandler(printAllItem_, &QAction::triggered, this, dialogs_, [this] { printAllSystems(); });
    connectHandler(pdfAllItem_, &QAction::triggered, this, dialogs_, [this] { exportAllSystemsPdf(); });
}

ProjectDocuments::~ProjectDocuments() = default;

void ProjectDocuments::exportSummaryCsv()
{
    const std::optional<QString> fileName = dialogs_.askSaveFileName(kSummaryCsvFilter);
    if (!fileName)
        return;
    saveSummaryCsv(*fileName, projectSummary(project_.storedSystems()));
}

// Each system is drawn from its stored form, with the shown one taken from the window, in project
// order.
std::vector<CalculationPrintout> ProjectDocuments::drawEverySystem() const
{
    std::vector<CalculationPrintout> systems;
    for (const StoredCalculation& stored : project_.storedSystems())
        systems.push_back(calculationPrintout(stored));
    return systems;
}

std::vector<SheetPart> ProjectDocuments::partsOf(const std::vector<CalculationPrintout>& systems)
{
    std::vector<SheetPart> parts;
    // The summary rows use the locale's decimal separator, and the summary sheet carries the
    // window's properties with the system set to "Все".
    std::vector<QStringList> rows = summaryTexts(projectSummary(project_.storedSystems()), localeDecimalSeparator().toLatin1());
    DocumentProperties summary = window_.documentProperties();
    summary.system = QStringLiteral("Все");
    parts.push_back([summary, rows = std::move(rows)](Sheets& sheets) {
        sheets.setProperties(summary);
        paintSummaryTable(sheets, summaryHeadings(), rows);
    });
    for (const CalculationPrintout& system : systems)
        parts.push_back([this, &system](Sheets& sheets) {
            sheets.setProperties(system.report.properties);
            print_.setReport(system.report);
            print_.paintSheets(sheets, system.rows, system.total, system.kind);
        });
    return parts;
}

void ProjectDocuments::printAllSystems()
{
    // Pages are high resolution and landscape. Cancelling the printer dialog returns before any
    // system is drawn.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!dialogs_.askPrinter(printer))
        return;
    const std::vector<CalculationPrintout> systems = drawEverySystem();
    printSheetParts(printer, window_.documentProperties(), partsOf(systems));
}

void ProjectDocuments::exportAllSystemsPdf()
{
    // Cancelling the file dialog returns before any system is drawn.
    const std::optional<QString> fileName = dialogs_.askSaveFileName(kAllSystemsPdfFilter);
    if (!fileName)
        return;
    const std::vector<CalculationPrintout> systems = drawEverySystem();
    exportPdfSheets(*fileName, window_.documentProperties(), partsOf(systems));
}

}  // namespace norvalis

#include "moc_project_documents.cpp"
