// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/sparse_fitting_lists.h"

namespace norvalis {
namespace {

using Lists = SparseFittingLists<2000>;
using List = std::vector<SectionFitting>;

SectionFitting typed(int count)
{
    return {0, 0, {}, count, "Решётка", Currency::fromInt(2)};
}

// Sections on either side of a storage boundary (64, 65) and at the ends.
Lists sample()
{
    return {{1, {typed(1)}}, {64, {typed(2)}}, {65, {typed(3), typed(4)}}, {2000, {typed(5)}}};
}

std::vector<int> sectionsOf(const Lists& lists)
{
    std::vector<int> sections;
    for (const auto& [s, list] : lists)
        sections.push_back(s);
    return sections;
}

TEST(SparseFittingLists, ReadsAsTheMapItWasMadeFrom)
{
    const Lists lists = sample();
    EXPECT_EQ(sectionsOf(lists), (std::vector<int>{1, 64, 65, 2000}));
    EXPECT_EQ(lists.size(), 4u);
    EXPECT_EQ(lists.at(65), (List{typed(3), typed(4)}));
    EXPECT_EQ(lists.find(64)->second, List{typed(2)});
    EXPECT_EQ(lists.find(64)->first, 64);
    // Sections with no list, in the table and outside it, are not found.
    Lists erased = lists;
    for (int s : {2, 66, 1999, 0, -1, 2001}) {
        EXPECT_TRUE(lists.find(s) == lists.end()) << s;
        EXPECT_EQ(lists.count(s), 0u) << s;
        EXPECT_EQ(erased.erase(s), 0u) << s;
    }
    EXPECT_EQ(erased, lists);
    EXPECT_THROW((void)lists.at(2), std::out_of_range);
    EXPECT_TRUE(Lists{}.empty());
    EXPECT_TRUE(Lists{}.begin() == Lists{}.end());
}

TEST(SparseFittingLists, ErasingARangeTakesTheListsUpToTheBound)
{
    const struct {
        int bound;
        std::vector<int> left;
    } cases[] = {
        {0, {1, 64, 65, 2000}},
        {1, {64, 65, 2000}},
        {64, {65, 2000}},
        {1999, {2000}},
        {2000, {}},
    };
    for (const auto& c : cases) {
        Lists lists = sample();
        lists.erase(lists.begin(), lists.upper_bound(c.bound));
        EXPECT_EQ(sectionsOf(lists), c.left) << "up to " << c.bound;
        EXPECT_EQ(lists.size(), c.left.size()) << "up to " << c.bound;
    }
}

TEST(SparseFittingLists, ACopyKeepsItsListsWhateverTheOtherDoes)
{
    const Lists original = sample();
    Lists copy = original;
    copy[65].push_back(typed(9));   // a list both held, changed in place
    copy[64] = {typed(7)};          // replaced across the boundary
    copy.erase(1);
    copy[3] = {typed(8)};           // a new one
    EXPECT_EQ(original, sample());
    EXPECT_EQ(copy, (Lists{{3, {typed(8)}}, {64, {typed(7)}}, {65, {typed(3), typed(4), typed(9)}}, {2000, {typed(5)}}}));

    // The other way: the original changed after the copy.
    Lists changed = sample();
    const Lists kept = changed;
    changed[2000].clear();
    changed.erase(64);
    EXPECT_EQ(kept, sample());
    EXPECT_EQ(kept.at(2000), List{typed(5)});
}

TEST(SparseFittingLists, EqualByWhatTheListsHold)
{
    Lists a = sample();
    Lists b = sample();  // made apart: no list shared
    EXPECT_TRUE(a == b);
    b[65] = {typed(3)};
    EXPECT_FALSE(a == b);
    b[65] = {typed(3), typed(4)};
    EXPECT_TRUE(a == b);
    b.erase(2000);
    EXPECT_FALSE(a == b);
    // An empty list held is not the same as none.
    b[2000];
    EXPECT_FALSE(a == b);
    EXPECT_EQ(b.size(), 4u);
}

}  // namespace
}  // namespace norvalis
