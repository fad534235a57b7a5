// SPDX-License-Identifier: GPL-3.0-or-later
// A calculation the window shows anew (a file of steps opened, an edit under rules whose figures
// follow the log, a retake under today's rules) is worked out by the calculation alone and the
// window drawn from it: its figures are the calculation's, its numbers in the locale's form, and
// no logged step is typed into the window again.
#include <functional>

#include <QAction>
#include <QDialog>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "io/calculation_log_file.h"
#include "tests/io/file_bytes.h"
#include "tests/ui/main/calculation_driver.h"
#include "ui/main/calculation_session.h"
#include "ui/platform/results_table.h"

namespace norvalis::testing {
namespace {

const QString kData = QStringLiteral(NORVALIS_TEST_DATA "/");

class DrawnCalculationTest : public CalculationTest {
public:
    using CalculationTest::find;
    using CalculationTest::mainWindow;
    using CalculationTest::supplyBranchClosed;
    using CalculationTest::supplyTrunkClosed;
    using CalculationTest::trigger;
    using CalculationTest::typeInto;

    void openFrom(const QString& path)
    {
        dialogs.openAnswer = path;
        ASSERT_TRUE(trigger(windows->session.openItem()));
    }

    // The calculation the engine alone takes from a file of steps, under the first rules.
    static NetworkCalculation replayedByTheEngine(const QString& path)
    {
        return NetworkCalculation::fromLog(NetworkCalculation(RulesVersion::V1),
                                           parseCalculationLog(fileBytes(path)).steps);
    }

    // What the user reads of the network's and the strip's figures.
    QStringList figures() const
    {
        QStringList shown;
        for (QLabel* label : {ui().networkLossLabel, ui().branchLossLabel, ui().imbalanceLabel, ui().diaphragmLabel})
            shown.append(label->text());
        return shown;
    }

    // The window shows the calculation given: the same calculation, its total and the strip's
    // loss as the calculation holds them, and the navigator on its section in hand.
    void expectDrawnFrom(const NetworkCalculation& expected)
    {
        const NetworkCalculation& shown = mainWindow().networkCalculation();
        EXPECT_TRUE(shown == expected) << "the window's calculation is not the engine's";
        EXPECT_EQ(shown.state(), expected.state());
        EXPECT_EQ(ui().networkLossLabel->text(), networkTotalText(expected));
        const int b = ui().branchSpinner->position();
        if (b >= 1)
            EXPECT_EQ(ui().branchLossLabel->text(), currencyText(expected.network().branchLoss[b]));
        EXPECT_EQ(ui().sectionNumberEdit->text(), QString::number(expected.network().currentSection));
    }
};

// The kept file of steps: the trunk 1 -> 2 -> 3 sized in 4..8 m/s, section 2's length typed
// "4,50". Under the first rules V = 350 · L / D²: 500 m³/h at Ø200 gives 4,375 m/s, 1000 at
// Ø250 5,6 and 2000 at Ø280 8,9286. The window stands in the second pass on section 1, its
// fields drawn from the tables.
TEST_F(DrawnCalculationTest, AKeptFileOfStepsShowsWhatTheEngineTakesFromIt)
{
    const QString path = kData + QStringLiteral("version2_supply_trunk_sized.json");
    openFrom(path);
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();

    const NetworkCalculation expected = replayedByTheEngine(path);
    expectDrawnFrom(expected);
    EXPECT_EQ(mainWindow().networkCalculation().state(), WorkflowState::SecondPass);
    // The log is the file's, step for step: nothing was typed and logged anew.
    EXPECT_EQ(mainWindow().networkCalculation().log(), parseCalculationLog(fileBytes(path)).steps);

    const struct {
        int section;
        const char* length;
        const char* diameter;
        const char* velocity;
    } rows[] = {{1, "5", "200", "4,375"}, {2, "4,5", "250", "5,6"}, {3, "6", "280", "8,9286"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.section);
        EXPECT_EQ(cell(col(ResultsColumn::Length), row.section + 1), QString::fromUtf8(row.length));
        EXPECT_EQ(cell(col(ResultsColumn::Diameter), row.section + 1), QString::fromUtf8(row.diameter));
        EXPECT_EQ(cell(col(ResultsColumn::Velocity), row.section + 1), QString::fromUtf8(row.velocity));
    }
    EXPECT_EQ(ui().sectionFlowEdit->text(), QStringLiteral("500"));
    EXPECT_EQ(ui().diameterCombo->currentText(), QStringLiteral("200"));
    EXPECT_EQ(ui().velocityEdit->text(), QStringLiteral("4,375"));
}

// A trunk and a branch walked, kept as a file of steps and opened in a fresh program: the window
// shows what it showed when the steps were typed, and none of the 16 steps is typed into its
// fields again: the flow, Σζ and band fields each change at most once, as the drawing sets them.
TEST_F(DrawnCalculationTest, OpeningAFileOfStepsTypesNoneOfThemIntoTheWindow)
{
    supplyTrunkClosed();
    supplyBranchClosed();
    warningDialog().hide();
    const QStringList walkedGrid = gridTexts();
    const QStringList walkedFigures = figures();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("steps.json"));
    saveCalculationLog(path, {std::nullopt, mainWindow().networkCalculation().log(), std::nullopt, {}});
    ASSERT_EQ(parseCalculationLog(fileBytes(path)).steps.size(), 16u);

    restartProgram();
    QSignalSpy flowTyped(ui().sectionFlowEdit, &QLineEdit::textChanged);
    QSignalSpy zetaTyped(ui().zetaSumEdit, &QLineEdit::textChanged);
    QSignalSpy bandTyped(ui().minVelocityEdit, &QLineEdit::textChanged);
    openFrom(path);

    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_LE(flowTyped.count(), 1);
    EXPECT_LE(zetaTyped.count(), 1);
    EXPECT_EQ(bandTyped.count(), 0);
    EXPECT_EQ(gridTexts(), walkedGrid);
    EXPECT_EQ(figures(), walkedFigures);
    expectDrawnFrom(replayedByTheEngine(path));
    EXPECT_EQ(mainWindow().networkCalculation().state(), WorkflowState::PathClosed);
}

// An edit under the second rules and a retake under today's: the calculation takes its whole log
// again itself, and the window shows exactly what the engine gives for the same action.
struct ShownAnew {
    const char* name;
    RulesVersion rules;
    std::function<void(DrawnCalculationTest&)> inWindow;
    std::function<void(NetworkCalculation&)> inEngine;
    // A figure worked out apart from the program: section's cell in column.
    int section;
    ResultsColumn column;
    const char* cell;
};

void PrintTo(const ShownAnew& c, std::ostream* os) { *os << c.name; }

class CalculationShownAnew : public DrawnCalculationTest, public ::testing::WithParamInterface<ShownAnew> {};

TEST_P(CalculationShownAnew, TheWindowShowsTheEnginesFigures)
{
    const ShownAnew& c = GetParam();
    restartProgram(c.rules);
    mainWindow().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    supplyTrunkClosed();
    supplyBranchClosed();
    selectSection(2);
    NetworkCalculation expected = mainWindow().networkCalculation();
    c.inEngine(expected);

    c.inWindow(*this);

    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    expectDrawnFrom(expected);
    EXPECT_EQ(cell(col(c.column), c.section + 1), QString::fromUtf8(c.cell));
}

const ShownAnew kShownAnew[] = {
    // Section 2 lengthened from 4,5 m to 9 m.
    {"SectionEditUnderTheSecondRules", RulesVersion::V2,
     [](DrawnCalculationTest& t) {
         ASSERT_TRUE(t.trigger(t.find<QAction>("editSectionAction")));
         auto* dialog = t.mainWindow().findChild<QDialog*>(QStringLiteral("sectionEditDialog"));
         ASSERT_TRUE(dialog && dialog->isVisible());
         t.typeInto(dialog->findChild<QLineEdit*>(QStringLiteral("lengthEdit")), QStringLiteral("9"));
         QTest::keyClick(dialog, Qt::Key_Return);
         ASSERT_FALSE(dialog->isVisible());
     },
     [](NetworkCalculation& calc) {
         calc.setDecimalSeparator(U',');
         ASSERT_TRUE(calc.editSection(SectionEdit{.section = 2, .length = "9"}).taken);
     },
     2, ResultsColumn::Length, "9"},
    // Under today's rules 500 m³/h at Ø200 runs at 500 / (3600 · π · 0,2² / 4) = 4,421 m/s.
    {"RetakeUnderTodaysRules", RulesVersion::V1,
     [](DrawnCalculationTest& t) { ASSERT_TRUE(t.trigger(t.find<QAction>("retakeUnderCurrentRulesAction"))); },
     [](NetworkCalculation& calc) { calc = calc.retakenUnder(kCurrentRules); },
     1, ResultsColumn::Velocity, "4,421"},
};

INSTANTIATE_TEST_SUITE_P(Actions, CalculationShownAnew, ::testing::ValuesIn(kShownAnew),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace norvalis::testing
