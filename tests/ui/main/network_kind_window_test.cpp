// SPDX-License-Identifier: GPL-3.0-or-later
// The kind buttons choose the calculation's kind as a step: the figures, the title and the
// printout follow it, and undo takes it back like any other step.
#include <QAction>
#include <QTemporaryDir>

#include "io/calculation_log_file.h"
#include "tests/io/file_bytes.h"
#include "tests/ui/main/calculation_driver.h"
#include "tests/ui/print/pdf_text.h"
#include "ui/main/calculation_session.h"

namespace norvalis::testing {
namespace {

class NetworkKindWindowTest : public CalculationTest {
protected:
    NetworkKindWindowTest() { restartProgram(RulesVersion::V3); }

    // Trunk 1-2-3 (1000, 1500, 2000 m³/h; 5, 10, 4 m), passages at 1 and 2 (own Σζ 1,5 and 0,3),
    // 1 at its end; branch 1 is section 4 (500 m³/h, 3 m) joining section 3 from the side (own
    // Σζ 0,8). Each band holds one standard size of each flow: 250, 315, 355 mm in 5,3..5,7 m/s
    // and 200 mm in 4,3..4,5 m/s.
    void trunkAndBranchClosed()
    {
        setupTrunk(3, 4);
        walkFirstPass({{"1000", "5"}, {"1500", "10"}, {"2000", "4"}});
        confirmBand("5.3", "5.7");
        walkSecondPass({{"1.5", 'p'}, {"0.3", 'p'}, {"1", 0}});
        setupBranch(1, 4, 3);
        walkFirstPass({{"500", "3"}});
        confirmBand("4.3", "4.5");
        walkSecondPass({{"0.8", 'o'}});
    }

    // The grid's cells of one column for sections 1..4: rows 1..3, then the branch's heading row.
    QStringList columnOfSections(ResultsColumn column) const
    {
        const int first = ui().resultsGrid->fixedRows();
        return {cell(col(column), first), cell(col(column), first + 1), cell(col(column), first + 2),
                cell(col(column), first + 4)};
    }

    std::size_t undoPosition() { return mainWindow().networkCalculation().undoPosition(); }

    QString printedFirstPage(const QString& pdf)
    {
        dialogs.printToPdf = pdf;
        EXPECT_TRUE(trigger(find<QAction>("printAction")));
        const QStringList pages = pdfPages(pdf);
        return pages.isEmpty() ? QString() : pages.front();
    }
};

// Σζ and the losses worked out by hand from the handbook's middle side openings of a supply and
// an exhaust duct, each coefficient turned to the section's own velocity.
TEST_F(NetworkKindWindowTest, TogglingTheKindIsOneStepTheFiguresTitleAndPrintoutFollow)
{
    trunkAndBranchClosed();
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    ASSERT_EQ(columnOfSections(ResultsColumn::Diameter), (QStringList{"250", "315", "355", "200"}));
    const QStringList supplyZeta{"1,5397", "0,3276", "1", "3,216"};
    const QStringList exhaustZeta{"1,8901", "0,7029", "1", "1,5985"};
    EXPECT_EQ(columnOfSections(ResultsColumn::ZetaSum), supplyZeta);
    selectSection(4);
    EXPECT_EQ(ui().teeZetaEdit->text(), "2,416") << "the side opening's part of section 4's Σζ";
    const std::size_t position = undoPosition();
    QTemporaryDir dir;

    click(ui().exhaustButton);

    EXPECT_EQ(undoPosition(), position + 1);
    EXPECT_EQ(net().kind, NetworkKind::Exhaust);
    EXPECT_EQ(columnOfSections(ResultsColumn::ZetaSum), exhaustZeta);
    EXPECT_EQ(columnOfSections(ResultsColumn::PathLoss), (QStringList{"44,0494", "66,5453", "89,3794", "22,6479"}));
    EXPECT_EQ(ui().teeZetaEdit->text(), "0,7985");
    EXPECT_TRUE(mainWindow().windowTitle().contains(QStringLiteral("Вытяжная сеть"))) << mainWindow().windowTitle().toStdString();
    const QString exhaustPage = printedFirstPage(dir.filePath(QStringLiteral("exhaust.pdf")));
    EXPECT_TRUE(exhaustPage.contains(QStringLiteral("ВЫТЯЖНОЙ")));
    EXPECT_FALSE(exhaustPage.contains(QStringLiteral("ПРИТОЧНОЙ")));

    ASSERT_TRUE(trigger(find<QAction>("undoAction")));

    EXPECT_EQ(undoPosition(), position);
    EXPECT_TRUE(ui().supplyButton->isChecked());
    EXPECT_EQ(columnOfSections(ResultsColumn::ZetaSum), supplyZeta);
    EXPECT_EQ(ui().teeZetaEdit->text(), "2,416");
    EXPECT_TRUE(mainWindow().windowTitle().contains(QStringLiteral("Приточная сеть"))) << mainWindow().windowTitle().toStdString();
    const QString supplyPage = printedFirstPage(dir.filePath(QStringLiteral("supply.pdf")));
    EXPECT_TRUE(supplyPage.contains(QStringLiteral("ПРИТОЧНОЙ")));
    EXPECT_FALSE(supplyPage.contains(QStringLiteral("ВЫТЯЖНОЙ")));

    ASSERT_TRUE(trigger(find<QAction>("redoAction")));

    EXPECT_TRUE(ui().exhaustButton->isChecked());
    EXPECT_EQ(columnOfSections(ResultsColumn::ZetaSum), exhaustZeta);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

// An older program's buttons chose no step: a file of steps taken as supply whose window showed
// "вытяжная" opens as a network of that kind, its figures as the steps took them.
TEST_F(NetworkKindWindowTest, AFileOfStepsWhoseButtonsShowedAnotherKindOpensWithThatKind)
{
    restartProgram(RulesVersion::V1);
    supplyTrunkClosed();
    const NetworkCalculation taken = mainWindow().networkCalculation();
    WindowSnapshot shown = mainWindow().calculation().window;
    shown.checked[QStringLiteral("supplyButton")] = false;
    shown.checked[QStringLiteral("exhaustButton")] = true;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("steps.json"));
    saveCalculationLog(path, {std::nullopt, taken.log(), shown, {}});

    restartProgram(RulesVersion::V1);
    dialogs.openAnswer = path;
    ASSERT_TRUE(trigger(windows->session.openItem()));

    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_EQ(net().kind, NetworkKind::Exhaust);
    EXPECT_TRUE(ui().exhaustButton->isChecked());
    EXPECT_TRUE(mainWindow().windowTitle().contains(QStringLiteral("Вытяжная сеть")));
    EXPECT_TRUE(net().sections == taken.network().sections) << "the first rules keep the figures as taken";
}

}  // namespace
}  // namespace norvalis::testing
