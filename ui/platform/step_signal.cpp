// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/step_signal.h"

namespace norvalis {

StepSignal& stepSignal()
{
    // A function-local static built on first use. Every caller connects to and emits the same
    // object.
    static StepSignal signal;
    return signal;
}

void announceStepEnded() noexcept
{
    try {
        emit stepSignal().stepEnded();
    } catch (...) {
    }
}

}  // namespace norvalis

#include "moc_step_signal.cpp"
