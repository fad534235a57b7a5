// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <utility>

#include <QDir>
#include <QImage>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "engine/network.h"
#include "tests/ui/support/recording_dialogs.h"
#include "ui/platform/handler_guard.h"
#include "ui/reference/reference_window.h"

namespace norvalis::testing {

// A reference window over a small network, started in a temporary folder that holds a
// picture under each item's file name; picture i is (40 + i) × (30 + i) pixels, so its size
// tells which file was loaded. The window looks for pictures in the working directory only.
class ReferenceWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static QSize fixtureSize(int itemIndex) { return {40 + itemIndex, 30 + itemIndex}; }
    static void writePicture(const QString& fileName, const QImage& image);
    static void writeBytes(const QString& fileName, const QByteArray& bytes);
    // The test's valid JPEG of the given size, as bytes.
    static QByteArray jpegBytes(QSize size);

    // Diameters of sections s and s + 1, and s made the current section.
    void setPair(int s, long double diameter, long double nextDiameter);
    // Runs a handler as the application's event dispatch does: an escaping error goes to the error box.
    template <typename F>
    void guarded(F&& handler)
    {
        runGuarded(dialogs, std::forward<F>(handler));
    }

    Network net;
    RecordingDialogs dialogs;
    std::unique_ptr<ReferenceWindow> window;

private:
    QTemporaryDir folder_;
    QString previousFolder_;
    QLocale previousLocale_;
};

}  // namespace norvalis::testing
