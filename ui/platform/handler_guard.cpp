// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/handler_guard.h"

#include <cstdio>
#include <new>
#include <stdexcept>

#include "engine/messages.h"
#include "ui/platform/step_signal.h"

namespace norvalis {

namespace {

// What the user reads when the program itself went wrong: the English details mean nothing to
// them, and the calculation in the window is still there to be saved.
void showInternalError(Dialogs& dialogs, const char* details)
{
    std::fprintf(stderr, "Norvalis: internal error: %s\n", details);
    std::fflush(stderr);
    dialogs.showError(QString::fromUtf8(message::window::kInternalError));
}

}  // namespace

void showEscapedError(Dialogs& dialogs, std::exception_ptr error)
{
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const std::logic_error& e) {
        // A table index out of range, a bad argument: a fault of the program, not of the input.
        showInternalError(dialogs, e.what());
    } catch (const std::runtime_error& e) {
        // Conversions, floating-point faults, file, picture, grid and print errors: their exact
        // text is the message.
        dialogs.showError(QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        showInternalError(dialogs, e.what());
    } catch (...) {
        showInternalError(dialogs, "an exception of unknown type");
    }
}

namespace {

int runningHandlers = 0;
StepEndedListener stepEndedListener = nullptr;
void* stepEndedContext = nullptr;

}  // namespace

void setStepEndedListener(StepEndedListener listener, void* context)
{
    stepEndedListener = listener;
    stepEndedContext = context;
}

HandlerNesting::HandlerNesting()
{
    ++runningHandlers;
}

HandlerNesting::~HandlerNesting()
{
    if (--runningHandlers == 0 && stepEndedListener) {
        // The listener's own errors must not escape a destructor.
        try {
            stepEndedListener(stepEndedContext);
        } catch (...) {
        }
    }
    if (runningHandlers == 0)
        announceStepEnded();
}

void uncheckRadio(QAbstractButton* button)
{
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(exclusive);
}

}  // namespace norvalis
