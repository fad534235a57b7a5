// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

#include "engine/network.h"

namespace norvalis {

// One correction of a section, as the correction panel gathers it.
struct SectionCorrection {
    enum class Kind { RoundDiameter, RectangularDiameter, Velocity, ExtraLoss };
    Kind kind = Kind::Velocity;
    int diameter = 0;          // RoundDiameter, mm
    int width = 0;             // RectangularDiameter, mm
    int height = 0;            // RectangularDiameter, mm
    double velocity = 0.0;     // Velocity, m/s
    Currency extraLoss{};      // ExtraLoss, Pa
};

// A correction of a section that does not belong to the path being calculated; its what() is
// the Russian text shown to the user.
class SectionOutsidePathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Applies the correction to section s, recomputes its values and loss, the path sums from s to
// the path's end and, in branch mode, the branch total and diaphragm bore. Either the whole
// correction applies or, when it fails, the tables stay exactly as they were.
void recalcSection(Network& net, int s, const SectionCorrection& correction, bool flexible, NetworkKind kind);

}  // namespace norvalis
