// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QKeySequence>
#include <QList>
#include <QString>

class QAbstractButton;
class QDialog;
class QMenuBar;
class QWidget;

namespace norvalis {

// Working from the keyboard alone.

// Every text field under root (editable lists included) selects its whole text when it takes
// the focus, however it gets it, so typing replaces a pre-filled "0" instead of adding to it.
void selectTextOnFocus(QWidget* root);

// The keys go to the window's shortcuts even while a text field under root has the focus, rather
// than to the field's own editing (its text undo, for one).
void leaveKeysToShortcuts(QWidget* root, const QList<QKeySequence>& keys);

// Gives the field the focus with its whole text selected, also when it already had the focus
// and its text has just been rewritten.
void takeTyping(QWidget* field);

// Enter or Return in the field presses the button, when the button is enabled.
void pressOnEnter(QWidget* field, QAbstractButton* button);

// Enter or Return presses whichever button under root has the focus, as Space does.
void pressFocusedButtonOnEnter(QWidget* root);

// A letter of letters typed into the field, in either case and without Ctrl or Alt, is not
// typed but given to the handler, in lower case.
void takeLetters(QWidget* field, const QString& letters, std::function<void(QChar)> handler);

// Once the dialog is closed, however it is answered, the window takes the keyboard back with the
// focus where it was: some window managers leave no window active after a dialog goes, and then
// the window's keys (Ctrl+S among them) do nothing until it is clicked.
void keyboardReturnsAfter(QDialog& dialog, QWidget& window);

// F10, or Alt pressed and released on its own, opens the first menu of the bar while the
// window holding it is active; the arrow keys then move through the menus.
void openMenuFromKeyboard(QMenuBar* menuBar);

}  // namespace norvalis
