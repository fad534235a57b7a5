// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/schematic/schematic_page.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPainter>
#include <QPrinter>

#include "ui/print/sheets.h"
#include "ui/schematic/schematic_scene.h"

namespace norvalis {

namespace {

// Sized in points, so the text keeps its size whatever the printer's resolution.
QFont pageFont(double points, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// How much of the picture a page of that orientation would show at full width or height.
double fitScale(QPrinter& printer, QPageLayout::Orientation orientation, const QSizeF& picture, double reserved)
{
    QPageLayout layout = printer.pageLayout();
    layout.setOrientation(orientation);
    const QRectF page = layout.paintRectPixels(printer.resolution());
    // The smaller of the width fit and the height fit after the reserved height; for a 3300 by
    // 2400 page, a 1000 by 500 picture and 400 reserved, min(3.3, 4.0) = 3.3.
    return std::min(page.width() / picture.width(), (page.height() - reserved) / picture.height());
}

}  // namespace

void paintSchematicSheet(Sheets& sheets, const Schematic& schematic)
{
    QPrinter& printer = sheets.printer();
    QGraphicsScene scene;
    // Printed without the navigator's current section highlighted.
    paintSchematic(scene, withoutCurrentSection(schematic));
    const QRectF source = scene.sceneRect();

    const QFont heading = pageFont(12, true);
    const QFont body = pageFont(8, false);
    const double headingHeight = QFontMetricsF(heading, &printer).height() * 1.6;
    const double lineHeight = QFontMetricsF(body, &printer).height();
    // One line per finding plus a heading line when there are any: three findings take four lines,
    // none take none.
    const int findingLines = static_cast<int>(schematic.findings.size()) + (schematic.findings.empty() ? 0 : 1);
    // The title block is given in 96-dpi pixels; at 600 dpi it grows by 6.25 times.
    const double titleBlock = Sheets::kTitleBlockPixels * printer.resolution() / 96.0;
    // Title block, heading and the finding lines, plus one spare line.
    const double reserved = titleBlock + headingHeight + lineHeight * (findingLines + 1);

    // On a tie the sheet is landscape.
    const bool landscape = fitScale(printer, QPageLayout::Landscape, source.size(), reserved) >=
                           fitScale(printer, QPageLayout::Portrait, source.size(), reserved);
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // startSheet takes the orientation chosen above, so it must come before the reset to
    // landscape.
    const QRectF area = sheets.startSheet();
    // The record's sheets that follow are landscape, as the printout's are.
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter* painter = sheets.painter();
    if (!painter)
        return;

    painter->save();
    painter->setFont(heading);
    painter->setPen(Qt::black);
    painter->drawText(QRectF(area.left(), area.top(), area.width(), headingHeight), Qt::AlignLeft | Qt::AlignTop,
                      QStringLiteral("Схема сети"));

    // The picture's area lies between the heading and the findings with their spare line.
    const QRectF target(area.left(), area.top() + headingHeight, area.width(),
                        area.height() - headingHeight - lineHeight * (findingLines + 1));
    // KeepAspectRatio fits the picture in the area without stretching it.
    scene.render(painter, target, source, Qt::KeepAspectRatio);

    painter->setFont(body);
    // drawText at a point places the baseline there; with two findings, the heading goes three
    // lines above the bottom and the findings two and one above it.
    double y = area.bottom() - lineHeight * findingLines;
    if (!schematic.findings.empty()) {
        painter->setPen(QColor(200, 0, 0));
        painter->drawText(QPointF(area.left(), y), QStringLiteral("Замечания к схеме:"));
        for (const std::string& finding : schematic.findings) {
            y += lineHeight;
            painter->drawText(QPointF(area.left(), y), QString::fromStdString(finding));
        }
    }
    painter->restore();
}

}  // namespace norvalis
