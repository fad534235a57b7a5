// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a reference picture: the loader returns a picture within its bounds or throws
// its "JPEG error #<number>" text; it never ends the process, and nothing else escapes.
#include <cstdint>

#include <QRegularExpression>

#include "fuzz/scratch_file.h"
#include "ui/reference/jpeg_decoder.h"

using namespace norvalis;
using fuzzing::propertyBroken;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString picture = fuzzing::scratchPath("picture.jpg");
    static const QRegularExpression jpegError(QStringLiteral("^JPEG error #\\d+$"));
    fuzzing::writeScratch(picture, data, size);
    try {
        const QImage image = loadJpegFile(picture);
        if (image.isNull() || image.width() > 8192 || image.height() > 8192 ||
            qint64(image.width()) * image.height() > 16 * 1024 * 1024)
            propertyBroken("a picture outside the bounds was returned");
    } catch (const PictureError& e) {
        if (!jpegError.match(QString::fromUtf8(e.what())).hasMatch())
            propertyBroken("a picture error without its JPEG error text");
    }
    return 0;
}
