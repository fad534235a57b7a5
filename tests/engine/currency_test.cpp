// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "support.h"

namespace norvalis {
namespace {

using testing::C;

// The ends of the raw range. The raw value is the amount times 10000, so these stand for
// 922337203685477.5807 and -922337203685477.5808, as the text cases below show.
constexpr std::int64_t kMaxRaw = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinRaw = std::numeric_limits<std::int64_t>::min();

// A long double to store and the raw integer, value times 10000, that it must become.
struct StoreCase {
    long double value;
    std::int64_t raw;
};

class CurrencyStore : public ::testing::TestWithParam<StoreCase> {};

// fromValue scales by 10000 and rounds half to even. For example, 1/32 gives 312.5 and becomes
// 312, while 3/32 gives 937.5 and becomes 938. A magnitude under half a ten-thousandth, such as
// 0.00004 (raw 0.4), becomes 0 with either sign.
TEST_P(CurrencyStore, RoundsToNearestTenThousandthWithTiesToEven)
{
    EXPECT_EQ(Currency::fromValue(GetParam().value).raw(), GetParam().raw);
}

// The ties are binary-exact (odd multiples of 1/32), so 10000 times them is exactly half-way.
INSTANTIATE_TEST_SUITE_P(Values, CurrencyStore,
                         ::testing::Values(StoreCase{1.0L / 32, 312},      // 312.5 -> even 312
                                           StoreCase{3.0L / 32, 938},      // 937.5 -> even 938
                                           StoreCase{5.0L / 32, 1562},     // 1562.5 -> 1562
                                           StoreCase{-1.0L / 32, -312},
                                           StoreCase{-3.0L / 32, -938},
                                           StoreCase{2.5L / 10000, 2},     // 2.5 -> 2
                                           StoreCase{1.23456L, 12346},
                                           StoreCase{-1.23456L, -12346},
                                           StoreCase{1.23454L, 12345},
                                           StoreCase{0.00004L, 0},
                                           StoreCase{-0.00004L, 0},
                                           StoreCase{4.25L, 42500},
                                           StoreCase{922337203685477.0L, 9223372036854770000}));

// Inputs whose raw form would pass the int64 range fault with the same message. For example, 1e15
// times 10000 is 1e19, above about 9.22e18; the infinities and NaN fault too.
TEST(Currency, StoringWhatDoesNotFitIsAnInvalidOperation)
{
    for (long double bad : {1.0e15L, -1.0e15L, 922337203685478.0L, std::numeric_limits<long double>::infinity(),
                            -std::numeric_limits<long double>::infinity(), std::nanl("")}) {
        try {
            Currency::fromValue(bad);
            // ADD_FAILURE lets the loop go on, so every bad input is tried even after one was
            // wrongly stored.
            ADD_FAILURE() << "stored " << static_cast<double>(bad);
        } catch (const FloatingPointFault& fault) {
            EXPECT_STREQ(fault.what(), "Invalid floating point operation");
        }
    }
    // fromInt keeps the same range: 922337203685478 times 10000 passes kMaxRaw, while one less in
    // magnitude, on the negative side, still fits.
    EXPECT_THROW(Currency::fromInt(922337203685478), FloatingPointFault);
    EXPECT_EQ(Currency::fromInt(-922337203685477).raw(), -9223372036854770000);
}

TEST(Currency, RangeHoldsForTheRoundedValue)
{
    // 922337203685477.58075 times 10000 is 2^63 - 0.5 in extended precision, which rounds to the
    // even 2^63: one past the largest.
    try {
        Currency::fromValue(922337203685477.58075L);
        ADD_FAILURE() << "stored a value that rounds to 2^63";
    } catch (const FloatingPointFault& fault) {
        EXPECT_STREQ(fault.what(), "Invalid floating point operation");
    }
    // The ends of the range themselves still fit.
    EXPECT_EQ(Currency::fromValue(922337203685477.5807L).raw(), kMaxRaw);
    // The negative end fits where the positive one cannot: -922337203685477.5808 times 10000 is
    // exactly -2^63, the lowest int64.
    EXPECT_EQ(Currency::fromValue(-922337203685477.5808L).raw(), kMinRaw);
}

// A raw value and its expected text with a point and with a comma as the separator.
struct TextCase {
    std::int64_t raw;
    const char* point;
    const char* comma;
};

class CurrencyText : public ::testing::TestWithParam<TextCase> {};

// The text keeps at most four fractional digits and drops trailing zeros. For example, raw 56000
// is 5.6000 and prints 5.6, and raw 2500000 is 250 and has no separator. A fraction below one
// keeps its sign and a leading 0, as -5 gives -0.0005.
TEST_P(CurrencyText, DropsTrailingZerosAndTheSeparatorOfWholeNumbers)
{
    const Currency value = Currency::fromRaw(GetParam().raw);
    EXPECT_EQ(value.text('.'), GetParam().point);
    EXPECT_EQ(value.text(','), GetParam().comma);
}

INSTANTIATE_TEST_SUITE_P(Values, CurrencyText,
                         ::testing::Values(TextCase{42500, "4.25", "4,25"},
                                           TextCase{56000, "5.6", "5,6"},
                                           TextCase{2500000, "250", "250"},
                                           TextCase{0, "0", "0"},
                                           TextCase{1, "0.0001", "0,0001"},
                                           TextCase{-5, "-0.0005", "-0,0005"},
                                           TextCase{-10000, "-1", "-1"},
                                           TextCase{-123450, "-12.345", "-12,345"},
                                           TextCase{1000100, "100.01", "100,01"},
                                           TextCase{kMaxRaw, "922337203685477.5807", "922337203685477,5807"},
                                           TextCase{kMinRaw, "-922337203685477.5808", "-922337203685477,5808"}));

// Amounts are whole ten-thousandths, so 0.1 + 0.2 is raw 1000 + 2000 = 3000, exactly 0.3. On the
// last line the subtraction comes first, which keeps every step inside the range.
TEST(Currency, SumsAndDifferencesAreExact)
{
    EXPECT_EQ(C("0.1") + C("0.2"), C("0.3"));
    EXPECT_EQ(C("1000000000.0001") - C("1000000000"), C("0.0001"));
    EXPECT_EQ(C("-2.5") + C("2.5"), Currency{});
    EXPECT_EQ(Currency::fromRaw(kMaxRaw) - Currency::fromRaw(1) + Currency::fromRaw(1), Currency::fromRaw(kMaxRaw));
}

// Passing either end faults instead of wrapping around, whether by adding, subtracting or adding a
// negative.
TEST(Currency, SumBeyondTheRangeIsAnInvalidOperation)
{
    EXPECT_THROW(Currency::fromRaw(kMaxRaw) + Currency::fromRaw(1), FloatingPointFault);
    EXPECT_THROW(Currency::fromRaw(kMinRaw) - Currency::fromRaw(1), FloatingPointFault);
    EXPECT_THROW(Currency::fromRaw(kMinRaw) + Currency::fromRaw(-1), FloatingPointFault);
}

struct ProductCase {
    const char* a;
    const char* b;
    const char* rounded;
};

class CurrencyProductRounding : public ::testing::TestWithParam<ProductCase> {};

// The product of two amounts stays exact until rounded(), which rounds it once, half to even. For
// example, 1.5 × 0.0001 is raw 1.5 and becomes 2, 2.5 × 0.0001 becomes 2, and 3.5 × 0.0001 becomes
// 4. The case 1.2345 × 6.789 = 8.3810205 becomes 8.381.
TEST_P(CurrencyProductRounding, ExactProductRoundedOnceTiesToEven)
{
    EXPECT_EQ((C(GetParam().a) * C(GetParam().b)).rounded(), C(GetParam().rounded));
}

INSTANTIATE_TEST_SUITE_P(Values, CurrencyProductRounding,
                         ::testing::Values(ProductCase{"1.5", "0.0001", "0.0002"},
                                           ProductCase{"2.5", "0.0001", "0.0002"},
                                           ProductCase{"3.5", "0.0001", "0.0004"},
                                           ProductCase{"-1.5", "0.0001", "-0.0002"},
                                           ProductCase{"-2.5", "0.0001", "-0.0002"},
                                           ProductCase{"2.6", "-0.0001", "-0.0003"},
                                           ProductCase{"0.0001", "0.0001", "0"},
                                           ProductCase{"1.2345", "6.789", "8.381"},          // 8.3810205
                                           ProductCase{"123456.789", "98765.4321", "12193263111.2635"}));

// Products and amounts can be added before rounding, so the rounding happens once, on the exact
// total.
TEST(CurrencyProduct, SumOfProductsIsRoundedOnlyOnce)
{
    // Each product alone is 0.00005 and would round to 0; their exact sum is 0.0001.
    EXPECT_EQ((C("0.5") * C("0.0001") + C("0.5") * C("0.0001")).rounded(), C("0.0001"));
    // A Currency added to a product joins the exact sum.
    EXPECT_EQ((C("0.5") * C("0.0001") + C("0.0001")).rounded(), C("0.0002"));  // 0.00015 -> even
    EXPECT_EQ((C("1.5") * C("0.0001") + C("-0.0001")).rounded(), C("0"));  // 0.00005 -> even 0
}

// The range is checked when the exact result is rounded. big × 2 passes it, and so does big × 1 +
// big, while big × 1 rounds back to big itself.
TEST(CurrencyProduct, ResultBeyondTheRangeIsAnInvalidOperation)
{
    const Currency big = C("922337203685477");
    try {
        (big * C("2")).rounded();
        FAIL() << "no fault";
    } catch (const FloatingPointFault& fault) {
        EXPECT_STREQ(fault.what(), "Invalid floating point operation");
    }
    EXPECT_THROW((big * C("1") + big).rounded(), FloatingPointFault);
    EXPECT_EQ((big * C("1")).rounded(), big);
}

}  // namespace
}  // namespace norvalis
