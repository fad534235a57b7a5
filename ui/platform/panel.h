// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

namespace norvalis {

// The colours the workflow gives a panel.
enum class PanelColor {
    ButtonFace,            // the system button-face colour: a panel in use
    Grey,                  // (128, 128, 128): a panel switched off
    ApplicationWorkspace,  // the start colour of most input panels
    ButtonShadow,          // the start colour of the own-resistance panel
};

// A raised panel with a background colour; disabling it disables every control on it.
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);
    PanelColor color() const;
    void setColor(PanelColor color);
    // Enabled with the button-face colour.
    void switchOn();
    // Disabled and grey.
    void switchOff();

private:
    PanelColor color_ = PanelColor::ButtonFace;
};

}  // namespace norvalis
