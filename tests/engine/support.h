// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace norvalis::testing {

// An exact Currency from its decimal text, so that expected values are written as they read.
inline Currency C(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    std::int64_t raw = 0;
    int fractionDigits = -1;
    for (char ch : text) {
        if (ch == '.') {
            fractionDigits = 0;
            continue;
        }
        raw = raw * 10 + (ch - '0');
        if (fractionDigits >= 0)
            ++fractionDigits;
    }
    if (fractionDigits > 4)
        throw std::invalid_argument("more than four decimals: " + std::string(text));
    for (int i = fractionDigits < 0 ? 0 : fractionDigits; i < 4; ++i)
        raw *= 10;
    return Currency::fromRaw(negative ? -raw : raw);
}

// A network right after start-up.
inline Network freshNetwork()
{
    Network net;
    initNetworkTables(net);
    return net;
}

// The trunk of sections 1..count set up as the set-up confirmation leaves it.
inline Network trunkNetwork(int count)
{
    Network net = freshNetwork();
    net.calcMode = kTrunkMode;
    net.currentBranch = 0;
    net.branchFirstSection[0] = 1;
    net.trunkSections = count;
    net.totalSections = count;
    net.lastSection = count;
    return net;
}

// Every field of sections first..last with their material, size and tee side, and every path's
// total and diaphragm bore, agree between two networks.
inline void expectSameSectionsAndPaths(const Network& actual, const Network& expected, int first, int last)
{
    for (int s = first; s <= last; ++s) {
        SCOPED_TRACE("section " + std::to_string(s));
        const SectionRecord& a = actual.sections[s];
        const SectionRecord& e = expected.sections[s];
        EXPECT_EQ(a.flow, e.flow);
        EXPECT_EQ(a.length, e.length);
        EXPECT_EQ(a.diameter, e.diameter);
        EXPECT_EQ(a.velocity, e.velocity);
        EXPECT_EQ(a.specLoss, e.specLoss);
        EXPECT_EQ(a.dynPressure, e.dynPressure);
        EXPECT_EQ(a.zetaSum, e.zetaSum);
        EXPECT_EQ(a.sectionLoss, e.sectionLoss);
        EXPECT_EQ(a.pathLoss, e.pathLoss);
        EXPECT_EQ(a.extraLoss, e.extraLoss);
        EXPECT_EQ(actual.sectionMaterial[s], expected.sectionMaterial[s]);
        EXPECT_EQ(actual.sectionWidth[s], expected.sectionWidth[s]);
        EXPECT_EQ(actual.sectionHeight[s], expected.sectionHeight[s]);
        EXPECT_EQ(actual.sectionTeeKind[s], expected.sectionTeeKind[s]);
    }
    for (int p = 0; p <= kMaxPathNumber; ++p) {
        EXPECT_EQ(actual.branchLoss[p], expected.branchLoss[p]) << "path " << p;
        EXPECT_EQ(actual.diaphragmDiameter[p], expected.diaphragmDiameter[p]) << "path " << p;
    }
}

// The text of the floating-point fault that run() throws, or "" when it throws none.
template <typename Run>
std::string faultText(Run run)
{
    try {
        run();
    } catch (const FloatingPointFault& fault) {
        return fault.what();
    }
    return {};
}

}  // namespace norvalis::testing

// Readable failures: a Currency prints as its text.
namespace norvalis {
inline void PrintTo(Currency value, std::ostream* os) { *os << value.text('.'); }
}  // namespace norvalis
