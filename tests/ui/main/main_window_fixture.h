// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>

#include <QString>
#include <gtest/gtest.h>

#include "tests/ui/support/main_controls.h"
#include "tests/ui/support/recording_dialogs.h"
#include "ui/main/application_windows.h"

class QAbstractButton;
class QAction;
class QLineEdit;

namespace norvalis {
class Panel;
class UpDown;
}  // namespace norvalis

namespace norvalis::testing {

// The program's five windows built as at start-up, with every message recorded instead of
// shown, the main window on screen (offscreen platform) and the Russian locale, so numbers
// are written with a decimal comma. Helpers act as the user would: a disabled control or
// menu item ignores them.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    MainWindow& mainWindow() { return windows->mainWindow; }
    WarningDialog& warningDialog() { return windows->warningDialog; }
    Network& net() { return windows->mainWindow.network(); }
    // The main window's controls, found by object name.
    MainControls& ui() const { return *controls; }

    // Closes every window and starts the program afresh (for tables of cases), its calculations
    // taken with the given rules.
    void restartProgram(RulesVersion rules = RulesVersion::V1);

    // The main window's control of that name (findChild); fails the test when there is none.
    template <typename T>
    T* find(const char* name)
    {
        T* found = windows->mainWindow.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << "no control " << name;
        return found;
    }

    // Replaces the field's text by typing (select all, then the keys).
    void typeInto(QLineEdit* field, const QString& text);
    // Replaces the field's text in one change, as pasting does.
    void pasteInto(QLineEdit* field, const QString& text);
    // Types (or pastes) a text and presses Enter, which a field taken on Enter needs.
    void enterInto(QLineEdit* field, const QString& text, bool paste = false);
    // A left click where the user would: on a radio button's or check box's mark, in the middle
    // of any other button.
    void click(QAbstractButton* button);
    // Chooses a menu item; returns false (and triggers nothing) when the item or its menu is disabled.
    bool trigger(QAction* item);
    // Presses the spinner's arrow once.
    void clickUp(UpDown* spinner);
    void clickDown(UpDown* spinner);
    // The text of the results grid's cell (column, row).
    QString cell(int column, int row) const;

    // Types the counts, chooses the trunk calculation and confirms with OK.
    void setupTrunk(int trunkSections, int totalSections);
    // What closing a path by the walk leaves for the set-up: the branch menu enabled. Sections
    // 1..lastSection get the given velocity, so a branch's upper bound has something to show.
    void markPathClosed(Currency velocity = Currency::fromInt(5));
    // Chooses the branch calculation, types the branch's count, first and junction sections (and
    // the branch number when given) and confirms with OK.
    void setupBranch(int count, int first, int junction, std::optional<int> number = std::nullopt);

    RecordingDialogs dialogs;
    std::unique_ptr<ApplicationWindows> windows;
    std::unique_ptr<MainControls> controls;
};

}  // namespace norvalis::testing
