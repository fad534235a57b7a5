#include "ui/main/application_windows.h"

#include <QAction>
#include <QLineEdit>
#include <initializer_list>

#include "ui/main/network_progress.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/step_signal.h"

namespace norvalis {

ApplicationWindows::ApplicationWindows(Dialogs& dialogs)
    : F1(dialogs), Fo1(dialogs), pechka(F1.networkKind()), InFrm(), Tabl(F1.network(), dialogs), session(F1, pechka, dialogs),
      schematic([this] { return schematicOf(F1); }, dialogs)
{
    F1.attachWindows(Fo1, pechka);
    // Closing the main window ends the program, whichever secondary windows are open.
    for (QWidget* secondary : std::initializer_list<QWidget*>{&Fo1, &pechka, &InFrm, &Tabl, &schematic})
        secondary->setAttribute(Qt::WA_QuitOnClose, false);
    Fo1.setRestartHandler([this] { F1.RestartTrunk(); });

    auto item = [this](const char* name) { return F1.findChild<QAction*>(QLatin1String(name)); };
    const std::pair<const char*, void (TTabl::*)()> referenceItems[] = {
        {"N12", &TTabl::N12Click}, {"N13", &TTabl::N13Click}, {"N14", &TTabl::N14Click}, {"N15", &TTabl::N15Click},
        {"N16", &TTabl::N16Click}, {"N17", &TTabl::N17Click}, {"N18", &TTabl::N18Click}, {"N29", &TTabl::N29Click},
        {"N19", &TTabl::N19Click}, {"N26", &TTabl::N26Click}, {"N27", &TTabl::N27Click}, {"N25", &TTabl::N25Click},
        {"N28", &TTabl::N28Click},
    };
    for (const auto& [name, handler] : referenceItems)
        connectHandler(item(name), &QAction::triggered, &Tabl, dialogs,
                       [this, handler = handler] { (Tabl.*handler)(); });

    connectHandler(item("N9"), &QAction::triggered, &InFrm, dialogs, [this] {
        InFrm.show();
        InFrm.raise();
    });

    connectHandler(item("N35"), &QAction::triggered, &schematic, dialogs, [this] {
        schematic.show();
        schematic.raise();
        schematic.activateWindow();
    });
    QObject::connect(&stepSignal(), &StepSignal::stepEnded, &schematic, [this] { schematic.refresh(); });
    // A section clicked on the picture is chosen as if its number were typed into the navigator,
    // where typing is possible.
    QObject::connect(&schematic, &SchematicWindow::sectionChosen, &F1, [this](int section) {
        auto* number = F1.findChild<QLineEdit*>(QStringLiteral("Edit20"));
        if (number && number->isEnabled())
            number->setText(QString::number(section));
    });
}

}  // namespace norvalis
