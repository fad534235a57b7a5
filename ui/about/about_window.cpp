// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about/about_window.h"

#include <cstddef>
#include <cstdio>

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

// jpeglib.h expects size_t and FILE to be declared before it.
#include <jpeglib.h>

namespace norvalis {

namespace {

// Builds the text from compile-time macros, so it names the JPEG headers the program was built
// against. JPEG_LIB_VERSION is divided by ten and printed with one decimal: 62 gives "6.2".
QString jpegVersion()
{
#ifdef LIBJPEG_TURBO_VERSION
// The two-level macro makes the preprocessor expand LIBJPEG_TURBO_VERSION first, so the string
// holds its value and not its name.
#define NORVALIS_STR2(x) #x
#define NORVALIS_STR(x) NORVALIS_STR2(x)
    return QStringLiteral("libjpeg-turbo %1 (libjpeg %2)")
        .arg(QStringLiteral(NORVALIS_STR(LIBJPEG_TURBO_VERSION)))
        .arg(JPEG_LIB_VERSION / 10.0, 0, 'f', 1);
#else
    return QStringLiteral("libjpeg %1").arg(JPEG_LIB_VERSION / 10.0, 0, 'f', 1);
#endif
}

}  // namespace

// Qt::Window makes this a top-level window even when a parent is given; the parent still owns it
// and deletes it.
AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("aboutWindow"));
    setWindowTitle(QStringLiteral("О  программе  Norvalis"));

    auto* title = new QLabel(QStringLiteral("Norvalis"), this);
    title->setObjectName(QStringLiteral("title"));
    QFont big = title->font();
    // The title is eight points larger than the label's default font and bold.
    big.setPointSize(big.pointSize() + 8);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);

    auto* purpose = new QLabel(QStringLiteral("Аэродинамический расчёт систем вентиляции"), this);
    purpose->setObjectName(QStringLiteral("purpose"));
    purpose->setAlignment(Qt::AlignCenter);

    // NORVALIS_VERSION goes into QStringLiteral, so it must expand to a string literal when the
    // program is built.
    auto* version = new QLabel(QStringLiteral("Версия %1").arg(QStringLiteral(NORVALIS_VERSION)), this);
    version->setObjectName(QStringLiteral("version"));
    version->setAlignment(Qt::AlignCenter);

    // qVersion() gives the Qt loaded at run time, while jpegVersion() gives the JPEG version fixed
    // at build time.
    auto* libraries = new QLabel(
        QStringLiteral("Использует: Qt %1, %2").arg(QString::fromLatin1(qVersion()), jpegVersion()), this);
    libraries->setObjectName(QStringLiteral("libraries"));
    libraries->setAlignment(Qt::AlignCenter);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    // OK only hides the window. Its widgets survive, so the same window can be shown again.
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addWidget(purpose);
    layout->addWidget(version);
    layout->addWidget(libraries);
    // The button is centred in its row rather than stretched to the layout's width.
    layout->addWidget(ok, 0, Qt::AlignCenter);
}

}  // namespace norvalis

#include "moc_about_window.cpp"
