#include "ui/schematic/schematic_file.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace norvalis {

namespace {

[[noreturn]] void fail(const QString& fileName, const QString& reason)
{
    throw SchematicFileError(QStringLiteral("Не удалось записать схему в файл «%1»: %2.")
                                 .arg(QDir::toNativeSeparators(fileName), reason)
                                 .toStdString());
}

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
    scene.render(&painter, QRectF(QPointF(0, 0), source.size()), source);
    painter.end();
    return buffer.data();
}

QByteArray pngOf(QGraphicsScene& scene, const QString& fileName)
{
    const QRectF source = scene.sceneRect();
    const QSize size = (source.size() * 2).toSize();
    QImage image(size, QImage::Format_ARGB32);
    if (image.isNull())
        fail(fileName, QStringLiteral("рисунок слишком велик"));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), size), source);
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        fail(fileName, QStringLiteral("не удалось сжать рисунок PNG"));
    return buffer.data();
}

}  // namespace

SchematicFormat schematicFormatOf(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return SchematicFormat::Svg;
    if (suffix == QLatin1String("png"))
        return SchematicFormat::Png;
    return SchematicFormat::Unknown;
}

void writeSchematicFile(const QString& fileName, QGraphicsScene& scene)
{
    QByteArray bytes;
    switch (schematicFormatOf(fileName)) {
    case SchematicFormat::Svg:
        bytes = svgOf(scene);
        break;
    case SchematicFormat::Png:
        bytes = pngOf(scene, fileName);
        break;
    case SchematicFormat::Unknown:
        fail(fileName, QStringLiteral("схема записывается в SVG или PNG, укажите расширение .svg или .png"));
    }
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
