// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include <QMessageBox>

#include "ui/platform/dialogs.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/qt_translations.h"

namespace norvalis {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // The title of plain message boxes, as the program's own name.
    setApplicationName(QStringLiteral("Norvalis"));
    setApplicationVersion(QStringLiteral(NORVALIS_VERSION));
    // Before any window exists, so every standard button and dialog comes up in Russian.
    installQtTranslations(*this);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (dialogs_) {
            showEscapedError(*dialogs_, std::current_exception());
        } else {
            QtDialogs fallback;
            showEscapedError(fallback, std::current_exception());
        }
        return false;
    }
}

}  // namespace norvalis
