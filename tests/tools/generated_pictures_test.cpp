// The pictures the build wrote beside the program: each one decodes with the program's own
// decoder and shows whole in the window its menu item opens.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "ui/reference/jpeg_decoder.h"
#include "ui/reference/kms_items.h"

namespace norvalis {
namespace {

// Share of pixels that are ink rather than paper: a sheet of text and rules has plenty.
double inkShare(const QImage& image)
{
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return static_cast<double>(ink) / (static_cast<double>(image.width()) * image.height());
}

TEST(GeneratedPictures, EachDecodesAndFitsTheWindowOfItsItem)
{
    // Opened by bare name from the program's folder, as the program does.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(NORVALIS_PICTURE_DIR)));
    for (const KmsItem& item : KmsItems) {
        SCOPED_TRACE(item.fileName);
        QImage picture;
        try {
            picture = LoadJpegFile(QString::fromLatin1(item.fileName));
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        // Within the client area of the item's window, with room for a caption bar and borders.
        EXPECT_LE(picture.width(), item.width - kFrameAllowanceWidth);
        EXPECT_LE(picture.height(), item.height - kFrameAllowanceHeight);
        // The calculator strip covers the picture from its top down.
        if (item.stripTop > 0) {
            EXPECT_LE(picture.height(), item.stripTop);
        }
        // Not a sliver: the sheet uses the space its window gives it.
        EXPECT_GE(picture.width(), item.width - kFrameAllowanceWidth - 8);
        const double ink = inkShare(picture);
        EXPECT_GT(ink, 0.02);
        EXPECT_LT(ink, 0.5);
    }
    QDir::setCurrent(previous);
}

TEST(GeneratedPictures, NamesAreExactlyThoseTheItemsOpen)
{
    const QDir folder(QStringLiteral(NORVALIS_PICTURE_DIR));
    const QStringList jpegs = folder.entryList({QStringLiteral("*.JPG"), QStringLiteral("*.jpg")}, QDir::Files);
    QStringList expected;
    for (const KmsItem& item : KmsItems)
        expected.append(QString::fromLatin1(item.fileName));
    expected.sort();
    QStringList found = jpegs;
    found.sort();
    EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace norvalis
