// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "engine/calculation_record.h"

namespace norvalis {

// The calculation record as paragraphs of text, one per section and one per branch after a
// heading, each figure with the formula it comes from, in the locale's number format.
QStringList calculationRecordText(const CalculationRecord& record);

}  // namespace norvalis
