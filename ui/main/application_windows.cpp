#include "ui/main/application_windows.h"

#include <QAction>
#include <QLineEdit>
#include <initializer_list>

#include "ui/main/network_progress.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/step_signal.h"

namespace norvalis {

ApplicationWindows::ApplicationWindows(Dialogs& dialogs)
    : mainWindow(dialogs), warningDialog(dialogs), printWindow(mainWindow.networkKind()), aboutWindow(), referenceWindow(mainWindow.network(), dialogs), session(mainWindow, printWindow, dialogs),
      schematic([this] { return schematicOf(mainWindow); }, dialogs), dialogs_(dialogs)
{
    mainWindow.attachWindows(warningDialog, printWindow);
    // Closing the main window ends the program, whichever secondary windows are open.
    for (QWidget* secondary : std::initializer_list<QWidget*>{&warningDialog, &printWindow, &aboutWindow, &referenceWindow, &schematic})
        secondary->setAttribute(Qt::WA_QuitOnClose, false);
    warningDialog.setRestartHandler([this] { mainWindow.restartTrunk(); });

    auto item = [this](const char* name) { return mainWindow.findChild<QAction*>(QLatin1String(name)); };
    const std::pair<const char*, void (ReferenceWindow::*)()> referenceItems[] = {
        {"wallPipeAction", &ReferenceWindow::showWallPipe},
        {"pyramidDiffuserAction", &ReferenceWindow::showPyramidDiffuser},
        {"conicalDiffuserAction", &ReferenceWindow::showConicalDiffuser},
        {"confuserAction", &ReferenceWindow::showConfuser},
        {"suddenChangeAction", &ReferenceWindow::showSuddenChange},
        {"throttleValveAction", &ReferenceWindow::showThrottleValve},
        {"gridChannelAction", &ReferenceWindow::showGridChannel},
        {"supplySideOpeningAction", &ReferenceWindow::showSupplySideOpening},
        {"exhaustSideOpeningAction", &ReferenceWindow::showExhaustSideOpening},
        {"roundedElbowAction", &ReferenceWindow::showRoundedElbow},
        {"bentElbowAction", &ReferenceWindow::showBentElbow},
        {"collectorAction", &ReferenceWindow::showCollector},
        {"hoodShaftAction", &ReferenceWindow::showHoodShaft},
    };
    for (const auto& [name, handler] : referenceItems)
        connectHandler(item(name), &QAction::triggered, &referenceWindow, dialogs,
                       [this, handler = handler] { (referenceWindow.*handler)(); });

    connectHandler(item("aboutAction"), &QAction::triggered, &aboutWindow, dialogs, [this] {
        aboutWindow.show();
        aboutWindow.raise();
    });

    connectHandler(item("schematicAction"), &QAction::triggered, &schematic, dialogs, [this] {
        schematic.show();
        schematic.raise();
        schematic.activateWindow();
    });
    QObject::connect(&stepSignal(), &StepSignal::stepEnded, &schematic, [this] { schematic.refresh(); });
    // A section clicked on the picture is chosen as if its number were typed into the navigator,
    // where typing is possible.
    QObject::connect(&schematic, &SchematicWindow::sectionChosen, &mainWindow, [this](int section) {
        auto* number = mainWindow.findChild<QLineEdit*>(QStringLiteral("sectionNumberEdit"));
        if (number && number->isEnabled()) {
            number->setText(QString::number(section));
            number->setModified(true);
            emit number->editingFinished();
        }
    });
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
