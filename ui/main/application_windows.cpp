// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/application_windows.h"

#include <QAction>
#include <initializer_list>

#include "ui/main/network_progress.h"
#include "engine/kms_items.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/keyboard.h"
#include "ui/platform/step_signal.h"

namespace norvalis {

ApplicationWindows::ApplicationWindows(Dialogs& dialogs, RulesVersion rules)
    : mainWindow(dialogs, rules), warningDialog(dialogs), printWindow(mainWindow.networkKind()), aboutWindow(), referenceWindow(mainWindow.network(), dialogs), session(mainWindow, printWindow, dialogs), systems(mainWindow, session.project(), dialogs), documents(mainWindow, session.project(), printWindow, dialogs),
      schematic([this](SectionLabels labels) { return schematicOf(mainWindow, labels); },
                [this] { return mainWindow.documentProperties(); }, dialogs), dialogs_(dialogs)
{
    mainWindow.attachWindows(warningDialog, printWindow);
    // Closing the main window ends the program, whichever secondary windows are open.
    for (QWidget* secondary : std::initializer_list<QWidget*>{&warningDialog, &printWindow, &aboutWindow, &referenceWindow, &schematic})
        secondary->setAttribute(Qt::WA_QuitOnClose, false);
    warningDialog.setRestartHandler([this] { mainWindow.restartTrunk(); });
    keyboardReturnsAfter(warningDialog, mainWindow);

    // One handler for the thirteen reference items: the menu lists them in KmsItems' order.
    for (std::size_t i = 0; i < KmsItems.size(); ++i)
        connectHandler(mainWindow.referenceAction(i), &QAction::triggered, &referenceWindow, dialogs,
                       [this, i] { referenceWindow.showItem(KmsItems[i]); });

    connectHandler(mainWindow.aboutAction(), &QAction::triggered, &aboutWindow, dialogs, [this] {
        aboutWindow.show();
        aboutWindow.raise();
    });

    connectHandler(mainWindow.schematicAction(), &QAction::triggered, &schematic, dialogs, [this] {
        schematic.show();
        schematic.raise();
        schematic.activateWindow();
    });
    QObject::connect(&stepSignal(), &StepSignal::stepEnded, &schematic, [this] { schematic.refresh(); });
    // A section clicked on the picture is chosen as if its number were typed into the navigator,
    // where typing is possible.
    QObject::connect(&schematic, &SchematicWindow::sectionChosen, &mainWindow, [this](int section) { mainWindow.chooseSection(section); });
}

void ApplicationWindows::openFromCommandLine(const QStringList& arguments)
{
    // Options are the toolkit's and were taken out of the list already; the first name left is the file.
    if (arguments.size() < 2)
        return;
    const QString fileName = arguments.at(1);
    runGuarded(dialogs_, [this, &fileName] { session.openCalculationFile(fileName); });
}

}  // namespace norvalis
