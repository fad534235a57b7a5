// SPDX-License-Identifier: GPL-3.0-or-later
// The thirteen items of the reference menu: picture, window size, calculator strip, and the
// picture errors.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>

#include "tests/ui/reference/reference_fixture.h"
#include "ui/platform/panel.h"
#include "engine/kms_items.h"
#include "ui/reference/picture_box.h"

namespace norvalis::testing {
namespace {

// One item's expected behaviour: name is the object name given to kmsItem, fileName the picture it
// must load, windowSize the outer size it sets, and stripGeometry is compared only when strip is
// true.
struct ItemCase {
    const char* name;
    const char* fileName;
    QSize windowSize;
    bool strip;
    QRect stripGeometry;
};

// Thirteen items; only the pyramid diffuser and the sudden change show the calculator strip.
const ItemCase kItems[] = {
    {"wallPipeAction", "122.JPG", {543, 274}, false, {}},
    {"pyramidDiffuserAction", "221.JPG", {575, 362}, true, {0, 248, 561, 73}},
    {"conicalDiffuserAction", "31.JPG", {538, 262}, false, {}},
    {"confuserAction", "412.JPG", {535, 232}, false, {}},
    {"suddenChangeAction", "51.JPG", {523, 389}, true, {0, 296, 513, 65}},
    {"throttleValveAction", "6.JPG", {474, 322}, false, {}},
    {"gridChannelAction", "71.JPG", {586, 460}, false, {}},
    {"supplySideOpeningAction", "013.JPG", {528, 295}, false, {}},
    {"exhaustSideOpeningAction", "8.JPG", {465, 304}, false, {}},
    {"roundedElbowAction", "9.JPG", {585, 460}, false, {}},
    {"bentElbowAction", "10.JPG", {556, 439}, false, {}},
    {"collectorAction", "11.JPG", {547, 295}, false, {}},
    {"hoodShaftAction", "012.JPG", {491, 343}, false, {}},
};

// Linear, case-sensitive search of KmsItems by file name; the index found is the one SetUp used to
// size that picture, so fixtureSize(index) is the size to expect, e.g. "012.JPG" at index 12 gives
// 52 × 42. Returns -1 when the name is absent.
int fixtureIndexOf(const char* fileName)
{
    for (std::size_t i = 0; i < KmsItems.size(); ++i)
        if (QByteArray(KmsItems[i].fileName) == fileName)
            return static_cast<int>(i);
    return -1;
}

TEST_F(ReferenceWindowTest, EveryItemShowsItsPictureAtItsSizeWithOrWithoutTheStrip)
{
    // Sections 1 and 2 get diameters, with section 1 current, so the two strip items have a pair
    // to compute from.
    net.sections[1].diameter = Currency::fromInt(200);
    net.sections[2].diameter = Currency::fromInt(250);
    net.currentSection = 1;
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("КМС"));
    // Nothing has been shown yet, so the window starts hidden.
    EXPECT_FALSE(window->isVisible());
    for (const ItemCase& item : kItems) {
        SCOPED_TRACE(item.name);
        // Start each item from a strip in the other state, so a handler that leaves it alone fails.
        window->calculatorStrip->setVisible(!item.strip);
        window->showItem(kmsItem(item.name));
        EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(u'\n').toStdString();
        EXPECT_TRUE(window->isVisible());
        // Each item sets its own size, whatever size the item before it left.
        EXPECT_EQ(window->outerSize(), item.windowSize);
        const int index = fixtureIndexOf(item.fileName);
        // ASSERT ends the whole test here, since with no index the size check below would read a
        // wrong fixture size.
        ASSERT_GE(index, 0);
        EXPECT_EQ(window->pictureBox->picture().size(), fixtureSize(index));
        EXPECT_EQ(window->calculatorStrip->isVisible(), item.strip);
        if (item.strip) {
            EXPECT_EQ(window->calculatorStrip->geometry(), item.stripGeometry);
        }
        // The picture control fills the whole client area.
        QCoreApplication::processEvents();
        // The processEvents above lets queued layout and resize events run, so the box's geometry
        // follows the newly sized window; rect() starts at 0,0, so equality means the box covers
        // the client area.
        EXPECT_EQ(window->pictureBox->geometry(), window->rect());
    }
}

TEST_F(ReferenceWindowTest, ConfuserAfterPyramidalDiffuserHidesTheStripAndResizes)
{
    // Diameters 200 and 250 on sections 1 and 2, section 1 current, enough for the pyramid
    // diffuser to show its strip.
    setPair(1, 200, 250);
    window->showItem(kmsItem("pyramidDiffuserAction"));
    ASSERT_TRUE(window->calculatorStrip->isVisible());
    // Going straight from a strip item to one without must hide the strip and apply the confuser's
    // own size from kItems.
    window->showItem(kmsItem("confuserAction"));
    EXPECT_FALSE(window->calculatorStrip->isVisible());
    EXPECT_EQ(window->outerSize(), QSize(535, 232));
}

TEST_F(ReferenceWindowTest, PictureIsDrawnUnscaledFromTheTopLeftAndCutAtTheEdge)
{
    // Far larger than the window: a red band 100 pixels wide, the rest blue.
    QImage big(1600, 1200, QImage::Format_RGB32);
    // A 1600 × 1200 picture is about three times as wide as an item window, so a picture scaled to
    // fit would shrink the red band to about 34 pixels.
    big.fill(Qt::blue);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < 100; ++x)
            big.setPixel(x, y, qRgb(255, 0, 0));
    // Overwrites the conical diffuser's file in the working directory at top quality so the
    // colours stay near pure.
    writePicture(QStringLiteral("31.JPG"), big);
    window->showItem(kmsItem("conicalDiffuserAction"));
    // Held at its full size, not scaled down on loading.
    EXPECT_EQ(window->pictureBox->picture().size(), big.size());

    const QImage shown = window->pictureBox->grab().toImage();
    // The grab covers the picture box, which fills the window.
    ASSERT_EQ(shown.size(), window->size());
    // Loose thresholds allow for JPEG colour drift near the band's edge.
    auto isRed = [](QRgb c) { return qRed(c) > 200 && qBlue(c) < 60; };
    auto isBlue = [](QRgb c) { return qBlue(c) > 200 && qRed(c) < 60; };
    EXPECT_TRUE(isRed(shown.pixel(3, 3)));
    // x = 90 at the bottom row is still red: the band keeps its 100 pixels, which a scaled picture
    // would not.
    EXPECT_TRUE(isRed(shown.pixel(90, shown.height() - 3)));
    // Just past the band the picture is blue, so the band is not wider either.
    EXPECT_TRUE(isBlue(shown.pixel(110, 3)));
    EXPECT_TRUE(isBlue(shown.pixel(shown.width() - 3, shown.height() - 3)));
}

TEST_F(ReferenceWindowTest, MissingPictureReportsItsNameAndKeepsThePreviousOne)
{
    window->showItem(kmsItem("wallPipeAction"));
    const QSize previous = window->pictureBox->picture().size();
    // SetUp wrote the pictures into the working directory, so removing 31.JPG here leaves the
    // conical diffuser without its picture.
    ASSERT_TRUE(QFile::remove(QStringLiteral("31.JPG")));

    guarded([&] { window->showItem(kmsItem("conicalDiffuserAction")); });

    // Exactly one message, with the bare file name.
    EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("Cannot open file 31.JPG")});
    EXPECT_EQ(window->pictureBox->picture().size(), previous);
    // Shown and sized before the picture was looked for.
    EXPECT_TRUE(window->isVisible());
    // The conical diffuser's size from kItems, applied although the load failed.
    EXPECT_EQ(window->outerSize(), QSize(538, 262));
}

TEST_F(ReferenceWindowTest, PictureNamesAreExactLetterCaseIncluded)
{
    // Only the letter case of the extension changes.
    ASSERT_TRUE(QFile::rename(QStringLiteral("6.JPG"), QStringLiteral("6.jpg")));
    guarded([&] { window->showItem(kmsItem("throttleValveAction")); });
    // The message gives the name as it was asked for, in upper case.
    EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("Cannot open file 6.JPG")});
}

// An arithmetic-coded JPEG of noise, the coding whose decoder gives no warning when its data
// runs out early.
QByteArray arithmeticJpegOfNoise(int width, int height)
{
    // Zero-initialised so no field holds garbage before jpeg_create_compress.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    // The standard error manager, whose fatal-error handler prints and exits; no recovery is set
    // up here.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer itself and sets out and size by the end of compression;
    // the buffer is released with std::free below.
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // jpeg_set_defaults resets arith_code, so arithmetic coding can be switched on only after it.
    jpeg_set_defaults(&cinfo);
    cinfo.arith_code = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    // One RGB row, three bytes per pixel, reused for every scanline.
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    // A fixed seed gives the same noise, and so the same bytes, on every run.
    unsigned state = 12345;
    for (int y = 0; y < height; ++y) {
        for (unsigned char& b : row)
            b = static_cast<unsigned char>((state = state * 1103515245u + 12345u) >> 24);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Copied out before the libjpeg buffer is freed.
    QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
    std::free(out);
    return bytes;
}

// The same data under another declared size: the frame header's height and width rewritten.
QByteArray declaringSize(QByteArray bytes, int width, int height)
{
    // i + 8 < size keeps every byte touched below, up to bytes[i + 8], inside the array.
    for (qsizetype i = 0; i + 8 < bytes.size(); ++i) {
        const auto marker = static_cast<unsigned char>(bytes[i + 1]);
        // FF C0, FF C2 and FF C9 begin baseline, progressive and arithmetic-coded frame headers;
        // only the first header found is rewritten.
        if (static_cast<unsigned char>(bytes[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2 || marker == 0xC9)) {
            // After the marker come a two-byte length and a one-byte precision, so bytes i + 5 and
            // i + 6 hold the height and i + 7 and i + 8 the width, high byte first; 30258 is
            // 0x7632, written as 0x76 then 0x32.
            bytes[i + 5] = static_cast<char>(height >> 8);
            bytes[i + 6] = static_cast<char>(height & 0xFF);
            bytes[i + 7] = static_cast<char>(width >> 8);
            bytes[i + 8] = static_cast<char>(width & 0xFF);
            return bytes;
        }
    }
    // A non-fatal failure: the bytes are still returned unchanged.
    ADD_FAILURE() << "no frame header";
    return bytes;
}

TEST_F(ReferenceWindowTest, DamagedPictureReportsLibjpegsMessageNumberAndKeepsThePreviousOne)
{
    // A valid 300 × 200 picture and a 64 × 64 arithmetic-coded one are the material the damaged
    // cases are cut from or rewritten.
    const QByteArray good = jpegBytes({300, 200});
    const QByteArray arithmetic = arithmeticJpegOfNoise(64, 64);
    // The two size limits are probed just past their edge: a side of 8193 against 8192, and 4097 ×
    // 4096 = 16,781,312 pixels, 4096 more than 4096 × 4096; code is the libjpeg message number the
    // error must carry.
    const struct {
        const char* what;
        QByteArray bytes;
        int code;
    } cases[] = {
        {"empty file", QByteArray(), JERR_INPUT_EMPTY},
        {"not a JPEG", QByteArray("GIF89a, not a picture at all"), JERR_NO_SOI},
        {"cut in the middle of the image data", good.left(good.size() * 2 / 3), JWRN_JPEG_EOF},
        // Refused before decoding: it would take gigabytes and minutes.
        {"declares 30258 x 60422 pixels", declaringSize(arithmetic, 30258, 60422), JERR_IMAGE_TOO_BIG},
        {"declares a side over 8192 pixels", declaringSize(good, 8193, 1), JERR_IMAGE_TOO_BIG},
        {"declares over 16 megapixels", declaringSize(good, 4097, 4096), JERR_IMAGE_TOO_BIG},
        {"arithmetic-coded data cut, then an end marker", arithmetic.left(arithmetic.size() / 2) + "\xFF\xD9",
         JWRN_HIT_MARKER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so each case sees only its own message.
        dialogs.clear();
        // Loads a good picture first so every case has a previous one to keep.
        window->showItem(kmsItem("wallPipeAction"));
        const QSize previous = window->pictureBox->picture().size();
        // The confuser's file replaced by this case's bytes.
        writeBytes(QStringLiteral("412.JPG"), c.bytes);

        guarded([&] { window->showItem(kmsItem("confuserAction")); });

        // The number is libjpeg's, whether it raised an error or, for the cut data and the early
        // marker, a warning.
        EXPECT_EQ(dialogs.errors, QStringList{QStringLiteral("JPEG error #%1").arg(c.code)});
        EXPECT_EQ(window->pictureBox->picture().size(), previous);
        // The confuser shows no strip, and its failed load leaves the strip hidden.
        EXPECT_FALSE(window->calculatorStrip->isVisible());
    }
}

TEST_F(ReferenceWindowTest, CalculatorItemWithAMissingPictureComputesNothing)
{
    setPair(1, 200, 250);
    window->showItem(kmsItem("suddenChangeAction"));
    // 0.64 is (200/250)², the figure for the first pair.
    ASSERT_EQ(window->ratioLabel->text(), QStringLiteral("0.64"));
    // Equal diameters, so any fresh computation would change the label from 0.64.
    setPair(1, 250, 250);
    for (const char* name : {"pyramidDiffuserAction", "suddenChangeAction"}) {
        dialogs.clear();
        // Removes this item's own picture from the working directory.
        ASSERT_TRUE(QFile::remove(QString::fromLatin1(kmsItem(name).fileName)));
        guarded([&] { window->showItem(kmsItem(name)); });
        EXPECT_EQ(dialogs.errors.size(), 1);
        // Still 0.64: nothing is computed for an item whose picture failed.
        EXPECT_EQ(window->ratioLabel->text(), QStringLiteral("0.64"));
        // The strip shown by the sudden change item stays shown through the failed items.
        EXPECT_TRUE(window->calculatorStrip->isVisible());
    }
}

TEST_F(ReferenceWindowTest, ClosingHidesTheWindowWhichKeepsItsPicture)
{
    window->showItem(kmsItem("hoodShaftAction"));
    // close hides the window rather than destroying it, so it can still be queried.
    window->close();
    EXPECT_FALSE(window->isVisible());
    // The hood shaft's picture, at the index of "012.JPG", is still held.
    EXPECT_EQ(window->pictureBox->picture().size(), fixtureSize(fixtureIndexOf("012.JPG")));
}

}  // namespace
}  // namespace norvalis::testing
