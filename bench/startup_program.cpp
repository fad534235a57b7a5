// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up, as its main() does it, ending at the main window's first paint.
#include "app/application.h"
#include "first_paint.h"
#include "ui/main/application_windows.h"
#include "ui/platform/dialogs.h"

int main(int argc, char** argv)
{
    norvalis::Application app(argc, argv);
    norvalis::QtDialogs dialogs;
    app.setDialogs(&dialogs);
    norvalis::ApplicationWindows windows(dialogs);
    dialogs.setParent(&windows.mainWindow);
    new norvalis::bench::QuitAfterFirstPaint(windows.mainWindow);
    windows.mainWindow.show();
    return app.exec();
}
