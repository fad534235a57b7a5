// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kms/jpeg_writer.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include <QFile>

namespace norvalis::kms {

namespace {

// libjpeg's error_exit must not return; it jumps back to encode(), which holds nothing with a
// destructor between setjmp and the libjpeg calls.
struct ErrorManager {
    // pub must stay the first member. libjpeg holds only a pointer to it, and exitOnError casts
    // that pointer back to the whole ErrorManager.
    jpeg_error_mgr pub;
    std::jmp_buf escape;
};

void exitOnError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->escape, 1);
}

// Encodes tightly packed RGB rows into a buffer libjpeg allocates; the caller frees it.
bool encode(const unsigned char* rgb, int width, int height, int stride, int quality, unsigned char** out,
            unsigned long* size)
{
    jpeg_compress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = exitOnError;
    // setjmp is set before jpeg_create_compress, so a failure in any later libjpeg call lands
    // here, where the half-built compressor is destroyed.
    if (setjmp(err.escape)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, out, size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Sampling factors of 1 on all three components give 4:4:4 and override the 2×2 luma factors
    // that jpeg_set_defaults picks.
    for (int c = 0; c < 3; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Rows are addressed by stride, not by width times three. QImage pads each line to four
        // bytes, so a 10-pixel-wide RGB888 image has 32 bytes per line, not 30.
        JSAMPROW row = const_cast<unsigned char*>(rgb + static_cast<long>(stride) * cinfo.next_scanline);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace

bool saveJpeg(const QImage& image, const QString& path, int quality)
{
    // RGB888 gives three bytes per pixel in R, G, B order, which is what JCS_RGB with three
    // components expects.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    const bool encoded = encode(rgb.constBits(), rgb.width(), rgb.height(), static_cast<int>(rgb.bytesPerLine()),
                                quality, &data, &size);
    bool written = false;
    if (encoded) {
        QFile file(path);
        written = file.open(QIODevice::WriteOnly)
                  && file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size);
    }
    // libjpeg's memory destination allocates data with malloc, so it is released with free whether
    // or not the file was written; free on a still-null pointer does nothing.
    std::free(data);
    return written;
}

}  // namespace norvalis::kms
