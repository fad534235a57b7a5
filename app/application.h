// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

namespace norvalis {

class Dialogs;

// The application object. Every handler already runs through the guard; notify() catches what
// might still escape the toolkit's own event handling, shows it in the error box and goes on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    void setDialogs(Dialogs* dialogs) { dialogs_ = dialogs; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Dialogs* dialogs_ = nullptr;
};

}  // namespace norvalis
