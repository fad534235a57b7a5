// SPDX-License-Identifier: GPL-3.0-or-later
// The main window from the keyboard alone: the menu keys, the file commands' shortcuts, Enter,
// and where the focus goes after every step of a calculation.
#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QTableView>
#include <QDialog>
#include <QMenu>
#include <QSet>
#include <QMenuBar>
#include <QTest>

#include "tests/ui/main/calculation_driver.h"
#include "ui/main/warning_dialog.h"
#include "ui/platform/menu_accelerators.h"

namespace norvalis::testing {
namespace {

class KeyboardTest : public CalculationTest {
protected:
    KeyboardTest()
    {
        mainWindow().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    }

    // Where the keys go now.
    QWidget* focused() { return QApplication::focusWidget(); }
    // Types at the focus, as the user does without touching the mouse.
    void typeHere(const QString& keys)
    {
        ASSERT_NE(focused(), nullptr);
        QTest::keyClicks(focused(), keys);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_NE(focused(), nullptr);
        QTest::keyClick(focused(), key, modifiers);
    }
    QLineEdit* focusedField() { return qobject_cast<QLineEdit*>(focused()); }
    QMenu* fileMenu() { return mainWindow().menuBar()->findChild<QMenu*>(QStringLiteral("fileMenu")); }
    void closeMenus()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
};

TEST_F(KeyboardTest, F10AndAltAloneOpenTheMenuAltWithAKeyDoesNot)
{
    const struct {
        const char* what;
        std::function<void(QWidget*)> keys;
        bool opens;
    } cases[] = {
        {"Alt alone",
         [](QWidget* w) {
             QTest::keyPress(w, Qt::Key_Alt, Qt::AltModifier);
             QTest::keyRelease(w, Qt::Key_Alt, Qt::NoModifier);
         },
         true},
        {"Alt with a letter",
         [](QWidget* w) {
             QTest::keyPress(w, Qt::Key_Alt, Qt::AltModifier);
             QTest::keyClick(w, Qt::Key_X, Qt::AltModifier);
             QTest::keyRelease(w, Qt::Key_Alt, Qt::NoModifier);
         },
         false},
        {"Shift+F10", [](QWidget* w) { QTest::keyClick(w, Qt::Key_F10, Qt::ShiftModifier); }, false},
        {"F10", [](QWidget* w) { QTest::keyClick(w, Qt::Key_F10); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui().trunkSectionCountEdit->setFocus();
        c.keys(ui().trunkSectionCountEdit);
        EXPECT_EQ(fileMenu()->isVisible(), c.opens);
        EXPECT_EQ(mainWindow().menuBar()->activeAction() == fileMenu()->menuAction(), c.opens);
        closeMenus();
    }
}

// Every menu of the bar and every item of each has its Alt letter, and no two in one menu share it.
TEST_F(KeyboardTest, EveryMenuAndItemHasItsOwnAccelerator)
{
    QMenuBar* bar = mainWindow().menuBar();
    auto checkUnique = [](const QString& where, const QList<QAction*>& items) {
        QSet<QChar> letters;
        for (QAction* item : items) {
            if (item->isSeparator())
                continue;
            const QChar letter = acceleratorOf(item->text());
            EXPECT_FALSE(letter.isNull()) << where.toStdString() << ": " << item->text().toStdString();
            EXPECT_FALSE(letters.contains(letter)) << where.toStdString() << ": " << item->text().toStdString();
            letters.insert(letter);
        }
    };
    checkUnique(QStringLiteral("menu bar"), bar->actions());
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
        emit menu->aboutToShow();
        checkUnique(menu->title(), menu->actions());
    }
    // The reference items get theirs from their captions: the first free letter starting a word.
    EXPECT_EQ(ui().referenceMenuAction->menu()->actions().at(0)->text(),
              QStringLiteral("&Цилиндрическая труба заделанная в стену"));
    EXPECT_EQ(ui().referenceMenuAction->menu()->actions().at(2)->text(), QStringLiteral("Диффузор &конический"));
}

// Alt with a Cyrillic letter, as the Russian keyboard sends it: the key's code and its text. The
// release goes where the window system sends it, to the menu the press opened.
void pressAltLetter(QWidget* w, char16_t upper, char16_t lower)
{
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key(upper), QString(QChar(lower)), Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    QTest::sendKeyEvent(QTest::Release, popup ? popup : w, Qt::Key(upper), QString(QChar(lower)), Qt::AltModifier);
}

TEST_F(KeyboardTest, AltLetterOpensItsMenuAndALetterChoosesAnItem)
{
    ui().trunkSectionCountEdit->setFocus();
    pressAltLetter(focused(), u'Ф', u'ф');
    EXPECT_EQ(QApplication::activePopupWidget(), fileMenu());
    EXPECT_EQ(ui().trunkSectionCountEdit->text(), QString()) << "nothing typed into the field";

    // Й: "Сво&йства расчёта…".
    QTest::sendKeyEvent(QTest::Click, fileMenu(), Qt::Key(u'Й'), QStringLiteral("й"), Qt::NoModifier);
    QDialog* properties = mainWindow().findChild<QDialog*>(QStringLiteral("propertiesDialog"));
    ASSERT_NE(properties, nullptr);
    EXPECT_TRUE(properties->isVisible());
    properties->reject();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // Alt+С opens "Справка", whose О is "О программе".
    mainWindow().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    ui().trunkSectionCountEdit->setFocus();
    pressAltLetter(focused(), u'С', u'с');
    QMenu* help = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->menuAction(), find<QAction>("helpMenuAction")) << help->title().toStdString();
    QTest::sendKeyEvent(QTest::Click, help, Qt::Key(u'О'), QStringLiteral("о"), Qt::NoModifier);
    EXPECT_TRUE(windows->aboutWindow.isVisible());
    windows->aboutWindow.hide();
}

// F10 opens the file menu on its first item, whatever was chosen in a menu before.
TEST_F(KeyboardTest, F10StartsAtTheFirstItemOfTheFirstMenu)
{
    ui().trunkSectionCountEdit->setFocus();
    press(Qt::Key_F10);
    QMenu* menu = fileMenu();
    ASSERT_TRUE(menu->isVisible());
    // Down to "Последние расчёты" and into it, then out of the menus.
    QAction* recent = find<QAction>("recentCalculationsMenuAction");
    menu->setActiveAction(recent);
    closeMenus();

    ui().trunkSectionCountEdit->setFocus();
    press(Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), menu) << "no submenu open";
    EXPECT_EQ(menu->activeAction(), find<QAction>("newCalculationAction"));
    closeMenus();
}

// Ctrl+C in the grid gives a spreadsheet the cells chosen, under their columns' headings; Ctrl+A
// chooses every cell first.
TEST_F(KeyboardTest, CtrlCCopiesTheChosenCellsWithTheirHeadings)
{
    supplyTrunkClosed();
    QTableView* rows = ui().resultsGrid->bodyView();
    auto clickCell = [rows](int row, int column, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, modifiers,
                          rows->visualRect(rows->model()->index(row, column)).center());
    };
    // Sections 1 and 2 (body rows 0 and 1), flow to diameter.
    clickCell(0, 2, Qt::NoModifier);
    clickCell(1, 4, Qt::ShiftModifier);
    ASSERT_EQ(focused(), rows);
    QApplication::clipboard()->clear();

    press(Qt::Key_C, Qt::ControlModifier);

    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Расход воздуха L\tДлина уч-ка l,m\tДиаметр D/Dэ,mm\n"
                             "500\t5\t200\n"
                             "1000\t4,5\t250\n"));

    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << "the headings and the trunk's three sections";
    EXPECT_EQ(lines[0], QStringLiteral("№ уч-ка\tРасход воздуха L\tДлина уч-ка l,m\tДиаметр D/Dэ,mm\tСкорость V,m/c\t"
                                       "Удельное соп-е R\tДинамич. соп-е ,Па\tКМС\tПолное соп-е ,Rl+z\t"
                                       "Суммарное соп-е ,(Rl+z)\tДополнит. сопр-е ,Па\tРазмеры сечения,mm\t"
                                       "Материал возд-да на участке"));
    EXPECT_EQ(lines[3], QStringLiteral("3\t2000\t6\t280\t8,9286\t3,1253\t48,6291\t2\t116,01\t172,8528\t0\t0 * 0\t"
                                       "Листовая сталь"));
}

TEST_F(KeyboardTest, MenusComeUpInTheWindowsNavyBoldFont)
{
    QTest::keyClick(ui().trunkSectionCountEdit, Qt::Key_F10);
    ASSERT_TRUE(fileMenu()->isVisible());
    // Bold and navy like the window's captions, at the window's size.
    EXPECT_TRUE(fileMenu()->font().bold());
    EXPECT_EQ(fileMenu()->font().pixelSize(), 12);
    EXPECT_EQ(fileMenu()->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(fileMenu()->palette().color(QPalette::Active, QPalette::ButtonText), QColor(0, 0, 128));
    closeMenus();
}

TEST_F(KeyboardTest, TheTrunkCalculationIsChosenFromTheMenuByKeys)
{
    ui().trunkSectionCountEdit->setFocus();
    typeHere("3");
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), ui().totalSectionCountEdit);
    typeHere("5");

    press(Qt::Key_F10);
    // The file menu is open; the arrow moves on to the calculation kind (past the menus between
    // them), Enter takes its first item.
    QMenu* kind = nullptr;
    for (int press = 0; press < 3 && (!kind || kind->menuAction() != ui().kindMenuAction); ++press) {
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
        kind = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(kind, nullptr);
    }
    EXPECT_EQ(kind->menuAction(), ui().kindMenuAction);
    QTest::keyClick(kind, Qt::Key_Down);
    QTest::keyClick(kind, Qt::Key_Return);

    EXPECT_EQ(mainWindow().workflowState(), WorkflowState::TrunkChosen);
    EXPECT_TRUE(ui().confirmSetupButton->isEnabled());
}

TEST_F(KeyboardTest, FileCommandsHaveTheirShortcutsAndKeepTheirCaptions)
{
    const struct {
        const char* name;
        const char* caption;
        QKeySequence key;
    } cases[] = {
        {"saveCalculationAction", "&Сохранить расчёт", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"saveCalculationAsAction", "Сохранить расчёт &как…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"openCalculationAction", "&Открыть расчёт…", QKeySequence(Qt::CTRL | Qt::Key_O)},
        // The results text is for other programs: no key of its own any more.
        {"saveResultsAction", "Экспорт в &текст (для других программ)…", QKeySequence()},
        {"openResultsAction", "Отк&рыть", QKeySequence()},
        {"printAction", "&Печать", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"exitAction", "&Выход", QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        QAction* command = find<QAction>(c.name);
        EXPECT_EQ(command->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(command->shortcut(), c.key);
    }

    // Pressed in a field: the dialogs (cancelled here) come up, and Ctrl+Q closes the window.
    const QString calculationFiles = QStringLiteral("Расчёт сети (*.json)");
    ui().trunkSectionCountEdit->setFocus();
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.lastSaveFilter, calculationFiles);
    dialogs.lastSaveFilter.clear();
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogs.lastSaveFilter, calculationFiles);
    press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.lastOpenFilter, calculationFiles);
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogs.printDialogsShown, 1);
    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(mainWindow().isVisible());
}

TEST_F(KeyboardTest, EnterPressesTheFocusedButton)
{
    typeInto(ui().trunkSectionCountEdit, "2");
    typeInto(ui().totalSectionCountEdit, "2");
    ASSERT_TRUE(trigger(ui().trunkCalculationAction));

    ui().exhaustButton->setFocus();
    press(Qt::Key_Return);
    EXPECT_TRUE(ui().exhaustButton->isChecked());

    ui().confirmSetupButton->setFocus();
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(mainWindow().workflowState(), WorkflowState::FirstPass);
}

// A trunk of two sections typed from start to close without the mouse: every step leaves the
// focus in the next field to type, with its text selected so the keys replace it.
TEST_F(KeyboardTest, TheTrunksSectionCountIsTypedFirstWithoutTouchingTheMouse)
{
    ASSERT_EQ(focused(), ui().trunkSectionCountEdit);
    typeHere("2");
    EXPECT_EQ(ui().trunkSectionCountEdit->text(), QStringLiteral("2"));
    press(Qt::Key_Tab);
    typeHere("2");
    ASSERT_TRUE(trigger(ui().trunkCalculationAction));
    EXPECT_EQ(focused(), ui().confirmSetupButton);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), ui().sectionFlowEdit);
}

// О, П and Н in the Σξ field choose the tee side, shown on the panel; the side stays for the
// next section until another is chosen.
TEST_F(KeyboardTest, TeeSideByKeysStaysForTheNextSection)
{
    setupTrunk(5, 5);
    walkFirstPass({{"2000", "5"}, {"1600", "5"}, {"1200", "5"}, {"800", "5"}, {"400", "5"}});
    confirmBand("2", "8");
    ASSERT_EQ(focused(), ui().zetaSumEdit);
    auto letter = [this](const QString& key) {
        QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key_unknown, key, Qt::NoModifier);
    };

    typeHere("1");
    letter(QStringLiteral("п"));
    EXPECT_EQ(ui().zetaSumEdit->text(), "1") << "the letter is not typed";
    EXPECT_TRUE(ui().teeCheckBox->isChecked());
    EXPECT_TRUE(ui().teePassageButton->isChecked());
    EXPECT_TRUE(ui().teePanel->isEnabled());
    press(Qt::Key_Return);
    // Section 2 shows the passage still, and takes it with Enter alone.
    EXPECT_TRUE(ui().teePassageButton->isChecked());
    typeHere("1");
    press(Qt::Key_Return);
    typeHere("1");
    letter(QStringLiteral("О"));  // either case
    EXPECT_TRUE(ui().teeSideBranchButton->isChecked());
    press(Qt::Key_Return);
    typeHere("1");
    letter(QStringLiteral("н"));
    EXPECT_FALSE(ui().teeCheckBox->isChecked());
    EXPECT_FALSE(ui().teeSideBranchButton->isChecked());
    EXPECT_FALSE(ui().teePassageButton->isChecked());
    press(Qt::Key_Return);
    // The trunk's last section has no tee: the keys do nothing there.
    letter(QStringLiteral("о"));
    EXPECT_FALSE(ui().teeSideBranchButton->isChecked());
    typeHere("1");
    press(Qt::Key_Return);

    EXPECT_EQ(mainWindow().workflowState(), WorkflowState::PathClosed);
    EXPECT_EQ(net().sectionTeeKind[1], 'p');
    EXPECT_EQ(net().sectionTeeKind[2], 'p');
    EXPECT_EQ(net().sectionTeeKind[3], 'o');
    EXPECT_EQ(net().sectionTeeKind[4], '\0');
    // The second pass's steps, after the band's.
    std::vector<std::string> sides;
    bool sized = false;
    for (const LoggedStep& step : mainWindow().networkCalculation().log()) {
        sized = sized || step.name == step_name::ConfirmVelocityBand;
        if (sized && step.name == step_name::WalkSection)
            sides.push_back(step.input("tee"));
    }
    EXPECT_EQ(sides, (std::vector<std::string>{"passage", "passage", "branch", "none", "none"}));
    EXPECT_EQ(ui().teeSideBranchButton->text(), QStringLiteral("Отвод (О)"));
    EXPECT_EQ(ui().teePassageButton->text(), QStringLiteral("Проход (П)"));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

TEST_F(KeyboardTest, AWholeTrunkFromTheKeyboardTheFocusFollowingEveryStep)
{
    ui().trunkSectionCountEdit->setFocus();
    typeHere("2");
    press(Qt::Key_Tab);
    typeHere("2");
    ASSERT_TRUE(trigger(ui().trunkCalculationAction));
    ui().confirmSetupButton->setFocus();
    press(Qt::Key_Return);

    // First pass: the flow field, its "0" replaced by what is typed.
    ASSERT_EQ(focused(), ui().sectionFlowEdit);
    typeHere("1000");
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), ui().sectionLengthEdit);
    typeHere("10");
    press(Qt::Key_Return);
    EXPECT_EQ(cell(2, 2), "1000");
    EXPECT_EQ(cell(3, 2), "10");

    ASSERT_EQ(focused(), ui().sectionFlowEdit);
    EXPECT_EQ(ui().sectionFlowEdit->text(), "0");
    EXPECT_EQ(ui().sectionFlowEdit->selectedText(), "0");
    typeHere("800");
    press(Qt::Key_Tab);
    typeHere("5");
    press(Qt::Key_Return);
    EXPECT_EQ(cell(2, 3), "800");
    EXPECT_EQ(cell(3, 3), "5");

    // The band: MIN first, Enter in MAX sizes the path.
    ASSERT_EQ(focused(), ui().minVelocityEdit);
    typeHere("2");
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), ui().maxVelocityEdit);
    typeHere("8");
    press(Qt::Key_Return);
    EXPECT_EQ(mainWindow().workflowState(), WorkflowState::SecondPass);

    // Second pass: Σξ of each section, its shown value selected.
    ASSERT_EQ(focused(), ui().zetaSumEdit);
    EXPECT_EQ(ui().zetaSumEdit->selectedText(), ui().zetaSumEdit->text());
    typeHere("2");
    press(Qt::Key_Return);
    ASSERT_EQ(focused(), ui().zetaSumEdit);
    EXPECT_EQ(ui().zetaSumEdit->selectedText(), ui().zetaSumEdit->text());
    typeHere("3");
    press(Qt::Key_Return);

    // Closed: on to the correction, in the field its choice has switched on (the velocity).
    EXPECT_EQ(mainWindow().workflowState(), WorkflowState::PathClosed);
    EXPECT_EQ(cell(8, 2), "2");
    EXPECT_EQ(cell(8, 3), "3");
    EXPECT_EQ(focused(), ui().velocityEdit);
    EXPECT_EQ(ui().velocityEdit->selectedText(), ui().velocityEdit->text());
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

TEST_F(KeyboardTest, AFieldClickedIntoSelectsItsWholeText)
{
    setupTrunk(2, 2);
    typeInto(ui().sectionLengthEdit, "5");
    ui().trunkSectionCountEdit->setFocus();

    QTest::mouseClick(ui().sectionLengthEdit, Qt::LeftButton, {}, QPoint(ui().sectionLengthEdit->width() - 4, ui().sectionLengthEdit->height() / 2));
    QApplication::processEvents();
    ASSERT_EQ(focused(), ui().sectionLengthEdit);
    typeHere("12");

    EXPECT_EQ(ui().sectionLengthEdit->text(), "12");
}

TEST_F(KeyboardTest, EnterInAnyBranchFieldConfirmsTheBranch)
{
    supplyTrunkClosed();
    ASSERT_TRUE(trigger(ui().branchCalculationAction));
    typeInto(ui().branchSectionCountEdit, "2");
    typeInto(ui().branchFirstSectionEdit, "4");
    typeInto(ui().junctionSectionEdit, "2");
    ui().branchFirstSectionEdit->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(mainWindow().workflowState(), WorkflowState::FirstPass);
    EXPECT_EQ(net().lastSection, 5);
    EXPECT_EQ(focused(), ui().sectionFlowEdit);
}

// After a dialog the main window has the keyboard again: Ctrl+S saves at once.
TEST_F(KeyboardTest, TheWindowTakesTheKeyboardBackAfterTheProperties)
{
    ASSERT_TRUE(trigger(find<QAction>("calculationPropertiesAction")));
    QDialog* properties = mainWindow().findChild<QDialog*>(QStringLiteral("propertiesDialog"));
    ASSERT_NE(properties, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(properties));
    ASSERT_NE(properties->focusWidget(), nullptr);
    QTest::keyClick(properties->focusWidget(), Qt::Key_Return);
    ASSERT_FALSE(properties->isVisible());

    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs.lastSaveFilter, QStringLiteral("Расчёт сети (*.json)"));
}

// After a refusal the keys go to the field its message names, whichever field Enter was pressed
// in: what is typed next replaces the refused text.
TEST_F(KeyboardTest, AfterARefusalTheKeysGoToTheFieldItNames)
{
    setupTrunk(3, 5);
    const struct {
        const char* flow;
        const char* length;
        QLineEdit* enterIn;
        QLineEdit* named;
        bool errorBox;  // a text that is no number; else a number refused
    } cases[] = {
        {"abc", "5", ui().sectionLengthEdit, ui().sectionFlowEdit, true},
        {"500", "x", ui().sectionFlowEdit, ui().sectionLengthEdit, true},
        {"0", "5", ui().sectionLengthEdit, ui().sectionFlowEdit, false},
        {"500", "0", ui().sectionFlowEdit, ui().sectionLengthEdit, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.flow) + " / " + c.length);
        dialogs.clear();
        typeInto(ui().sectionFlowEdit, QString::fromUtf8(c.flow));
        typeInto(ui().sectionLengthEdit, QString::fromUtf8(c.length));
        c.enterIn->setFocus();
        press(Qt::Key_Return);
        EXPECT_EQ((c.errorBox ? dialogs.errors : dialogs.messages).size(), 1);
        EXPECT_EQ(focused(), c.named);
        typeHere("700");
        EXPECT_EQ(c.named->text(), "700");
    }
    EXPECT_EQ(net().lastSection, 3);
    EXPECT_EQ(cell(2, 2), "") << "nothing was taken";

    // The band's MAX refused while Enter was pressed in MIN.
    walkFirstPass({{"500", "5"}, {"1000", "4"}, {"2000", "6"}});
    dialogs.clear();
    typeInto(ui().minVelocityEdit, "3");
    typeInto(ui().maxVelocityEdit, "abc");
    ui().minVelocityEdit->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("Скорость MAX: «abc» — не число.")});
    EXPECT_EQ(focused(), ui().maxVelocityEdit);
}

// Да clears the network: Enter and Esc answer Нет, which keeps it; Да takes a deliberate choice.
TEST_F(KeyboardTest, WarningAnswersNoToEnterAndEscape)
{
    supplyTrunkClosed();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        warningDialog().show();
        warningDialog().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&warningDialog()));
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_FALSE(warningDialog().isVisible());
        EXPECT_EQ(net().lastSection, 3) << "Нет keeps the network";
    }

    // Tab to Да, then Space.
    warningDialog().show();
    warningDialog().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&warningDialog()));
    while (QApplication::focusWidget() != warningDialog().yesButton)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(warningDialog().yesButton, Qt::Key_Space);
    EXPECT_FALSE(warningDialog().isVisible());
    EXPECT_EQ(net().lastSection, 0) << "Да clears it for the trunk again";
    EXPECT_EQ(mainWindow().workflowState(), WorkflowState::TrunkChosen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    EXPECT_EQ(focused(), ui().trunkSectionCountEdit);
}

}  // namespace
}  // namespace norvalis::testing
