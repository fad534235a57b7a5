// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

#include "ui/about/about_window.h"
#include "ui/main/calculation_session.h"
#include "ui/main/main_window.h"
#include "ui/main/project_documents.h"
#include "ui/main/system_commands.h"
#include "ui/main/warning_dialog.h"
#include "ui/print/print_window.h"
#include "ui/reference/reference_window.h"
#include "ui/schematic/schematic_window.h"

namespace norvalis {

class Dialogs;

// The program's five windows, created in this order at start-up and wired together: the main
// window, the warning dialog, the print window, the About window and the reference window.
// Only the main window is shown; the others wait hidden until called.
class ApplicationWindows {
public:
    // rules: those of the calculations begun in the main window.
    explicit ApplicationWindows(Dialogs& dialogs, RulesVersion rules = kCurrentRules);
    // "norvalis FILE": the calculation in that file, opened as "Открыть расчёт…" opens it; a file
    // that cannot be opened is told in the error box. The program's arguments, its own name first.
    void openFromCommandLine(const QStringList& arguments);
    ApplicationWindows(const ApplicationWindows&) = delete;
    ApplicationWindows& operator=(const ApplicationWindows&) = delete;

    MainWindow mainWindow;
    WarningDialog warningDialog;
    PrintWindow printWindow;
    AboutWindow aboutWindow;
    ReferenceWindow referenceWindow;
    // Saving, opening and exporting whole calculations, and their recovery.
    CalculationSession session;
    // The "Система" menu and the list of the project's systems.
    SystemCommands systems;
    // The summary and the printout of every system.
    ProjectDocuments documents;
    // "Схема сети", following every step of the calculation in the main window.
    SchematicWindow schematic;

private:
    Dialogs& dialogs_;
};

}  // namespace norvalis
