// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/document_properties.h"

#include "io/json_fields.h"

namespace norvalis {

namespace {

using namespace json;

const QString kObject = QStringLiteral("object");
const QString kSystem = QStringLiteral("system");
const QString kEngineer = QStringLiteral("engineer");
const QString kDate = QStringLiteral("date");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

QString field(const QString& key) { return QStringLiteral("properties.") + key; }

}  // namespace

QJsonObject documentPropertiesToJson(const DocumentProperties& properties)
{
    return QJsonObject{
        {kObject, properties.object},
        {kSystem, properties.system},
        {kEngineer, properties.engineer},
        {kDate, properties.date.isValid() ? properties.date.toString(kDateFormat) : QString()},
    };
}

DocumentProperties documentPropertiesFromJson(const QJsonValue& stored)
{
    if (!stored.isObject())
        refuseField(QStringLiteral("properties"), QStringLiteral("не является объектом"));
    const QJsonObject object = stored.toObject();
    requireKeys(object, {kObject, kSystem, kEngineer, kDate}, QStringLiteral("properties"));
    DocumentProperties properties;
    properties.object = string(object.value(kObject), field(kObject));
    properties.system = string(object.value(kSystem), field(kSystem));
    properties.engineer = string(object.value(kEngineer), field(kEngineer));
    const QString date = string(object.value(kDate), field(kDate));
    if (!date.isEmpty()) {
        properties.date = QDate::fromString(date, kDateFormat);
        if (!properties.date.isValid())
            refuseField(field(kDate), QStringLiteral("не является датой «ГГГГ-ММ-ДД»: «%1»").arg(date.left(40)));
    }
    return properties;
}

}  // namespace norvalis
