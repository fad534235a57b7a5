#include "ui/main/application_windows.h"

#include <QAction>
#include <initializer_list>

#include "ui/platform/handler_guard.h"

namespace norvalis {

ApplicationWindows::ApplicationWindows(Dialogs& dialogs)
    : F1(dialogs), Fo1(dialogs), pechka(F1.networkKind()), InFrm(), Tabl(F1.network(), dialogs)
{
    F1.attachWindows(Fo1, pechka, InFrm, Tabl);
    // Closing the main window ends the program, whichever secondary windows are open.
    for (QWidget* secondary : std::initializer_list<QWidget*>{&Fo1, &pechka, &InFrm, &Tabl})
        secondary->setAttribute(Qt::WA_QuitOnClose, false);
    Fo1.setRestartHandler([this] { F1.RestartTrunk(); });

    const std::pair<QAction*, void (TTabl::*)()> referenceItems[] = {
        {F1.N12, &TTabl::N12Click}, {F1.N13, &TTabl::N13Click}, {F1.N14, &TTabl::N14Click},
        {F1.N15, &TTabl::N15Click}, {F1.N16, &TTabl::N16Click}, {F1.N17, &TTabl::N17Click},
        {F1.N18, &TTabl::N18Click}, {F1.N29, &TTabl::N29Click}, {F1.N19, &TTabl::N19Click},
        {F1.N26, &TTabl::N26Click}, {F1.N27, &TTabl::N27Click}, {F1.N25, &TTabl::N25Click},
        {F1.N28, &TTabl::N28Click},
    };
    for (const auto& [item, handler] : referenceItems)
        connectHandler(item, &QAction::triggered, &Tabl, dialogs, [this, handler = handler] { (Tabl.*handler)(); });

    connectHandler(F1.N9, &QAction::triggered, &InFrm, dialogs, [this] {
        InFrm.show();
        InFrm.raise();
    });
    connectHandler(F1.N20, &QAction::triggered, &F1, dialogs, [this] { F1.N20Click(); });
    connectHandler(F1.N5, &QAction::triggered, &F1, dialogs, [this] { F1.N5Click(); });
    connectHandler(F1.N6, &QAction::triggered, &F1, dialogs, [this] { F1.N6Click(); });
}

}  // namespace norvalis
