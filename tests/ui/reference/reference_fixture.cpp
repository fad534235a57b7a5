// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/reference/reference_fixture.h"

#include <QBuffer>
#include <QFile>

#include "engine/kms_items.h"

namespace norvalis::testing {

void ReferenceWindowTest::SetUp()
{
    ASSERT_TRUE(folder_.isValid());
    // The working directory and default locale are saved for TearDown to restore.
    previousFolder_ = QDir::currentPath();
    previousLocale_ = QLocale();
    // The C locale formats numbers with a decimal point, as the "0.64" checks expect, whatever the
    // machine's locale.
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    // Picture i gets fixtureSize(i), so a loaded size tells which file was read.
    for (std::size_t i = 0; i < KmsItems.size(); ++i)
        writeBytes(QString::fromLatin1(KmsItems[i].fileName), jpegBytes(fixtureSize(static_cast<int>(i))));
    // Created only after all the pictures exist.
    window = std::make_unique<ReferenceWindow>(net, dialogs);
    // Only the test's folder: the pictures the build draws beside this program stay out of it.
    window->setPictureFolders({});
}

void ReferenceWindowTest::TearDown()
{
    // The window is destroyed before the folder and locale it used are restored.
    window.reset();
    QDir::setCurrent(previousFolder_);
    QLocale::setDefault(previousLocale_);
}

QByteArray ReferenceWindowTest::jpegBytes(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // EXPECT, not ASSERT, because ASSERT works only in functions returning void; a failed save
    // leaves the bytes empty.
    EXPECT_TRUE(image.save(&buffer, "JPEG", 95));
    return bytes;
}

void ReferenceWindowTest::writePicture(const QString& fileName, const QImage& image)
{
    ASSERT_TRUE(image.save(fileName, "JPEG", 100));
}

void ReferenceWindowTest::writeBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    // Truncate so shorter bytes fully replace an earlier, longer file; empty bytes leave an empty
    // file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void ReferenceWindowTest::setPair(int s, long double diameter, long double nextDiameter)
{
    // Section s + 1 must exist in net.sections.
    net.sections[s].diameter = Currency::fromValue(diameter);
    net.sections[s + 1].diameter = Currency::fromValue(nextDiameter);
    net.currentSection = s;
}

}  // namespace norvalis::testing
