// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/print_window.h"

#include <algorithm>
#include <stdexcept>

#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QStyledItemDelegate>
#include <QTableView>

#include "ui/platform/dialogs.h"
#include "ui/platform/string_grid.h"
#include "ui/print/report_tables.h"
#include "ui/print/sheets.h"

namespace norvalis {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
constexpr int kColumns = 14;
constexpr int kHeadingRows = 2;

// A narrow Cyrillic face at a fixed pixel height keeps the headings within their columns.
QFont reportFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y, int pixels, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setFont(reportFont(pixels, true));
    QPalette pal = label->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::WindowText, colour);
    label->setPalette(pal);
    label->move(x, y);
    return label;
}

// Paints the heading cells of the print grid in the page's colour instead of the button face.
class PageColouredCells : public QStyledItemDelegate {
public:
    PageColouredCells(const QColor& colour, QObject* parent) : QStyledItemDelegate(parent), colour_(colour) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->backgroundBrush = colour_;
    }

private:
    QColor colour_;
};

}  // namespace

PrintWindow::PrintWindow(NetworkKind kindAtStart, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("printWindow"));
    setWindowTitle(QStringLiteral("Печать"));
    // The page's own face and the labels' sizes are set on first show (see showEvent): measuring
    // text now would load fonts at start-up for a window that may never be shown.
    const QColor pageColour = palette().color(QPalette::Light);  // white in the standard scheme
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Window, pageColour);
    setPalette(pal);
    setAutoFillBackground(true);

    page_ = new QWidget(this);
    page_->setAutoFillBackground(true);

    titleLabel = makeLabel(page_, QStringLiteral("Аэродинамический    расчёт  "), 160, 48, 16, kNavy);
    systemKindLabel = makeLabel(page_, QString(), 424, 48, 16, kMaroon);
    titleEndLabel = makeLabel(page_, QStringLiteral("системы   вентиляции"), 584, 48, 16, kNavy);

    resultsGrid = new StringGrid(kColumns, {1, 35, 62, 55, 58, 61, 64, 60, 47, 69, 78, 66, 81, 132}, page_);
    resultsGrid->setObjectName(QStringLiteral("resultsGrid"));
    resultsGrid->setGeometry(80, 72, 897, 577);
    resultsGrid->setRowHeight(15);
    resultsGrid->setFont(reportFont(11, true));
    for (QTableView* view : {resultsGrid->headingView(), resultsGrid->bodyView()}) {
        // The page is printed, never scrolled.
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setFont(reportFont(11, true));
    }
    resultsGrid->headingView()->setItemDelegate(new PageColouredCells(pageColour, resultsGrid));

    networkLossCaption = makeLabel(page_, QStringLiteral("Суммарные   потери  в  СЕТИ :"), 280, 656, 13, kNavy);
    networkLossLabel = makeLabel(page_, QString(), 520, 656, 13, kMaroon);
    pascalLabel = makeLabel(page_, QStringLiteral("Па"), 608, 656, 13, kNavy);
    totalPlace_ = networkLossLabel->pos();

    setKind(kindAtStart);
}

PrintWindow::~PrintWindow() = default;

void PrintWindow::showEvent(QShowEvent* event)
{
    if (!pageLaidOut_) {
        pageLaidOut_ = true;
        setFont(reportFont(11, false));
        for (QLabel* label : {titleLabel, systemKindLabel, titleEndLabel, networkLossCaption, networkLossLabel, pascalLabel})
            label->adjustSize();
        page_->resize(page_->childrenRect().bottomRight().x() + 8, page_->childrenRect().bottomRight().y() + 8);
    }
    QWidget::showEvent(event);
}

void PrintWindow::setKind(NetworkKind kind)
{
    systemKindLabel->setText(kind == NetworkKind::Exhaust ? QStringLiteral("ВЫТЯЖНОЙ") : QStringLiteral("ПРИТОЧНОЙ"));
    if (pageLaidOut_)
        systemKindLabel->adjustSize();
}

int PrintWindow::rowsPerPage() const
{
    resultsGrid->layout()->activate();
    const QTableView* body = resultsGrid->bodyView();
    return std::max(1, (body->height() - 2 * body->frameWidth()) / resultsGrid->rowHeight());
}

void PrintWindow::fill(const TableTexts& results, const QString& networkTotal, NetworkKind kind)
{
    const int rows = static_cast<int>(results.size());
    resultsGrid->setRowCount(rows);
    // A grid of two rows or fewer keeps one heading row; a longer one gets both back.
    if (rows > kHeadingRows && resultsGrid->fixedRows() != kHeadingRows)
        resultsGrid->setFixedRows(kHeadingRows);
    for (int r = 0; r < rows; ++r)
        for (int c = 1; c < kColumns; ++c)
            resultsGrid->setCell(c, r, results[static_cast<std::size_t>(r)].value(c));
    // The fan's duty is a sentence of its own, read from the caption's place.
    networkLossLabel->setText(report_.duty ? dutyLine(*report_.duty) : networkTotal);
    networkLossLabel->move(report_.duty ? networkLossCaption->pos() : totalPlace_);
    if (pageLaidOut_)
        networkLossLabel->adjustSize();
    setKind(kind);
}

void PrintWindow::showPage(int page, int pageCount)
{
    QTableView* body = resultsGrid->bodyView();
    const int perPage = rowsPerPage();
    const int bodyRows = body->model()->rowCount();
    for (int r = 0; r < bodyRows; ++r)
        body->setRowHidden(r, r / perPage != page);
    body->scrollToTop();
    showTotal(page == pageCount - 1);
}

void PrintWindow::showTotal(bool shown)
{
    networkLossLabel->setVisible(shown);
    for (QLabel* label : {networkLossCaption, pascalLabel})
        label->setVisible(shown && !report_.duty);
}

void PrintWindow::showWholeGrid()
{
    QTableView* body = resultsGrid->bodyView();
    for (int r = 0; r < body->model()->rowCount(); ++r)
        body->setRowHidden(r, false);
    showTotal(true);
}

void PrintWindow::paintPages(Sheets& sheets)
{
    const int bodyRows = resultsGrid->bodyView()->model()->rowCount();
    const int pageCount = std::max(1, (bodyRows + rowsPerPage() - 1) / rowsPerPage());
    for (int page = 0; page < pageCount; ++page) {
        // The page's own top stays blank for the title block.
        sheets.startSheet();
        QPainter* painter = sheets.painter();
        if (!painter)
            continue;
        showPage(page, pageCount);
        // Recorded first: a widget rendered straight onto a printer becomes one bitmap, while the
        // recording replays as lines and text. It replays scaled by the printer's resolution over
        // its own; putting the window's in place of its own keeps the window's physical size.
        QPicture picture;
        QPainter recorder(&picture);
        page_->render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        recorder.end();
        painter->save();
        painter->scale(qreal(picture.logicalDpiX()) / page_->logicalDpiX(),
                       qreal(picture.logicalDpiY()) / page_->logicalDpiY());
        painter->drawPicture(0, 0, picture);
        painter->restore();
        // The window's picture fills its background over the block.
        sheets.repaintTitleBlock();
    }
    showWholeGrid();
}

void PrintWindow::paintSheets(Sheets& sheets, const TableTexts& results, const QString& networkTotal, NetworkKind kind)
{
    showMaximized();
    fill(results, networkTotal, kind);
    paintPages(sheets);
    paintReportTables(sheets, report_);
    hide();
}

void PrintWindow::printPages(QPrinter& printer, const TableTexts& results, const QString& networkTotal, NetworkKind kind)
{
    Sheets count(printer, report_.properties);
    paintSheets(count, results, networkTotal, kind);
    // A job that fails leaves the window shown, as it was while printing.
    showMaximized();
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("Printing could not be started");
    Sheets sheets(painter, printer, report_.properties, count.sheetsStarted());
    paintSheets(sheets, results, networkTotal, kind);
    painter.end();
    if (printer.printerState() == QPrinter::Error)
        throw std::runtime_error("Printing failed");
}

void PrintWindow::printResults(const TableTexts& results, const QString& networkTotal, NetworkKind kind,
                           Dialogs& dialogs)
{
    QPrinter printer(QPrinter::HighResolution);
    // The report page is wider than it is tall; the dialog may still turn it upright.
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!dialogs.askPrinter(printer))
        return;
    printPages(printer, results, networkTotal, kind);
}

}  // namespace norvalis

#include "moc_print_window.cpp"
