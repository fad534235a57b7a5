// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/flow_balance.h"

#include <algorithm>

namespace norvalis {

namespace {

// Every section whose flow differs from what arrives at it.
std::vector<FlowMismatch> flowDifferences(const Network& net, const NetworkTree& tree)
{
    std::vector<FlowMismatch> found;
    for (const DrawnPath& path : tree.paths) {
        // Walks the path from its far end and stops at the first section without a flow.
        for (int s = path.first; s <= path.last && path.hasFlow(s); ++s) {
            FlowMismatch m;
            m.section = s;
            m.flow = net.sections[s].flow;
            // A first section keeps previous at 0, so only the branches joining it are added to
            // what arrives.
            if (s > path.first) {
                m.previous = s - 1;
                m.arriving = net.sections[s - 1].flow;
            }
            bool allEntered = true;
            // The search starts at 1 to skip the trunk, which joins nothing.
            for (std::size_t i = 1; i < tree.paths.size(); ++i) {
                const DrawnPath& branch = tree.paths[i];
                if (branch.junction != s)
                    continue;
                // If any joining branch has no flow yet on its last section, the section is
                // skipped below, so it is not checked until everything arriving at it is entered.
                allEntered = allEntered && branch.hasFlow(branch.last);
                m.branches.push_back({branch.number, branch.last});
                m.arriving = m.arriving + net.sections[branch.last].flow;
            }
            // A first section that nothing joins has nothing to compare against.
            if (!allEntered || (m.previous == 0 && m.branches.empty()))
                continue;
            // Equal flows are dropped. Flow 1150 against 1200 arriving gives -50, an impossible
            // finding; flow 1600 against 1200 gives +400, an outlet's share.
            if (m.flow != m.arriving)
                found.push_back(std::move(m));
        }
    }
    // Paths are visited in tree order, so the results are sorted by section number.
    std::sort(found.begin(), found.end(),
              [](const FlowMismatch& a, const FlowMismatch& b) { return a.section < b.section; });
    return found;
}

std::vector<FlowMismatch> differencesWhere(const Network& net, const NetworkTree& tree, bool impossible)
{
    std::vector<FlowMismatch> found = flowDifferences(net, tree);
    // Keeps only the mismatches whose impossible() matches the flag; together the two callers
    // split every difference.
    std::erase_if(found, [impossible](const FlowMismatch& m) { return m.impossible() != impossible; });
    return found;
}

}  // namespace

std::vector<FlowMismatch> checkFlowBalance(const Network& net, const NetworkTree& tree)
{
    return differencesWhere(net, tree, true);
}

std::vector<FlowMismatch> outletShares(const Network& net, const NetworkTree& tree)
{
    return differencesWhere(net, tree, false);
}

std::string outletShareText(const FlowMismatch& share, char decimalSeparator)
{
    return "выпуск " + share.difference().text(decimalSeparator) + " м³/ч";
}

std::string signedFlowText(Currency difference, char decimalSeparator)
{
    // A plus sign is added only to a positive difference. A negative one carries its own minus
    // from text, and zero gets no sign.
    return (difference > Currency{} ? "+" : "") + difference.text(decimalSeparator);
}

std::string flowMismatchText(const FlowMismatch& m, char decimalSeparator)
{
    std::vector<std::string> sources;
    if (m.previous != 0)
        sources.push_back("участок " + std::to_string(m.previous));
    for (const JoiningBranch& b : m.branches)
        sources.push_back("ветка " + std::to_string(b.branch) + " (участок " + std::to_string(b.lastSection) + ")");
    std::string from;
    // Joins the sources as "a", "a и b" or "a, b и c".
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (i > 0)
            from += i + 1 == sources.size() ? " и " : ", ";
        from += sources[i];
    }
    // The verb agrees in number: "даёт" for one source and "дают" for more.
    return "Участок " + std::to_string(m.section) + ": расход " + m.flow.text(decimalSeparator) + " м³/ч, а " + from +
           (sources.size() == 1 ? " даёт " : " дают ") + m.arriving.text(decimalSeparator) + " м³/ч — разница " +
           signedFlowText(m.difference(), decimalSeparator) + " м³/ч";
}

}  // namespace norvalis
