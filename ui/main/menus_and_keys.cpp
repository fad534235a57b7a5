// The menus' look and everything the keyboard does in the main window, in one place: the menu
// keys, the file commands' shortcuts and what Enter presses.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/keyboard.h"

namespace norvalis {

void TF1::setUpMenusAndKeys()
{
    Ui::MainWindowForm& ui = *ui_;

    // Pop-up menus are windows of their own and would otherwise come up in the system's plain
    // black font instead of the window's navy bold.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        menu->setFont(font());
        menu->setPalette(palette());
    }

    // Shortcuts are shown beside the captions, which keep their text.
    const std::pair<QAction*, QKeySequence::StandardKey> fileCommands[] = {
        {ui.newCalculationAction, QKeySequence::New},
        {ui.N5, QKeySequence::Save},
        {ui.N6, QKeySequence::Open},
        {ui.N20, QKeySequence::Print},
        {ui.N24, QKeySequence::Quit},
    };
    for (const auto& [command, key] : fileCommands)
        command->setShortcut(key);
    ui.undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    ui.redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Not every desktop defines a quit key; this program always has one.
    if (ui.N24->shortcut().isEmpty())
        ui.N24->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    // Undo and redo are the calculation's steps', also from a field; its own text undo gives way.
    QList<QKeySequence> undoRedoKeys = ui.undoAction->shortcuts();
    undoRedoKeys += ui.redoAction->shortcuts();
    leaveKeysToShortcuts(this, undoRedoKeys);
    openMenuFromKeyboard(menuBar());
    pressFocusedButtonOnEnter(this);
    selectTextOnFocus(this);

    // Enter in a field does what its panel's button does.
    for (QWidget* field : {static_cast<QWidget*>(ui.Edit18), static_cast<QWidget*>(ui.Edit19),
                           static_cast<QWidget*>(ui.Edit11)})
        pressOnEnter(field, ui.Button4);
    for (QWidget* field : {ui.Edit8, ui.Edit7})
        pressOnEnter(field, ui.BitBtn2);
    // The set-up's counts, the trunk's and a branch's alike, are confirmed from any of them.
    for (QWidget* field : {ui.Edit1, ui.Edit2, ui.Edit6, ui.Edit3, ui.Edit4, ui.Edit5})
        pressOnEnter(field, ui.BitBtn1);
}

}  // namespace norvalis
