// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/window_place.h"

#include <gtest/gtest.h>

namespace norvalis {
namespace {

TEST(WindowPlace, TheWindowAndItsFrameFitTheScreensAvailableArea)
{
    // The main window's wish: at (6, 1), a client area of 905 × 736 (layout and menu bar); a
    // frame of 4 pixels with a 30-pixel title bar.
    const QMargins frame(4, 30, 4, 4);
    const struct {
        const char* what;
        QRect wanted;
        QRect available;
        QRect fitted;
    } cases[] = {
        {"1366 × 768 at 100 %: only the height is cut", {6, 1, 905, 736}, {0, 0, 1366, 768}, {6, 30, 905, 734}},
        {"the same with a 32-pixel panel", {6, 1, 905, 736}, {0, 0, 1366, 736}, {6, 30, 905, 702}},
        {"1366 × 768 at 150 %: 910 × 512 left", {6, 1, 905, 736}, {0, 0, 910, 512}, {4, 30, 902, 478}},
        {"a place saved on a larger screen", {1500, 400, 905, 736}, {0, 0, 1366, 768}, {457, 30, 905, 734}},
        {"a second screen to the right", {1400, 100, 700, 500}, {1366, 0, 1920, 1080}, {1400, 100, 700, 500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fittedGeometry(c.wanted, c.available, frame), c.fitted);
    }
}

}  // namespace
}  // namespace norvalis
