// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace norvalis {

// Announces the end of every step of the user's (the outermost handler has ended, with or
// without an error), so that windows showing the calculation follow it. Connect with a context
// object: the connection then ends with that object.
class StepSignal : public QObject {
    Q_OBJECT
signals:
    void stepEnded();
};

StepSignal& stepSignal();

// Emits stepEnded; what a receiver throws goes no further.
void announceStepEnded() noexcept;

}  // namespace norvalis
