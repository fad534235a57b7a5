// SPDX-License-Identifier: GPL-3.0-or-later
// The window under the second rules: the fan's duty under the grid and in every document, each
// branch's verdict against the tolerance of "Свойства расчёта…", sections outside their band, and
// a calculation of the first rules retaken under today's as one undoable step.
//
// Figures worked out by hand (Python) from V = L / (3600 · π · D² / 4), Pd = 0,6 · V²,
// λ = 0,11 · (0,1/D + 68/Re)^0,25, R = λ/D · 1,2 · V²/2, each stored to four decimals:
//   trunk 1–3 (500, 1000, 2000 m³/h; 5, 4,5, 6 m; Σζ 1,5, 0,8, 2; band 4–8): Ø200, 250, 315,
//     losses 24,0942, 22,3316, 71,632; path 24,0942, 46,4258, 118,0578 Pa;
//   branch 4–5 (200, 500 m³/h; 3, 2,5 m; Σζ 1, 0,5) into section 2: Ø125, 160, path 43,7049 Pa,
//     heavier than section 1's 24,0942 by 19,6107 Pa; the duty 43,7049 + 118,0578 − 24,0942;
//   branch 4 alone (200 m³/h, 3 m, Σζ 2) into section 3: 31,9259 Pa against 46,4258, −31,2324 %;
//     the orifice damps 14,4999 Pa at Pd 12,2968: ζ 1,1792, f 0,6732, bore 102,6 mm of Ø125.
#include <QDoubleSpinBox>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "tests/ui/main/calculation_driver.h"
#include "ui/main/calculation_session.h"
#include "ui/main/network_progress.h"

namespace norvalis::testing {
namespace {

const QString kHeavierDuty =
    QStringLiteral("Потери в сети (расчётный путь): 137,6685 Па — участки 4–5, 2–3, ветка №1; магистраль 118,0578 Па");

class SecondRulesTest : public CalculationTest {
protected:
    SecondRulesTest() { restartProgram(RulesVersion::V2); }

    CalculationSession& session() { return windows->session; }
    QLabel* label(const char* name) { return find<QLabel>(name); }

    // The trunk closed without tees.
    void trunkClosed(int total)
    {
        setupTrunk(3, total);
        walkFirstPass({{"500", "5"}, {"1000", "4.5"}, {"2000", "6"}});
        confirmBand("4", "8");
        walkSecondPass({{"1.5", 0}, {"0.8", 0}, {"2", 0}});
    }

    void heavierBranchClosed()
    {
        trunkClosed(5);
        setupBranch(2, 4, 2);
        walkFirstPass({{"200", "3"}, {"500", "2.5"}});
        confirmBand("4", "8");
        walkSecondPass({{"1", 0}, {"0.5", 0}});
        ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    }

    void lighterBranchClosed()
    {
        trunkClosed(4);
        setupBranch(1, 4, 3);
        walkFirstPass({{"200", "3"}});
        confirmBand("4", "8");
        walkSecondPass({{"2", 0}});
        ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    }

    QStringList csvLines()
    {
        const QString path = dir_.filePath(QStringLiteral("grid.csv"));
        dialogs.saveAnswer = path;
        EXPECT_TRUE(trigger(session().csvItem()));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(file.readAll().mid(3)).split(QStringLiteral("\r\n"));
        lines.removeAll(QString());
        return lines;
    }

    void setTolerance(double percent)
    {
        ASSERT_TRUE(trigger(session().propertiesItem()));
        auto* spin = mainWindow().findChild<QDoubleSpinBox*>(QStringLiteral("imbalanceToleranceSpin"));
        ASSERT_NE(spin, nullptr);
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QLocale().toString(percent));
        QTest::keyClick(spin, Qt::Key_Return);
    }

    QTemporaryDir dir_;
};

TEST_F(SecondRulesTest, TheDutyFollowsTheHeavierBranchUnderTheGridInTheCsvAndOnTheSchematic)
{
    heavierBranchClosed();

    EXPECT_EQ(label("dutyLabel")->text(), kHeavierDuty);
    EXPECT_TRUE(label("dutyLabel")->isVisible());
    EXPECT_FALSE(ui().networkLossLabel->isVisible());
    EXPECT_EQ(label("diaphragmLabel")->text(),
              QStringLiteral("ветка тяжелее расчётного пути на 19,6107 Па: увеличьте сечение ветки"));

    const QStringList csv = csvLines();
    EXPECT_EQ(csv.mid(csv.size() - 5),
              (QStringList{"Потери в сети (расчётный путь), Па;137,6685", "Расчётный путь;участки 4–5, 2–3, ветка №1",
                           "Потери магистрали, Па;118,0578", "Невязка, %: Ветка №1;81,3918",
                           "Увязка: Ветка №1;ветка тяжелее расчётного пути на 19,6107 Па: увеличьте сечение ветки"}));

    const PrintReport report = mainWindow().printReport();
    ASSERT_TRUE(report.duty.has_value());
    EXPECT_EQ(dutyLine(*report.duty), kHeavierDuty);

    const Schematic schematic = schematicOf(mainWindow());
    ASSERT_TRUE(schematic.fan.has_value());
    EXPECT_EQ(schematic.fan->lines,
              (std::vector<std::string>{"Вентилятор", "Потери в сети (расчётный путь):", "137,6685 Па",
                                        "участки 4–5, 2–3, ветка №1", "магистраль 118,0578 Па"}));
    for (int s : {1, 2, 3, 4, 5})
        EXPECT_EQ(schematic.sections[static_cast<std::size_t>(s - 1)].critical, s != 1) << "section " << s;
}

TEST_F(SecondRulesTest, ALighterBranchGetsItsBoreUntilTheToleranceCoversIt)
{
    lighterBranchClosed();
    const QString bore = QStringLiteral("диафрагма диаметром 102,6 мм на участке № 4");
    EXPECT_EQ(label("diaphragmLabel")->text(), bore);
    EXPECT_EQ(label("dutyLabel")->text(),
              QStringLiteral("Потери в сети (расчётный путь): 118,0578 Па — участки 1–3"));
    ASSERT_EQ(mainWindow().printReport().branches.size(), 1u);
    EXPECT_EQ(mainWindow().printReport().branches[0].back(), bore);

    setTolerance(40);
    EXPECT_EQ(mainWindow().documentProperties().imbalanceTolerance, 40.0);
    EXPECT_EQ(label("diaphragmLabel")->text(), QStringLiteral("увязана"));
    EXPECT_EQ(csvLines().last(), QStringLiteral("Увязка: Ветка №1;увязана"));
}

// The C locale writes a point on screen; the spreadsheet still gets ";" and the decimal comma.
TEST_F(SecondRulesTest, TheCsvWritesTheDecimalCommaUnderTheCLocale)
{
    useLocale(QLocale::c());
    lighterBranchClosed();
    ASSERT_EQ(cell(col(ResultsColumn::Velocity), 2), QStringLiteral("4.421"));

    const QStringList csv = csvLines();
    ASSERT_GE(csv.size(), 2);
    EXPECT_TRUE(csv[1].startsWith(QStringLiteral("Магистраль;1;500;5;200;4,421;1,3007;11,7271;1,5;24,0942;"))) << csv[1].toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral("Увязка: Ветка №1;диафрагма диаметром 102,6 мм на участке № 4")));
    for (const QString& line : csv)
        EXPECT_FALSE(line.contains(QRegularExpression(QStringLiteral("\\d\\.\\d")))) << line.toStdString();
}

// Ø315 for 500 m³/h: 1,7822 m/s, under the band's 4.
TEST_F(SecondRulesTest, ASectionCorrectedOutOfTheBandIsMarkedAndListed)
{
    trunkClosed(3);
    EXPECT_TRUE(label("outOfBandLabel")->text().isEmpty());

    selectSection(1);
    click(ui().correctDiameterButton);
    click(ui().roundButton);
    typeIntoCombo(ui().diameterCombo, QStringLiteral("315"));
    click(ui().correctSectionButton);
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();

    EXPECT_EQ(label("outOfBandLabel")->text(), QStringLiteral("Участок 1: скорость 1,7822 м/с вне диапазона 4–8 м/с"));
    const QAbstractItemModel* body = ui().resultsGrid->bodyView()->model();
    const int firstBodyRow = ui().resultsGrid->fixedRows();
    const auto background = [&](int row) {
        return body->index(row - firstBodyRow, col(ResultsColumn::Velocity)).data(Qt::BackgroundRole).value<QColor>();
    };
    EXPECT_NE(background(2), QColor(Qt::white));
    EXPECT_EQ(background(3), QColor(Qt::white));
}

// A calculation of the first rules names them; retaken, 500 m³/h at Ø200 goes from 350 · L / D²
// = 4,375 m/s to 4,421, and undo brings the first rules' figures back.
TEST_F(SecondRulesTest, RetakingUnderTodaysRulesListsTheChangesAndUndoTakesThemBack)
{
    restartProgram(RulesVersion::V1);
    supplyTrunkSized();
    EXPECT_EQ(label("rulesVersionLabel")->text(), QStringLiteral("Расчёт по правилам версии 1"));
    ASSERT_EQ(cell(col(ResultsColumn::Velocity), 2), QStringLiteral("4,375"));
    QAction* retake = find<QAction>("retakeUnderCurrentRulesAction");
    ASSERT_NE(retake, nullptr);

    ASSERT_TRUE(trigger(retake));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("Участок 1, скорость, м/с: 4,375 → 4,421")))
        << dialogs.messages[0].toStdString();
    EXPECT_EQ(cell(col(ResultsColumn::Velocity), 2), QStringLiteral("4,421"));
    EXPECT_EQ(mainWindow().network().rules, RulesVersion::V3);
    EXPECT_TRUE(label("rulesVersionLabel")->text().isEmpty());
    EXPECT_FALSE(retake->isEnabled());

    ASSERT_TRUE(trigger(find<QAction>("undoAction")));
    EXPECT_EQ(cell(col(ResultsColumn::Velocity), 2), QStringLiteral("4,375"));
    EXPECT_EQ(mainWindow().network().rules, RulesVersion::V1);
    EXPECT_EQ(label("rulesVersionLabel")->text(), QStringLiteral("Расчёт по правилам версии 1"));

    ASSERT_TRUE(trigger(find<QAction>("redoAction")));
    EXPECT_EQ(cell(col(ResultsColumn::Velocity), 2), QStringLiteral("4,421"));
    EXPECT_EQ(mainWindow().network().rules, RulesVersion::V3);
}

// Under the third rules a correction of the trunk after the branch was walked reaches the branch
// joined to it: section 1 at Ø160 runs at 6,9078 m/s, its loss 62,4669 Pa; the trunk up to the
// branch's junction now loses 84,7985 Pa (section 2 keeps Ø250, its size set by the band from the
// path's start), so the branch's 31,9259 Pa want an orifice damping 52,8726 Pa at Pd 12,2968:
// bore 87,5 mm of Ø125. The trunk's total becomes 156,4305 Pa.
TEST_F(SecondRulesTest, UnderTheThirdRulesACorrectionOfTheTrunkReachesTheBranchJoinedToIt)
{
    restartProgram(RulesVersion::V3);
    lighterBranchClosed();
    ASSERT_EQ(label("diaphragmLabel")->text(), QStringLiteral("диафрагма диаметром 102,6 мм на участке № 4"));

    selectSection(1);
    click(ui().correctDiameterButton);
    click(ui().roundButton);
    typeIntoCombo(ui().diameterCombo, QStringLiteral("160"));
    click(ui().correctSectionButton);
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();

    EXPECT_EQ(cell(col(ResultsColumn::Velocity), 2), QStringLiteral("6,9078"));
    EXPECT_EQ(cell(col(ResultsColumn::SectionLoss), 2), QStringLiteral("62,4669"));
    EXPECT_EQ(cell(col(ResultsColumn::Diameter), 3), QStringLiteral("250"));
    EXPECT_EQ(cell(col(ResultsColumn::PathLoss), 4), QStringLiteral("156,4305"));
    EXPECT_EQ(label("diaphragmLabel")->text(), QStringLiteral("диафрагма диаметром 87,5 мм на участке № 4"));
}

}  // namespace
}  // namespace norvalis::testing
