// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the build wrote beside the program: each one decodes with the program's own
// decoder and shows whole in the window its menu item opens.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "tools/kms/sheet_data.h"
#include "tools/kms/sheet_render.h"
#include "ui/reference/jpeg_decoder.h"
#include "engine/kms_items.h"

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
            picture = loadJpegFile(QString::fromLatin1(item.fileName));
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

// Rows of the cell that hold ink, from the first to the last.
int inkHeight(const QImage& picture, const QRect& cell)
{
    int top = -1, bottom = -1;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 140) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

TEST(GeneratedPictures, TableFiguresAreAtLeastNinePixelsHigh)
{
    QFile file(QStringLiteral(NORVALIS_KMS_DATA));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<kms::Sheet> sheets = kms::parseSheets(QString::fromUtf8(file.readAll()));
    const QRegularExpression figure(QStringLiteral("^-?\\d+\\.\\d+$"));
    for (const KmsItem& item : KmsItems) {
        SCOPED_TRACE(item.fileName);
        const QImage picture = loadJpegFile(QStringLiteral(NORVALIS_PICTURE_DIR "/") + QString::fromLatin1(item.fileName));
        // Where the cells are: the layout is drawn again, only to find them in the picture.
        kms::RenderedSheet layout;
        for (const kms::Sheet& s : sheets)
            if (s.fileName == QLatin1String(item.fileName))
                layout = kms::renderSheet(s, picture.size());
        int measured = 0;
        for (const kms::SheetText& t : layout.texts) {
            if (t.role != kms::SheetText::Role::Cell || !figure.match(t.text).hasMatch())
                continue;
            // Inside the rules of the cell.
            const QRect inside = t.frame.toAlignedRect().adjusted(1, 2, -1, -1);
            EXPECT_GE(inkHeight(picture, inside), 9) << t.text.toStdString();
            ++measured;
        }
        // The collector's sheet has no table.
        EXPECT_EQ(measured > 0, std::string(item.fileName) != "11.JPG");
    }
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
