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
    // Sections and paths are compared by the shared helper over slots 1 through kSectionSlots.
    expectSameSectionsAndPaths(actual, expected, 1, kSectionSlots);
    // Own zeta is compared from slot 1 up to kMaxSections, so slot 0 is not compared.
    for (int s = 1; s <= kMaxSections; ++s)
        EXPECT_EQ(actual.sectionOwnZeta[s], expected.sectionOwnZeta[s]) << "section " << s;
    // Path tables start at 0, unlike the section tables. The trace labels each mismatch with its
    // path.
    for (int p = 0; p <= kMaxPathNumber; ++p) {
        SCOPED_TRACE("path " + std::to_string(p));
        EXPECT_EQ(actual.branchSectionCount[p], expected.branchSectionCount[p]);
        EXPECT_EQ(actual.branchFirstSection[p], expected.branchFirstSection[p]);
        EXPECT_EQ(actual.branchNextSection[p], expected.branchNextSection[p]);
    }
    // Standard diameters are compared from index 1 to kStdDiameterCount.
    for (int i = 1; i <= kStdDiameterCount; ++i)
        EXPECT_EQ(actual.stdDiameters[i], expected.stdDiameters[i]);
    // Then the scalars that record where the calculation stands: counts, mode, current branch and
    // section, and the junction.
    EXPECT_EQ(actual.lastSection, expected.lastSection);
    EXPECT_EQ(actual.totalSections, expected.totalSections);
    EXPECT_EQ(actual.trunkSections, expected.trunkSections);
    EXPECT_EQ(actual.calcMode, expected.calcMode);
    EXPECT_EQ(actual.currentBranch, expected.currentBranch);
    EXPECT_EQ(actual.currentSection, expected.currentSection);
    EXPECT_EQ(actual.junctionSection, expected.junctionSection);
    // Bit for bit: the next sizing must start from exactly the same numbers.
    EXPECT_EQ(actual.velocityMin, expected.velocityMin);
    EXPECT_EQ(actual.velocityMax, expected.velocityMax);
}

}  // namespace norvalis::testing
