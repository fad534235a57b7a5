// SPDX-License-Identifier: GPL-3.0-or-later
// kms_sheets: draws the pictures of the local-resistance reference from the data file.
//   kms_sheets <data file> <output folder>
// Every item of the reference menu gets its sheet, sized to show whole in the item's window,
// written as a JPEG under the item's file name.
#include <cstdio>
#include <exception>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSet>

#include "tools/kms/jpeg_writer.h"
#include "tools/kms/sheet_data.h"
#include "tools/kms/sheet_render.h"
#include "engine/kms_items.h"

using namespace norvalis;

namespace {

// High enough that the edges of small figures show no ringing.
constexpr int kJpegQuality = 95;

int fail(const QString& what)
{
    std::fprintf(stderr, "kms_sheets: %s\n", qPrintable(what));
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Runs during the build, where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return fail(QStringLiteral("usage: kms_sheets <data file> <output folder>"));

    const QString dataPath = QString::fromLocal8Bit(argv[1]);
    QFile data(dataPath);
    if (!data.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(dataPath));
    QList<kms::Sheet> sheets;
    try {
        sheets = kms::parseSheets(QString::fromUtf8(data.readAll()));
    } catch (const std::exception& e) {
        return fail(QStringLiteral("%1: %2").arg(dataPath, QString::fromUtf8(e.what())));
    }

    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.exists() && !QDir().mkpath(out.path()))
        return fail(QStringLiteral("cannot create %1").arg(out.path()));

    QSet<QString> drawn;
    int failures = 0;
    for (const KmsItem& item : KmsItems) {
        const QString fileName = QString::fromLatin1(item.fileName);
        const kms::Sheet* sheet = nullptr;
        for (const kms::Sheet& s : sheets)
            if (s.fileName == fileName)
                sheet = &s;
        if (!sheet)
            return fail(QStringLiteral("%1 has no sheet for %2").arg(dataPath, fileName));
        const PictureSpace space = pictureSpace(item);
        drawn.insert(fileName);
        QImage image;
        try {
            image = kms::renderSheet(*sheet, QSize(space.width, space.height)).image;
        } catch (const std::exception& e) {
            // No picture under the item's name, so the build tries again; a draft beside it shows
            // the author of the data what overflows.
            QFile::remove(out.filePath(fileName));
            out.mkpath(QStringLiteral("kms-drafts"));
            try {
                kms::saveJpeg(kms::renderSheet(*sheet, QSize(space.width, space.height), true).image,
                              out.filePath(QStringLiteral("kms-drafts/") + fileName), kJpegQuality);
            } catch (const std::exception&) {
                // An unknown sketch: there is nothing to draft.
            }
            failures += fail(QStringLiteral("%1 (draft in %2)").arg(QString::fromUtf8(e.what()), out.filePath(QStringLiteral("kms-drafts"))));
            continue;
        }
        QFile::remove(out.filePath(QStringLiteral("kms-drafts/") + fileName));
        if (!kms::saveJpeg(image, out.filePath(fileName), kJpegQuality))
            return fail(QStringLiteral("cannot write %1").arg(out.filePath(fileName)));
    }
    for (const kms::Sheet& s : sheets)
        if (!drawn.contains(s.fileName))
            return fail(QStringLiteral("%1, line %2: no menu item shows %3").arg(dataPath).arg(s.line).arg(s.fileName));
    return failures > 0 ? 1 : 0;
}
