// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/currency.h"

#include <cmath>
#include <limits>

#include "engine/faults.h"

namespace norvalis {

namespace {

std::int64_t toInt64OrFault(__int128 v)
{
    if (v > std::numeric_limits<std::int64_t>::max() || v < std::numeric_limits<std::int64_t>::min())
        throwInvalidOperation();
    return static_cast<std::int64_t>(v);
}

}  // namespace

Currency Currency::fromValue(long double value)
{
    const long double scaled = value * static_cast<long double>(kScale);
    // The check must hold for the rounded integer: 2^63 - 0.5 is below 2^63 but rounds (to even)
    // up to it. Every long double in [-2^63, 2^63 - 0.5) rounds into the 64-bit range; a NaN
    // fails both comparisons.
    constexpr long double kLimit = 9223372036854775808.0L;
    if (!(scaled >= -kLimit && scaled < kLimit - 0.5L))
        throwInvalidOperation();
    // The default rounding mode rounds to nearest with ties to even; llrintl rounds and converts
    // in one step, without switching the unit's rounding mode for a truncating conversion.
    return Currency(static_cast<std::int64_t>(std::llrintl(scaled)));
}

Currency Currency::fromInt(std::int64_t whole)
{
    return Currency(toInt64OrFault(static_cast<__int128>(whole) * kScale));
}

std::string Currency::text(char decimalSeparator) const
{
    const bool negative = raw_ < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(raw_) : static_cast<std::uint64_t>(raw_);
    std::string out = negative ? "-" : "";
    out += std::to_string(magnitude / kScale);
    std::uint64_t fraction = magnitude % kScale;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0')
            digits.pop_back();
        out += decimalSeparator;
        out += digits;
    }
    return out;
}

void Currency::throwOverflow()
{
    throwInvalidOperation();
}

CurrencyProduct operator*(Currency a, Currency b)
{
    return CurrencyProduct(static_cast<__int128>(a.raw()) * b.raw());
}

CurrencyProduct operator+(CurrencyProduct a, CurrencyProduct b)
{
    __int128 sum = 0;
    if (__builtin_add_overflow(a.raw_, b.raw_, &sum))
        throwInvalidOperation();
    return CurrencyProduct(sum);
}

CurrencyProduct operator+(CurrencyProduct a, Currency b)
{
    return a + CurrencyProduct(static_cast<__int128>(b.raw()) * Currency::kScale);
}

Currency CurrencyProduct::rounded() const
{
    __int128 quotient = raw_ / Currency::kScale;
    __int128 remainder = raw_ % Currency::kScale;  // same sign as raw_
    const __int128 twice = remainder < 0 ? -2 * remainder : 2 * remainder;
    const int direction = raw_ < 0 ? -1 : 1;
    if (twice > Currency::kScale || (twice == Currency::kScale && (quotient % 2) != 0))
        quotient += direction;
    return Currency::fromRaw(toInt64OrFault(quotient));
}

}  // namespace norvalis
