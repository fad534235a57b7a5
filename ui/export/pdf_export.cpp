#include "ui/export/pdf_export.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextLayout>

#include "io/calculation_file_error.h"
#include "ui/print/print_window.h"
#include "ui/schematic/schematic_page.h"

namespace norvalis {

namespace {

[[noreturn]] void fail(const QString& fileName, const QString& reason)
{
    throw CalculationFileError(QStringLiteral("Не удалось записать PDF в файл «%1»: %2.")
                                   .arg(QDir::toNativeSeparators(fileName), reason));
}

// Lays the paragraphs out line by line down the pages, starting a new page where one is full.
void paintRecord(QPainter& painter, QPrinter& printer, const QStringList& paragraphs)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    QFont heading = font;
    heading.setBold(true);
    heading.setPointSizeF(11);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const qreal width = page.width();
    const qreal height = page.height();
    qreal y = 0;
    for (const QString& paragraph : paragraphs) {
        const bool isHeading = !paragraph.contains(QLatin1Char('\n')) && !paragraph.contains(QLatin1Char('='));
        const QFont& f = isHeading ? heading : font;
        painter.setFont(f);
        const QFontMetricsF metrics(f, &printer);
        for (const QString& line : paragraph.split(QLatin1Char('\n'))) {
            QTextLayout layout(line, f, &printer);
            layout.beginLayout();
            for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine())
                l.setLineWidth(width);
            layout.endLayout();
            for (int i = 0; i < layout.lineCount(); ++i) {
                const QTextLine l = layout.lineAt(i);
                if (y + l.height() > height) {
                    printer.newPage();
                    y = 0;
                }
                l.draw(&painter, QPointF(0, y - l.y()));
                y += l.height();
            }
        }
        y += metrics.height() * 0.6;
    }
}

}  // namespace

void exportPdf(const QString& fileName, Tpechka& print, const StringGrid& results, const QString& networkTotal,
               NetworkKind kind, const QStringList& recordParagraphs, const Schematic* schematic)
{
    // The printer writes its file as it goes; the target is replaced only by a finished one.
    QTemporaryDir work;
    if (!work.isValid())
        fail(fileName, work.errorString());
    const QString draft = work.filePath(QStringLiteral("draft.pdf"));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(draft);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer))
        fail(fileName, QStringLiteral("не удаётся начать печать в PDF"));
    print.paintResults(painter, printer, results, networkTotal, kind);
    if (schematic) {
        paintSchematicPage(painter, printer, *schematic);
        printer.setPageOrientation(QPageLayout::Landscape);
    }
    printer.newPage();
    paintRecord(painter, printer, recordParagraphs);
    painter.end();
    if (printer.printerState() == QPrinter::Error)
        fail(fileName, QStringLiteral("ошибка печати в PDF"));

    QFile pdf(draft);
    if (!pdf.open(QIODevice::ReadOnly))
        fail(fileName, pdf.errorString());
    const QByteArray bytes = pdf.readAll();
    QSaveFile target(fileName);
    if (!target.open(QIODevice::WriteOnly))
        fail(fileName, target.errorString());
    if (target.write(bytes) != bytes.size()) {
        const QString reason = target.errorString();
        target.cancelWriting();
        fail(fileName, reason);
    }
    if (!target.commit())
        fail(fileName, target.errorString());
}

}  // namespace norvalis
