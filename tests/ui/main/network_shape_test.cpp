// SPDX-License-Identifier: GPL-3.0-or-later
// The network's shape changed from the "Правка" menu: a section inserted, a section deleted with
// the branch joined there joined again, a branch added past the count typed at the start.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include "tests/ui/main/calculation_driver.h"
#include "ui/main/results_grid.h"

namespace norvalis::testing {
namespace {

// The fixture runs the shape edits under the third rules. The last test shows the first rules
// refuse them.
class NetworkShapeTest : public CalculationTest {
protected:
    NetworkShapeTest()
    {
        restartProgram(RulesVersion::V3);
        // Shortcuts reach only the active window.
        mainWindow().activateWindow();
        // An EXPECT rather than an ASSERT: a window that never becomes active fails the test
        // without stopping the constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    }

    // Trunk 1-2-3 (1000, 1500, 2000 m3/h; 5, 10, 4 m) in 4..8 m/s, passages at 1 and 2 (own Σζ
    // 1,5 and 0,3) and 1 at its end; branch 1 is section 4 (500 m3/h, 3 m) in 3..5 m/s, joining
    // section 3 from the side with own Σζ 0,8. The 4 sections typed at the start are all in.
    void trunkAndBranch()
    {
        // A total of 4 leaves exactly one free section for branch 1, so "all sections are in" once
        // it closes.
        editedTrunkClosed(4);
        setupBranch(1, 4, 3);
        walkFirstPass({{"500", "3"}});
        confirmBand("3", "5");
        walkSecondPass({{"0.8", 'o'}});
    }

    // The search scans the data rows for the section column's trimmed number, so heading rows
    // never match. When the section is missing it records a failure and returns 0, which is a
    // fixed row.
    int rowOf(int section) const
    {
        const StringGrid& grid = *ui().resultsGrid;
        for (int row = grid.fixedRows(); row < grid.rowCount(); ++row)
            if (grid.cell(col(ResultsColumn::Section), row).trimmed() == QString::number(section))
                return row;
        ADD_FAILURE() << "no row of section " << section;
        return 0;
    }
    // A click on the section's row in the grid, which makes it the section chosen.
    void chooseRow(int section)
    {
        // The body view shows no fixed rows, so the grid row is shifted by fixedRows to get the
        // model row. The click lands in the middle of the flow cell.
        QTableView* view = ui().resultsGrid->bodyView();
        const QModelIndex index =
            view->model()->index(rowOf(section) - ui().resultsGrid->fixedRows(), col(ResultsColumn::Flow));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }
    // Keys go to the main window, which the constructor made active so that shortcuts reach it.
    void press(QKeyCombination key) { QTest::keyClick(&mainWindow(), key.key(), key.keyboardModifiers()); }
    // Records a failure when the dialog is missing and then returns null; otherwise it returns the
    // dialog's child, which may itself be null.
    template <typename T>
    T* inDialog(const char* dialogName, const char* name)
    {
        auto* dialog = mainWindow().findChild<QDialog*>(QLatin1String(dialogName));
        EXPECT_NE(dialog, nullptr) << dialogName;
        return dialog ? dialog->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    // Records no failure; the callers assert on the result themselves.
    QDialog* dialogNamed(const char* name) { return mainWindow().findChild<QDialog*>(QLatin1String(name)); }
    // The grid's column of section numbers and the branch headings, row by row from the first data row.
    QStringList numbersColumn() const
    {
        QStringList column;
        const StringGrid& grid = *ui().resultsGrid;
        for (int row = grid.fixedRows(); row < grid.rowCount(); ++row) {
            const QString heading = grid.cell(col(ResultsColumn::Velocity), row);
            column << (heading.startsWith(QStringLiteral("Ветка")) ? heading
                                                                  : grid.cell(col(ResultsColumn::Section), row));
        }
        return column;
    }
};

TEST_F(NetworkShapeTest, ASectionInsertedFromTheKeyboardMovesEveryNumberAfterIt)
{
    trunkAndBranch();
    chooseRow(1);
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_I);
    QDialog* dialog = dialogNamed("insertSectionDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(inDialog<QSpinBox>("insertSectionDialog", "afterSpin")->value(), 1);
    typeInto(inDialog<QLineEdit>("insertSectionDialog", "flowEdit"), "1200");
    // The length is typed with the locale's decimal comma.
    typeInto(inDialog<QLineEdit>("insertSectionDialog", "lengthEdit"), "2,5");
    QTest::keyClick(inDialog<QLineEdit>("insertSectionDialog", "lengthEdit"), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();

    // The new section 2 between 1 and old 2; the branch is section 5 now and joins old 3, now 4.
    EXPECT_EQ(net().trunkSections, 4);
    EXPECT_EQ(net().branchFirstSection[1], 5);
    EXPECT_EQ(net().branchNextSection[1], 4);
    // The branch's heading now stands before section 5, and the total field follows with 5.
    EXPECT_EQ(numbersColumn(), (QStringList{"1", "2", "3", "4", "Ветка №1", "5"}));
    EXPECT_EQ(cell(col(ResultsColumn::Flow), rowOf(2)), "1200");
    EXPECT_EQ(cell(col(ResultsColumn::Length), rowOf(2)), "2,5");
    EXPECT_EQ(cell(col(ResultsColumn::Flow), rowOf(3)), "1500");
    EXPECT_EQ(ui().totalSectionCountEdit->text(), "5");
    // The inserted section is sized as soon as it is confirmed: its diameter cell is filled.
    EXPECT_NE(cell(col(ResultsColumn::Diameter), rowOf(2)), "");

    // Ctrl+Z takes the whole insertion back in one step, renumbering included.
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(net().lastSection, 4);
    EXPECT_EQ(numbersColumn(), (QStringList{"1", "2", "3", "Ветка №1", "4"}));
    EXPECT_EQ(cell(col(ResultsColumn::Flow), rowOf(2)), "1500");
}

// An insertion after section 2 would make the new section 3, so the refusal names section 3.
TEST_F(NetworkShapeTest, ARefusedInsertionKeepsWhatWasTyped)
{
    trunkAndBranch();
    chooseRow(2);
    ASSERT_TRUE(trigger(find<QAction>("insertSectionAction")));
    QLineEdit* flow = inDialog<QLineEdit>("insertSectionDialog", "flowEdit");
    QLineEdit* length = inDialog<QLineEdit>("insertSectionDialog", "lengthEdit");
    typeInto(flow, "0");
    typeInto(length, "3");
    QTest::keyClick(length, Qt::Key_Return);
    EXPECT_EQ(dialogs.messages, QStringList{"Расход участка 3: «0» — нужно число больше нуля."});
    // The dialog stays open after a refusal, keeps the other field's text, and moves the focus to
    // the field at fault.
    EXPECT_TRUE(dialogNamed("insertSectionDialog")->isVisible());
    EXPECT_EQ(length->text(), "3");
    EXPECT_EQ(dialogNamed("insertSectionDialog")->focusWidget(), flow);
    EXPECT_EQ(net().lastSection, 4);
}

// Section 3 deleted: branch 1, which joined it, is joined to section 2 instead, and section 2
// becomes the trunk's last. Figures worked out independently for trunk 1000/1500 m3/h and the
// branch joining 1500 m3/h.
TEST_F(NetworkShapeTest, ADeletedSectionsBranchJoinsWhereItIsTold)
{
    // Ctrl+Shift+D on section 3 opens the deletion dialog, titled with that section's number.
    trunkAndBranch();
    chooseRow(3);
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_D);
    QDialog* dialog = dialogNamed("deleteSectionDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "Удалить участок №3");
    QComboBox* rejoin = inDialog<QComboBox>("deleteSectionDialog", "rejoinCombo1");
    ASSERT_NE(rejoin, nullptr);
    // Section 1 begins the trunk and 4 is the branch itself: only 2 is left.
    ASSERT_EQ(rejoin->count(), 1);
    EXPECT_EQ(rejoin->currentText(), "2");

    // Enter and Esc keep the section.
    QTest::keyClick(rejoin, Qt::Key_Return);
    // Enter closes the dialog without deleting: the last section stays 4.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(net().lastSection, 4);
    // The section is chosen again before each opening of the dialog.
    chooseRow(3);
    ASSERT_TRUE(trigger(find<QAction>("deleteSectionAction")));
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(net().lastSection, 4);

    chooseRow(3);
    ASSERT_TRUE(trigger(find<QAction>("deleteSectionAction")));
    // Only Yes deletes.
    click(inDialog<QPushButton>("deleteSectionDialog", "yesButton"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();

    // Section 3 is gone, so the trunk ends at 2. The branch's section 4 becomes 3 and joins the
    // section picked in the combo, 2.
    EXPECT_EQ(net().trunkSections, 2);
    EXPECT_EQ(net().branchFirstSection[1], 3);
    EXPECT_EQ(net().branchNextSection[1], 2);
    EXPECT_EQ(numbersColumn(), (QStringList{"1", "2", "Ветка №1", "3"}));
    const struct {
        int section;
        const char *diameter, *velocity, *zeta, *sectionLoss, *pathLoss;
    } rows[] = {
        {1, "280", "4,5112", "1,6", "23,968", "23,968"},
        {2, "280", "6,7668", "0,3", "26,9131", "50,8811"},
        {3, "225", "3,4931", "4,6021", "35,8856", "35,8856"},
    };
    // Each surviving section is checked for diameter, velocity, Σζ, its own loss and the path's
    // loss, found by its new number.
    for (const auto& r : rows) {
        const int row = rowOf(r.section);
        EXPECT_EQ(cell(col(ResultsColumn::Diameter), row), r.diameter) << r.section;
        EXPECT_EQ(cell(col(ResultsColumn::Velocity), row), r.velocity) << r.section;
        EXPECT_EQ(cell(col(ResultsColumn::ZetaSum), row), r.zeta) << r.section;
        EXPECT_EQ(cell(col(ResultsColumn::SectionLoss), row), r.sectionLoss) << r.section;
        EXPECT_EQ(cell(col(ResultsColumn::PathLoss), row), r.pathLoss) << r.section;
    }
}

TEST_F(NetworkShapeTest, ABranchAddedOnceEverySectionIsInIsWalkedAsAnyOther)
{
    trunkAndBranch();
    chooseRow(2);
    // Ctrl+Shift+B opens the add-branch dialog with the junction preset to the chosen section 2. A
    // count of 2 raises the total from 4 to 6 and opens path 2.
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_B);
    QDialog* dialog = dialogNamed("addBranchDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(inDialog<QLineEdit>("addBranchDialog", "junctionEdit")->text(), "2");
    QLineEdit* count = inDialog<QLineEdit>("addBranchDialog", "countEdit");
    typeInto(count, "2");
    QTest::keyClick(count, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(ui().totalSectionCountEdit->text(), "6");
    EXPECT_EQ(ui().pathNumberEdit->text(), "2");

    // The added branch is walked like any branch, and its two sections become 5 and 6.
    walkFirstPass({{"200", "3"}, {"500", "2"}});
    confirmBand("3", "5");
    walkSecondPass({{"0.5", 'p'}, {"0.5", 'o'}});
    EXPECT_EQ(mainWindow().workflowState(), WorkflowState::PathClosed);
    EXPECT_EQ(numbersColumn(), (QStringList{"1", "2", "3", "Ветка №1", "4", "Ветка №2", "5", "6"}));
    EXPECT_EQ(net().branchNextSection[2], 2);
}

// Trunk section 2 fixed at 250 mm while branch 3 waits for its band; the trunk's band changed
// from 4..8 to 3..6 keeps it; released, the band sizes it again. Figures worked out
// independently: section 1's passage and the trunk's loss follow section 2's size.
TEST_F(NetworkShapeTest, ADiameterFixedByHandStaysThroughANewBandUntilReleased)
{
    // A total of 6 leaves three free sections, one for each branch: 4, 5 and 6.
    editedTrunkClosed(6);
    setupBranch(1, 4, 3);
    walkFirstPass({{"500", "3"}});
    confirmBand("3", "5");
    walkSecondPass({{"0.8", 'o'}});
    setupBranch(1, 5, 2);
    walkFirstPass({{"300", "2"}});
    confirmBand("3", "5");
    walkSecondPass({{"0.5", 'o'}});
    setupBranch(1, 6, 2);
    walkFirstPass({{"200", "2"}});
    // Branch 3 stops after its first pass, waiting for its velocity band, while section 2 of the
    // trunk is edited.
    ASSERT_EQ(mainWindow().workflowState(), WorkflowState::VelocityBand);

    // F2 on the grid opens the edit dialog for the chosen row.
    auto editRow = [&](int section) {
        chooseRow(section);
        QTest::keyClick(ui().resultsGrid->bodyView(), Qt::Key_F2);
        QDialog* dialog = dialogNamed("sectionEditDialog");
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    };
    const auto figure = [&](ResultsColumn column, int section) { return cell(col(column), rowOf(section)); };
    // A size fixed by hand shows as a black-weight, underlined diameter cell.
    const auto isFixed = [&](int section) {
        QTableView* view = ui().resultsGrid->bodyView();
        const QModelIndex at =
            view->model()->index(rowOf(section) - ui().resultsGrid->fixedRows(), col(ResultsColumn::Diameter));
        const QFont font = at.data(Qt::FontRole).value<QFont>();
        return font.weight() == QFont::Black && font.underline();
    };

    QDialog* dialog = editRow(2);
    auto* kind = dialog->findChild<QComboBox*>(QStringLiteral("sizeKindCombo"));
    auto* diameter = dialog->findChild<QComboBox*>(QStringLiteral("diameterCombo"));
    ASSERT_TRUE(kind && diameter);
    EXPECT_EQ(kind->currentText(), "по полосе скоростей");
    EXPECT_FALSE(diameter->isEnabled());
    // Down moves the size kind from sizing by the band to round, which enables the diameter combo.
    QTest::keyClick(kind, Qt::Key_Down);
    EXPECT_EQ(kind->currentText(), "круглый");
    ASSERT_TRUE(diameter->isEnabled());
    QTest::keyClicks(diameter, "250");
    EXPECT_EQ(diameter->currentText(), "250");
    QTest::keyClick(diameter, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    // Section 2 at 250 mm also changes section 1's Σζ and the loss of the path through section 3.
    EXPECT_EQ(figure(ResultsColumn::Diameter, 2), "250");
    EXPECT_EQ(figure(ResultsColumn::Velocity, 2), "8,4883");
    EXPECT_EQ(figure(ResultsColumn::ZetaSum, 1), "1,6574");
    EXPECT_EQ(figure(ResultsColumn::PathLoss, 3), "108,7576");
    EXPECT_TRUE(isFixed(2));
    EXPECT_FALSE(isFixed(1));

    // The trunk's band, on its first section.
    dialog = editRow(1);
    // The new band of 3 to 6 m/s resizes sections 1 and 3, while section 2 keeps the 250 mm fixed
    // by hand.
    typeInto(dialog->findChild<QLineEdit*>(QStringLiteral("minVelocityEdit")), "3");
    typeInto(dialog->findChild<QLineEdit*>(QStringLiteral("maxVelocityEdit")), "6");
    QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("maxVelocityEdit")), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(figure(ResultsColumn::Diameter, 1), "315");
    EXPECT_EQ(figure(ResultsColumn::Diameter, 2), "250");
    EXPECT_EQ(figure(ResultsColumn::Diameter, 3), "355");
    EXPECT_EQ(figure(ResultsColumn::ZetaSum, 1), "1,752");
    EXPECT_EQ(figure(ResultsColumn::PathLoss, 3), "84,8885");
    EXPECT_TRUE(isFixed(2));

    dialog = editRow(2);
    // kind was found at the first opening and is read again here, so the test relies on the same
    // dialog object being shown again.
    EXPECT_EQ(kind->currentText(), "круглый");
    // Release returns the size kind to the band. Enter in the flow field then confirms the dialog
    // with no other change.
    click(dialog->findChild<QPushButton*>(QStringLiteral("releaseButton")));
    EXPECT_EQ(kind->currentText(), "по полосе скоростей");
    QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("flowEdit")), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    // Released, section 2 is sized by the band of 3 to 6 m/s as 355 mm, and its sizing is stored
    // as Band.
    EXPECT_EQ(figure(ResultsColumn::Diameter, 2), "355");
    EXPECT_EQ(figure(ResultsColumn::Velocity, 2), "4,2096");
    EXPECT_EQ(figure(ResultsColumn::PathLoss, 3), "46,6995");
    EXPECT_FALSE(isFixed(2));
    EXPECT_EQ(net().sectionSizings[2].kind, SectionSizing::Kind::Band);

    // Branch 3 goes on where it stood.
    EXPECT_EQ(mainWindow().workflowState(), WorkflowState::VelocityBand);
    // The edits left branch 3 where it stood, so its band and second pass finish the path.
    confirmBand("3", "5");
    walkSecondPass({{"0.5", 'o'}});
    EXPECT_EQ(mainWindow().workflowState(), WorkflowState::PathClosed);
}

// Under the first rules the insertion is refused with one message, and the network keeps its 4
// sections.
TEST_F(NetworkShapeTest, ACalculationUnderTheFirstRulesKeepsItsShape)
{
    restartProgram(RulesVersion::V1);
    trunkAndBranch();
    chooseRow(2);
    ASSERT_TRUE(trigger(find<QAction>("insertSectionAction")));
    typeInto(inDialog<QLineEdit>("insertSectionDialog", "flowEdit"), "1200");
    typeInto(inDialog<QLineEdit>("insertSectionDialog", "lengthEdit"), "2");
    QTest::keyClick(inDialog<QLineEdit>("insertSectionDialog", "lengthEdit"), Qt::Key_Return);
    EXPECT_EQ(dialogs.messages,
              QStringList{"Вставлять и удалять участки и добавлять ветки можно только в расчёте по текущим правилам: "
                          "пересчитайте его командой «Правка > Пересчитать по текущим правилам»."});
    EXPECT_EQ(net().lastSection, 4);
}

}  // namespace
}  // namespace norvalis::testing
