// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/currency.h"
#include "engine/network.h"

namespace norvalis {

// The review of one branch: its total loss, its imbalance against the path it joins, in percent,
// and what the imbalance asks for.

enum class BranchReviewOutcome {
    NoSuchBranch,      // b is 0 or beyond currentBranch: noSuchBranchMessage, nothing else shown
    PositiveImbalance, // the branch resists more than the trunk: the trunk was chosen wrongly
    DiaphragmNeeded,   // negative, and a diaphragm narrower than the branch's last duct removes it
    NothingMore,       // zero, or negative with a bore not narrower than the last duct
};

struct BranchReview {
    BranchReviewOutcome outcome = BranchReviewOutcome::NoSuchBranch;
    Currency totalLoss;         // branchLoss[b], Pa
    Currency imbalance;         // percent, four decimals
    int diaphragmSection = 0;   // DiaphragmNeeded: the branch's last section
    Currency diaphragmBore;     // DiaphragmNeeded: diaphragmDiameter[b], mm
};

// Whether b names a branch begun so far (1..currentBranch).
bool isReviewableBranch(const Network& net, int b);

// "У вас всего  N  ответвлений(-я)(-е)" with N = currentBranch (UTF-8).
std::string noSuchBranchMessage(const Network& net);

// The review of branch b. A joined-path loss of 0 throws the floating-point fault (division by
// zero, or invalid when the branch loss is 0 too), so a window shows the total loss first.
// A junction at section 1 has no section before it: its loss counts as 0, which faults.
// Under the second rules an imbalance within the tolerance (percent either way) asks for nothing.
BranchReview reviewBranch(const Network& net, int b, double tolerancePercent = 10.0);

// "НЕВЯЗКА = 0 ПРИ УСТАНОВКЕ ДИАФРАГМЫ , ДИАМЕТРОМ :  <bore>  mm  НА  УЧАСТКЕ № <section>" (UTF-8),
// the bore as Currency text with the given decimal separator.
std::string diaphragmMessage(const BranchReview& review, char decimalSeparator);

}  // namespace norvalis
