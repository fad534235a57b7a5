// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/main/main_window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "ui/platform/string_grid.h"
#include "ui/platform/up_down.h"

namespace norvalis::testing {

// Each test gets a freshly built set of application windows under a Russian locale, with the
// shared dialog recorder cleared. The helpers act on it as a user would: typing replaces a field's
// whole text, and actions are triggered only if their menus would let them be reached. The setup
// helpers chain these steps to bring a calculation to its first pass. restartProgram can rebuild
// everything mid-test under other rules.
MainWindowTest::MainWindowTest()
{
    // The locale is set before the windows are built so they are created under it; the destructor
    // restores the C locale for whatever runs next.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    restartProgram();
}

void MainWindowTest::restartProgram(RulesVersion rules)
{
    // The controls are released before the windows because they were built from
    // windows->mainWindow and must not outlive it.
    controls.reset();
    windows.reset();
    dialogs.clear();
    // The window's tests assert figures worked out under the first rules unless they ask for others.
    windows = std::make_unique<ApplicationWindows>(dialogs, rules);
    windows->mainWindow.show();
    controls = std::make_unique<MainControls>(windows->mainWindow);
}

MainWindowTest::~MainWindowTest()
{
    controls.reset();
    windows.reset();
    QLocale::setDefault(QLocale::c());
}

void MainWindowTest::typeInto(QLineEdit* field, const QString& text)
{
    ASSERT_NE(field, nullptr);
    // Ctrl+A first selects the old text so the keys replace it; empty text needs Delete, since
    // clicking no keys would leave the selection in place.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

void MainWindowTest::enterInto(QLineEdit* field, const QString& text, bool paste)
{
    if (paste)
        pasteInto(field, text);
    else
        typeInto(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

void MainWindowTest::pasteInto(QLineEdit* field, const QString& text)
{
    ASSERT_NE(field, nullptr);
    // A disabled field is left unchanged without failing, so pasting into a locked field changes
    // nothing.
    if (!field->isEnabled())
        return;
    field->selectAll();
    field->insert(text);
}

void MainWindowTest::click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    // Radio buttons and check boxes are clicked 6 pixels from their left edge instead of at their
    // centre.
    if (qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

bool MainWindowTest::trigger(QAction* item)
{
    EXPECT_NE(item, nullptr);
    // Returns false for a null item, a disabled one, or one held in a menu whose own action is
    // disabled; only otherwise does it fire.
    if (!item || !item->isEnabled())
        return false;
    // An item inside a disabled submenu cannot be reached either.
    for (QObject* holder : item->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder); menu && !menu->menuAction()->isEnabled())
            return false;
    item->trigger();
    return true;
}

void MainWindowTest::clickUp(UpDown* spinner)
{
    ASSERT_NE(spinner, nullptr);
    QTest::mouseClick(spinner->upButton(), Qt::LeftButton);
}

void MainWindowTest::clickDown(UpDown* spinner)
{
    ASSERT_NE(spinner, nullptr);
    QTest::mouseClick(spinner->downButton(), Qt::LeftButton);
}

QString MainWindowTest::cell(int column, int row) const
{
    return controls->resultsGrid->cell(column, row);
}

void MainWindowTest::setupTrunk(int trunkSections, int totalSections)
{
    typeInto(ui().trunkSectionCountEdit, QString::number(trunkSections));
    typeInto(ui().totalSectionCountEdit, QString::number(totalSections));
    ASSERT_TRUE(trigger(ui().trunkCalculationAction));
    click(ui().confirmSetupButton);
}

void MainWindowTest::markPathClosed(Currency velocity)
{
    // Stops at kMaxSections even if lastSection is larger, then sets the state directly without
    // any calculation.
    for (int s = 1; s <= net().lastSection && s <= kMaxSections; ++s)
        net().sections[s].velocity = velocity;
    mainWindow().enterState(WorkflowState::PathClosed);
}

void MainWindowTest::setupBranch(int count, int first, int junction, std::optional<int> number)
{
    ASSERT_TRUE(trigger(ui().branchCalculationAction));
    // The path number is typed only when given; otherwise the field keeps what it shows.
    if (number)
        typeInto(ui().pathNumberEdit, QString::number(*number));
    typeInto(ui().branchSectionCountEdit, QString::number(count));
    typeInto(ui().branchFirstSectionEdit, QString::number(first));
    typeInto(ui().junctionSectionEdit, QString::number(junction));
    click(ui().confirmSetupButton);
}

}  // namespace norvalis::testing
