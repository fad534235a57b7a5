// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

#include <QImage>
#include <QString>

namespace norvalis {

// A picture file that could not be read or decoded; what() is the text of the error box.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes a JPEG file with libjpeg. The name is used as given, so a bare name is opened in
// the working directory. A file that cannot be opened throws "Cannot open file <name>"; a
// file libjpeg rejects, or only gets through with a warning (a truncated or damaged stream),
// throws "JPEG error #<libjpeg message number>". A picture declaring more than 8192 pixels a
// side or 16 megapixels is refused before decoding with the number of libjpeg's "image too big"
// message, and arithmetic-coded data that ends early with the number of its "premature end of
// data segment" warning.
QImage loadJpegFile(const QString& fileName);

}  // namespace norvalis
