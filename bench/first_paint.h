// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>

#include <QEvent>
#include <QObject>
#include <QTimer>

namespace norvalis::bench {

// Ends the program once the window has been painted for the first time: the moment the user
// first sees it. It ends there and then, so that what is timed is the start-up alone and not the
// closing of windows and the freeing of memory that a normal end goes through.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QObject& window) : QObject(&window) { window.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, this, [] { std::_Exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};

}  // namespace norvalis::bench
