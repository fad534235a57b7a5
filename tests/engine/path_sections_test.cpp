// SPDX-License-Identifier: GPL-3.0-or-later
// The sections of a path: the trunk's and a branch's runs, and the numbers a refused set-up may
// leave behind, which must give no sections rather than a range past the tables.
#include <climits>

#include "engine/path_sections.h"
#include "tests/engine/support.h"

namespace norvalis::testing {
namespace {

TEST(PathSections, RunOfEachPathWithinTheTables)
{
    const struct {
        const char* why;
        int trunk;        // trunkSections
        int path;         // 0 the trunk
        int first, count; // of branch 1
        int expectFirst, expectLast;
    } cases[] = {
        {"trunk", 5, 0, 0, 0, 1, 5},
        {"trunk of no sections", 0, 0, 0, 0, 1, 0},
        {"trunk up to the last table section", 2000, 0, 0, 0, 1, 2000},
        {"trunk past the tables", 2001, 0, 0, 0, 0, -1},
        {"branch", 5, 1, 6, 3, 6, 8},
        {"branch up to the last table section", 5, 1, 1999, 2, 1999, 2000},
        {"branch one past the tables", 5, 1, 1999, 3, 0, -1},
        {"branch from section 0", 5, 1, 0, 3, 0, -1},
        {"counts that would overflow", 5, 1, INT_MAX, INT_MAX, 0, -1},
        {"counts that wrap round to section 5", 5, 1, INT_MAX, INT_MIN + 7, 0, -1},
        {"no path -1", 5, -1, 6, 3, 0, -1},
        {"no path past the last number", 5, kMaxPathNumber + 1, 6, 3, 0, -1},
    };
    for (const auto& c : cases) {
        Network net;
        net.trunkSections = c.trunk;
        net.branchFirstSection[1] = c.first;
        net.branchSectionCount[1] = c.count;
        const SectionRange span = spanOfPath(net, c.path);
        EXPECT_EQ(span.first, c.expectFirst) << c.why;
        EXPECT_EQ(span.last, c.expectLast) << c.why;
        EXPECT_EQ(span.empty(), c.expectFirst > c.expectLast) << c.why;
    }
}

}  // namespace
}  // namespace norvalis::testing
