// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/bounded_table.h"

namespace norvalis {
namespace {

// Numbered as the section tables are. Indices 64 and 65 sit on either side of a storage boundary,
// 1 and 2001 at the ends.
using Table = BoundedTable<int, 1, 2001>;
const std::vector<int> kProbes{1, 2, 63, 64, 65, 66, 128, 129, 1000, 2000, 2001};

// Every probe index holds its own number.
Table numbered()
{
    Table t;
    for (int i : kProbes)
        t[i] = i;
    return t;
}

void expectNumbered(const Table& t, int except, const std::string& which)
{
    for (int i : kProbes)
        if (i != except)
            EXPECT_EQ(t[i], i) << which << ", index " << i;
}

TEST(BoundedTable, WriteToOneCopyLeavesTheOtherAsItWas)
{
    // Each index once as the one written: at an end, on both sides of a boundary, and in an
    // entry never written before.
    for (int written : {1, 64, 65, 2001, 3, 1500}) {
        SCOPED_TRACE("written " + std::to_string(written));
        const Table a = numbered();
        Table b = a;
        b[written] = -1;
        expectNumbered(a, -1, "original");
        EXPECT_EQ(a[written], written == 3 || written == 1500 ? 0 : written);
        expectNumbered(b, written, "copy");
        EXPECT_EQ(b[written], -1);

        // And the other way: the original written, the copy keeps its own.
        Table c = numbered();
        const Table d = c;
        c[written] = -2;
        expectNumbered(c, written, "original");
        expectNumbered(d, -1, "copy");
        EXPECT_EQ(d[written], written == 3 || written == 1500 ? 0 : written);
        EXPECT_EQ(c[written], -2);
    }
}

TEST(BoundedTable, CopiesOfCopiesStayApartAsEachIsWritten)
{
    Table a = numbered();
    Table b = a;
    Table c = b;
    b[64] = -64;
    c[65] = -65;
    a[64] = 640;
    expectNumbered(b, 64, "b");
    expectNumbered(c, 65, "c");
    expectNumbered(a, 64, "a");
    EXPECT_EQ(a[64], 640);
    EXPECT_EQ(b[64], -64);
    EXPECT_EQ(c[64], 64);
    EXPECT_EQ(a[65], 65);
    EXPECT_EQ(b[65], 65);
    EXPECT_EQ(c[65], -65);
}

TEST(BoundedTable, AssignedAndMovedTablesReadWhatTheSourceHeld)
{
    Table a = numbered();
    Table b;
    b[7] = 7;
    b = a;
    EXPECT_EQ(b[7], 0);
    b[1] = -1;
    EXPECT_EQ(a[1], 1);
    const Table& same = a;
    a = same;  // self-assignment must keep the entries alive
    expectNumbered(a, 0, "self-assigned");
    Table moved = std::move(a);
    expectNumbered(moved, 0, "moved");
    b = std::move(moved);
    expectNumbered(b, 0, "move-assigned");
}

TEST(BoundedTable, FillAfterACopyReachesOnlyTheTableFilled)
{
    Table a;
    a.fill(7);
    a[64] = 1;
    Table b = a;
    b[65] = 3;
    EXPECT_EQ(a[65], 7);
    EXPECT_EQ(b[66], 7);  // an entry never written in the leaf the copy made its own
    EXPECT_EQ(b[2001], 7);

    b.fill(9);
    EXPECT_EQ(a[64], 1);
    EXPECT_EQ(a[65], 7);
    EXPECT_EQ(b[64], 9);
    EXPECT_EQ(b[1], 9);

    a.fill(5);
    EXPECT_EQ(b[64], 9);
    EXPECT_EQ(a[64], 5);
}

TEST(BoundedTable, StoredCountIsTheHighestEntryWrittenAndFollowsEachCopy)
{
    Table a;
    a[5] = 1;
    const Table b = a;
    EXPECT_EQ(b.storedCount(), 5u);
    a[70] = 2;
    EXPECT_EQ(a.storedCount(), 70u);
    EXPECT_EQ(b.storedCount(), 5u);
    EXPECT_EQ(b[1500], 0);  // a read stores nothing
    EXPECT_EQ(b.storedCount(), 5u);
    a[3] = 4;  // below the highest: no change
    EXPECT_EQ(a.storedCount(), 70u);
    a.fill(0);
    EXPECT_EQ(a.storedCount(), 0u);
}

TEST(BoundedTable, EqualWhenEveryIndexReadsTheSame)
{
    struct Case {
        const char* name;
        std::function<void(Table&, Table&)> make;  // b starts as a copy of a, a as numbered()
        bool equal;
    };
    const Case cases[] = {
        {"an untouched copy", [](Table&, Table&) {}, true},
        {"the copy's leaf rewritten with what it held", [](Table&, Table& b) { b[64] = 64; }, true},
        {"one entry changed in the copy", [](Table&, Table& b) { b[65] = 0; }, false},
        {"one entry changed in the original", [](Table& a, Table&) { a[2001] = 1; }, false},
        {"the same change made to both", [](Table& a, Table& b) { a[100] = 5; b[100] = 5; }, true},
        {"the fill value written past the other's end",
         [](Table& a, Table& b) { a[1500] = 0; b[3] = 0; }, true},
        {"written apart, then rewritten alike",
         [](Table& a, Table& b) { a[64] = 1; b[64] = 2; b[64] = 1; }, true},
        {"one filled with another value", [](Table& a, Table&) { a.fill(3); }, false},
        {"both filled with the same value", [](Table& a, Table& b) { a.fill(3); b.fill(3); }, true},
        {"filled alike, one written far beyond the other",
         [](Table& a, Table& b) { a.fill(3); b.fill(3); b[2001] = 3; a[1] = 3; }, true},
    };
    for (const Case& c : cases) {
        Table a = numbered();
        Table b = a;
        c.make(a, b);
        EXPECT_EQ(a == b, c.equal) << c.name;
        EXPECT_EQ(b == a, c.equal) << c.name << ", the other way";
    }
}

TEST(BoundedTable, TablesOfOtherFillValuesAreEqualOnlyWhenEveryEntryIsWritten)
{
    // Three entries, so that each can be written.
    using Small = BoundedTable<int, 0, 2>;
    Small a;
    Small b;
    a.fill(1);
    b.fill(2);
    EXPECT_FALSE(a == b);
    for (int i = 0; i <= 2; ++i) {
        a[i] = 5;
        EXPECT_EQ(a == b, false) << "a written to " << i;
        b[i] = 5;
        EXPECT_EQ(a == b, i == 2) << "both written to " << i;
    }

    // The same in the large table: the entry never written reads each table's own fill.
    Table x;
    Table y;
    x.fill(1);
    for (int i = 1; i <= 2000; ++i) {
        x[i] = 0;
        y[i] = 0;
    }
    EXPECT_FALSE(x == y);
    x[2001] = 0;
    EXPECT_TRUE(x == y);
}

TEST(BoundedTable, AnIndexOutsideTheTableThrowsAndStoresNothing)
{
    const struct {
        int index;
        const char* message;
    } cases[] = {
        {0, "table index 0 outside 1..2001"},
        {2002, "table index 2002 outside 1..2001"},
        {-1, "table index -1 outside 1..2001"},
    };
    for (const auto& c : cases) {
        Table t = numbered();
        const Table copy = t;
        try {
            t[c.index] = 1;
            ADD_FAILURE() << "no throw writing " << c.index;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_THROW((void)copy[c.index], std::out_of_range) << c.index;
        EXPECT_EQ(t.storedCount(), 2001u);
        EXPECT_TRUE(t == copy) << c.index;
    }
}

}  // namespace
}  // namespace norvalis
