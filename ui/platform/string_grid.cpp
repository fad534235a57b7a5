// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/string_grid.h"

#include <algorithm>
#include <string>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace norvalis {

// One of the two parts of the grid: the fixed heading rows, or the rows below them.
class StringGrid::PartModel : public QAbstractTableModel {
public:
    PartModel(StringGrid& grid, bool heading) : QAbstractTableModel(&grid), grid_(grid), heading_(heading) {}

    int firstRow() const { return heading_ ? 0 : grid_.fixedRows_; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        if (parent.isValid())
            return 0;
        return heading_ ? grid_.fixedRows_ : grid_.rowCount_ - grid_.fixedRows_;
    }

    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : grid_.columnCount_;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        // Heading rows and the body's column 0 get the button colour. Other cells are white,
        // unless a source model gives their background.
        const bool fixed = heading_ || index.column() == 0;
        if (grid_.source_)
            return sourceData(index, role, fixed);
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            // cell takes grid rows. With 2 fixed rows, body row 0 reads grid row 2.
            return grid_.cell(index.column(), index.row() + firstRow());
        case Qt::BackgroundRole:
            return fixed ? QApplication::palette().color(QPalette::Button) : QColor(Qt::white);
        default:
            return {};
        }
    }

    QVariant sourceData(const QModelIndex& index, int role, bool fixed) const
    {
        // The source model's rows are grid rows, and its columns map one to one.
        const QModelIndex at = grid_.source_->index(index.row() + firstRow(), index.column());
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
        case Qt::FontRole:
            return at.data(role);
        case Qt::BackgroundRole: {
            if (fixed)
                return QApplication::palette().color(QPalette::Button);
            const QVariant colour = at.data(role);
            return colour.isValid() ? colour : QVariant(QColor(Qt::white));
        }
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        // The vertical header numbers grid rows. With 2 fixed rows, body section 0 reports 2.
        return orientation == Qt::Horizontal ? QVariant(section) : QVariant(section + firstRow());
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // Cells are read, never edited, by the user.
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // The reset is split in two so that the grid can change its counts between the two calls,
    // while both parts are in reset together.
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    void reset()
    {
        beginResetModel();
        endResetModel();
    }

    // Only the rows in sight are told: a view reads the others' data when they come into sight,
    // and a view takes time for every row of a range it is told of.
    void cellsChanged(int firstRow, int lastRow, int firstColumn, int lastColumn, const QList<int>& roles,
                      const QTableView* view)
    {
        // For example, with 2 fixed rows, body rows changed at grid rows 5..40 become local rows
        // 3..38 before being clamped to this part's last row. A visible view showing local rows
        // 10..30 then gets dataChanged for 10..30 only.
        int first = std::max(firstRow - this->firstRow(), 0);
        int last = std::min(lastRow - this->firstRow(), rowCount() - 1);
        if (first > last)
            return;
        // A hidden view is told the whole clamped range.
        if (view->isVisible()) {
            const auto [top, bottom] = rowsInSight(view);
            first = std::max(first, top);
            last = std::min(last, bottom);
        }
        if (first <= last)
            emit dataChanged(index(first, firstColumn), index(last, lastColumn), roles);
    }

    // The rows of this part a visible view shows, first and last.
    std::pair<int, int> rowsInSight(const QTableView* view) const
    {
        const int top = view->rowAt(0);
        const int bottom = view->rowAt(view->viewport()->height() - 1);
        // rowAt gives −1 where no row lies. Top then falls back to 0, and bottom to the last row,
        // as when the rows end before the viewport does.
        return {top < 0 ? 0 : top, bottom < 0 ? rowCount() - 1 : bottom};
    }

    void cellChanged(int column, int row)
    {
        // Rows outside this part are ignored, so both parts can be told of every change and only
        // the part holding the row emits.
        const int local = row - firstRow();
        if (local >= 0 && local < rowCount()) {
            const QModelIndex i = index(local, column);
            emit dataChanged(i, i);
        }
    }

private:
    StringGrid& grid_;
    bool heading_;
};

namespace {

QTableView* makeView(QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideNone);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Minimum section sizes of 1 let row heights and column widths go down to a single pixel.
    view->verticalHeader()->setMinimumSectionSize(1);
    QPalette pal = view->palette();
    // A white Base keeps the viewport white below the last row.
    pal.setColor(QPalette::Base, Qt::white);
    view->setPalette(pal);
    view->horizontalHeader()->setMinimumSectionSize(1);
    return view;
}

}  // namespace

StringGrid::StringGrid(int columnCount, const std::vector<int>& columnWidths, QWidget* parent)
    : QWidget(parent), columnCount_(std::max(1, columnCount)), columnWidths_(columnWidths)
{
    // Missing widths default to 64 pixels, and extra widths are dropped. columnCount_ is at least
    // 1.
    columnWidths_.resize(static_cast<std::size_t>(columnCount_), 64);
    headingModel_ = new PartModel(*this, true);
    bodyModel_ = new PartModel(*this, false);
    headingView_ = makeView(this);
    headingView_->setObjectName(QStringLiteral("headingView"));
    headingView_->setAccessibleName(QStringLiteral("Заголовки таблицы"));
    headingView_->setModel(headingModel_);
    // The heading view never scrolls by itself: its horizontal position follows the body's scroll
    // bar through the connection below.
    headingView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    headingView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without focus, the heading view leaves keyboard selection to the body.
    headingView_->setFocusPolicy(Qt::NoFocus);
    bodyView_ = makeView(this);
    bodyView_->setObjectName(QStringLiteral("bodyView"));
    bodyView_->setAccessibleName(QStringLiteral("Строки таблицы"));
    bodyView_->setModel(bodyModel_);
    bodyView_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The heading rows follow the rows below when the grid scrolls sideways.
    connect(bodyView_->horizontalScrollBar(), &QScrollBar::valueChanged, headingView_->horizontalScrollBar(),
            &QScrollBar::setValue);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(headingView_);
    // The stretch factor gives all spare height to the body. relayout fixes the heading's height.
    layout->addWidget(bodyView_, 1);
    relayout();
}

void StringGrid::setSourceModel(QAbstractItemModel* model)
{
    // Both parts stay in reset while source_, rowCount_ and fixedRows_ change, so neither view
    // reads counts halfway through.
    headingModel_->beginReset();
    bodyModel_->beginReset();
    source_ = model;
    // Stored texts are dropped: with a source model, cells read only the model's data.
    texts_.clear();
    // An empty model still gives one row, and fixedRows_ is cut to leave a body row. For example,
    // 0 model rows give rowCount_ 1 and fixedRows_ 0.
    rowCount_ = std::max(1, model->rowCount());
    fixedRows_ = std::min(fixedRows_, rowCount_ - 1);
    headingModel_->endReset();
    bodyModel_->endReset();
    // Changes in the model are passed on in grid rows. Each part turns them into its own rows and
    // keeps only the rows in sight.
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                sourceDataChanged(topLeft.row(), bottomRight.row(), topLeft.column(), bottomRight.column(), roles);
            });
    // Inserted or removed rows reset both parts and recount, instead of being passed on row by
    // row.
    for (auto rowsMoved : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model, rowsMoved, this, [this] { sourceRowsChanged(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { sourceRowsChanged(); });
    relayout();
}

void StringGrid::sourceRowsChanged()
{
    // A grid keeps at least one row below its fixed rows, as setRowCount does.
    headingModel_->beginReset();
    bodyModel_->beginReset();
    // For example, a model shrinking to 2 rows with 3 fixed rows leaves rowCount_ 2 and fixedRows_
    // 1.
    rowCount_ = std::max(1, source_->rowCount());
    if (fixedRows_ >= rowCount_)
        fixedRows_ = rowCount_ - 1;
    headingModel_->endReset();
    bodyModel_->endReset();
    relayout();
}

void StringGrid::sourceDataChanged(int firstRow, int lastRow, int firstColumn, int lastColumn, const QList<int>& roles)
{
    headingModel_->cellsChanged(firstRow, lastRow, firstColumn, lastColumn, roles, headingView_);
    bodyModel_->cellsChanged(firstRow, lastRow, firstColumn, lastColumn, roles, bodyView_);
}

std::optional<std::pair<int, int>> StringGrid::scrollingRowsInSight() const
{
    // rowAt has meaning only for a shown view, so a hidden body reports no rows.
    if (!bodyView_->isVisible())
        return std::nullopt;
    const auto [top, bottom] = bodyModel_->rowsInSight(bodyView_);
    // Converts the body's local rows to grid rows by adding the fixed rows.
    return std::pair{top + fixedRows_, bottom + fixedRows_};
}

int StringGrid::columnCount() const
{
    return columnCount_;
}

int StringGrid::rowCount() const
{
    return rowCount_;
}

void StringGrid::setRowCount(int rows)
{
    // With a source model, the row count follows the model alone.
    if (source_)
        throw GridError("The row count is the model's");
    // For example, setRowCount(0) gives one row, and a fixedRows_ of 1 becomes 0.
    rows = std::max(1, rows);
    headingModel_->beginReset();
    bodyModel_->beginReset();
    rowCount_ = rows;
    if (fixedRows_ >= rows)
        fixedRows_ = rows - 1;
    headingModel_->endReset();
    bodyModel_->endReset();
    relayout();
}

int StringGrid::fixedRows() const
{
    return fixedRows_;
}

void StringGrid::setFixedRows(int rows)
{
    // At least one row must stay below the fixed rows, so with 5 rows the largest allowed value is
    // 4.
    if (rows >= rowCount_)
        throw GridError("Fixed row count must be less than row count");
    if (rows < 0)
        throw GridError("Grid index out of range");
    // Undo puts the window's shape back after every step: the same shape leaves the views be.
    if (rows == fixedRows_)
        return;
    // Both parts reset together, because the rows move from one part to the other.
    headingModel_->beginReset();
    bodyModel_->beginReset();
    fixedRows_ = rows;
    headingModel_->endReset();
    bodyModel_->endReset();
    relayout();
}

void StringGrid::checkColumn(int column) const
{
    if (column < 0 || column >= columnCount_)
        throw GridError("Grid index out of range");
}

QString StringGrid::cell(int column, int row) const
{
    checkColumn(column);
    if (row < 0)
        throw GridError("Grid index out of range");
    // With a source model, rows past the model's count read empty. This happens because rowCount_
    // stays 1 when the model has none.
    if (source_)
        return row < source_->rowCount() ? source_->index(row, column).data().toString() : QString();
    // texts_ grows only when setCell stores a non-empty text, so rows never set read empty.
    if (static_cast<std::size_t>(row) >= texts_.size())
        return {};
    return texts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void StringGrid::setCell(int column, int row, const QString& text)
{
    checkColumn(column);
    if (row < 0)
        throw GridError("Grid index out of range");
    if (source_)
        throw GridError("The texts are the model's");
    // Storing an empty text past the stored rows changes nothing, since those rows already read
    // empty.
    if (static_cast<std::size_t>(row) >= texts_.size()) {
        if (text.isEmpty())
            return;
        // Every new row gets columnCount_ empty texts, so the column index checked above is always
        // in range.
        texts_.resize(static_cast<std::size_t>(row) + 1, std::vector<QString>(static_cast<std::size_t>(columnCount_)));
    }
    texts_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
    // Both parts are told. Only the part that holds the row emits dataChanged.
    headingModel_->cellChanged(column, row);
    bodyModel_->cellChanged(column, row);
}

void StringGrid::setRowHeight(int pixels)
{
    // At least 1 pixel, matching the views' minimum section size.
    rowHeight_ = std::max(1, pixels);
    relayout();
}

int StringGrid::rowHeight() const
{
    return rowHeight_;
}

int StringGrid::columnWidth(int column) const
{
    checkColumn(column);
    return columnWidths_[static_cast<std::size_t>(column)];
}

QTableView* StringGrid::headingView() const
{
    return headingView_;
}

QTableView* StringGrid::bodyView() const
{
    return bodyView_;
}

void StringGrid::relayout()
{
    for (QTableView* view : {headingView_, bodyView_}) {
        // Setting the row height walks every row, even when it stays the same.
        if (view->verticalHeader()->defaultSectionSize() != rowHeight_)
            view->verticalHeader()->setDefaultSectionSize(rowHeight_);
        // Widths are set again on every relayout, so each view shows the stored widths after a
        // reset.
        for (int c = 0; c < columnCount_; ++c)
            view->setColumnWidth(c, columnWidths_[static_cast<std::size_t>(c)]);
    }
    const int frame = 2 * headingView_->frameWidth();
    // For example, 2 fixed rows of 20 pixels with a 1-pixel frame give 2·20 + 2 = 42 pixels. With
    // no fixed rows, the heading view is hidden.
    headingView_->setFixedHeight(fixedRows_ * rowHeight_ + frame);
    headingView_->setVisible(fixedRows_ > 0);
}

}  // namespace norvalis

#include "moc_string_grid.cpp"
