// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of start-up: a bare main window with a menu bar, shown and painted once.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "first_paint.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Файл"));
    window.menuBar()->addMenu(QStringLiteral("Справка"));
    window.resize(800, 600);
    new norvalis::bench::QuitAfterFirstPaint(window);
    window.show();
    return app.exec();
}
