// Start-up: the five windows are created, the main window is shown, and the program runs until
// the main window is closed. A calculation left by an unclean end is offered back; a clean end
// removes it.
#include "app/application.h"
#include "ui/main/application_windows.h"
#include "ui/platform/dialogs.h"

int main(int argc, char** argv)
{
    norvalis::Application app(argc, argv);
    norvalis::QtDialogs dialogs;
    app.setDialogs(&dialogs);
    norvalis::ApplicationWindows windows(dialogs);
    dialogs.setParent(&windows.F1);
    windows.session.enableRecovery(norvalis::CalculationSession::defaultRecoveryFile());
    windows.F1.show();
    windows.session.offerRecovery();
    const int status = app.exec();
    windows.session.endCleanly();
    return status;
}
