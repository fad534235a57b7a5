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

// A section whose flow is not what arrives at it.
struct FlowMismatch {
    int section = 0;
    Currency flow;                        // what the section carries, m3/h
    Currency arriving;                    // what arrives at it, m3/h
    int previous = 0;                     // the section before it on its path; 0 for a first section
    std::vector<JoiningBranch> branches;  // the branches joining it, by number

    Currency difference() const { return flow - arriving; }
};

// Every mismatch, by section number. A section is checked once its flow and those of everything
// arriving at it have been entered.
std::vector<FlowMismatch> checkFlowBalance(const Network& net, const NetworkTree& tree);

// "Участок 4: расход 1200 м³/ч, а участок 3 и ветка 1 (участок 7) дают 1150 м³/ч — разница
// +50 м³/ч" (UTF-8), numbers as Currency text with the given decimal separator.
std::string flowMismatchText(const FlowMismatch& mismatch, char decimalSeparator);

// The difference with its sign, "+50" or "-50".
std::string signedFlowText(Currency difference, char decimalSeparator);

}  // namespace norvalis
