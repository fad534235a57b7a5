#include "ui/platform/handler_guard.h"

#include <stdexcept>

namespace norvalis {

void showEscapedError(Dialogs& dialogs, std::exception_ptr error)
{
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        dialogs.showError(QString::fromUtf8(e.what()));
    } catch (...) {
        dialogs.showError(QStringLiteral("Unknown error"));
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
}

void uncheckRadio(QAbstractButton* button)
{
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(exclusive);
}

}  // namespace norvalis
