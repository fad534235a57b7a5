// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/panel.h"

#include <algorithm>
#include <cstdlib>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

namespace norvalis {
namespace {

// The indicator (the circle or box) of a button, as drawn.
QImage indicatorOf(QAbstractButton& button, QStyle::SubElement element)
{
    QStyleOptionButton option;
    // The option takes its state, rectangle and palette from the button, so the style places the
    // indicator where it actually draws it.
    option.initFrom(&button);
    const QRect indicator = button.style()->subElementRect(element, &option, &button);
    return button.grab(indicator).toImage();
}

// The largest difference in brightness between two pictures of the same size.
int largestDifference(const QImage& a, const QImage& b)
{
    // Only the area the two pictures share is compared. qGray gives brightness from 0 to 255, so
    // 255 is the largest possible difference.
    int largest = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            largest = std::max(largest, std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))));
    return largest;
}

TEST(Panel, TickedButtonsStandOutOnEveryColourSwitchedOnOrOff)
{
    const struct {
        const char* what;
        PanelColor color;
    } colours[] = {
        {"button face", PanelColor::ButtonFace},
        {"grey", PanelColor::Grey},
        {"application workspace", PanelColor::ApplicationWorkspace},
        {"button shadow", PanelColor::ButtonShadow},
    };
    // Four colours, each with the panel on and off, give eight panels. Each panel is rebuilt, so
    // nothing carries over from one case to the next.
    for (const auto& c : colours) {
        for (const bool enabled : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (enabled ? ", on" : ", off"));
            Panel panel;
            panel.setColor(c.color);
            panel.setEnabled(enabled);
            auto* ticked = new QRadioButton(QStringLiteral("Отвод"), &panel);
            auto* plain = new QRadioButton(QStringLiteral("Проход"), &panel);
            ticked->setAutoExclusive(false);
            ticked->setChecked(true);
            auto* tickedBox = new QCheckBox(QStringLiteral("А"), &panel);
            auto* plainBox = new QCheckBox(QStringLiteral("Б"), &panel);
            tickedBox->setChecked(true);
            // The panel is shown and events are processed so that the buttons are sized and styled
            // before their indicators are grabbed.
            panel.show();
            QApplication::processEvents();

            // A dot or tick the eye finds at once: half the range from black to white at least.
            EXPECT_GE(largestDifference(indicatorOf(*ticked, QStyle::SE_RadioButtonIndicator),
                                        indicatorOf(*plain, QStyle::SE_RadioButtonIndicator)),
                      128);
            // The same rule holds for the ticked check box against the unticked one.
            EXPECT_GE(largestDifference(indicatorOf(*tickedBox, QStyle::SE_CheckBoxIndicator),
                                        indicatorOf(*plainBox, QStyle::SE_CheckBoxIndicator)),
                      128);
        }
    }
}

}  // namespace
}  // namespace norvalis
