// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/document_properties.h"

#include "io/json_fields.h"

namespace norvalis {

namespace {

using namespace json;

// These JSON keys are shared by writing and reading, so both sides use the same names.
const QString kObject = QStringLiteral("object");
const QString kSystem = QStringLiteral("system");
const QString kEngineer = QStringLiteral("engineer");
const QString kDate = QStringLiteral("date");
const QString kImbalanceTolerance = QStringLiteral("imbalanceTolerance");
// The dialog's bounds: a tolerance outside them was not set through it.
constexpr double kLeastTolerance = 0.1;
constexpr double kGreatestTolerance = 50.0;
// Dates are kept as this text both in CalculationProperties and in the file, and an unset date is
// an empty string.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// Refusals name a key with the prefix, as in properties.date.
QString field(const QString& key) { return QStringLiteral("properties.") + key; }

}  // namespace

// A date text that does not match the format, the empty one included, gives an invalid QDate,
// which the struct treats as no date set.
DocumentProperties documentPropertiesOf(const CalculationProperties& properties)
{
    return {QString::fromStdString(properties.object), QString::fromStdString(properties.system),
            QString::fromStdString(properties.engineer),
            QDate::fromString(QString::fromStdString(properties.date), kDateFormat), properties.imbalanceTolerance};
}

// An invalid date becomes an empty string, which documentPropertiesOf reads back as no date.
CalculationProperties calculationPropertiesOf(const DocumentProperties& properties)
{
    return {properties.object.toStdString(), properties.system.toStdString(), properties.engineer.toStdString(),
            properties.date.isValid() ? properties.date.toString(kDateFormat).toStdString() : std::string(),
            properties.imbalanceTolerance};
}

QJsonObject documentPropertiesToJson(const DocumentProperties& properties)
{
    QJsonObject object{
        {kObject, properties.object},
        {kSystem, properties.system},
        {kEngineer, properties.engineer},
        {kDate, properties.date.isValid() ? properties.date.toString(kDateFormat) : QString()},
    };
    // Only a tolerance of the engineer's own is written, so that a file keeping the default reads
    // in the programs made before it was kept.
    if (properties.imbalanceTolerance != kDefaultImbalanceTolerance)
        object.insert(kImbalanceTolerance, doubleText(properties.imbalanceTolerance));
    return object;
}

// The four text keys are always required. The tolerance key joins the required list only when
// present, so files without it pass and keep the default.
DocumentProperties documentPropertiesFromJson(const QJsonValue& stored)
{
    if (!stored.isObject())
        refuseField(QStringLiteral("properties"), QStringLiteral("не является объектом"));
    const QJsonObject object = stored.toObject();
    // Files written before the tolerance was kept have none.
    std::vector<QString> keys{kObject, kSystem, kEngineer, kDate};
    if (object.contains(kImbalanceTolerance))
        keys.push_back(kImbalanceTolerance);
    requireKeys(object, keys, QStringLiteral("properties"));
    DocumentProperties properties;
    properties.object = string(object.value(kObject), field(kObject));
    properties.system = string(object.value(kSystem), field(kSystem));
    properties.engineer = string(object.value(kEngineer), field(kEngineer));
    const QString date = string(object.value(kDate), field(kDate));
    // An empty date means none is set. A nonempty one must parse, and its refusal quotes at most
    // 40 of its characters.
    if (!date.isEmpty()) {
        properties.date = QDate::fromString(date, kDateFormat);
        if (!properties.date.isValid())
            refuseField(field(kDate), QStringLiteral("не является датой «ГГГГ-ММ-ДД»: «%1»").arg(date.left(40)));
    }
    if (object.contains(kImbalanceTolerance)) {
        const double tolerance = finiteDouble(object.value(kImbalanceTolerance), field(kImbalanceTolerance));
        // The tolerance must lie within the dialog's bounds: 0.05 or 60 is refused, and 10 passes.
        if (tolerance < kLeastTolerance || tolerance > kGreatestTolerance)
            refuseField(field(kImbalanceTolerance), QStringLiteral("вне пределов 0,1–50 %"));
        properties.imbalanceTolerance = tolerance;
    }
    return properties;
}

}  // namespace norvalis
