// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/panel.h"

#include <QApplication>
#include <QPalette>

namespace norvalis {

namespace {

QColor colorOf(PanelColor color)
{
    const QPalette system = QApplication::palette();
    switch (color) {
    case PanelColor::ButtonFace:
        return system.color(QPalette::Active, QPalette::Button);
    case PanelColor::Grey:
        return QColor(128, 128, 128);
    case PanelColor::ApplicationWorkspace:
        return QColor(171, 171, 171);
    case PanelColor::ButtonShadow:
        return system.color(QPalette::Active, QPalette::Dark);
    }
    return system.color(QPalette::Active, QPalette::Button);
}

}  // namespace

Panel::Panel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    setColor(PanelColor::ButtonFace);
}

PanelColor Panel::color() const
{
    return color_;
}

void Panel::setColor(PanelColor color)
{
    color_ = color;
    QPalette p = palette();
    const QColor c = colorOf(color);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Window, c);
    // A switched-off panel still shows which radio button and check box are ticked: the dot
    // and the tick are drawn in the disabled text colour, which the system makes nearly as
    // pale as the indicator behind it.
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(Qt::black));
    setPalette(p);
}

void Panel::switchOn()
{
    setEnabled(true);
    setColor(PanelColor::ButtonFace);
}

void Panel::switchOff()
{
    setEnabled(false);
    setColor(PanelColor::Grey);
}

}  // namespace norvalis

#include "moc_panel.cpp"
