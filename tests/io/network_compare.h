#pragma once

// Every table and scalar of two networks agree.

#include <string>

#include <gtest/gtest.h>

#include "engine/network.h"
#include "tests/engine/support.h"

namespace norvalis::testing {

inline void expectSameNetwork(const Network& actual, const Network& expected)
{
    for (int s = 1; s <= kSectionSlots; ++s) {
        SCOPED_TRACE("section " + std::to_string(s));
        const TSectionRec& a = actual.Sections[s];
        const TSectionRec& e = expected.Sections[s];
        EXPECT_EQ(a.Flow, e.Flow);
        EXPECT_EQ(a.Len, e.Len);
        EXPECT_EQ(a.Diameter, e.Diameter);
        EXPECT_EQ(a.Velocity, e.Velocity);
        EXPECT_EQ(a.SpecLoss, e.SpecLoss);
        EXPECT_EQ(a.DynPressure, e.DynPressure);
        EXPECT_EQ(a.ZetaSum, e.ZetaSum);
        EXPECT_EQ(a.SectionLoss, e.SectionLoss);
        EXPECT_EQ(a.PathLoss, e.PathLoss);
        EXPECT_EQ(a.ExtraLoss, e.ExtraLoss);
        EXPECT_EQ(actual.SectionMaterial[s], expected.SectionMaterial[s]);
        EXPECT_EQ(actual.SectionTeeKind[s], expected.SectionTeeKind[s]);
        EXPECT_EQ(actual.SectionWidth[s], expected.SectionWidth[s]);
        EXPECT_EQ(actual.SectionHeight[s], expected.SectionHeight[s]);
        if (s <= kMaxSections) {
            EXPECT_EQ(actual.SectionOwnZeta[s], expected.SectionOwnZeta[s]);
        }
    }
    for (int p = 0; p <= kMaxPathNumber; ++p) {
        SCOPED_TRACE("path " + std::to_string(p));
        EXPECT_EQ(actual.BranchSectionCount[p], expected.BranchSectionCount[p]);
        EXPECT_EQ(actual.BranchFirstSection[p], expected.BranchFirstSection[p]);
        EXPECT_EQ(actual.BranchNextSection[p], expected.BranchNextSection[p]);
        EXPECT_EQ(actual.BranchLoss[p], expected.BranchLoss[p]);
        EXPECT_EQ(actual.DiaphragmDiameter[p], expected.DiaphragmDiameter[p]);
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
    EXPECT_EQ(actual.Roughness, expected.Roughness);
    EXPECT_EQ(actual.VelocityMin, expected.VelocityMin);
    EXPECT_EQ(actual.VelocityMax, expected.VelocityMax);
}

}  // namespace norvalis::testing
