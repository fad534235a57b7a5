// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include "ui/platform/program_icon.h"

namespace norvalis {
namespace {

// The icon is drawn from the menu entry's picture: a tile with ducts on it, not an empty square.
TEST(ProgramIcon, IsTheDrawnPictureAtSixtyFourPixels)
{
    const QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull());
    const QImage image = icon.pixmap(64, 64).toImage();
    ASSERT_EQ(image.size(), QSize(64, 64));
    EXPECT_EQ(qAlpha(image.pixel(32, 32)), 255) << "the middle of the tile is drawn";
    QSet<QRgb> colours;
    for (int y = 0; y < 64; y += 2)
        for (int x = 0; x < 64; x += 2)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 10) << "a picture, not a flat colour";
}

}  // namespace
}  // namespace norvalis
