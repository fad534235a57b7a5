#include "engine/faults.h"

#include <cmath>

namespace norvalis {

void throwDivisionByZero() { throw FloatingPointFault(kDivisionByZeroMessage); }
void throwInvalidOperation() { throw FloatingPointFault(kInvalidOperationMessage); }

long double checkedDivide(long double num, long double den)
{
    if (std::isnan(num) || std::isnan(den))
        throwInvalidOperation();
    if (den == 0.0L) {
        if (num == 0.0L)
            throwInvalidOperation();
        throwDivisionByZero();
    }
    return num / den;
}

long double checkedSqrt(long double x)
{
    if (!(x >= 0.0L))
        throwInvalidOperation();
    return std::sqrt(x);
}

}  // namespace norvalis
