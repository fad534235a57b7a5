// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenu;
class QMenuBar;
class QString;

namespace norvalis {

// Alt+letter for every menu and menu item.

// The letter an "&" marks in a caption, in lower case; a null QChar when there is none ("&&" is
// a plain ampersand).
QChar acceleratorOf(const QString& caption);

// Gives each item of the menu that has no accelerator one of its own, unique within the menu:
// the first free letter that starts a word of its caption, else the first free letter in it.
// Letters chosen by hand (an "&" already in a caption) are kept.
void giveAccelerators(QMenu& menu);

// Keeps every menu of the bar, and each submenu, so: the items are given theirs each time their
// menu opens, which also covers items added later by other parts of the program.
void keepAccelerators(QMenuBar& menuBar);

}  // namespace norvalis
