// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/faults.h"

namespace norvalis {

// Both always throw FloatingPointFault, whose what() is the text shown to the user.
void throwDivisionByZero() { throw FloatingPointFault(kDivisionByZeroMessage); }
void throwInvalidOperation() { throw FloatingPointFault(kInvalidOperationMessage); }

}  // namespace norvalis
