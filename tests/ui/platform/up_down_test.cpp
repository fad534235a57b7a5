// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/up_down.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace norvalis {
namespace {

// setPosition clamps to the range (250 becomes 100, −4 becomes 0) and never emits clicked; only
// the arrow buttons do.
TEST(UpDown, SettingThePositionRaisesNoClick)
{
    UpDown spinner;
    spinner.setRange(0, 100);
    QSignalSpy clicks(&spinner, &UpDown::clicked);
    spinner.setPosition(7);
    EXPECT_EQ(spinner.position(), 7);
    spinner.setPosition(250);
    EXPECT_EQ(spinner.position(), 100);
    spinner.setPosition(-4);
    EXPECT_EQ(spinner.position(), 0);
    EXPECT_EQ(clicks.count(), 0);
}

TEST(UpDown, ArrowPressesMoveFirstThenClick)
{
    UpDown spinner;
    spinner.setRange(0, 100);
    spinner.setPosition(1);
    spinner.show();
    std::vector<int> seen;
    // Records the position at each clicked signal, showing that the position has already moved
    // when the signal arrives.
    QObject::connect(&spinner, &UpDown::clicked, [&] { seen.push_back(spinner.position()); });
    QTest::mouseClick(spinner.downButton(), Qt::LeftButton);
    QTest::mouseClick(spinner.downButton(), Qt::LeftButton);  // no wrap at the lower end
    QTest::mouseClick(spinner.upButton(), Qt::LeftButton);
    // The second down press at 0 still emits clicked, with the position unchanged.
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1}));
    spinner.setPosition(100);
    QTest::mouseClick(spinner.upButton(), Qt::LeftButton);
    EXPECT_EQ(spinner.position(), 100);
    spinner.setEnabled(false);
    QTest::mouseClick(spinner.upButton(), Qt::LeftButton);
    // The three earlier clicks plus the up press at the top bound make four; the press on the
    // disabled spinner adds none.
    EXPECT_EQ(seen.size(), 4u) << "a disabled spinner ignores the user";
}

}  // namespace
}  // namespace norvalis
