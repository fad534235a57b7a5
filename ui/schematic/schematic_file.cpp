// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/schematic/schematic_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include "engine/messages.h"
#include "layout/schematic_dxf.h"

namespace norvalis {

namespace {

// Builds the kSchematicNotWritten message from the file name (native separators) and the reason,
// then throws it as a UTF-8 SchematicFileError; being noreturn, callers need nothing after a call
// to it.
[[noreturn]] void fail(const QString& fileName, const QString& reason)
{
    throw SchematicFileError(QString::fromUtf8(message::window::kSchematicNotWritten)
                                 .arg(QDir::toNativeSeparators(fileName), reason)
                                 .toStdString());
}

// Renders the whole scene rectangle into an in-memory SVG of the same size in scene units.
QByteArray svgOf(QGraphicsScene& scene)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QRectF source = scene.sceneRect();
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(source.size().toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), source.size()));
    svg.setTitle(QStringLiteral("Схема сети"));
    QPainter painter(&svg);
    // The source rectangle is moved to the origin: a scene rectangle of (-20, -20, 840, 640)
    // becomes a drawing 840 by 640 with its corner at 0,0.
    scene.render(&painter, QRectF(QPointF(0, 0), source.size()), source);
    painter.end();
    return buffer.data();
}

// Renders the scene at twice its size, so an 840 by 640 scene gives a 1680 by 1280 PNG.
QByteArray pngOf(QGraphicsScene& scene, const QString& fileName)
{
    const QRectF source = scene.sceneRect();
    const QSize size = (source.size() * 2).toSize();
    QImage image(size, QImage::Format_ARGB32);
    // A null image means the pixels could not be had at that size.
    if (image.isNull())
        fail(fileName, QString::fromUtf8(message::window::kPictureTooLarge));
    // A new QImage's pixels are not set, so without this fill the background would be whatever the
    // memory held.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), size), source);
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        fail(fileName, QString::fromUtf8(message::window::kPngNotCompressed));
    return buffer.data();
}

// The bytes into the file, replacing it only once they are all written.
void saveBytes(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile target(fileName);
    if (!target.open(QIODevice::WriteOnly))
        fail(fileName, target.errorString());
    if (target.write(bytes) != bytes.size()) {
        // The reason is taken before cancelling, so the message gives the write's own error.
        const QString reason = target.errorString();
        target.cancelWriting();
        fail(fileName, reason);
    }
    if (!target.commit())
        fail(fileName, target.errorString());
}

}  // namespace

// The last suffix is matched regardless of case: "plan.SVG" gives Svg, "a.tar.png" gives Png, and
// a name with no suffix gives Unknown.
SchematicFormat schematicFormatOf(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return SchematicFormat::Svg;
    if (suffix == QLatin1String("png"))
        return SchematicFormat::Png;
    if (suffix == QLatin1String("dxf"))
        return SchematicFormat::Dxf;
    return SchematicFormat::Unknown;
}

void writeSchematicFile(const QString& fileName, QGraphicsScene& scene)
{
    switch (schematicFormatOf(fileName)) {
    case SchematicFormat::Svg:
        saveBytes(fileName, svgOf(scene));
        return;
    case SchematicFormat::Png:
        saveBytes(fileName, pngOf(scene, fileName));
        return;
    // A scene holds no DXF; that format is written by writeSchematicDxfFile, so here it fails like
    // an unknown one.
    case SchematicFormat::Dxf:
    case SchematicFormat::Unknown:
        break;
    }
    fail(fileName, QString::fromUtf8(message::window::kSchematicFileKind));
}

void writeSchematicDxfFile(const QString& fileName, const Schematic& schematic, const SchematicSheet& sheet)
{
    // The library writes to a file name of its own and keeps write errors to itself: it writes
    // a draft, which counts only if it reached the drawing's last line.
    QTemporaryDir work;
    if (!work.isValid())
        fail(fileName, QString::fromUtf8(message::window::kNoTemporaryFolder).arg(QDir::toNativeSeparators(QDir::tempPath())));
    const QString draft = work.filePath(QStringLiteral("draft.dxf"));
    try {
        // encodeName gives the name in the local 8-bit file-name encoding that the library's
        // std::string path needs.
        writeSchematicDxf(QFile::encodeName(draft).toStdString(), schematic, sheet);
    } catch (const DxfWriteError& error) {
        fail(fileName, QString::fromStdString(error.what()));
    }
    QFile written(draft);
    if (!written.open(QIODevice::ReadOnly))
        fail(fileName, written.errorString());
    const QByteArray bytes = written.readAll();
    // A draft that stops before the "EOF" line is refused rather than copied over the target.
    if (!bytes.endsWith("EOF\n"))
        fail(fileName, QString::fromUtf8(message::window::kDrawingNotCompleted)
                           .arg(QDir::toNativeSeparators(work.path())));
    // Copied through saveBytes, so the target is replaced only by the whole drawing.
    saveBytes(fileName, bytes);
}

}  // namespace norvalis
