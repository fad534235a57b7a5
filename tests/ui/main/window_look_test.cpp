// SPDX-License-Identifier: GPL-3.0-or-later
// The window's look is the calculation's: the same calculation reached by different routes
// (undone to, opened from a file, started afresh) shows every panel, menu item, button and field
// alike. The routes leave the window's own choices (the tee switch, the correction, the shape,
// the typed counts) alike too: the panels those switch follow them rather than the calculation.
#include <functional>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include "tests/ui/main/calculation_driver.h"
#include "ui/platform/panel.h"

namespace norvalis::testing {
namespace {

class WindowLookTest : public CalculationTest {
public:
    using CalculationTest::supplyBranchClosed;
    using CalculationTest::supplyTrunkClosed;
    using CalculationTest::supplyTrunkSized;
    using CalculationTest::confirmBand;
    using CalculationTest::setupBranch;

    std::size_t loggedSteps() { return mainWindow().networkCalculation().log().size(); }

    void undoTo(std::size_t steps)
    {
        while (loggedSteps() > steps)
            ASSERT_TRUE(trigger(find<QAction>("undoAction")));
    }

    // Undone back to the branch's set-up, its confirmation the last step left.
    void undoToTheSetUp()
    {
        while (mainWindow().networkCalculation().log().back().name != step_name::ConfirmSetup)
            ASSERT_TRUE(trigger(find<QAction>("undoAction")));
    }

    // The network's counts typed, as the set-up of the trunk types them: the "Вид" menu follows
    // what is typed there, not the calculation.
    void typeCounts(int trunkSections, int totalSections)
    {
        typeInto(ui().trunkSectionCountEdit, QString::number(trunkSections));
        typeInto(ui().totalSectionCountEdit, QString::number(totalSections));
    }

    void newCalculation()
    {
        dialogs.answers = {Dialogs::Answer::No, Dialogs::Answer::Yes};
        ASSERT_TRUE(trigger(find<QAction>("newCalculationAction")));
    }

    void saveAndOpenInAFreshProgram()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("calc.json");
        dialogs.saveAnswer = path;
        ASSERT_TRUE(trigger(windows->session.saveItem()));
        restartProgram();
        dialogs.openAnswer = path;
        ASSERT_TRUE(trigger(windows->session.openItem()));
    }

    void restartFromTheWarning() { mainWindow().restartTrunk(); }

    // What the user sees of the workflow: every panel with its colour, every menu item, button
    // and field enabled or not, and the fields hidden.
    QStringList look()
    {
        QStringList seen;
        const auto flag = [](bool on) { return on ? QStringLiteral(" on") : QStringLiteral(" off"); };
        // Enabled as the user sees it, and its own setting, which shows once its panel opens.
        const auto widget = [&](const QWidget* w) {
            return w->objectName() + flag(w->isEnabled()) + QStringLiteral(" own") +
                   flag(!w->testAttribute(Qt::WA_ForceDisabled)) + (w->isHidden() ? QStringLiteral(" hidden") : QString());
        };
        for (const Panel* panel : mainWindow().findChildren<Panel*>())
            seen << widget(panel) + QStringLiteral(" colour ") + QString::number(static_cast<int>(panel->color()));
        // The recent files follow the files used, not the calculation.
        for (const QAction* item : mainWindow().findChildren<QAction*>())
            if (!item->objectName().isEmpty() && !item->objectName().startsWith(QLatin1String("recentCalculation")))
                seen << item->objectName() + flag(item->isEnabled());
        for (const QAbstractButton* button : mainWindow().findChildren<QAbstractButton*>())
            seen << widget(button);
        for (const QLineEdit* field : mainWindow().findChildren<QLineEdit*>())
            if (!field->objectName().isEmpty())
                seen << widget(field);
        for (const QComboBox* list : mainWindow().findChildren<QComboBox*>())
            seen << widget(list);
        return seen;
    }
};

using Route = std::function<void(WindowLookTest&)>;

struct TwoRoutes {
    const char* name;
    Route taken;   // the roundabout route
    Route direct;  // the same calculation reached straight
};

void PrintTo(const TwoRoutes& routes, std::ostream* os) { *os << routes.name; }

class WindowLookByRoute : public WindowLookTest, public ::testing::WithParamInterface<TwoRoutes> {};

TEST_P(WindowLookByRoute, TheSameCalculationLooksTheSame)
{
    GetParam().direct(*this);
    const NetworkCalculation direct = mainWindow().networkCalculation();
    const QStringList directLook = look();

    restartProgram();
    GetParam().taken(*this);
    const NetworkCalculation& taken = mainWindow().networkCalculation();
    ASSERT_TRUE(taken == direct) << "the routes must reach the same calculation";
    ASSERT_EQ(taken.walkHistory(), direct.walkHistory());
    const QStringList takenLook = look();
    ASSERT_EQ(takenLook.size(), directLook.size());
    for (qsizetype i = 0; i < takenLook.size(); ++i)
        EXPECT_EQ(takenLook[i].toStdString(), directLook[i].toStdString());
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

const TwoRoutes kRoutes[] = {
    {"UndoneToTheClosedTrunk",
     [](auto& t) {
         t.supplyTrunkClosed();
         const std::size_t trunk = t.loggedSteps();
         t.supplyBranchClosed();
         t.undoTo(trunk);
     },
     [](auto& t) { t.supplyTrunkClosed(); }},
    {"UndoneToTheBranchSetUp",
     [](auto& t) {
         t.supplyTrunkClosed();
         t.supplyBranchClosed();
         t.undoToTheSetUp();
     },
     [](auto& t) {
         t.supplyTrunkClosed();
         t.setupBranch(2, 4, 2);
     }},
    {"TheBandUndoneAndTypedAgain",
     [](auto& t) {
         t.supplyTrunkSized();
         t.undoTo(t.loggedSteps() - 1);
         t.confirmBand("4", "8");
     },
     [](auto& t) { t.supplyTrunkSized(); }},
    {"TheWarningsRestartUndone",
     [](auto& t) {
         t.supplyTrunkClosed();
         const std::size_t trunk = t.loggedSteps();
         t.restartFromTheWarning();
         t.undoTo(trunk);
     },
     [](auto& t) { t.supplyTrunkClosed(); }},
    {"OpenedInAFreshProgram",
     [](auto& t) {
         t.supplyTrunkClosed();
         t.supplyBranchClosed();
         t.saveAndOpenInAFreshProgram();
     },
     [](auto& t) {
         t.supplyTrunkClosed();
         t.supplyBranchClosed();
     }},
    {"ANewCalculationAfterAClosedTrunk",
     [](auto& t) {
         t.supplyTrunkClosed();
         t.newCalculation();
     },
     [](auto& t) { t.typeCounts(3, 5); }},
};

INSTANTIATE_TEST_SUITE_P(EachPair, WindowLookByRoute, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace norvalis::testing
