// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace norvalis {

class CurrencyProduct;

// An exact fixed-point number with four decimals: a signed 64-bit integer holding the value
// times 10000. Every stored engineering quantity of the network is one of these.
class Currency {
public:
    // Raw units in one whole unit.
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;

    static constexpr Currency fromRaw(std::int64_t raw) { return Currency(raw); }
    constexpr std::int64_t raw() const { return raw_; }

    // Stores a computed value: times 10000 in extended precision, rounded to the nearest
    // integer, a tie going to the even one. A value out of range (or NaN) throws the
    // "Invalid floating point operation" fault.
    static Currency fromValue(long double value);
    static Currency fromInt(std::int64_t whole);

    // The value in extended precision: the integer divided by 10000.
    long double value() const { return static_cast<long double>(raw_) / 10000.0L; }

    // Digits with a leading minus, at most four fractional digits, trailing zeros dropped and
    // no separator at all for a whole number.
    std::string text(char decimalSeparator) const;

    // Exact; a result beyond the 64-bit range is the invalid-operation fault, as any other
    // Currency overflow.
    friend Currency operator+(Currency a, Currency b)
    {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(a.raw_, b.raw_, &sum)) [[unlikely]]
            throwOverflow();
        return Currency(sum);
    }
    friend Currency operator-(Currency a, Currency b)
    {
        std::int64_t difference = 0;
        if (__builtin_sub_overflow(a.raw_, b.raw_, &difference)) [[unlikely]]
            throwOverflow();
        return Currency(difference);
    }
    friend constexpr auto operator<=>(Currency a, Currency b) = default;
    friend constexpr bool operator==(Currency a, Currency b) = default;

    // The exact product, with eight decimals; round it once with CurrencyProduct::rounded().
    friend CurrencyProduct operator*(Currency a, Currency b);

private:
    constexpr explicit Currency(std::int64_t raw) : raw_(raw) {}
    // The invalid-operation fault; out of line, away from the sums' fast path.
    [[noreturn, gnu::cold]] static void throwOverflow();
    std::int64_t raw_ = 0;
};

// An exact product of two Currency values (value times 10^8), so that a sum of products can be
// formed exactly and rounded to four decimals only once.
class CurrencyProduct {
public:
    constexpr CurrencyProduct() = default;
    friend CurrencyProduct operator+(CurrencyProduct a, CurrencyProduct b);
    friend CurrencyProduct operator+(CurrencyProduct a, Currency b);
    // Rounded to four decimals, ties to even; throws the invalid-operation fault on overflow.
    Currency rounded() const;

private:
    friend CurrencyProduct operator*(Currency a, Currency b);
    constexpr explicit CurrencyProduct(__int128 raw) : raw_(raw) {}
    __int128 raw_ = 0;
};

}  // namespace norvalis
