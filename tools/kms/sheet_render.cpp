// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kms/sheet_render.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include "tools/kms/sketches.h"

namespace norvalis::kms {

namespace {

constexpr int kLargestType = 14;

const QColor kInk(0, 0, 0);
const QColor kHeading(10, 40, 110);
const QColor kRule(120, 120, 130);
const QColor kHeadShade(222, 228, 240);
const QColor kConsultShade(238, 242, 249);

QFont font(const QString& family, int px, bool bold = false, bool italic = false)
{
    QFont f(family);
    f.setPixelSize(px);
    f.setBold(bold);
    f.setItalic(italic);
    // Whole-pixel stems and heights: the figures stay sharp at small sizes.
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont bodyFont(int px)
{
    // A narrow face gets more columns of figures across a small window at the same height.
    return font(QStringLiteral("Liberation Sans Narrow"), px);
}

// The fonts and spacing of one type size.
struct Style {
    explicit Style(int px)
        : px(px), title(font(QStringLiteral("Liberation Sans"), px + 2, true)), body(bodyFont(px)),
          bodyBold(font(body.family(), px, true)), italic(font(body.family(), px, false, true))
    {
    }
    int px;
    QFont title, body, bodyBold, italic;
    qreal margin() const { return 4; }
    qreal gap() const { return std::round(px * 0.4); }
    qreal between() const { return 3 * gap(); }  // between columns
    qreal cellPad() const { return std::round(px * 0.25); }
    // Figures centred with a little air above and below, whatever the font's line spacing.
    qreal rowHeight() const { return std::ceil(digitHeight(body)) + 4; }
    qreal smallestPicture() const { return px * 4.5; }
};

// Ratios such as Lо/Lс read as one word: no line break after their slash.
QString keepRatiosWhole(const QString& text)
{
    QString out = text;
    out.replace(u'/', QStringLiteral("/\u2060"));
    return out;
}

// A table value that is a plain number: such columns line up on the decimal point.
bool isFigure(const QString& cell)
{
    static const QRegularExpression figure(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    return figure.match(cell).hasMatch();
}

// A figure as printed: a true minus sign rather than a hyphen.
QString printedFigure(const QString& cell)
{
    return cell.startsWith(u'-') ? QStringLiteral("\u2212") + cell.mid(1) : cell;
}

// Draws texts when it has a painter, and keeps a record of them; without one it only measures.
struct Canvas {
    QPainter* painter = nullptr;
    QList<SheetText>* texts = nullptr;

    void text(SheetText::Role role, const QRectF& frame, int flags, const QString& s, const QFont& f,
              const QColor& ink) const
    {
        place(role, frame, frame, flags, s, keepRatiosWhole(s), f, ink);
    }

    // Sets the printed form of a text in a rectangle of its own within the frame it belongs to.
    void place(SheetText::Role role, const QRectF& frame, const QRectF& at, int flags, const QString& s,
               const QString& printed, const QFont& f, const QColor& ink) const
    {
        if (!painter)
            return;
        painter->setFont(f);
        painter->setPen(ink);
        QRectF extent;
        painter->drawText(at, flags, printed, &extent);
        texts->append({role, s, extent, frame, f});
    }
};

// A table set in one or more parts stacked under each other, each repeating the first column.
struct TablePlan {
    QList<qreal> widths;       // of every column
    QList<QList<int>> parts;   // the value columns of each part
    qreal partWidth(const QList<int>& part) const
    {
        qreal w = widths[0];
        for (int c : part)
            w += widths[c];
        return w;
    }
};

// How far a column of plain figures reaches left and right of the decimal point, or nothing
// when one of its values is not a plain number.
struct FigureSpan {
    qreal whole = 0;
    qreal fraction = 0;
};

std::optional<FigureSpan> figureSpan(const QFontMetricsF& fm, const QList<QStringList>& rows, qsizetype column)
{
    FigureSpan span;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        if (!isFigure(rows[r][column]))
            return std::nullopt;
        const QString printed = printedFigure(rows[r][column]);
        const qsizetype dot = printed.indexOf(u'.');
        span.whole = std::max(span.whole, fm.horizontalAdvance(dot < 0 ? printed : printed.left(dot)));
        span.fraction = std::max(span.fraction, dot < 0 ? 0 : fm.horizontalAdvance(printed.mid(dot)));
    }
    return span;
}

QList<qreal> naturalWidths(const Style& st, const QList<QStringList>& rows)
{
    const QFontMetricsF fm(st.body);
    const QFontMetricsF fmBold(st.bodyBold);
    const qsizetype columns = rows.first().size();
    QList<qreal> widths(columns, 0);
    for (qsizetype r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < columns; ++c) {
            const QFontMetricsF& m = (r == 0 || c == 0) ? fmBold : fm;
            widths[c] = std::max(widths[c], std::ceil(m.horizontalAdvance(printedFigure(rows[r][c]))) + 2 * st.cellPad());
        }
    for (qsizetype c = 1; c < columns; ++c)
        if (const std::optional<FigureSpan> span = figureSpan(fm, rows, c))
            widths[c] = std::max(widths[c], std::ceil(span->whole + span->fraction) + 2 * st.cellPad());
    return widths;
}

qreal naturalWidth(const Style& st, const QList<QStringList>& rows)
{
    qreal w = 0;
    for (qreal c : naturalWidths(st, rows))
        w += c;
    return w;
}

// The fewest parts in which the table fits the room, its columns then widened a little into the
// room left, but not so far that the figures of a row drift apart. Empty when even one value
// column per part is too wide.
std::optional<TablePlan> planTable(const Style& st, const QList<QStringList>& rows, qreal room)
{
    TablePlan plan;
    plan.widths = naturalWidths(st, rows);
    const int values = static_cast<int>(plan.widths.size()) - 1;
    for (int count = 1; count <= values; ++count) {
        plan.parts.clear();
        int next = 1;
        for (int i = 0; i < count; ++i) {
            const int size = values / count + (i < values % count ? 1 : 0);
            QList<int> part;
            for (int c = 0; c < size; ++c)
                part.append(next++);
            plan.parts.append(part);
        }
        qreal widest = 0;
        for (const QList<int>& part : plan.parts)
            widest = std::max(widest, plan.partWidth(part));
        if (widest > room)
            continue;
        qreal extra = st.px;
        for (const QList<int>& part : plan.parts)
            extra = std::min(extra, (room - plan.partWidth(part)) / static_cast<qreal>(part.size() + 1));
        for (qreal& w : plan.widths)
            w += std::floor(extra);
        return plan;
    }
    return std::nullopt;
}

class Layout {
public:
    Layout(const Sheet& sheet, QSize space, const Style& st) : sheet_(sheet), space_(space), st_(st) {}

    // Lays the sheet out; draws it when the canvas has a painter, as far as it goes when
    // something does not fit. False when something does not fit.
    bool run(const Canvas& canvas, QRectF* sketchBox);

private:
    struct Column {
        QList<Block> blocks;
        qreal x = 0;
        qreal width = 0;
        bool hasPicture() const
        {
            return std::any_of(blocks.begin(), blocks.end(), [](const Block& b) { return b.kind == Block::Kind::Picture; });
        }
    };
    using Band = QList<Column>;

    QList<Band> bands() const;
    qreal textHeight(const QFont& f, qreal width, const QString& text) const;
    TablePlan tablePlan(const Block& table, qreal width) const;
    void placeColumns(Band& band, qreal x, qreal width) const;
    qreal blockHeight(const Block& block, qreal width) const;
    qreal contentHeight(const Column& column) const;  // with the gaps between blocks, the sketch at no height
    qreal headingHeight(qreal width) const;
    void drawHeading(const Canvas& canvas, qreal x, qreal y, qreal width) const;
    void drawBlock(const Canvas& canvas, const Block& block, qreal x, qreal y, qreal width) const;
    void drawTable(const Canvas& canvas, const Block& block, qreal x, qreal y, qreal width) const;

    const Sheet& sheet_;
    QSize space_;
    const Style& st_;
    mutable bool fits_ = true;
};

// Height of a text wrapped to the width; a word wider than that does not fit.
qreal Layout::textHeight(const QFont& f, qreal width, const QString& text) const
{
    const QRectF r = QFontMetricsF(f).boundingRect(QRectF(0, 0, width, 100000), Qt::TextWordWrap, keepRatiosWhole(text));
    if (r.width() > width + 0.5)
        fits_ = false;
    return std::ceil(r.height());
}

TablePlan Layout::tablePlan(const Block& table, qreal width) const
{
    if (std::optional<TablePlan> plan = planTable(st_, table.rows, width))
        return *plan;
    fits_ = false;
    TablePlan whole;
    whole.widths = naturalWidths(st_, table.rows);
    QList<int> all;
    for (int c = 1; c < whole.widths.size(); ++c)
        all.append(c);
    whole.parts.append(all);
    return whole;
}

QList<Layout::Band> Layout::bands() const
{
    QList<Band> result{Band{Column{}}};
    for (const Block& b : sheet_.blocks) {
        if (b.kind == Block::Kind::Band)
            result.append(Band{Column{}});
        else if (b.kind == Block::Kind::Column)
            result.last().append(Column{});
        else if (b.kind != Block::Kind::Aside)
            result.last().last().blocks.append(b);
    }
    return result;
}

// Every column but the last takes the width of its widest table, or an even share when it has
// none; the last takes the rest, and its tables are set in parts when they need to be.
void Layout::placeColumns(Band& band, qreal x, qreal width) const
{
    const qsizetype n = band.size();
    const qreal share = std::floor((width - st_.between() * static_cast<qreal>(n - 1)) / static_cast<qreal>(n));
    qreal used = 0;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        qreal natural = 0;
        for (const Block& b : band[i].blocks)
            if (b.kind == Block::Kind::Table)
                natural = std::max(natural, naturalWidth(st_, b.rows));
        band[i].x = x + used;
        band[i].width = natural > 0 ? natural : share;
        used += band[i].width + st_.between();
    }
    band.last().x = x + used;
    band.last().width = std::floor(width - used);
    if (band.last().width < st_.smallestPicture()) {
        fits_ = false;
        band.last().width = st_.smallestPicture();
    }
}

qreal Layout::headingHeight(qreal width) const
{
    const qreal title = textHeight(st_.title, width, sheet_.title);
    const qreal basis = sheet_.basis.isEmpty() ? 0 : textHeight(st_.italic, width, sheet_.basis);
    return title + (sheet_.basis.isEmpty() ? 0 : 2 + basis);
}

qreal Layout::blockHeight(const Block& block, qreal width) const
{
    switch (block.kind) {
    case Block::Kind::Table: {
        const qreal caption = textHeight(st_.bodyBold, width, block.text);
        const qreal parts = static_cast<qreal>(tablePlan(block, width).parts.size());
        return caption + 2 + parts * st_.rowHeight() * static_cast<qreal>(block.rows.size()) + (parts - 1) * st_.gap();
    }
    case Block::Kind::Note:
        return textHeight(st_.body, width, block.text);
    case Block::Kind::Consult:
        return textHeight(st_.body, width - 3 * st_.gap(), block.text) + 2 * st_.gap();
    case Block::Kind::Heading:
        return headingHeight(width);
    case Block::Kind::Aside:
    case Block::Kind::Picture:
    case Block::Kind::Column:
    case Block::Kind::Band:
        return 0;
    }
    return 0;
}

qreal Layout::contentHeight(const Column& column) const
{
    qreal h = 0;
    for (const Block& b : column.blocks)
        h += blockHeight(b, column.width) + (&b == &column.blocks.first() ? 0 : st_.gap());
    return h;
}

void Layout::drawHeading(const Canvas& canvas, qreal x, qreal y, qreal width) const
{
    const qreal title = textHeight(st_.title, width, sheet_.title);
    canvas.text(SheetText::Role::Title, QRectF(x, y, width, title), Qt::TextWordWrap, sheet_.title, st_.title, kHeading);
    if (!sheet_.basis.isEmpty())
        canvas.text(SheetText::Role::Basis, QRectF(x, y + title + 2, width, textHeight(st_.italic, width, sheet_.basis)),
                    Qt::TextWordWrap, sheet_.basis, st_.italic, kInk);
}

void Layout::drawTable(const Canvas& canvas, const Block& block, qreal x, qreal y, qreal width) const
{
    const qreal captionH = textHeight(st_.bodyBold, width, block.text);
    canvas.text(SheetText::Role::Caption, QRectF(x, y, width, captionH), Qt::TextWordWrap, block.text, st_.bodyBold, kInk);
    y += captionH + 2;
    const TablePlan plan = tablePlan(block, width);
    const qreal rowH = st_.rowHeight();
    const qreal partH = rowH * static_cast<qreal>(block.rows.size());

    // Columns of plain figures line up on the decimal point, the widest centred in the cell.
    const QFontMetricsF fm(st_.body);
    QList<std::optional<FigureSpan>> spans{std::nullopt};
    for (qsizetype c = 1; c < plan.widths.size(); ++c)
        spans.append(figureSpan(fm, block.rows, c));

    QPainter& p = *canvas.painter;
    for (const QList<int>& part : plan.parts) {
        QList<int> columns{0};
        columns.append(part);
        const qreal partW = plan.partWidth(part);
        p.setPen(Qt::NoPen);
        p.setBrush(kHeadShade);
        p.drawRect(QRectF(x, y, partW, rowH));
        p.drawRect(QRectF(x, y, plan.widths[0], partH));
        p.setBrush(Qt::NoBrush);
        for (qsizetype r = 0; r < block.rows.size(); ++r) {
            qreal cx = x;
            for (int c : columns) {
                const QRectF cell(cx, y + rowH * static_cast<qreal>(r), plan.widths[c], rowH);
                const QString& text = block.rows[r][c];
                if (r > 0 && spans[c]) {
                    const QString printed = printedFigure(text);
                    const qsizetype dot = printed.indexOf(u'.');
                    const qreal left = cell.left() + std::round((cell.width() - spans[c]->whole - spans[c]->fraction) / 2);
                    const qreal textX = left + spans[c]->whole - fm.horizontalAdvance(dot < 0 ? printed : printed.left(dot));
                    canvas.place(SheetText::Role::Cell, cell, QRectF(textX, cell.top(), cell.right() - textX, rowH),
                                 Qt::AlignLeft | Qt::AlignVCenter, text, printed, st_.body, kInk);
                } else {
                    canvas.text(SheetText::Role::Cell, cell, Qt::AlignCenter, text, r == 0 || c == 0 ? st_.bodyBold : st_.body,
                                kInk);
                }
                cx += plan.widths[c];
            }
        }
        p.setPen(QPen(kRule, 1));
        for (qsizetype r = 0; r <= block.rows.size(); ++r) {
            const qreal ry = y + rowH * static_cast<qreal>(r) + 0.5;
            p.drawLine(QPointF(x, ry), QPointF(x + partW, ry));
        }
        qreal cx = x;
        for (qsizetype i = 0; i <= columns.size(); ++i) {
            const qreal lx = std::min(cx, x + partW - 1) + 0.5;
            p.drawLine(QPointF(lx, y), QPointF(lx, y + partH));
            if (i < columns.size())
                cx += plan.widths[columns[i]];
        }
        y += partH + st_.gap();
    }
}

void Layout::drawBlock(const Canvas& canvas, const Block& block, qreal x, qreal y, qreal width) const
{
    switch (block.kind) {
    case Block::Kind::Table:
        drawTable(canvas, block, x, y, width);
        break;
    case Block::Kind::Note:
        canvas.text(SheetText::Role::Note, QRectF(x, y, width, blockHeight(block, width)), Qt::TextWordWrap, block.text,
                    st_.body, kInk);
        break;
    case Block::Kind::Consult: {
        // Guidance set off from the notes: a shaded panel with a bar on its left.
        const qreal h = blockHeight(block, width);
        QPainter& p = *canvas.painter;
        p.setPen(Qt::NoPen);
        p.setBrush(kConsultShade);
        p.drawRect(QRectF(x, y, width, h));
        p.setBrush(kHeading);
        p.drawRect(QRectF(x, y, 3, h));
        p.setBrush(Qt::NoBrush);
        const qreal pad = st_.gap();
        canvas.text(SheetText::Role::Consult, QRectF(x + 2 * pad, y + pad, width - 3 * pad, h - 2 * pad), Qt::TextWordWrap,
                    block.text, st_.body, kInk);
        break;
    }
    case Block::Kind::Heading:
        drawHeading(canvas, x, y, width);
        break;
    case Block::Kind::Aside:
    case Block::Kind::Picture:
    case Block::Kind::Column:
    case Block::Kind::Band:
        break;
    }
}

bool Layout::run(const Canvas& canvas, QRectF* sketchBox)
{
    const qreal m = st_.margin();
    const qreal width = space_.width() - 2 * m;
    qreal top = m;

    // The title runs across the top unless the data gives it a place of its own.
    const bool headingPlaced = std::any_of(sheet_.blocks.begin(), sheet_.blocks.end(),
                                           [](const Block& b) { return b.kind == Block::Kind::Heading; });
    if (!headingPlaced) {
        const qreal h = headingHeight(width);
        if (canvas.painter)
            drawHeading(canvas, m, top, width);
        top += h + st_.gap();
    }

    // The source closes the sheet at its foot, under a rule.
    const QString source = QStringLiteral("Источник: ") + sheet_.source;
    const qreal sourceH = textHeight(st_.body, width, source);
    const qreal sourceY = space_.height() - m - sourceH;
    const qreal limit = sourceY - st_.gap();

    // Bands keep their natural height; the one holding the sketch takes what is left.
    QList<Band> all = bands();
    QList<qreal> heights;
    qreal fixed = st_.gap() * static_cast<qreal>(all.size() - 1);
    qsizetype pictureBand = 0;
    for (qsizetype i = 0; i < all.size(); ++i) {
        placeColumns(all[i], m, width);
        qreal h = 0;
        for (const Column& c : all[i])
            h = std::max(h, contentHeight(c) + (c.hasPicture() ? st_.smallestPicture() : 0));
        heights.append(h);
        bool picture = false;
        for (const Column& c : all[i])
            picture = picture || c.hasPicture();
        if (picture)
            pictureBand = i;
        else
            fixed += h;
    }
    const qreal pictureBandH = limit - top - fixed;
    if (pictureBandH < heights[pictureBand])
        fits_ = false;
    heights[pictureBand] = std::max(pictureBandH, heights[pictureBand]);
    if (!fits_ && !canvas.painter)
        return false;

    for (qsizetype i = 0; i < all.size(); ++i) {
        for (const Column& c : all[i]) {
            qreal y = top;
            const qreal content = contentHeight(c);
            for (const Block& b : c.blocks) {
                if (b.kind == Block::Kind::Picture) {
                    const qreal h = std::floor(std::min(heights[i] - content, c.width * 0.6));
                    if (h < st_.smallestPicture())
                        fits_ = false;
                    const QRectF box(c.x, y, c.width, h);
                    if (sketchBox)
                        *sketchBox = box;
                    if (canvas.painter) {
                        QList<SheetText> labels;
                        drawSketch(*canvas.painter, sheet_.sketch, box, st_.px, &labels);
                        canvas.texts->append(labels);
                    }
                    y += h + st_.gap();
                    continue;
                }
                if (canvas.painter)
                    drawBlock(canvas, b, c.x, y, c.width);
                y += blockHeight(b, c.width) + st_.gap();
            }
        }
        top += heights[i] + st_.gap();
    }

    if (canvas.painter) {
        canvas.painter->setPen(QPen(kRule, 1));
        canvas.painter->drawLine(QPointF(m, std::round(sourceY) - 2.5), QPointF(m + width, std::round(sourceY) - 2.5));
        canvas.text(SheetText::Role::Source, QRectF(m, sourceY, width, sourceH), Qt::TextWordWrap, source, st_.body,
                    QColor(40, 40, 40));
    }
    return fits_;
}

}  // namespace

qreal digitHeight(const QFont& f)
{
    return QFontMetricsF(f).tightBoundingRect(QStringLiteral("0123456789")).height();
}

int smallestTypeSize()
{
    static const int px = [] {
        for (int size = 6; size < 40; ++size)
            if (digitHeight(bodyFont(size)) >= kSmallestDigitHeight)
                return size;
        return 40;
    }();
    return px;
}

int fittingTypeSize(const Sheet& sheet, QSize space)
{
    for (int px = std::max(kLargestType, smallestTypeSize()); px >= smallestTypeSize(); --px) {
        const Style st(px);
        if (Layout(sheet, space, st).run(Canvas{}, nullptr))
            return px;
    }
    return 0;
}

RenderedSheet renderSheet(const Sheet& sheet, QSize space, bool draft)
{
    if (!knownSketch(sheet.sketch))
        throw LayoutError(QStringLiteral("%1: no sketch \"%2\"").arg(sheet.fileName, sheet.sketch).toStdString());
    const int px = fittingTypeSize(sheet, space);
    if (px == 0 && !draft)
        throw LayoutError(QStringLiteral("%1: does not fit %2 × %3 with figures %4 px high")
                              .arg(sheet.fileName)
                              .arg(space.width())
                              .arg(space.height())
                              .arg(kSmallestDigitHeight)
                              .toStdString());
    RenderedSheet result;
    result.typeSize = px == 0 ? smallestTypeSize() : px;
    result.image = QImage(space, QImage::Format_RGB32);
    result.image.fill(Qt::white);
    QPainter painter(&result.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const Style st(result.typeSize);
    Layout(sheet, space, st).run(Canvas{&painter, &result.texts}, &result.sketchBox);
    painter.setPen(QPen(kRule, 1));
    painter.drawRect(QRectF(0.5, 0.5, space.width() - 1, space.height() - 1));
    return result;
}

}  // namespace norvalis::kms
