// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/export/pdf_export.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextLayout>

#include "engine/messages.h"
#include "io/calculation_file_error.h"
#include "io/file_replace.h"
#include "io/io_error.h"
#include "ui/print/print_window.h"
#include "ui/print/sheets.h"
#include "ui/schematic/schematic_page.h"

namespace norvalis {

namespace {

[[noreturn]] void fail(const QString& fileName, const QString& reason)
{
    throw CalculationFileError(QString::fromUtf8(message::window::kPdfNotWritten)
                                   .arg(QDir::toNativeSeparators(fileName), reason),
                               reason);
}

// One paragraph of the record laid out for the sheet's width.
struct LaidParagraph {
    bool heading = false;
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    qreal height = 0;
    qreal firstLine = 0;
};

LaidParagraph layParagraph(const QString& paragraph, const QFont& body, const QFont& heading, QPrinter& printer,
                           qreal width)
{
    LaidParagraph laid;
    laid.heading = !paragraph.contains(QLatin1Char('\n')) && !paragraph.contains(QLatin1Char('='));
    const QFont& f = laid.heading ? heading : body;
    for (const QString& line : paragraph.split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(line, f, &printer);
        layout->beginLayout();
        for (QTextLine l = layout->createLine(); l.isValid(); l = layout->createLine()) {
            l.setLineWidth(width);
            if (laid.firstLine == 0)
                laid.firstLine = l.height();
            laid.height += l.height();
        }
        layout->endLayout();
        laid.layouts.push_back(std::move(layout));
    }
    return laid;
}

// Lays the paragraphs out line by line down the sheets, starting a new sheet where one is full.
void paintRecord(Sheets& sheets, const QStringList& paragraphs)
{
    QPrinter& printer = sheets.printer();
    QPainter* painter = sheets.painter();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    QFont heading = font;
    heading.setBold(true);
    heading.setPointSizeF(11);
    QRectF area = sheets.startSheet();
    qreal y = area.top();
    std::vector<LaidParagraph> laid;
    for (const QString& paragraph : paragraphs)
        laid.push_back(layParagraph(paragraph, font, heading, printer, area.width()));
    // What must share the sheet with a paragraph: a section's paragraph stays whole when a sheet
    // can hold it, and a heading keeps with the start of the paragraph it heads.
    auto keptHeight = [&area](const LaidParagraph& p) { return p.height <= area.height() ? p.height : p.firstLine; };
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const LaidParagraph& p = laid[i];
        const QFont& f = p.heading ? heading : font;
        if (painter)
            painter->setFont(f);
        qreal kept = keptHeight(p);
        if (p.heading && i + 1 < laid.size())
            kept += QFontMetricsF(f, &printer).height() * 0.6 + keptHeight(laid[i + 1]);
        if (y + kept > area.bottom() && kept <= area.height() && y > area.top()) {
            area = sheets.startSheet();
            y = area.top();
            if (painter)
                painter->setFont(f);
        }
        for (const auto& layout : p.layouts) {
            for (int line = 0; line < layout->lineCount(); ++line) {
                const QTextLine l = layout->lineAt(line);
                if (y + l.height() > area.bottom()) {
                    area = sheets.startSheet();
                    y = area.top();
                    if (painter)
                        painter->setFont(f);
                }
                if (painter)
                    l.draw(painter, QPointF(area.left(), y - l.y()));
                y += l.height();
            }
        }
        y += QFontMetricsF(f, &printer).height() * 0.6;
    }
}

// Why the printer left its file unfinished: it keeps the system's error to itself, so the same
// file is written on until the system refuses and says why, e.g. the disk is full.
QString unfinishedDraftReason(const QString& draft)
{
    const int fd = ::open(QFile::encodeName(draft).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return systemReasonText(errno);
    const QByteArray block(64 * 1024, ' ');
    int error = 0;
    for (int i = 0; i < 64 && error == 0; ++i)
        error = writeAllBytes(fd, block.constData(), block.size());
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    return error != 0 ? systemReasonText(error)
                      : QString::fromUtf8(message::window::kPdfNotCompleted)
                            .arg(QDir::toNativeSeparators(QFileInfo(draft).absolutePath()));
}

}  // namespace

void exportPdf(const QString& fileName, PrintWindow& print, const TableTexts& results, const QString& networkTotal,
               NetworkKind kind, const QStringList& recordParagraphs, const Schematic* schematic)
{
    // The document's parts in order, each asking for the sheets it fills; run once to count
    // the sheets, once to paint them.
    const std::vector<SheetPart> parts = {
        [&](Sheets& sheets) { print.paintSheets(sheets, results, networkTotal, kind); },
        [&](Sheets& sheets) {
            if (schematic)
                paintSchematicSheet(sheets, *schematic);
        },
        [&](Sheets& sheets) { paintRecord(sheets, recordParagraphs); },
    };

    exportPdfSheets(fileName, print.report().properties, parts);
}

void exportPdfSheets(const QString& fileName, const DocumentProperties& properties, const std::vector<SheetPart>& parts)
{
    // The printer writes its file as it goes; the target is replaced only by a finished one.
    QTemporaryDir work;
    if (!work.isValid())
        fail(fileName, QString::fromUtf8(message::window::kNoTemporaryFolder).arg(QDir::toNativeSeparators(QDir::tempPath())));
    const QString draft = work.filePath(QStringLiteral("draft.pdf"));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(draft);
    printer.setPageOrientation(QPageLayout::Landscape);
    Sheets count(printer, properties);
    for (const auto& part : parts)
        part(count);
    QPainter painter;
    if (!painter.begin(&printer))
        fail(fileName, QString::fromUtf8(message::window::kPdfPrintNotStarted));
    Sheets sheets(painter, printer, properties, count.sheetsStarted());
    for (const auto& part : parts)
        part(sheets);
    painter.end();
    QFile pdf(draft);
    if (!pdf.open(QIODevice::ReadOnly))
        fail(fileName, unfinishedDraftReason(draft));
    const QByteArray bytes = pdf.readAll();
    // A finished PDF ends with its end-of-file mark; the printer says nothing of a failed write.
    if (printer.printerState() == QPrinter::Error || !bytes.trimmed().endsWith("%%EOF"))
        fail(fileName, unfinishedDraftReason(draft));
    try {
        replaceFileContent(fileName, bytes);
    } catch (const InOutError& e) {
        fail(fileName, systemReasonText(e.systemCode()));
    }
}

}  // namespace norvalis
