#include "tools/kms/sheet_render.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "tools/kms/sketches.h"

namespace norvalis::kms {

namespace {

constexpr int kLargestType = 14;

const QColor kInk(0, 0, 0);
const QColor kHeading(10, 40, 110);
const QColor kCheckInk(160, 20, 20);
const QColor kRule(120, 120, 130);
const QColor kHeadShade(222, 228, 240);
const QColor kConsultShade(255, 248, 214);

// The fonts and spacing of one type size.
struct Style {
    explicit Style(int px)
        : px(px), title(QStringLiteral("Liberation Sans")), body(QStringLiteral("Liberation Sans Narrow")),
          bodyBold(body), italic(body), small(body)
    {
        title.setPixelSize(px + 2);
        title.setBold(true);
        body.setPixelSize(px);
        bodyBold.setPixelSize(px);
        bodyBold.setBold(true);
        italic.setPixelSize(px);
        italic.setItalic(true);
        small.setPixelSize(std::max(px - 1, kSmallestType));
        for (QFont* f : {&title, &body, &bodyBold, &italic, &small})
            f->setHintingPreference(QFont::PreferFullHinting);
    }
    int px;
    QFont title, body, bodyBold, italic, small;
    qreal margin() const { return 5; }
    qreal gap() const { return std::round(px * 0.45); }
    qreal cellPad() const { return std::round(px * 0.3); }
    qreal rowHeight() const { return std::ceil(QFontMetricsF(body).height()) + 1; }
};

qreal wrappedHeight(const QFont& font, qreal width, const QString& text)
{
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 10000), Qt::TextWordWrap, text).height();
}

// The columns of a table at a type size: natural widths, then widened evenly into the room
// there is, but not so far that the figures drift apart.
QList<qreal> columnWidths(const Style& st, const QList<QStringList>& rows, qreal room)
{
    const QFontMetricsF fm(st.body);
    const QFontMetricsF fmBold(st.bodyBold);
    const qsizetype columns = rows.first().size();
    QList<qreal> widths(columns, 0);
    for (qsizetype r = 0; r < rows.size(); ++r)
        for (qsizetype c = 0; c < columns; ++c) {
            const QFontMetricsF& m = (r == 0 || c == 0) ? fmBold : fm;
            widths[c] = std::max(widths[c], std::ceil(m.horizontalAdvance(rows[r][c])) + 2 * st.cellPad());
        }
    qreal total = 0;
    for (qreal w : widths)
        total += w;
    if (total < room) {
        const qreal extra = std::min((room - total) / static_cast<qreal>(columns), st.px * 2.5);
        for (qreal& w : widths)
            w += std::floor(extra);
    }
    return widths;
}

qreal naturalTableWidth(const Style& st, const QList<Block>& blocks)
{
    qreal widest = 0;
    for (const Block& b : blocks)
        if (b.kind == Block::Kind::Table) {
            qreal w = 0;
            for (qreal c : columnWidths(st, b.rows, 0))
                w += c;
            widest = std::max(widest, w);
        }
    return widest;
}

// Stacks blocks from y down in a column of the given width; returns the y below them, or a
// negative value when a table is wider than the column.
qreal layOutBlocks(const Sheet& sheet, const QList<Block>& blocks, qreal x, qreal y, qreal width, qreal limit,
                   const Style& st, QPainter* p)
{
    for (const Block& block : blocks) {
        switch (block.kind) {
        case Block::Kind::Split:
        case Block::Kind::Column:
            break;
        case Block::Kind::Picture: {
            // Whatever height the column has left, up to a proportion that suits the drawings.
            const qreal h = std::min(width * 0.55, limit - y);
            if (h < st.px * 6)
                return -1;
            if (p)
                drawSketch(*p, sheet.sketch, QRectF(x, y, width, h), st.px);
            y += h + st.gap();
            break;
        }
        case Block::Kind::Table: {
            const qreal captionH = wrappedHeight(st.bodyBold, width, block.text);
            if (p) {
                p->setFont(st.bodyBold);
                p->setPen(kInk);
                p->drawText(QRectF(x, y, width, captionH), Qt::TextWordWrap, block.text);
            }
            y += captionH + 1;
            const QList<qreal> widths = columnWidths(st, block.rows, width);
            qreal tableW = 0;
            for (qreal w : widths)
                tableW += w;
            if (tableW > width)
                return -1;
            const qreal rowH = st.rowHeight();
            const qreal tableH = rowH * static_cast<qreal>(block.rows.size());
            if (p) {
                p->setPen(Qt::NoPen);
                p->setBrush(kHeadShade);
                p->drawRect(QRectF(x, y, tableW, rowH));
                p->drawRect(QRectF(x, y, widths[0], tableH));
                p->setBrush(Qt::NoBrush);
                for (qsizetype r = 0; r < block.rows.size(); ++r) {
                    qreal cx = x;
                    for (qsizetype c = 0; c < widths.size(); ++c) {
                        p->setFont(r == 0 || c == 0 ? st.bodyBold : st.body);
                        p->setPen(kInk);
                        p->drawText(QRectF(cx, y + rowH * static_cast<qreal>(r), widths[c], rowH), Qt::AlignCenter,
                                    block.rows[r][c]);
                        cx += widths[c];
                    }
                }
                p->setPen(QPen(kRule, 1));
                for (qsizetype r = 0; r <= block.rows.size(); ++r) {
                    const qreal ry = std::round(y + rowH * static_cast<qreal>(r)) + 0.5;
                    p->drawLine(QPointF(x, ry), QPointF(x + tableW, ry));
                }
                qreal cx = x;
                for (qsizetype c = 0; c <= widths.size(); ++c) {
                    const qreal lx = std::round(cx) + 0.5;
                    p->drawLine(QPointF(lx, y), QPointF(lx, y + tableH));
                    if (c < widths.size())
                        cx += widths[c];
                }
            }
            y += tableH + st.gap();
            break;
        }
        case Block::Kind::Note:
        case Block::Kind::Check: {
            const bool check = block.kind == Block::Kind::Check;
            const QString text = check ? QStringLiteral("⚠ ") + block.text : block.text;
            const QFont& font = check ? st.italic : st.body;
            const qreal h = wrappedHeight(font, width, text);
            if (p) {
                p->setFont(font);
                p->setPen(check ? kCheckInk : kInk);
                p->drawText(QRectF(x, y, width, h), Qt::TextWordWrap, text);
            }
            y += h + st.gap();
            break;
        }
        case Block::Kind::Consult: {
            const qreal pad = st.gap();
            const qreal h = wrappedHeight(st.body, width - 2 * pad, block.text) + 2 * pad;
            if (p) {
                p->setPen(QPen(kRule, 1));
                p->setBrush(kConsultShade);
                p->drawRect(QRectF(x + 0.5, y + 0.5, width - 1, h - 1));
                p->setBrush(Qt::NoBrush);
                p->setFont(st.body);
                p->setPen(kInk);
                p->drawText(QRectF(x + pad, y + pad, width - 2 * pad, h - 2 * pad), Qt::TextWordWrap, block.text);
            }
            y += h + st.gap();
            break;
        }
        }
    }
    return y;
}

// Lays the sheet out at one type size; draws it when a painter is given. Returns false when
// something does not fit the space.
bool layOut(const Sheet& sheet, QSize space, const Style& st, QPainter* p)
{
    const qreal m = st.margin();
    const qreal width = space.width() - 2 * m;
    qreal y = m;

    // Header: title and basis across the sheet; the sketch has its place in the body.
    const qreal titleH = wrappedHeight(st.title, width, sheet.title);
    const qreal basisH = sheet.basis.isEmpty() ? 0 : wrappedHeight(st.italic, width, sheet.basis);
    if (p) {
        p->setFont(st.title);
        p->setPen(kHeading);
        p->drawText(QRectF(m, y, width, titleH), Qt::TextWordWrap, sheet.title);
        p->setFont(st.italic);
        p->setPen(kInk);
        p->drawText(QRectF(m, y + titleH + 2, width, basisH), Qt::TextWordWrap, sheet.basis);
    }
    y += titleH + 2 + basisH + st.gap();

    const QString source = QStringLiteral("Источник: ") + sheet.source;
    const qreal sourceH = wrappedHeight(st.small, width, source);
    const qreal sourceY = space.height() - m - sourceH;
    const qreal limit = sourceY - st.gap();

    // The body: blocks across the sheet, then one column or two side by side.
    QList<Block> across, left, right;
    bool split = false;
    for (const Block& b : sheet.blocks)
        split = split || b.kind == Block::Kind::Split;
    QList<Block>* part = split ? &across : &left;
    for (const Block& b : sheet.blocks) {
        if (b.kind == Block::Kind::Split)
            part = &left;
        else if (b.kind == Block::Kind::Column)
            part = &right;
        else
            part->append(b);
    }
    qreal bottom = layOutBlocks(sheet, across, m, y, width, limit, st, p);
    if (bottom < 0)
        return false;
    y = bottom;
    if (right.isEmpty()) {
        bottom = layOutBlocks(sheet, left, m, y, width, limit, st, p);
    } else {
        const qreal leftW = std::min(width, std::max(naturalTableWidth(st, left), width / 2));
        const qreal between = 3 * st.gap();
        const qreal rightW = width - leftW - between;
        if (rightW <= 0)
            return false;
        const qreal leftBottom = layOutBlocks(sheet, left, m, y, leftW, limit, st, p);
        const qreal rightBottom = layOutBlocks(sheet, right, m + leftW + between, y, rightW, limit, st, p);
        bottom = leftBottom < 0 || rightBottom < 0 ? -1 : std::max(leftBottom, rightBottom);
    }
    if (bottom < 0)
        return false;

    // The source closes the sheet at its foot.
    if (bottom - st.gap() > limit)
        return false;
    if (p) {
        p->setPen(QPen(kRule, 1));
        p->drawLine(QPointF(m, sourceY - 2.5), QPointF(m + width, sourceY - 2.5));
        p->setFont(st.small);
        p->setPen(QColor(40, 40, 40));
        p->drawText(QRectF(m, sourceY, width, sourceH), Qt::TextWordWrap, source);
    }
    return true;
}

}  // namespace

int fittingTypeSize(const Sheet& sheet, QSize space)
{
    for (int px = kLargestType; px >= kSmallestType; --px)
        if (layOut(sheet, space, Style(px), nullptr))
            return px;
    return 0;
}

QImage renderSheet(const Sheet& sheet, QSize space, bool draft)
{
    if (!knownSketch(sheet.sketch))
        throw LayoutError(QStringLiteral("%1: no sketch \"%2\"").arg(sheet.fileName, sheet.sketch).toStdString());
    const int px = fittingTypeSize(sheet, space);
    if (px == 0 && !draft)
        throw LayoutError(QStringLiteral("%1: does not fit %2 × %3 even at %4 px type")
                              .arg(sheet.fileName)
                              .arg(space.width())
                              .arg(space.height())
                              .arg(kSmallestType)
                              .toStdString());
    QImage image(space, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    layOut(sheet, space, Style(px == 0 ? kSmallestType : px), &painter);
    painter.setPen(QPen(kRule, 1));
    painter.drawRect(QRectF(0.5, 0.5, space.width() - 1, space.height() - 1));
    return image;
}

}  // namespace norvalis::kms
