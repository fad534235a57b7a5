// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/string_grid.h"

#include <QAbstractItemModel>
#include <QAbstractTableModel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace norvalis {
namespace {

// Builds a grid of 4 columns with widths 5, 40, 50 and 60, 15-pixel rows and 5 rows, the first 2
// of them fixed. The caller owns the raw pointer, so each test wraps it in a unique_ptr.
StringGrid* makeGrid()
{
    auto* grid = new StringGrid(4, {5, 40, 50, 60});
    grid->setRowHeight(15);
    grid->setRowCount(5);
    grid->setFixedRows(2);
    return grid;
}

// Cells are addressed as (column, row). Texts are kept apart from the row count: rows past the
// count keep their text and reappear once the count grows. A column outside 0..3 or a negative
// index throws GridError.
TEST(StringGrid, KeepsTextsForAnyRowAlsoPastTheRowCount)
{
    std::unique_ptr<StringGrid> grid(makeGrid());
    // Row 9 lies past the 5 rows, yet the text is stored and the row count does not grow.
    grid->setCell(2, 9, "past");
    grid->setCell(1, 3, "inside");
    EXPECT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(grid->cell(2, 9), "past");
    EXPECT_EQ(grid->cell(1, 3), "inside");
    // A cell never written reads as an empty string, however far past the row count it lies.
    EXPECT_TRUE(grid->cell(3, 200).isEmpty());
    grid->setRowCount(12);
    // The body view's model starts after the 2 fixed rows, so grid row 9 is body row 7; the column
    // index passes through unchanged.
    EXPECT_EQ(grid->bodyView()->model()->data(grid->bodyView()->model()->index(9 - 2, 2)).toString(), "past");
    grid->setRowCount(3);
    EXPECT_EQ(grid->cell(2, 9), "past") << "lowering the row count forgets nothing";
    // Column 4 is one past the last of 4 columns, so it is rejected even though rows are not
    // limited.
    EXPECT_THROW(grid->setCell(4, 0, "x"), GridError);
    EXPECT_THROW(grid->cell(-1, 0), GridError);
}

// The fixed rows must stay strictly below the row count. A rejected value leaves the old one in
// place. Lowering the row count pulls the fixed rows down to rowCount − 1, and the row count never
// goes below 1.
TEST(StringGrid, FixedRowsStayBelowTheRowCount)
{
    std::unique_ptr<StringGrid> grid(makeGrid());
    try {
        grid->setFixedRows(5);
        ADD_FAILURE() << "no error";
    } catch (const GridError& e) {
        EXPECT_STREQ(e.what(), "Fixed row count must be less than row count");
    }
    EXPECT_EQ(grid->fixedRows(), 2);
    struct Case {
        int rows, fixed;
    };
    // Trace: 3 rows keep 2 fixed; 2 rows leave 1; 1 row leaves 0; 0 rows is raised to 1 row with 0
    // fixed; 6 rows keep the lowered 0, since raising the count does not restore fixed rows.
    for (const Case c : {Case{3, 2}, Case{2, 1}, Case{1, 0}, Case{0, 0}, Case{6, 0}}) {
        grid->setRowCount(c.rows);
        EXPECT_EQ(grid->rowCount(), std::max(1, c.rows)) << c.rows;
        EXPECT_EQ(grid->fixedRows(), c.fixed) << c.rows;
    }
}

// Setting the fixed rows to their current value emits no modelReset on either view's model. A
// different value resets the heading and body models once each.
TEST(StringGrid, TheSameFixedRowsAgainLeaveTheViewsAsTheyAre)
{
    // Undo puts the grid's shape back after every step; resetting the views would repaint them.
    std::unique_ptr<StringGrid> grid(makeGrid());
    QSignalSpy headingReset(grid->headingView()->model(), &QAbstractItemModel::modelReset);
    QSignalSpy bodyReset(grid->bodyView()->model(), &QAbstractItemModel::modelReset);
    grid->setFixedRows(2);
    EXPECT_EQ(headingReset.size(), 0);
    EXPECT_EQ(bodyReset.size(), 0);
    grid->setFixedRows(1);
    EXPECT_EQ(headingReset.size(), 1);
    EXPECT_EQ(bodyReset.size(), 1);
    // 5 rows less the 1 fixed row leave 4 body rows.
    EXPECT_EQ(grid->bodyView()->model()->rowCount(), 4);
}

// A source whose every cell of column 1 changes at once, as a correction changes a column of
// every later row.
class ColumnModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& = {}) const override { return 60; }
    int columnCount(const QModelIndex& = {}) const override { return 4; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // Each cell is its row times value, so one change of value alters every row of the column
        // at once. For example, row 59 reads 118 after change(2).
        return QString::number(index.row() * value);
    }
    void change(int to)
    {
        value = to;
        // A single signal covers all 60 rows of column 1; the grid must narrow this range to what
        // its body shows.
        emit dataChanged(index(0, 1), index(59, 1));
    }
    int value = 1;
};

// The body model passes on a source change only for the rows in sight. Rows out of sight are not
// told, but they read the new value when the view asks for them after scrolling.
TEST(StringGrid, AChangeIsToldForTheRowsInSightAndTheOthersReadItLater)
{
    std::unique_ptr<StringGrid> grid(makeGrid());
    ColumnModel source;
    grid->setSourceModel(&source);
    grid->resize(200, 120);
    grid->show();
    QTableView* body = grid->bodyView();
    // The spy watches the body view's model, not the source, so it sees only what the grid passes
    // on.
    QSignalSpy told(body->model(), &QAbstractItemModel::dataChanged);

    source.change(2);
    ASSERT_EQ(told.size(), 1);
    // The range that is passed on starts at body row 0 and keeps the source's column 1.
    EXPECT_EQ(told[0][0].toModelIndex().row(), 0);
    EXPECT_EQ(told[0][0].toModelIndex().column(), 1);
    // The bottom of the range depends on the viewport: 120 pixels high, with 15-pixel rows and the
    // heading above, allows at least 3 and fewer than 10 rows.
    const int lastInSight = told[0][1].toModelIndex().row();
    EXPECT_GE(lastInSight, 3);
    EXPECT_LT(lastInSight, 10) << "of 58 rows, a view 120 pixels high shows fewer than ten";

    // Rows scrolled into sight afterwards show the new figures; told from now on, they repaint.
    body->scrollToBottom();
    // Body row 57 is source row 59, and 59 × 2 = 118 is read on demand although no change was
    // passed on for it.
    EXPECT_EQ(body->model()->data(body->model()->index(57, 1)).toString(), "118");
    // After scrolling, the range passed on moves to the bottom: it ends at the last body row, 57,
    // and starts below row 40.
    source.change(3);
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[1][1].toModelIndex().row(), 57);
    EXPECT_GT(told[1][0].toModelIndex().row(), 40);
}

// The 2 fixed rows live in a separate heading view that does not scroll, while the other 58 rows
// go to the body view. Sizes follow the grid's column widths and row height.
TEST(StringGrid, HeadingRowsStayOnTopWhileTheRowsScroll)
{
    std::unique_ptr<StringGrid> grid(makeGrid());
    grid->resize(200, 120);
    grid->setRowCount(60);
    grid->setCell(1, 0, "head0");
    grid->setCell(1, 1, "head1");
    grid->setCell(1, 59, "last");
    grid->show();
    QTableView* body = grid->bodyView();
    body->scrollToBottom();
    ASSERT_GT(body->verticalScrollBar()->value(), 0);
    QTableView* heading = grid->headingView();
    EXPECT_EQ(heading->model()->rowCount(), 2);
    // Pixel y = 1 still hits heading row 0 after the body has scrolled to its end, so the heading
    // did not move.
    EXPECT_EQ(heading->rowAt(1), 0);
    EXPECT_EQ(heading->model()->data(heading->model()->index(0, 1)).toString(), "head0");
    EXPECT_EQ(heading->model()->data(heading->model()->index(1, 1)).toString(), "head1");
    EXPECT_EQ(body->model()->rowCount(), 58);
    EXPECT_EQ(body->model()->data(body->model()->index(57, 1)).toString(), "last");
    // The heading is sized to exactly its two rows, 2 × 15 = 30 pixels, plus its frame at the top
    // and the bottom.
    EXPECT_EQ(heading->height(), 2 * 15 + 2 * heading->frameWidth());
    EXPECT_EQ(body->columnWidth(2), 50);
    EXPECT_EQ(body->rowHeight(0), 15);
}

// The model offers no editable flag, and a double-click, typing and Return open no editor and
// leave the stored text as it was.
TEST(StringGrid, UserCannotEditACell)
{
    std::unique_ptr<StringGrid> grid(makeGrid());
    grid->setCell(1, 2, "kept");
    grid->show();
    QTableView* body = grid->bodyView();
    // Body row 0 column 1 is grid row 2 column 1, the cell set to "kept" above.
    const QModelIndex index = body->model()->index(0, 1);
    EXPECT_FALSE(body->model()->flags(index) & Qt::ItemIsEditable);
    body->setCurrentIndex(index);
    QTest::mouseDClick(body->viewport(), Qt::LeftButton, {}, body->visualRect(index).center());
    QTest::keyClicks(body, "x");
    QTest::keyClick(body, Qt::Key_Return);
    EXPECT_EQ(grid->cell(1, 2), "kept");
    EXPECT_EQ(body->indexWidget(index), nullptr);
    EXPECT_EQ(body->findChild<QLineEdit*>(), nullptr) << "no editor opened";
}

}  // namespace
}  // namespace norvalis
