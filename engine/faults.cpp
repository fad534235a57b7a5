#include "engine/faults.h"

namespace norvalis {

void throwDivisionByZero() { throw FloatingPointFault(kDivisionByZeroMessage); }
void throwInvalidOperation() { throw FloatingPointFault(kInvalidOperationMessage); }

}  // namespace norvalis
