// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>

namespace norvalis {

inline constexpr const char* kDivisionByZeroMessage = "Floating point division by zero";
inline constexpr const char* kInvalidOperationMessage = "Invalid floating point operation";

// The floating-point unit's faults are not masked in this program: a division by zero, 0/0,
// the root of a negative number or an overflow stops the operation. Its what() is the text the
// user sees in the error box.
class FloatingPointFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn, gnu::cold]] void throwDivisionByZero();
[[noreturn, gnu::cold]] void throwInvalidOperation();

// num / den, faulting where the hardware would: x/0 is a division by zero, 0/0 invalid.
// Inline: the engine divides in every formula, and the checks are two comparisons.
inline long double checkedDivide(long double num, long double den)
{
    if (std::isnan(num) || std::isnan(den)) [[unlikely]]
        throwInvalidOperation();
    if (den == 0.0L) [[unlikely]] {
        if (num == 0.0L)
            throwInvalidOperation();
        throwDivisionByZero();
    }
    return num / den;
}

// The square root; a negative argument (or NaN) is an invalid operation.
inline long double checkedSqrt(long double x)
{
    if (!(x >= 0.0L)) [[unlikely]]
        throwInvalidOperation();
    return std::sqrt(x);
}

}  // namespace norvalis
