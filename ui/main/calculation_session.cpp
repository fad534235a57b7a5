#include "ui/main/calculation_session.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QStandardPaths>

#include "engine/calculation_record.h"
#include "io/calculation_file.h"
#include "io/grid_csv.h"
#include "ui/export/pdf_export.h"
#include "ui/export/record_text.h"
#include "ui/main/main_window.h"
#include "ui/main/network_progress.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/string_grid.h"

namespace norvalis {

namespace {

const QString kCalculationFilter = QStringLiteral("Расчёт сети (*.json)");
const QString kPdfFilter = QStringLiteral("PDF (*.pdf)");
const QString kCsvFilter = QStringLiteral("CSV (*.csv)");
const QString kSaveQuestion = QStringLiteral("Сохранить расчёт?");
const QString kRecoveryQuestion =
    QStringLiteral("Программа в прошлый раз завершилась аварийно. Восстановить несохранённый расчёт?");

QAction* fileItem(QMenu* menu, const char* name, const QString& caption)
{
    auto* item = new QAction(caption, menu);
    item->setObjectName(QLatin1String(name));
    return item;
}

}  // namespace

CalculationSession::CalculationSession(TF1& window, Tpechka& print, Dialogs& dialogs)
    : window_(window), print_(print), dialogs_(dialogs)
{
    addMenuItems();
    window_.installEventFilter(this);
    saved_ = window_.calculation();
}

CalculationSession::~CalculationSession()
{
    if (recoveryLock_)
        setStepEndedListener(nullptr, nullptr);
}

// The calculation items sit together after "Открыть", before the printing.
void CalculationSession::addMenuItems()
{
    auto* menu = window_.findChild<QMenu*>(QStringLiteral("fileMenu"));
    QAction* before = window_.findChild<QAction*>(QStringLiteral("N11"));
    if (!menu || !before)
        throw std::logic_error("The main window has no file menu to extend");
    saveItem_ = fileItem(menu, "N30", QStringLiteral("Сохранить расчёт…"));
    openItem_ = fileItem(menu, "N31", QStringLiteral("Открыть расчёт…"));
    pdfItem_ = fileItem(menu, "N32", QStringLiteral("Экспорт в PDF…"));
    csvItem_ = fileItem(menu, "N33", QStringLiteral("Экспорт в CSV…"));
    QAction* separator = new QAction(menu);
    separator->setSeparator(true);
    separator->setObjectName(QStringLiteral("N34"));
    menu->insertActions(before, {separator, saveItem_, openItem_, pdfItem_, csvItem_});

    const std::pair<QAction*, void (CalculationSession::*)()> handlers[] = {
        {saveItem_, &CalculationSession::saveCalculation},
        {openItem_, &CalculationSession::openCalculation},
        {pdfItem_, &CalculationSession::exportPdf},
        {csvItem_, &CalculationSession::exportCsv},
    };
    for (const auto& [item, handler] : handlers)
        connectHandler(item, &QAction::triggered, this, dialogs_, [this, handler = handler] { (this->*handler)(); });
}

bool CalculationSession::hasUnsavedChanges() const
{
    return window_.calculation() != saved_;
}

bool CalculationSession::saveAs()
{
    const std::optional<QString> fileName = dialogs_.askSaveFileName(kCalculationFilter);
    if (!fileName)
        return false;
    const Calculation calc = window_.calculation();
    saveCalculationFile(*fileName, calc);
    saved_ = calc;
    return true;
}

void CalculationSession::saveCalculation()
{
    saveAs();
}

bool CalculationSession::mayDiscardWork()
{
    if (!hasUnsavedChanges())
        return true;
    switch (dialogs_.askQuestion(kSaveQuestion, true)) {
    case Dialogs::Answer::Yes:
        return saveAs();
    case Dialogs::Answer::No:
        return true;
    case Dialogs::Answer::Cancel:
        break;
    }
    return false;
}

void CalculationSession::openCalculation()
{
    if (!mayDiscardWork())
        return;
    const std::optional<QString> fileName = dialogs_.askOpenFileName(kCalculationFilter);
    if (!fileName)
        return;
    // Read and checked whole before the window changes at all.
    const Calculation calc = readCalculationFile(*fileName);
    window_.restoreCalculation(calc);
    saved_ = window_.calculation();
}

void CalculationSession::exportPdf()
{
    const std::optional<QString> fileName = dialogs_.askSaveFileName(kPdfFilter);
    if (!fileName)
        return;
    const auto* grid = window_.findChild<StringGrid*>(QStringLiteral("StringGrid1"));
    const auto* total = window_.findChild<QLabel*>(QStringLiteral("Label19"));
    const NetworkKind kind = window_.networkKind();
    const QStringList record = calculationRecordText(MakeCalculationRecord(window_.network(), kind));
    const Schematic schematic = schematicOf(window_);
    norvalis::exportPdf(*fileName, print_, *grid, total->text(), kind, record, &schematic);
}

void CalculationSession::exportCsv()
{
    const std::optional<QString> fileName = dialogs_.askSaveFileName(kCsvFilter);
    if (!fileName)
        return;
    const auto* grid = window_.findChild<StringGrid*>(QStringLiteral("StringGrid1"));
    std::vector<QStringList> rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList row;
        for (int c = 1; c < grid->columnCount(); ++c)
            row.append(grid->cell(c, r));
        rows.push_back(row);
    }
    saveGridCsv(*fileName, rows);
}

bool CalculationSession::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_ || event->type() != QEvent::Close)
        return false;
    bool mayClose = false;
    runGuarded(dialogs_, [this, &mayClose] { mayClose = mayDiscardWork(); });
    if (mayClose)
        return false;
    event->ignore();
    return true;
}

QString CalculationSession::defaultRecoveryFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery.json");
}

void CalculationSession::enableRecovery(const QString& fileName)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    // A second copy of the program must neither offer nor overwrite the first one's work.
    auto lock = std::make_unique<QLockFile>(fileName + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return;
    recoveryLock_ = std::move(lock);
    recoveryFile_ = fileName;
    setStepEndedListener(&CalculationSession::onStepEnded, this);
}

void CalculationSession::onStepEnded(void* session)
{
    static_cast<CalculationSession*>(session)->stepEnded();
}

void CalculationSession::stepEnded()
{
    if (recoveryFile_.isEmpty())
        return;
    Calculation calc = window_.calculation();
    // Work that is all in its file, or not begun, has nothing to recover.
    if (calc == saved_) {
        if (recoveryWritten_) {
            QFile::remove(recoveryFile_);
            recoveryWritten_ = false;
        }
        return;
    }
    if (recoveryWritten_ && calc == recovered_)
        return;
    try {
        saveCalculationFile(recoveryFile_, calc);
        recovered_ = std::move(calc);
        recoveryWritten_ = true;
    } catch (const CalculationFileError& e) {
        // Said once; the work goes on and later steps try again.
        if (!recoveryFailureShown_) {
            recoveryFailureShown_ = true;
            dialogs_.showError(QString::fromUtf8(e.what()));
        }
    }
}

void CalculationSession::offerRecovery()
{
    if (recoveryFile_.isEmpty() || !QFile::exists(recoveryFile_))
        return;
    if (dialogs_.askQuestion(kRecoveryQuestion, false) != Dialogs::Answer::Yes) {
        QFile::remove(recoveryFile_);
        return;
    }
    runGuarded(dialogs_, [this] {
        window_.restoreCalculation(readCalculationFile(recoveryFile_));
        recovered_ = window_.calculation();
        recoveryWritten_ = true;
    });
}

void CalculationSession::endCleanly()
{
    if (recoveryFile_.isEmpty())
        return;
    QFile::remove(recoveryFile_);
    setStepEndedListener(nullptr, nullptr);
    recoveryLock_.reset();
    recoveryFile_.clear();
}

}  // namespace norvalis

#include "moc_calculation_session.cpp"
