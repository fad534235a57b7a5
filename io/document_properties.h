// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include "engine/calculation_properties.h"
#include "engine/rules/balancing.h"

namespace norvalis {

// What a filed calculation is about and who made it, as "Свойства расчёта…" sets it and every
// printed sheet's title block shows it.
struct DocumentProperties {
    QString object;     // the building or site
    QString system;     // the system's mark, e.g. "П1"
    QString engineer;
    QDate date;         // none until the engineer sets one: today is shown instead
    // The imbalance a branch may keep either way, percent; files made before it was kept read 10.
    double imbalanceTolerance = kDefaultImbalanceTolerance;

    // The date to show: the one set, or today's.
    QDate shownDate() const { return date.isValid() ? date : QDate::currentDate(); }

    friend bool operator==(const DocumentProperties&, const DocumentProperties&) = default;
};

// The calculation's own properties shown and typed with Qt's texts and dates, and back.
DocumentProperties documentPropertiesOf(const CalculationProperties& properties);
CalculationProperties calculationPropertiesOf(const DocumentProperties& properties);

// The calculation file's "properties" object; the date as "yyyy-MM-dd", or empty when none is set;
// the tolerance as a number, only when it is not the default (older files have none).
QJsonObject documentPropertiesToJson(const DocumentProperties& properties);
// Throws CalculationContentError naming the field that is wrong.
DocumentProperties documentPropertiesFromJson(const QJsonValue& stored);

}  // namespace norvalis
