// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAction;
class QListWidget;

namespace norvalis {

class Dialogs;
class MainWindow;
class Project;

// The "Система" menu and the list of the project's systems beside the grid: a new system, a
// copy of the one shown, renaming it, deleting it (never the last), and switching by the list.
class SystemCommands : public QObject {
    Q_OBJECT
public:
    SystemCommands(MainWindow& window, Project& project, Dialogs& dialogs);

    // "Новая": a fresh supply system named П and the first number free.
    void newSystem();
    // "Копировать": the system shown, copied without its undo, under the next free name of its kind.
    void copySystem();
    // "Переименовать…": the name asked for; an empty one or one another system has is refused.
    void renameSystem();
    // "Удалить": after the question, answered Нет by Enter and Esc.
    void deleteSystem();
    // The list and the menu items as the project stands.
    void showProject();

private:
    void chooseFromList();

    MainWindow& window_;
    Project& project_;
    Dialogs& dialogs_;
    QListWidget* list_ = nullptr;
    QAction* deleteItem_ = nullptr;
};

}  // namespace norvalis
