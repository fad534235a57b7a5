// Start-up: the five windows are created, the main window is shown, and the program runs until
// the main window is closed. Nothing is read at start and nothing is saved at the end.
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
    windows.F1.show();
    return app.exec();
}
