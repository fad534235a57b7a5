// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on screens of any size: the layout scrolls in a small window, the grid takes
// the room of a large one, and the window comes back where it was closed.
#include <QApplication>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>

#include "tests/ui/main/main_window_fixture.h"
#include "ui/platform/program_settings.h"

namespace norvalis::testing {
namespace {

class ScreenFitTest : public MainWindowTest {
protected:
    QScrollArea* area() { return qobject_cast<QScrollArea*>(mainWindow().centralWidget()); }
    // Resizes the window so that its layout area is exactly this size.
    void giveLayout(QSize size)
    {
        mainWindow().resize(size + QSize(0, mainWindow().menuBar()->height()));
        QApplication::processEvents();
    }
};

TEST_F(ScreenFitTest, ASmallWindowScrollsToTheBranchStripAndTheTotal)
{
    ASSERT_NE(area(), nullptr);
    giveLayout({600, 400});

    EXPECT_TRUE(area()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area()->verticalScrollBar()->isVisible());
    for (QWidget* w : {static_cast<QWidget*>(ui().networkLossLabel), static_cast<QWidget*>(ui().branchSpinner)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        area()->ensureWidgetVisible(w);
        QApplication::processEvents();
        const QRect shown(w->mapTo(area()->viewport(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(area()->viewport()->rect().contains(shown));
    }
}

TEST_F(ScreenFitTest, ALargeWindowGivesTheGridTheRoomAndTheStripMovesDown)
{
    // The layout is drawn for 905 × 712: 200 pixels more each way.
    giveLayout({1105, 912});

    EXPECT_FALSE(area()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area()->verticalScrollBar()->isVisible());
    EXPECT_EQ(ui().resultsGrid->geometry(), QRect(8, 295, 1087, 530));
    EXPECT_EQ(ui().branchNumberEdit->y(), 832);
    EXPECT_EQ(ui().networkLossLabel->y(), 876);
    // Above the grid nothing moves.
    EXPECT_EQ(ui().correctionPanel->geometry(), QRect(184, 200, 361, 89));

    giveLayout({905, 712});
    EXPECT_EQ(ui().resultsGrid->geometry(), QRect(8, 295, 887, 330));
    EXPECT_EQ(ui().networkLossLabel->y(), 676);
}

TEST_F(ScreenFitTest, TheWindowOpensWhereItWasClosed)
{
    mainWindow().setGeometry(50, 60, 700, 500);
    mainWindow().close();
    restartProgram();

    EXPECT_EQ(mainWindow().geometry(), QRect(50, 60, 700, 500));
    ProgramSettings().remove(QStringLiteral("window"));
}

}  // namespace
}  // namespace norvalis::testing
