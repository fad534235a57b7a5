// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

#include "engine/network.h"

namespace norvalis {

// A section's fittings in the calculation file: an array of objects with "item", "variant",
// "parameters" (JSON numbers), "count", "name" and "zeta" (the typed ζ), the keys the log's
// text of a list uses too.
QJsonArray sectionFittingsJson(const std::vector<SectionFitting>& fittings);

// The list back, every key checked; an empty list is refused, as no section keeps one.
// Throws CalculationContentError naming field.
std::vector<SectionFitting> sectionFittingsOfJson(const QJsonValue& value, const QString& field);

// Every section's list adds up, under the network's rules, to the own Σζ stored beside it.
// Throws CalculationContentError naming the first section that does not.
void checkSectionFittingSums(const Network& net);

}  // namespace norvalis
