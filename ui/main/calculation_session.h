// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>

#include "io/calculation_file.h"
#include "io/calculation_file_reader.h"
#include "io/calculation_log_file.h"
#include "ui/main/project.h"

class QAction;
class QLockFile;

namespace norvalis {

class Dialogs;
class DocumentPropertiesDialog;
class MainWindow;
class PrintWindow;

// Keeps a calculation from being lost: the "Файл" items that save, open and export a whole
// calculation, the question before unsaved work is closed, and the recovery file written after
// every step, offered back after an unclean end.
class CalculationSession : public QObject {
    Q_OBJECT
public:
    CalculationSession(MainWindow& window, PrintWindow& print, Dialogs& dialogs);
    ~CalculationSession() override;

    // "Сохранить расчёт" (Ctrl+S: into the file it came from or was last saved to, asking for a
    // name only when there is none), "Сохранить расчёт как…", "Открыть расчёт…", "Экспорт в PDF…",
    // "Экспорт в CSV…".
    void saveCalculation();
    void saveCalculationAs();
    void openCalculation();
    // Opens that file as "Открыть расчёт…" does once the name is chosen (the command line, the
    // recent files).
    void openCalculationFile(const QString& fileName);
    // The file the calculation is saved in; empty before any.
    const QString& fileName() const { return fileName_; }
    void exportPdf();
    void exportCsv();
    // "Свойства расчёта…": the dialog opens without blocking; OK stores what it holds.
    void editProperties();

    // Whether the window holds anything not in the file last saved or opened.
    bool hasUnsavedChanges() const;
    // "Сохранить расчёт?": true when the work may be dropped (saved, or the user said Нет).
    bool mayDiscardWork();

    // The recovery file: written after every step from now on, unless another running copy of
    // the program already keeps it.
    void enableRecovery(const QString& fileName);
    static QString defaultRecoveryFile();
    // When the file cannot be kept (another copy runs, the folder takes nothing), the user is
    // told once and the work goes on without it.
    // After an unclean end the file is still there: the user is asked whether to restore it. A
    // file not restored (declined, unreadable or of a newer version) is never deleted: it is
    // renamed with its date in the same folder, and the user is told where.
    void offerRecovery();
    // A clean end: the recovery file this run wrote is no longer needed.
    void endCleanly();

    // The document's properties (object, system, engineer, date, …) the calculation file carries:
    // those of the file last opened, written back untouched with every save.

    // The systems the file holds; the window shows the current one.
    Project& project() { return project_; }
    const Project& project() const { return project_; }

    QAction* saveItem() const { return saveItem_; }
    QAction* saveAsItem() const { return saveAsItem_; }
    QMenu* recentMenu() const { return recentMenu_; }
    QAction* openItem() const { return openItem_; }
    QAction* pdfItem() const { return pdfItem_; }
    QAction* csvItem() const { return csvItem_; }
    QAction* propertiesItem() const { return propertiesItem_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addMenuItems();
    bool saveAs();
    bool saveTo(const QString& fileName);
    // Every system's file content for writing that file; a content error names the file.
    std::vector<QByteArray> projectContents(const QString& fileName, const QString& savedIn) const;
    void openChecked(const QString& fileName);
    // The file now in hand: the title, the recent files.
    void takeFile(const QString& fileName);
    void refreshTitle();
    void fillRecentMenu();
    void stepEnded();
    void tellRecoveryOff(const QString& reason);
    // Renames the recovery file aside; the sentence telling the user where it went.
    QString setRecoveryAside(const QString& outcome);
    static void onStepEnded(void* session);
    // Opens a file's log in the window once the calculation has replayed it to every recorded
    // outcome; otherwise refuses the file naming the step, the window unchanged.
    void openLog(const QString& fileName, const CalculationLog& log);
    // Shows a file read whole: a calculation of version 3 as it stands, an older log taken again.
    void showOpened(const QString& fileName, const OpenedCalculation& opened);
    // "Новый расчёт": the window no longer shows the file's calculation.
    void detachFile();

    MainWindow& window_;
    Project project_;
    PrintWindow& print_;
    Dialogs& dialogs_;
    // Compared as values: writing the file's text after every step would cost more than the step.
    Calculation saved_;         // the calculation last saved or opened, or of the fresh window
    QString recoveryFile_;
    Calculation recovered_;     // the calculation last written to the recovery file
    // What the recovery file holds.
    StoredCalculation recoveredStored_;
    std::uint64_t recoveredRevision_ = 0;
    bool recoveryWritten_ = false;
    std::unique_ptr<QLockFile> recoveryLock_;
    bool recoveryFailureShown_ = false;
    QString fileName_;
    QAction* saveItem_ = nullptr;
    QAction* saveAsItem_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QAction* openItem_ = nullptr;
    QAction* pdfItem_ = nullptr;
    QAction* csvItem_ = nullptr;
    QAction* propertiesItem_ = nullptr;
    DocumentPropertiesDialog* propertiesDialog = nullptr;
};

}  // namespace norvalis
