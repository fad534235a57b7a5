// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "engine/currency.h"
#include "engine/network.h"
#include "layout/drawn_paths.h"

namespace norvalis {

// Sections are numbered from the far end towards the fan, so in a supply and an exhaust network
// alike a section carries what the section before it on its path carries plus what every branch
// joining it brings (the flow of the branch's last section). A path's first section carries only
// what joins it; with nothing joining it there is nothing to check.

struct JoiningBranch {
    int branch = 0;
    int lastSection = 0;
};

// A section whose flow is not what arrives at it. Where it carries more, the rest leaves the
// network at the node (supply) or joins it there (exhaust): an outlet's share. Where it carries
// less, air would vanish at the node: that is impossible, a finding.
struct FlowMismatch {
    int section = 0;
    Currency flow;                        // what the section carries, m3/h
    Currency arriving;                    // what arrives at it, m3/h
    int previous = 0;                     // the section before it on its path; 0 for a first section
    std::vector<JoiningBranch> branches;  // the branches joining it, by number

    Currency difference() const { return flow - arriving; }
    bool impossible() const { return difference() < Currency{}; }
};

// Every impossible difference, by section number. A section is checked once its flow and those
// of everything arriving at it have been entered.
std::vector<FlowMismatch> checkFlowBalance(const Network& net, const NetworkTree& tree);

// Every outlet's share, by section number, checked as above.
std::vector<FlowMismatch> outletShares(const Network& net, const NetworkTree& tree);

// "выпуск 400 м³/ч" (UTF-8): what an outlet takes at the node where the section begins.
std::string outletShareText(const FlowMismatch& share, char decimalSeparator);

// "Участок 4: расход 1150 м³/ч, а участок 3 и ветка 1 (участок 7) дают 1200 м³/ч — разница
// -50 м³/ч" (UTF-8), numbers as Currency text with the given decimal separator.
std::string flowMismatchText(const FlowMismatch& mismatch, char decimalSeparator);

// The difference with its sign, "+50" or "-50".
std::string signedFlowText(Currency difference, char decimalSeparator);

}  // namespace norvalis
