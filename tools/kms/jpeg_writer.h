// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace norvalis::kms {

// Writes the image as a baseline JPEG with full-resolution colour (no chroma subsampling), so
// the thin coloured strokes of the sheets keep their edges. False when the file cannot be
// written or libjpeg fails.
bool saveJpeg(const QImage& image, const QString& path, int quality);

}  // namespace norvalis::kms
