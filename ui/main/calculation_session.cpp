// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/calculation_session.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QStandardPaths>
#include <QSysInfo>

#include "engine/calculation_record.h"
#include "engine/messages.h"
#include "io/calculation_file.h"
#include "io/calculation_file_reader.h"
#include "io/file_replace.h"
#include "io/grid_csv.h"
#include "io/results_csv.h"
#include "io/io_error.h"
#include "ui/export/csv_summary.h"
#include "io/project_file.h"
#include "ui/export/pdf_export.h"
#include "ui/export/record_text.h"
#include "ui/main/document_properties_dialog.h"
#include "ui/main/main_window.h"
#include "ui/main/network_progress.h"
#include "ui/main/window_title.h"
#include "ui/main/results_grid.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/keyboard.h"
#include "ui/platform/program_settings.h"
#include "ui/platform/step_signal.h"
#include "ui/platform/results_table.h"
#include "ui/print/print_window.h"

namespace norvalis {

namespace {

const QString kCalculationFilter = QStringLiteral("Расчёт сети (*.json)");
const QString kPdfFilter = QStringLiteral("PDF (*.pdf)");
const QString kCsvFilter = QStringLiteral("CSV (*.csv)");
const QString kSaveQuestion = QString::fromUtf8(message::window::kSaveQuestion);
const QString kRecoveryQuestion = QString::fromUtf8(message::window::kRecoveryQuestion);
const QString kRecoveryOff = QString::fromUtf8(message::window::kRecoveryOff);
const QString kNoRecordForFileGrid = QString::fromUtf8(message::window::kNoRecordForFileGrid);

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// Why nothing can be written into the folder, found by trying: a lock that failed to be made
// says only that it failed.
QString folderWriteFailure(const QString& folder)
{
    QByteArray probe = QFile::encodeName(folder + QStringLiteral("/.norvalis-probe-XXXXXX"));
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0)
        return systemReasonText(errno);
    const QByteArray block(4096, ' ');
    int error = writeAllBytes(fd, block.constData(), block.size());
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    ::unlink(probe.constData());
    return error != 0 ? systemReasonText(error) : QString::fromUtf8(message::window::kNoLockFile);
}

// The network's kind a log's file showed: as its window was chosen, else as the last step that
// names one took it, else as the calculation the steps start from.
NetworkKind kindOfLog(const CalculationLog& log)
{
    if (log.window) {
        const auto exhaust = log.window->checked.find(QStringLiteral("exhaustButton"));
        if (exhaust != log.window->checked.end())
            return exhaust->second ? NetworkKind::Exhaust : NetworkKind::Supply;
    }
    for (auto logged = log.steps.rbegin(); logged != log.steps.rend(); ++logged) {
        const Step step = stepOf(*logged);
        if (const auto* walk = std::get_if<WalkSection>(&step))
            return walk->kind;
        if (const auto* correction = std::get_if<CorrectSection>(&step))
            return correction->kind;
    }
    return log.start ? log.start->kind : NetworkKind::Supply;
}

// A lock file that says nothing readable, or names another computer whose process cannot be
// looked for, is taken for one left by a program that ended without removing it.
bool isAbandonedLock(const QLockFile& lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return true;
    return host != QSysInfo::machineHostName();
}

// A free name beside the file, with the file's date: recovery-2026-12-15_13-05-22.json.
QString setAsideName(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString stem = info.dir().filePath(info.completeBaseName() + QLatin1Char('-') +
                                             info.lastModified().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));
    QString name = stem + QStringLiteral(".json");
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + QStringLiteral("-%1.json").arg(n);
    return name;
}

QAction* fileItem(QMenu* menu, const char* name, const QString& caption)
{
    auto* item = new QAction(caption, menu);
    item->setObjectName(QLatin1String(name));
    return item;
}

}  // namespace

CalculationSession::CalculationSession(MainWindow& window, PrintWindow& print, Dialogs& dialogs)
    : window_(window), project_(window), print_(print), dialogs_(dialogs)
{
    // A system put aside with work not saved leaves the project changed; the one shown next is
    // compared with itself as it was shown.
    project_.setCurrentChanged([this] { return !window_.holdsCalculation(saved_); });
    project_.setShownAnew([this] {
        saved_ = window_.calculation();
        // The system shown is as it was shown: only the project's own changes are unsaved.
        window_.setWindowTitle(calculationWindowTitle(fileName_, window_.networkKind()));
        window_.setWindowModified(project_.changed());
    });
    addMenuItems();
    window_.installEventFilter(this);
    // The title follows every step (the "*" of unsaved work) and the network's kind.
    connect(&stepSignal(), &StepSignal::stepEnded, this, [this] { refreshTitle(); });
    for (const char* kind : {"supplyButton", "exhaustButton"})
        if (auto* button = window_.findChild<QAbstractButton*>(QLatin1String(kind)))
            connect(button, &QAbstractButton::toggled, this, [this] { refreshTitle(); });
    saved_ = window_.calculation();
    window_.setMayDiscardWork([this] { return mayDiscardWork(); });
    window_.setStartedAfresh([this] { detachFile(); });
    refreshTitle();
}

CalculationSession::~CalculationSession()
{
    if (recoveryLock_)
        setStepEndedListener(nullptr, nullptr);
}

// The calculation items sit together after "Открыть", before the printing.
void CalculationSession::addMenuItems()
{
    QMenu* menu = window_.fileMenu();
    QAction* before = window_.printingSeparator();
    if (!menu || !before)
        throw std::logic_error("The main window has no file menu to extend");
    saveItem_ = fileItem(menu, "saveCalculationAction", QStringLiteral("&Сохранить расчёт"));
    saveAsItem_ = fileItem(menu, "saveCalculationAsAction", QStringLiteral("Сохранить расчёт &как…"));
    openItem_ = fileItem(menu, "openCalculationAction", QStringLiteral("&Открыть расчёт…"));
    saveItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAsItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    openItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    recentMenu_ = new QMenu(QStringLiteral("Пос&ледние расчёты"), menu);
    recentMenu_->setObjectName(QStringLiteral("recentCalculationsMenu"));
    recentMenu_->menuAction()->setObjectName(QStringLiteral("recentCalculationsMenuAction"));
    recentMenu_->setFont(menu->font());
    recentMenu_->setPalette(menu->palette());
    // Filled as it opens, so that another copy's files show too.
    connect(recentMenu_, &QMenu::aboutToShow, this, [this] { fillRecentMenu(); });
    fillRecentMenu();
    pdfItem_ = fileItem(menu, "exportPdfAction", QStringLiteral("&Экспорт в PDF…"));
    csvItem_ = fileItem(menu, "exportCsvAction", QStringLiteral("Экспорт в CS&V…"));
    propertiesItem_ = fileItem(menu, "calculationPropertiesAction", QStringLiteral("Сво&йства расчёта…"));
    QAction* separator = new QAction(menu);
    separator->setSeparator(true);
    separator->setObjectName(QStringLiteral("calculationFileSeparator"));
    menu->insertActions(before, {separator, saveItem_, saveAsItem_, openItem_, recentMenu_->menuAction(), propertiesItem_,
                                 pdfItem_, csvItem_});
    // The results text goes with the other exports: it is for other programs, not the calculation.
    if (QAction* text = window_.findChild<QAction*>(QStringLiteral("saveResultsAction")))
        menu->insertAction(before, text);

    const std::pair<QAction*, void (CalculationSession::*)()> handlers[] = {
        {saveItem_, &CalculationSession::saveCalculation},
        {saveAsItem_, &CalculationSession::saveCalculationAs},
        {openItem_, &CalculationSession::openCalculation},
        {pdfItem_, &CalculationSession::exportPdf},
        {csvItem_, &CalculationSession::exportCsv},
        {propertiesItem_, &CalculationSession::editProperties},
    };
    for (const auto& [item, handler] : handlers)
        connectHandler(item, &QAction::triggered, this, dialogs_, [this, handler = handler] { (this->*handler)(); });
}

bool CalculationSession::hasUnsavedChanges() const
{
    return !window_.holdsCalculation(saved_) || project_.changed();
}

std::vector<QByteArray> CalculationSession::projectContents(const QString& fileName, const QString& savedIn) const
{
    try {
        return project_.contents(savedIn);
    } catch (const CalculationContentError& e) {
        // What could not be opened again is not written: the file is named with the reason.
        throw calculationWriteError(fileName, e.text());
    }
}

bool CalculationSession::saveAs()
{
    const std::optional<QString> fileName = dialogs_.askSaveFileName(kCalculationFilter);
    if (!fileName)
        return false;
    return saveTo(*fileName);
}

bool CalculationSession::saveTo(const QString& fileName)
{
    const Calculation calc = window_.calculation();
    saveProject(fileName, projectContents(fileName, {}));
    saved_ = calc;
    project_.markSaved();
    takeFile(fileName);
    return true;
}

void CalculationSession::saveCalculation()
{
    if (fileName_.isEmpty())
        saveAs();
    else
        saveTo(fileName_);
}

void CalculationSession::saveCalculationAs()
{
    saveAs();
}

void CalculationSession::takeFile(const QString& fileName)
{
    fileName_ = fileName;
    rememberRecentCalculation(fileName);
    // A menu that is greyed out never opens, so it cannot wait to be filled as it opens.
    fillRecentMenu();
    refreshTitle();
}

void CalculationSession::refreshTitle()
{
    window_.setWindowTitle(calculationWindowTitle(fileName_, window_.networkKind()));
    window_.setWindowModified(hasUnsavedChanges());
}

void CalculationSession::fillRecentMenu()
{
    recentMenu_->clear();
    const QStringList files = recentCalculations();
    for (int i = 0; i < files.size(); ++i) {
        const QString& file = files[i];
        // "1 П1.json  (/home/…/П1.json)": the number is the key that chooses it.
        auto* item = recentMenu_->addAction(QStringLiteral("&%1 %2   (%3)")
                                                .arg(i + 1)
                                                .arg(QFileInfo(file).fileName(), native(QFileInfo(file).absolutePath())));
        item->setObjectName(QStringLiteral("recentCalculation%1").arg(i + 1));
        item->setData(file);
        connectHandler(item, &QAction::triggered, this, dialogs_, [this, file] { openCalculationFile(file); });
    }
    recentMenu_->menuAction()->setEnabled(!files.isEmpty());
}

bool CalculationSession::mayDiscardWork()
{
    if (!hasUnsavedChanges())
        return true;
    switch (dialogs_.askQuestion(kSaveQuestion, true)) {
    case Dialogs::Answer::Yes:
        return fileName_.isEmpty() ? saveAs() : saveTo(fileName_);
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
    openChecked(*fileName);
}

void CalculationSession::openCalculationFile(const QString& fileName)
{
    if (!mayDiscardWork())
        return;
    openChecked(fileName);
}

void CalculationSession::openChecked(const QString& fileName)
{
    // Read and checked whole before the window changes at all.
    showOpened(fileName, readCalculationOfAnyVersion(fileName));
    saved_ = window_.calculation();
    takeFile(fileName);
}

void CalculationSession::showOpened(const QString& fileName, const OpenedCalculation& opened)
{
    if (const auto* stored = std::get_if<StoredCalculation>(&opened.content))
        window_.showStoredCalculation(*stored);
    else
        openLog(fileName, std::get<CalculationLog>(opened.content));
    project_.startWith(opened.otherSystems);
}

void CalculationSession::detachFile()
{
    // The new calculation is no file's: Ctrl+S asks for a name, the old file stays as it is.
    fileName_.clear();
    project_.startWith({});
    saved_ = window_.calculation();
    refreshTitle();
}

void CalculationSession::openLog(const QString& fileName, const CalculationLog& log)
{
    // Logs (files of versions 1 and 2) name no rules: they were taken under the first rules and
    // keep their figures.
    try {
        window_.openLog(log.start, log.steps, RulesVersion::V1, kindOfLog(log));
    } catch (const ReplayMismatch& mismatch) {
        throw stepDoesNotReplay(fileName, mismatch);
    }
    window_.restoreDocumentProperties(log.properties);
}

void CalculationSession::exportPdf()
{
    const std::optional<QString> fileName = dialogs_.askSaveFileName(kPdfFilter);
    if (!fileName)
        return;
    const TableTexts rows = resultsTableRows(window_.networkCalculation());
    const QString total = window_.networkTotalText();
    const NetworkKind kind = window_.networkKind();
    print_.setReport(window_.printReport());
    // The tables did not produce a grid read from a results file: their record and drawing
    // would describe another network than the printout shows.
    if (window_.gridFromResultsFile()) {
        norvalis::exportPdf(*fileName, print_, rows, total, kind, QStringList{kNoRecordForFileGrid});
        return;
    }
    const QStringList record = calculationRecordText(
        makeCalculationRecord(window_.network(), kind, window_.documentProperties().imbalanceTolerance));
    const Schematic schematic = schematicOf(window_);
    norvalis::exportPdf(*fileName, print_, rows, total, kind, record, &schematic);
}

void CalculationSession::exportCsv()
{
    const std::optional<QString> fileName = dialogs_.askSaveFileName(kCsvFilter);
    if (!fileName)
        return;
    const QString total = window_.networkTotalText();
    // The data rows, columns 1 to 13 each.
    const TableTexts table = resultsTableRows(window_.networkCalculation());
    std::vector<QStringList> rows;
    for (std::size_t r = kResultsHeadingRows; r < table.size(); ++r)
        rows.push_back(table[r].mid(1));
    saveGridCsv(*fileName,
                resultsCsvRows(rows, csvSummary(window_.printReport(), total, window_.gridFromResultsFile())));
}

void CalculationSession::editProperties()
{
    if (!propertiesDialog) {
        propertiesDialog = new DocumentPropertiesDialog(&window_);
        keyboardReturnsAfter(*propertiesDialog, window_);
        connectHandler(propertiesDialog, &QDialog::accepted, this, dialogs_,
                       [this] { window_.setDocumentProperties(propertiesDialog->properties()); });
    }
    propertiesDialog->setProperties(window_.documentProperties());
    propertiesDialog->open();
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
    const QString folder = QFileInfo(fileName).absolutePath();
    QDir().mkpath(folder);
    // A second copy of the program must neither offer nor overwrite the first one's work, for
    // as long as the first one runs: the lock is never stale by its age.
    auto lock = std::make_unique<QLockFile>(fileName + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError && isAbandonedLock(*lock)) {
        lock->removeStaleLockFile();
        lock->tryLock(0);
    }
    if (!lock->isLocked()) {
        if (lock->error() == QLockFile::LockFailedError && !isAbandonedLock(*lock)) {
            tellRecoveryOff(QString::fromUtf8(message::window::kRecoveryByFirstCopy));
            return;
        }
        // The file left by the last run can still be offered, only nothing new is written.
        recoveryFile_ = fileName;
        tellRecoveryOff(QString::fromUtf8(message::window::kRecoveryOffInFolder).arg(folderWriteFailure(folder), native(folder)));
        return;
    }
    recoveryLock_ = std::move(lock);
    recoveryFile_ = fileName;
    setStepEndedListener(&CalculationSession::onStepEnded, this);
}

void CalculationSession::tellRecoveryOff(const QString& reason)
{
    if (recoveryFailureShown_)
        return;
    recoveryFailureShown_ = true;
    dialogs_.showMessage(kRecoveryOff.arg(reason));
}

void CalculationSession::onStepEnded(void* session)
{
    static_cast<CalculationSession*>(session)->stepEnded();
}

void CalculationSession::stepEnded()
{
    if (!recoveryLock_)
        return;
    // Work that is all in its file, or not begun, has nothing to recover.
    if (window_.holdsCalculation(saved_) && !project_.changed()) {
        if (recoveryWritten_) {
            QFile::remove(recoveryFile_);
            recoveryWritten_ = false;
        }
        return;
    }
    if (recoveryWritten_ && window_.holdsCalculation(recovered_) && project_.revision() == recoveredRevision_)
        return;
    Calculation calc = window_.calculation();
    StoredCalculation stored = window_.storedCalculation();
    stored.savedIn = fileName_;
    try {
        // Written whole through the same replacement as every save: a full disk leaves the file
        // before the step, never a torn one. Texts typed but not taken change nothing in it.
        if (project_.count() > 1)
            saveProject(recoveryFile_, projectContents(recoveryFile_, fileName_));
        else if (!recoveryWritten_ || stored != recoveredStored_ || project_.revision() != recoveredRevision_)
            saveCalculationState(recoveryFile_, stored);
        recoveredStored_ = std::move(stored);
        recovered_ = std::move(calc);
        recoveredRevision_ = project_.revision();
        recoveryWritten_ = true;
    } catch (const CalculationFileError& e) {
        // Said once; the work goes on and later steps try again.
        tellRecoveryOff(QString::fromUtf8(message::window::kRecoveryOffInFile).arg(e.reason(), native(recoveryFile_)));
    }
}

void CalculationSession::offerRecovery()
{
    if (recoveryFile_.isEmpty() || !QFileInfo(recoveryFile_).isFile())
        return;
    if (dialogs_.askQuestion(kRecoveryQuestion, false) != Dialogs::Answer::Yes) {
        dialogs_.showMessage(setRecoveryAside(QString::fromUtf8(message::window::kRecoveryDeclined)));
        return;
    }
    OpenedCalculation opened;
    try {
        opened = recoverCalculationOfAnyVersion(recoveryFile_);
        showOpened(recoveryFile_, opened);
    } catch (const CalculationFileError& e) {
        // A file this program cannot read, or one of a newer version, may still be someone's
        // only copy of the work.
        dialogs_.showError(QString::fromUtf8(e.what()) + QLatin1Char('\n') +
                           setRecoveryAside(QString::fromUtf8(message::window::kRecoveryFailed)));
        return;
    }
    // Every system of a recovered project is work not saved.
    if (project_.count() > 1)
        project_.markChanged();
    // The work came from a file: it keeps its name, still unsaved.
    if (const auto* stored = std::get_if<StoredCalculation>(&opened.content))
        fileName_ = stored->savedIn;
    refreshTitle();
    recovered_ = window_.calculation();
    recoveredStored_ = window_.storedCalculation();
    recoveredStored_.savedIn = fileName_;
    recoveredRevision_ = project_.revision();
    recoveryWritten_ = true;
    if (!opened.lost.isEmpty())
        dialogs_.showMessage(opened.lost);
}

QString CalculationSession::setRecoveryAside(const QString& outcome)
{
    const QString aside = setAsideName(recoveryFile_);
    if (!QFile::rename(recoveryFile_, aside))
        return QString::fromUtf8(message::window::kRecoveryLeftInPlace)
            .arg(outcome, native(recoveryFile_));
    return QString::fromUtf8(message::window::kRecoverySetAside)
        .arg(outcome, native(aside));
}

void CalculationSession::endCleanly()
{
    if (!recoveryLock_)
        return;
    // Only the file this run wrote: one left by another run was offered and set aside.
    if (recoveryWritten_)
        QFile::remove(recoveryFile_);
    setStepEndedListener(nullptr, nullptr);
    recoveryLock_.reset();
    recoveryFile_.clear();
}

}  // namespace norvalis

#include "moc_calculation_session.cpp"
