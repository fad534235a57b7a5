// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/message_box.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include "ui/platform/program_icon.h"

namespace norvalis {
namespace {

TEST(MessageBox, AShortErrorStillLeavesRoomForTheWholeTitle)
{
    // Without the reserve the toolkit makes this box about 100 pixels wide: a title bar's
    // buttons and icon alone take more than that.
    const auto box = makeMessageBox(nullptr, QMessageBox::Critical, QStringLiteral("Ошибка"), QStringLiteral("x"));
    box->show();
    QApplication::processEvents();
    EXPECT_GE(box->width(), 200);
    // The text is what it was, on one line.
    EXPECT_EQ(box->text(), QStringLiteral("x"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Ошибка"));
    EXPECT_LT(box->height(), 150);
}

// Every box has the program's icon in its title bar, not the toolkit's default.
TEST(MessageBox, CarriesTheProgramsIcon)
{
    const auto box = makeMessageBox(nullptr, QMessageBox::Information, QStringLiteral("Norvalis"), QStringLiteral("x"));
    EXPECT_EQ(box->windowIcon().pixmap(32).toImage(), programIcon().pixmap(32).toImage());
}

}  // namespace
}  // namespace norvalis
