// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/window_place.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/platform/program_settings.h"

namespace norvalis {

namespace {

// The settings key under which each close stores the window's geometry bytes, read back by
// keepWindowPlace.
constexpr char kGeometryKey[] = "window/geometry";

// A frame as the usual window managers draw it; the real one is known only once the window
// is on screen.
constexpr QMargins kTypicalFrame(4, 30, 4, 4);

QRect availableFor(const QWidget* window)
{
    // Falls back to the primary screen; with no screen at all the empty rectangle is invalid, and
    // keepWindowPlace then skips fitting.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

class PlaceKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Stores on every close; returning false lets the close event reach the window as usual.
        if (event->type() == QEvent::Close)
            storeProgramSetting(QString::fromLatin1(kGeometryKey), static_cast<QWidget*>(watched)->saveGeometry());
        return false;
    }
};

}  // namespace

QRect fittedGeometry(QRect wanted, QRect available, QMargins frame)
{
    const QRect room = available.marginsRemoved(frame);
    const QSize size = wanted.size().boundedTo(room.size());
    // The size is bounded first, so the upper limit never falls below the lower one. With
    // available 0,0 1024x768 and kTypicalFrame, room is 4,30 1016x734; a wanted 800x600 at 900,100
    // keeps its size, x is clamped to 4+1016-800 = 220 and y stays 100.
    const int x = std::clamp(wanted.x(), room.left(), room.left() + room.width() - size.width());
    const int y = std::clamp(wanted.y(), room.top(), room.top() + room.height() - size.height());
    return QRect(QPoint(x, y), size);
}

void keepWindowPlace(QWidget* window, QRect design)
{
    window->setGeometry(design);
    const QByteArray saved = ProgramSettings().value(kGeometryKey).toByteArray();
    // An empty value means nothing was saved yet, so the design geometry stays.
    if (!saved.isEmpty())
        window->restoreGeometry(saved);
    const QRect available = availableFor(window);
    // A maximized window is left as restored; only a normal one is moved and cut.
    if (available.isValid() && !window->isMaximized())
        window->setGeometry(fittedGeometry(window->geometry(), available, kTypicalFrame));
    // The filter is parented to the window, so it lives exactly as long as the window it watches.
    window->installEventFilter(new PlaceKeeper(window));
}

}  // namespace norvalis
