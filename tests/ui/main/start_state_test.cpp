// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the program opens it: layout, captions, start state and the About window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "tests/ui/main/main_window_fixture.h"
#include "ui/platform/panel.h"
#include "ui/platform/string_grid.h"
#include "ui/platform/up_down.h"

namespace norvalis::testing {
namespace {

using StartState = MainWindowTest;

TEST_F(StartState, NothingCanBeCalculatedYet)
{
    EXPECT_EQ(mainWindow().windowTitle(), QStringLiteral("Без имени[*] — Приточная сеть — Norvalis"));
    EXPECT_FALSE(mainWindow().isWindowModified());
    EXPECT_FALSE(find<QAction>("kindMenuAction")->isEnabled());
    EXPECT_FALSE(find<QAction>("branchCalculationAction")->isEnabled());
    EXPECT_FALSE(trigger(ui().trunkCalculationAction)) << "the trunk item sits in the disabled submenu";
    EXPECT_FALSE(find<QPushButton>("confirmSetupButton")->isEnabled());
    EXPECT_EQ(find<QLineEdit>("sectionNumberEdit")->text(), "1");
    EXPECT_EQ(find<UpDown>("sectionNumberSpinner")->position(), 1);
    EXPECT_EQ(net().currentSection, 1);
    // Spot checks on two entries of the tables the network starts with: material entry 41 holds 1
    // and standard diameter entry 26 holds 2000.
    EXPECT_EQ(net().sectionMaterial[41], 1);
    EXPECT_EQ(net().stdDiameters[26], 2000);
    EXPECT_TRUE(find<QRadioButton>("supplyButton")->isChecked());
    EXPECT_TRUE(find<QLineEdit>("trunkSectionCountEdit")->text().isEmpty());
    EXPECT_TRUE(find<QLineEdit>("totalSectionCountEdit")->text().isEmpty());
    EXPECT_TRUE(find<QLineEdit>("pathNumberEdit")->text().isEmpty());
    EXPECT_EQ(find<QLineEdit>("zetaSumEdit")->text(), "0");
    EXPECT_EQ(find<QLineEdit>("branchNumberEdit")->text(), "0");
    EXPECT_FALSE(find<UpDown>("branchSpinner")->isEnabled());
    // The network loss label starts as four spaces rather than empty, so an isEmpty check would
    // fail on it, while the three labels in the loop below start truly empty.
    EXPECT_EQ(find<QLabel>("networkLossLabel")->text(), "    ");
    for (const char* name : {"branchLossLabel", "imbalanceLabel", "diaphragmLabel"})
        EXPECT_TRUE(find<QLabel>(name)->text().isEmpty()) << name;
    // Captions are compared exactly, so the doubled spaces and the trailing "№" and ":" are part
    // of what must stay.
    EXPECT_EQ(find<QLabel>("branchLossCaption")->text(), QStringLiteral("Cуммарные потери в ответвлении  №"));
    EXPECT_EQ(find<QLabel>("networkLossCaption")->text(), QStringLiteral("Суммарные  потери  в  СЕТИ  :"));
    EXPECT_EQ(find<QLabel>("imbalanceCaption")->text(), QStringLiteral("Невязка :"));
}

// Each panel is checked for both its enabled flag and its colour role; only the setup panel starts
// enabled.
TEST_F(StartState, PanelsStartInTheirColours)
{
    struct Case {
        const char* name;
        bool enabled;
        PanelColor color;
    };
    const Case cases[] = {
        {"setupPanel", true, PanelColor::ButtonFace},
        {"sectionEntryPanel", false, PanelColor::ApplicationWorkspace},
        {"velocityBandPanel", false, PanelColor::ApplicationWorkspace},
        {"zetaSumPanel", false, PanelColor::ButtonShadow},
        {"teePanel", false, PanelColor::ApplicationWorkspace},
        {"materialPanel", false, PanelColor::ApplicationWorkspace},
        {"shapePanel", false, PanelColor::Grey},
        {"correctionPanel", false, PanelColor::ApplicationWorkspace},
    };
    for (const Case& c : cases) {
        Panel* p = find<Panel>(c.name);
        // ASSERT stops at the first panel not found, since the next lines would dereference a null
        // pointer.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->isEnabled(), c.enabled) << c.name;
        EXPECT_EQ(p->color(), c.color) << c.name;
    }
    // The colour role must reach the widget's palette: the grey shape panel paints its window as
    // RGB 128, 128, 128.
    EXPECT_EQ(ui().shapePanel->palette().color(QPalette::Window), QColor(128, 128, 128));
    // A workspace-coloured panel must paint differently from the button-face setup panel, so the
    // two roles do not resolve to one colour.
    EXPECT_NE(ui().sectionEntryPanel->palette().color(QPalette::Window), ui().setupPanel->palette().color(QPalette::Window));
    // A disabled panel disables what is on it.
    EXPECT_FALSE(ui().sectionFlowEdit->isEnabled());
    EXPECT_FALSE(ui().correctSectionButton->isEnabled());
}

// In each radio group one option starts checked: round shape, velocity correction and sheet steel;
// the tee side-branch and passage buttons both start unchecked.
TEST_F(StartState, OptionsStartAsDesigned)
{
    struct Case {
        const char* name;
        bool checked;
    };
    const Case radios[] = {
        {"roundButton", true},   {"rectangularButton", false},  {"correctVelocityButton", true},   {"correctDiameterButton", false},
        {"correctResistanceButton", false},  {"teeSideBranchButton", false},  {"teePassageButton", false},  {"sheetSteelButton", true},
        {"flexibleDuctButton", false}, {"vinylPlasticButton", false}, {"plasterButton", false},
    };
    for (const Case& c : radios)
        EXPECT_EQ(find<QRadioButton>(c.name)->isChecked(), c.checked) << c.name;
    EXPECT_TRUE(find<QCheckBox>("teeCheckBox")->isEnabled());
    EXPECT_FALSE(find<QCheckBox>("teeCheckBox")->isChecked());
    // The width and height lists start hidden while round is checked; the diameter list stays in
    // view but disabled.
    EXPECT_TRUE(find<QComboBox>("widthCombo")->isHidden());
    EXPECT_TRUE(find<QComboBox>("heightCombo")->isHidden());
    EXPECT_FALSE(find<QComboBox>("diameterCombo")->isEnabled());
    EXPECT_FALSE(find<QLineEdit>("additionalResistanceEdit")->isEnabled());
    // Enabled inside its disabled panel.
    EXPECT_TRUE(find<QLineEdit>("velocityEdit")->isEnabledTo(ui().correctionPanel));
    // isHidden reads each widget's own hidden flag, not whether a parent is shown.
    for (const char* name : {"branchSectionCountEdit", "branchFirstSectionEdit", "junctionSectionEdit"})
        EXPECT_TRUE(find<QLineEdit>(name)->isHidden()) << name;
    // The tooltip is compared exactly, doubled spaces included.
    EXPECT_EQ(find<Panel>("correctionPanel")->toolTip(),
              QStringLiteral("Сначала  выбираем  номер  участка , а  затем  изменяем  параметры !"));
}

TEST_F(StartState, ListsHoldTheirItemsAndAcceptTypedText)
{
    // Collects the item texts in order, so a missing, extra or reordered entry fails the
    // comparison.
    auto items = [](QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    };
    QStringList diameters;
    // The diameter list must mirror stdDiameters from index 1 through kStdDiameterCount; index 0
    // is not listed, and a change to the table changes the expected list with it.
    for (int i = 1; i <= kStdDiameterCount; ++i)
        diameters << QString::number(net().stdDiameters[i]);
    EXPECT_EQ(items(find<QComboBox>("diameterCombo")), diameters);
    // The width and height lists are fixed in the test, not taken from the network's tables.
    EXPECT_EQ(items(find<QComboBox>("widthCombo")),
              QStringList({"100", "150", "250", "400", "500", "600", "800", "1000", "1250"}));
    EXPECT_EQ(items(find<QComboBox>("heightCombo")),
              QStringList({"150", "250", "300", "400", "500", "600", "800", "1000", "1200", "1250", "1600"}));
    // All three lists must be editable, so a size that is not listed can still be typed.
    for (const char* name : {"diameterCombo", "widthCombo", "heightCombo"})
        EXPECT_TRUE(find<QComboBox>(name)->isEditable()) << name;
}

// The captions as given, each with the letter of its Alt key marked.
TEST_F(StartState, MenuItemsKeepTheirCaptionsAndOrder)
{
    struct Case {
        const char* name;
        QString caption;
    };
    // Leading and trailing spaces, as in the kind menu and its two items, are part of each caption
    // and must stay for the exact match.
    const Case cases[] = {
        {"fileMenuAction", QStringLiteral("&Файл ")},
        {"saveResultsAction", QStringLiteral("Экспорт в &текст (для других программ)…")},
        {"openResultsAction", QStringLiteral("Отк&рыть")},
        {"printAction", QStringLiteral("&Печать")},
        {"refreshAction", QStringLiteral("О&бновить")},
        {"exitAction", QStringLiteral("&Выход")},
        {"saveCalculationAction", QStringLiteral("&Сохранить расчёт")},
        {"saveCalculationAsAction", QStringLiteral("Сохранить расчёт &как…")},
        {"recentCalculationsMenuAction", QStringLiteral("Пос&ледние расчёты")},
        {"openCalculationAction", QStringLiteral("&Открыть расчёт…")},
        {"exportPdfAction", QStringLiteral("&Экспорт в PDF…")},
        {"exportCsvAction", QStringLiteral("Экспорт в CS&V…")},
        {"calculationPropertiesAction", QStringLiteral("Сво&йства расчёта…")},
        {"exportSummaryCsvAction", QStringLiteral("Экспорт сво&дки в CSV…")},
        {"exportAllSystemsPdfAction", QStringLiteral("Экспорт вс&ех систем в PDF…")},
        {"printAllSystemsAction", QStringLiteral("Печать всех систе&м…")},
        {"kindMenuAction", QStringLiteral(" ВИД    &РАСЧЁТА   :")},
        {"trunkCalculationAction", QStringLiteral("               Аэродинамический  расчёт  &магистрали   ")},
        {"branchCalculationAction", QStringLiteral("                    &Увязка  и  расчет  ответвлений")},
        {"referenceMenuAction", QStringLiteral("&Значения  КМС")},
        {"helpMenuAction", QStringLiteral("&Справка    ")},
        {"aboutAction", QStringLiteral("&О  программе")},
    };
    // The failure message names the action, so a wrong caption shows which item broke.
    for (const Case& c : cases)
        EXPECT_EQ(find<QAction>(c.name)->text(), c.caption) << c.name;

    // Builds the File menu's order from object names, with "-" for each separator, so a moved item
    // or separator fails the comparison.
    QStringList fileItems;
    for (QAction* a : ui().fileMenuAction->menu()->actions())
        fileItems << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    // newCalculationAction is listed in the order but not in the caption table above, so its
    // caption is not checked here.
    EXPECT_EQ(fileItems, QStringList({"newCalculationAction", "openResultsAction", "-", "saveCalculationAction", "saveCalculationAsAction",
                                       "openCalculationAction", "recentCalculationsMenuAction", "calculationPropertiesAction",
                                       "exportPdfAction", "exportCsvAction", "saveResultsAction", "exportSummaryCsvAction",
                                       "exportAllSystemsPdfAction", "-", "printAction", "printAllSystemsAction", "-",
                                       "refreshAction", "-", "exitAction"}));

    QStringList referenceItems;
    // No separator mapping here, so the reference menu must hold exactly these thirteen actions in
    // this order.
    for (QAction* a : ui().referenceMenuAction->menu()->actions())
        referenceItems << a->objectName();
    EXPECT_EQ(referenceItems, QStringList({"wallPipeAction", "pyramidDiffuserAction", "conicalDiffuserAction", "confuserAction", "suddenChangeAction", "throttleValveAction", "gridChannelAction", "supplySideOpeningAction", "exhaustSideOpeningAction", "roundedElbowAction",
                                           "bentElbowAction", "collectorAction", "hoodShaftAction"}));
}

// Each item of "Значения  КМС" opens the reference window on its own picture, at its own size.
TEST_F(StartState, EveryReferenceItemOpensItsOwnPicture)
{
    // A ratio for the two calculators: section 1 of 200 mm before section 2 of 250 mm.
    net().sections[1].diameter = Currency::fromInt(200);
    net().sections[2].diameter = Currency::fromInt(250);
    net().currentSection = 1;
    // Each action with the outer size the reference window must take after it opens; the sizes
    // differ from picture to picture.
    const std::pair<const char*, QSize> items[] = {
        {"wallPipeAction", {543, 274}},           {"pyramidDiffuserAction", {575, 362}},
        {"conicalDiffuserAction", {538, 262}},    {"confuserAction", {535, 232}},
        {"suddenChangeAction", {523, 389}},       {"throttleValveAction", {474, 322}},
        {"gridChannelAction", {586, 460}},        {"supplySideOpeningAction", {528, 295}},
        {"exhaustSideOpeningAction", {465, 304}}, {"roundedElbowAction", {585, 460}},
        {"bentElbowAction", {556, 439}},          {"collectorAction", {547, 295}},
        {"hoodShaftAction", {491, 343}},
    };
    // One reference window serves every item, so checking them in sequence catches a size left
    // over from the previous picture.
    for (const auto& [name, size] : items) {
        SCOPED_TRACE(name);
        // ASSERT stops the loop at the first action that cannot be triggered, since the checks
        // after it would then test the previous picture.
        ASSERT_TRUE(trigger(find<QAction>(name)));
        EXPECT_TRUE(windows->referenceWindow.isVisible());
        EXPECT_EQ(windows->referenceWindow.outerSize(), size);
    }
    // No message box may appear for any of the thirteen items; if one does, all collected texts
    // are printed.
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(StartState, GridHasTwoHeadingRowsAndThreeEmptyRows)
{
    StringGrid* grid = find<StringGrid>("resultsGrid");
    ASSERT_NE(grid, nullptr);
    // Five rows, of which the first two are fixed headings, leave three blank data rows.
    EXPECT_EQ(grid->columnCount(), 14);
    EXPECT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(grid->fixedRows(), 2);
    // Column widths in order, 857 in all; column 0 is a narrow 5 with empty headings.
    const int widths[] = {5, 34, 62, 55, 58, 61, 63, 60, 47, 70, 77, 67, 82, 116};
    for (int c = 0; c < 14; ++c)
        EXPECT_EQ(grid->columnWidth(c), widths[c]) << c;
    // Each column's heading is split over rows 0 and 1; the spaces inside are compared exactly.
    const char* const headings[14][2] = {
        {"", ""},
        {"  №", "уч-ка"},
        {" Расход", "воздуха L"},
        {" Длина", "уч-ка l,m"},
        {"Диаметр", "D/Dэ,mm"},
        {"Скорость", "   V,m/c"},
        {"Удельное", "  соп-е  R"},
        {"Динамич.", "соп-е ,Па"},
        {" КМС ", "  "},
        {" Полное", "соп-е ,Rl+z"},
        {"Суммарное", "соп-е ,(Rl+z)"},
        {"Дополнит.", "сопр-е ,Па"},
        {" Размеры", "сечения,mm"},
        {"Материал возд-да", " на участке"},
    };
    for (int c = 0; c < 14; ++c) {
        // cell takes the column first and the row second.
        EXPECT_EQ(cell(c, 0), QString::fromUtf8(headings[c][0])) << c;
        EXPECT_EQ(cell(c, 1), QString::fromUtf8(headings[c][1])) << c;
        // Rows 2 to 4 are the data rows and must be blank at the start.
        for (int r = 2; r < 5; ++r)
            EXPECT_TRUE(cell(c, r).isEmpty()) << c << "," << r;
    }
}

TEST_F(StartState, UpdateChangesNothingAndExitClosesTheWindow)
{
    // Refresh on an empty calculation must raise no message and leave the window up.
    ASSERT_TRUE(trigger(find<QAction>("refreshAction")));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(mainWindow().isVisible());
    ASSERT_TRUE(trigger(find<QAction>("exitAction")));
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The About window and the warning dialog are both open when exit runs, yet the event loop must
// end with code 0.
TEST_F(StartState, ClosingTheMainWindowEndsTheProgramWhateverElseIsOpen)
{
    ASSERT_TRUE(trigger(ui().aboutAction));
    warningDialog().show();
    ASSERT_TRUE(windows->aboutWindow.isVisible());
    // A zero-delay timer fires only after exec has started the loop, so exit runs inside a running
    // loop.
    QTimer::singleShot(0, [this] { trigger(ui().exitAction); });
    // Code 7 differs from the expected 0, so a loop that does not end by itself fails the check
    // below after five seconds.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });  // the event loop would otherwise go on
    // exec returns the code given to exit; 0 means the program quit through the exit action.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(mainWindow().isVisible());
}

TEST_F(StartState, EveryNamedControlHasARussianAccessibleName)
{
    int named = 0;
    for (QWidget* w : mainWindow().findChildren<QWidget*>()) {
        const QString name = w->objectName();
        // Only these widget kinds count as controls; any other named widget is skipped.
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<Panel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<UpDown*>(w) || qobject_cast<StringGrid*>(w) ||
                             qobject_cast<QLabel*>(w);
        // Qt's own parts (qt_…) and what a spinner or a list builds inside itself are named through their owner.
        const bool part = name.startsWith("qt_") || qobject_cast<UpDown*>(w->parentWidget()) ||
                          qobject_cast<QComboBox*>(w->parentWidget());
        // Unnamed widgets, non-controls and inner parts are skipped before counting, so named
        // counts only what is checked.
        if (name.isEmpty() || !control || part)
            continue;
        ++named;
        // A label with no accessible name is judged by its text; every other control must carry an
        // accessible name itself.
        const QString accessible = w->accessibleName().isEmpty() && qobject_cast<QLabel*>(w)
                                       ? static_cast<QLabel*>(w)->text()
                                       : w->accessibleName();
        // trimmed() rejects a name of spaces only; the network loss label's four spaces at the
        // start would fail here if it had no accessible name.
        EXPECT_FALSE(accessible.trimmed().isEmpty()) << name.toStdString();
    }
    // The lower bound catches a filter that skips everything: at least 60 controls must have been
    // checked.
    EXPECT_GE(named, 60);
}

// Every caption fits its control and every control lies inside its panel, so nothing is clipped.
TEST_F(StartState, CaptionsAreWholeAndControlsStayInsideTheirPanels)
{
    for (QAbstractButton* b : mainWindow().findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty() || b->objectName().isEmpty())
            continue;
        // Push buttons: the style's minimum width is no clipping, the text's own width is.
        const int needed = qobject_cast<QPushButton*>(b) ? b->fontMetrics().horizontalAdvance(b->text()) + 8
                                                          : b->sizeHint().width();
        EXPECT_LE(needed, b->width()) << b->objectName().toStdString();
    }
    // Only direct children are checked against each panel; a panel nested in another is itself
    // found by this loop and checked in its own turn.
    for (Panel* p : mainWindow().findChildren<Panel*>()) {
        for (QWidget* w : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (auto* l = qobject_cast<QLabel*>(w)) {
                // A label narrower than its size hint would cut off its text.
                EXPECT_LE(l->sizeHint().width(), l->width()) << l->text().toStdString();
            }
            // geometry() is in the panel's coordinates and rect() starts at 0, 0, so this checks
            // that the child lies wholly inside the panel.
            EXPECT_TRUE(p->rect().contains(w->geometry()))
                << p->objectName().toStdString() << " / " << w->objectName().toStdString();
        }
    }
    // The grid and the branch strip lie whole in the layout, which scrolls when the screen is smaller.
    const QRect client = ui().resultsGrid->parentWidget()->rect();
    EXPECT_TRUE(client.contains(ui().resultsGrid->geometry()));
    EXPECT_TRUE(client.contains(ui().diaphragmLabel->geometry()));
}

// The warning dialog exists from the start but stays hidden; its title, two-line text and question
// are compared exactly.
TEST_F(StartState, WarningDialogWaitsHidden)
{
    EXPECT_FALSE(warningDialog().isVisible());
    EXPECT_EQ(warningDialog().windowTitle(), QStringLiteral("ВНИМАНИЕ!"));
    EXPECT_EQ(warningDialog().text(), QStringLiteral("На  этой  ветке  невязка  положительна  , т.е. \n"
                                                     "магистральный  путь  выбран  неправильно !"));
    EXPECT_EQ(warningDialog().informativeText(), QStringLiteral("Будете  пересчитывать магистраль ?"));
}

// Opening About must keep the main window visible, and its labels together must name the program,
// a three-part version, the running Qt version and libjpeg.
TEST_F(StartState, AboutWindowNamesTheProgramVersionAndLibraries)
{
    AboutWindow& about = windows->aboutWindow;
    EXPECT_FALSE(about.isVisible());
    ASSERT_TRUE(trigger(find<QAction>("aboutAction")));
    EXPECT_TRUE(about.isVisible());
    EXPECT_TRUE(mainWindow().isVisible());
    EXPECT_EQ(about.windowTitle(), QStringLiteral("О  программе  Norvalis"));
    QString all;
    // Label texts are joined with newlines, so each match must come from a single label.
    for (QLabel* l : about.findChildren<QLabel*>())
        all += l->text() + "\n";
    EXPECT_TRUE(all.contains("Norvalis"));
    // Any three dot-separated numbers pass, so the version itself is not pinned.
    EXPECT_TRUE(all.contains(QRegularExpression("\\d+\\.\\d+\\.\\d+"))) << all.toStdString();
    // qVersion gives the version of the Qt library in use at run time.
    EXPECT_TRUE(all.contains(QStringLiteral("Qt ") + qVersion())) << all.toStdString();
    EXPECT_TRUE(all.contains("libjpeg")) << all.toStdString();
}

}  // namespace
}  // namespace norvalis::testing
