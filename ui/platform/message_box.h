// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QMessageBox>

namespace norvalis {

// Every message box of the program has one look: the platform's own box with the program's
// icon in its title bar, wide enough for the window manager to show its whole title next to its
// own buttons and icon, however short the text. The toolkit leaves only 50 pixels beside the
// title, so a short error came up as "О... ка".
void giveProgramLook(QMessageBox& box);

// A box with that look and the given buttons (OK by default).
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                            const QString& text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok);

}  // namespace norvalis
