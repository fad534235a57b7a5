// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the five windows are created, the main window is shown, and the program runs until
// the main window is closed. A calculation left by an unclean end is offered back; a clean end
// removes it. A file named on the command line is opened.
#include "app/application.h"
#include "ui/main/application_windows.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/program_icon.h"
#include "ui/platform/program_settings.h"

int main(int argc, char** argv)
{
    norvalis::Application app(argc, argv);
    app.setWindowIcon(norvalis::programIcon());
    norvalis::QtDialogs dialogs;
    app.setDialogs(&dialogs);
    norvalis::ApplicationWindows windows(dialogs);
    dialogs.setParent(&windows.mainWindow);
    norvalis::setSettingsFailureHandler([&dialogs](const QString& message) { dialogs.showMessage(message); });
    // Shown first: recovery that cannot work says so over the window.
    windows.mainWindow.show();
    windows.session.enableRecovery(norvalis::CalculationSession::defaultRecoveryFile());
    windows.session.offerRecovery();
    // "norvalis FILE", as the desktop's menu entry and file manager start it: that calculation.
    windows.openFromCommandLine(QCoreApplication::arguments());
    const int status = app.exec();
    windows.session.endCleanly();
    norvalis::setSettingsFailureHandler(nullptr);
    return status;
}
