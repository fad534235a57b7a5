// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <variant>
#include <vector>

#include <QString>

#include "io/calculation_file_v3.h"
#include "io/calculation_log_file.h"

namespace norvalis {

// A calculation file of any version as read: from version 3 the calculation itself; versions 1
// and 2 hold a log that is taken again, each by its own rules.
struct OpenedCalculation {
    std::variant<StoredCalculation, CalculationLog> content;
    // A recovery file damaged at its end: what could not be restored; empty when nothing.
    QString lost;
    // A project of several systems: content is the first, these the others in order.
    std::vector<StoredCalculation> otherSystems;
};

// Throws CalculationFileError naming the file and what is wrong with it.
OpenedCalculation readCalculationOfAnyVersion(const QString& fileName);
// The same for the recovery file, which gives back what comes before a damaged end.
OpenedCalculation recoverCalculationOfAnyVersion(const QString& fileName);

}  // namespace norvalis
