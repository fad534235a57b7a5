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

MainWindowTest::MainWindowTest()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    restartProgram();
}

void MainWindowTest::restartProgram()
{
    windows.reset();
    dialogs.clear();
    windows = std::make_unique<ApplicationWindows>(dialogs);
    windows->F1.show();
}

MainWindowTest::~MainWindowTest()
{
    windows.reset();
    QLocale::setDefault(QLocale::c());
}

void MainWindowTest::typeInto(QLineEdit* field, const QString& text)
{
    ASSERT_NE(field, nullptr);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
}

void MainWindowTest::pasteInto(QLineEdit* field, const QString& text)
{
    ASSERT_NE(field, nullptr);
    if (!field->isEnabled())
        return;
    field->selectAll();
    field->insert(text);
}

void MainWindowTest::click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    if (qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

bool MainWindowTest::trigger(QAction* item)
{
    EXPECT_NE(item, nullptr);
    if (!item || !item->isEnabled())
        return false;
    // An item inside a disabled submenu cannot be reached either.
    for (QObject* p = item->parent(); p; p = p->parent())
        if (auto* menu = qobject_cast<QMenu*>(p); menu && !menu->menuAction()->isEnabled())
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
    return windows->F1.StringGrid1->cell(column, row);
}

void MainWindowTest::setupTrunk(int trunkSections, int totalSections)
{
    typeInto(F1().Edit1, QString::number(trunkSections));
    typeInto(F1().Edit2, QString::number(totalSections));
    ASSERT_TRUE(trigger(F1().N2));
    click(F1().BitBtn1);
}

void MainWindowTest::markPathClosed(Currency velocity)
{
    for (int s = 1; s <= net().LastSection && s <= kMaxSections; ++s)
        net().Sections[s].Velocity = velocity;
    F1().N4->setEnabled(true);
}

void MainWindowTest::setupBranch(int count, int first, int junction, std::optional<int> number)
{
    ASSERT_TRUE(trigger(F1().N4));
    if (number)
        typeInto(F1().Edit6, QString::number(*number));
    typeInto(F1().Edit3, QString::number(count));
    typeInto(F1().Edit4, QString::number(first));
    typeInto(F1().Edit5, QString::number(junction));
    click(F1().BitBtn1);
}

}  // namespace norvalis::testing
