#pragma once

#include <memory>

#include <QMessageBox>

namespace norvalis {

// A message box wide enough for the window manager to show its whole title next to its own
// buttons and icon, however short the text. The toolkit leaves only 50 pixels beside the
// title, so a short error came up as "О... ка".
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                            const QString& text);

}  // namespace norvalis
