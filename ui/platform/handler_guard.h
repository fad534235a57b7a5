// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <utility>

#include <QAbstractButton>
#include <QObject>
#include <QString>

#include "ui/platform/dialogs.h"

namespace norvalis {

// The application's event dispatch: a handler runs to its end or until an error escapes it;
// the error's text is then shown in the error box and the program goes on. What the handler
// changed before the error stays changed. Exceptions never travel through the toolkit's own
// frames: every connection to a handler goes through this guard.
// A programming error (a std::logic_error such as a table index out of range, or anything not
// a std::runtime_error) shows message::window::kInternalError instead, its details going to
// standard error.
void showEscapedError(Dialogs& dialogs, std::exception_ptr error);

// Told once a handler that the user's action started has ended, with or without an error, and
// never for the handlers it ran on the way: the calculation then stands still between two steps.
// StepSignal (step_signal.h) announces the same moment to any window that follows the calculation.
using StepEndedListener = void (*)(void* context);
void setStepEndedListener(StepEndedListener listener, void* context);

// Counts the handlers running, so that only the outermost one reports the step's end.
class HandlerNesting {
public:
    HandlerNesting();
    ~HandlerNesting();
    HandlerNesting(const HandlerNesting&) = delete;
    HandlerNesting& operator=(const HandlerNesting&) = delete;
};

template <typename Handler>
void runGuarded(Dialogs& dialogs, Handler&& handler)
{
    HandlerNesting nesting;
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        showEscapedError(dialogs, std::current_exception());
    }
}

// Connects a signal to a handler taking no arguments, through the guard.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectHandler(Sender* sender, Signal signal, QObject* context, Dialogs& dialogs,
                                       Handler handler)
{
    return QObject::connect(sender, signal, context, [&dialogs, handler](auto&&...) { runGuarded(dialogs, handler); });
}

// Connects a button's toggled signal so the handler runs only when the button becomes checked,
// whether by the user or by code; unchecking runs nothing.
template <typename Handler>
QMetaObject::Connection connectWhenChecked(QAbstractButton* button, QObject* context, Dialogs& dialogs,
                                           Handler handler)
{
    return QObject::connect(button, &QAbstractButton::toggled, context, [&dialogs, handler](bool checked) {
        if (checked)
            runGuarded(dialogs, handler);
    });
}

// Unchecks a radio button even when it is the checked one of its exclusive group.
void uncheckRadio(QAbstractButton* button);

}  // namespace norvalis
