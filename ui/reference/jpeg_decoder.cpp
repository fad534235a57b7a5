// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reference/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

#include <QFile>

namespace norvalis {

namespace {

// libjpeg reports an error by calling error_exit, which must not return. Ours jumps back to
// the decoding step that called into libjpeg; the steps below hold nothing with a destructor
// between setjmp and the libjpeg calls, so the jump skips no C++ cleanup.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf escape;
    int code;
};

void exitOnError(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    err->code = err->pub.msg_code;
    std::longjmp(err->escape, 1);
}

// Warnings mean damaged data that libjpeg would paper over (a truncated file is padded with
// grey); a reference table drawn from such data cannot be trusted, so it is refused.
void stopOnWarning(j_common_ptr cinfo, int msgLevel)
{
    if (msgLevel < 0)
        exitOnError(cinfo);
}

// A damaged or replaced file may declare up to 65500 × 65500 pixels, gigabytes to allocate and
// minutes to decode before any error shows. The reference windows show less than 600 × 500, so
// anything beyond these is refused before decoding.
constexpr JDIMENSION kMaxPictureSide = 8192;
constexpr unsigned long kMaxPicturePixels = 16UL * 1024 * 1024;

bool tooLarge(const jpeg_decompress_struct& cinfo)
{
    return cinfo.image_width > kMaxPictureSide || cinfo.image_height > kMaxPictureSide ||
           static_cast<unsigned long>(cinfo.image_width) * cinfo.image_height > kMaxPicturePixels;
}

struct Decoder {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
};

// Each returns 0 or the libjpeg message number of the error that stopped it.
int readHeader(Decoder* d)
{
    if (setjmp(d->err.escape))
        return d->err.code;
    jpeg_read_header(&d->cinfo, TRUE);
    if (tooLarge(d->cinfo))
        return JERR_IMAGE_TOO_BIG;
    d->cinfo.out_color_space = JCS_RGB;
    // All the data is read before any pixel, so that every scan can be checked for data that
    // ended early and a bad file fails before the image is allocated.
    d->cinfo.buffered_image = TRUE;
    jpeg_start_decompress(&d->cinfo);
    return 0;
}

int readScans(Decoder* d)
{
    if (setjmp(d->err.escape))
        return d->err.code;
    jpeg_decompress_struct& cinfo = d->cinfo;
    for (;;) {
        switch (jpeg_consume_input(&cinfo)) {
        case JPEG_REACHED_EOI:
            return 0;
        case JPEG_SUSPENDED:
            return JERR_INPUT_EOF;  // a file source never suspends; guard against a loop anyway
        case JPEG_ROW_COMPLETED:
            // Huffman-coded data that ends early draws a warning; arithmetic-coded data is
            // quietly padded with zeros once the decoder meets the next marker. The encoder drops
            // trailing zero bytes, so meeting the marker in a scan's last row of blocks is
            // normal; meeting it with whole rows still to come means the data ended early.
            if (cinfo.arith_code && cinfo.unread_marker != 0)
                return JWRN_HIT_MARKER;
            break;
        default:
            break;
        }
    }
}

int readPixels(Decoder* d, unsigned char* bits, long bytesPerLine)
{
    if (setjmp(d->err.escape))
        return d->err.code;
    jpeg_decompress_struct& cinfo = d->cinfo;
    jpeg_start_output(&cinfo, cinfo.input_scan_number);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = bits + bytesPerLine * static_cast<long>(cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_output(&cinfo);
    jpeg_finish_decompress(&cinfo);
    return 0;
}

int setUp(Decoder* d, std::FILE* file)
{
    d->cinfo.err = jpeg_std_error(&d->err.pub);
    d->err.pub.error_exit = exitOnError;
    d->err.pub.emit_message = stopOnWarning;
    d->err.code = 0;
    if (setjmp(d->err.escape))
        return d->err.code;
    jpeg_create_decompress(&d->cinfo);
    jpeg_stdio_src(&d->cinfo, file);
    return 0;
}

class FileCloser {
public:
    explicit FileCloser(std::FILE* f) : f_(f) {}
    ~FileCloser() { std::fclose(f_); }
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;

private:
    std::FILE* f_;
};

class DecoderGuard {
public:
    explicit DecoderGuard(Decoder& d) : d_(d) {}
    ~DecoderGuard() { jpeg_destroy_decompress(&d_.cinfo); }
    DecoderGuard(const DecoderGuard&) = delete;
    DecoderGuard& operator=(const DecoderGuard&) = delete;

private:
    Decoder& d_;
};

[[noreturn]] void throwJpegError(int code)
{
    throw PictureError(QStringLiteral("JPEG error #%1").arg(code).toStdString());
}

}  // namespace

QImage loadJpegFile(const QString& fileName)
{
    std::FILE* file = std::fopen(QFile::encodeName(fileName).constData(), "rb");
    if (!file)
        throw PictureError(QStringLiteral("Cannot open file %1").arg(fileName).toStdString());
    FileCloser closeFile(file);

    Decoder d{};
    if (int code = setUp(&d, file))
        throwJpegError(code);
    DecoderGuard destroy(d);
    if (int code = readHeader(&d))
        throwJpegError(code);
    if (int code = readScans(&d))
        throwJpegError(code);

    QImage image(static_cast<int>(d.cinfo.output_width), static_cast<int>(d.cinfo.output_height),
                 QImage::Format_RGB888);
    if (image.isNull())
        throwJpegError(JERR_OUT_OF_MEMORY);
    if (int code = readPixels(&d, image.bits(), static_cast<long>(image.bytesPerLine())))
        throwJpegError(code);
    return image;
}

}  // namespace norvalis
