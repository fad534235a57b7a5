// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/ui/print/pdf_text.h"
#include "tests/ui/support/main_controls.h"
#include "tests/ui/support/recording_dialogs.h"
#include "ui/main/application_windows.h"
#include "ui/main/main_window.h"
#include "ui/platform/string_grid.h"

namespace norvalis {
namespace {

using testing::pdfPages;
using testing::RecordingDialogs;

// The members are built in declaration order: dialogs_ before windows_, which takes it by
// reference, and windows_ before ui_, which reads its main window. dialogs_ supplies the PDF path
// a print dialog returns and collects the error texts.
class PrintActionTest : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    RecordingDialogs dialogs_;
    ApplicationWindows windows_{dialogs_};
    testing::MainControls ui_{windows_.mainWindow};
};

// "Печать" takes the title word from the kind chosen now, the trunk's total from the calculation
// and the calculation's properties.
TEST_F(PrintActionTest, TitleWordAndTotalComeFromTheMainWindow)
{
    struct Case {
        QRadioButton* choice;
        const char* word;
        const char* otherWord;
    };
    const Case cases[] = {
        {ui_.exhaustButton, "ВЫТЯЖНОЙ", "ПРИТОЧНОЙ"},
        {ui_.supplyButton, "ПРИТОЧНОЙ", "ВЫТЯЖНОЙ"},
    };
    // A closed trunk of one section of 1500 m³/h.
    Network& net = windows_.mainWindow.network();
    // The chained assignment sets all four counters to 1: a network of one section that is also
    // the trunk's last and current one.
    net.totalSections = net.trunkSections = net.lastSection = net.currentSection = 1;
    net.calcMode = kTrunkMode;
    net.sections[1].flow = Currency::fromInt(1500);
    // With the path closed, a print is expected to give the grid's sheet plus the trunk's band
    // page.
    windows_.mainWindow.enterState(WorkflowState::PathClosed);
    windows_.mainWindow.setDocumentProperties({QStringLiteral("Склад"), QStringLiteral("В3"), QStringLiteral("Орлова"), QDate(2026, 12, 1)});
    // n gives each case its own path loss (1.75, then 2.75) and its own PDF file, so a stale file
    // cannot pass for the new one.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        c.choice->setChecked(true);
        net.sections[1].pathLoss = Currency::fromValue(++n + 0.75L);
        const QString pdf = dir_.filePath(QStringLiteral("p%1.pdf").arg(n));
        dialogs_.printToPdf = pdf;

        // Triggering the action opens the print dialog, and the recording dialogs answer it with
        // the path set above.
        ui_.printAction->trigger();

        EXPECT_EQ(dialogs_.errors, QStringList());
        const QStringList pages = pdfPages(pdf);
        ASSERT_EQ(pages.size(), 2) << "the grid's sheet, then the closed trunk's band";
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(c.word)));
        EXPECT_FALSE(pages[0].contains(QString::fromUtf8(c.otherWord)));
        EXPECT_TRUE(pages[0].contains(QStringLiteral("%1.75").arg(n)));
        EXPECT_TRUE(pages[0].contains(QStringLiteral("1500")));
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Скорость"))) << "the heading rows are printed";
        for (const char* text : {"Склад", "В3", "Орлова", "01.12.2026", "Лист 1 из 2"})
            EXPECT_TRUE(pages[0].contains(QString::fromUtf8(text))) << text;
        // The print window is expected to be hidden again once the print has succeeded.
        EXPECT_FALSE(windows_.printWindow.isVisible());
    }
}

// A print job that cannot start is reported in the error box and leaves the print window shown.
TEST_F(PrintActionTest, FailedPrintJobIsReportedAndLeavesTheWindowShown)
{
    // The subfolder "missing" is never created in the temporary directory, so the PDF cannot be
    // written.
    dialogs_.printToPdf = dir_.filePath(QStringLiteral("missing/out.pdf"));

    ui_.printAction->trigger();

    EXPECT_EQ(dialogs_.errors.size(), 1);
    // Unlike a successful print, a failure leaves the print window on screen.
    EXPECT_TRUE(windows_.printWindow.isVisible());
}

}  // namespace
}  // namespace norvalis
