// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every table and scalar of two networks agree.

#include <string>

#include <gtest/gtest.h>

#include "engine/network.h"
#include "tests/engine/support.h"

namespace norvalis::testing {

inline void expectSameNetwork(const Network& actual, const Network& expected)
{
    expectSameSectionsAndPaths(actual, expected, 1, kSectionSlots);
    for (int s = 1; s <= kMaxSections; ++s)
        EXPECT_EQ(actual.SectionOwnZeta[s], expected.SectionOwnZeta[s]) << "section " << s;
    for (int p = 0; p <= kMaxPathNumber; ++p) {
        SCOPED_TRACE("path " + std::to_string(p));
        EXPECT_EQ(actual.BranchSectionCount[p], expected.BranchSectionCount[p]);
        EXPECT_EQ(actual.BranchFirstSection[p], expected.BranchFirstSection[p]);
        EXPECT_EQ(actual.BranchNextSection[p], expected.BranchNextSection[p]);
    }
    for (int i = 1; i <= kStdDiameterCount; ++i)
        EXPECT_EQ(actual.StdDiameters[i], expected.StdDiameters[i]);
    EXPECT_EQ(actual.LastSection, expected.LastSection);
    EXPECT_EQ(actual.TotalSections, expected.TotalSections);
    EXPECT_EQ(actual.TrunkSections, expected.TrunkSections);
    EXPECT_EQ(actual.CalcMode, expected.CalcMode);
    EXPECT_EQ(actual.CurrentBranch, expected.CurrentBranch);
    EXPECT_EQ(actual.CurrentSection, expected.CurrentSection);
    EXPECT_EQ(actual.JunctionSection, expected.JunctionSection);
    // Bit for bit: the next sizing must start from exactly the same numbers.
    EXPECT_EQ(actual.VelocityMin, expected.VelocityMin);
    EXPECT_EQ(actual.VelocityMax, expected.VelocityMax);
}

}  // namespace norvalis::testing
