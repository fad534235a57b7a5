// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading the fields of a calculation file strictly: each reader names the field in its error,
// so a refused file says where it is wrong.

#include <cstdint>
#include <vector>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include "engine/currency.h"

namespace norvalis::json {

[[noreturn]] void refuse(const QString& text);
[[noreturn]] void refuseField(const QString& field, const QString& problem);

QJsonObject object(const QJsonObject& parent, const QString& key, const QString& field);
QJsonArray array(const QJsonObject& parent, const QString& key, const QString& field, qsizetype size);
QString string(const QJsonValue& value, const QString& field);
bool boolean(const QJsonValue& value, const QString& field);
// A whole number within [low, high].
int integer(const QJsonValue& value, const QString& field, int low, int high);
int anyInteger(const QJsonValue& value, const QString& field);

// A Currency as its exact decimal text with a point: "-12.5", "0", "1234.5678".
QString currencyText(Currency value);
Currency currency(const QJsonValue& value, const QString& field);

// A double as the shortest decimal text that reads back to the same value; finite only.
QString doubleText(double value);
double finiteDouble(const QJsonValue& value, const QString& field);

// The tee side as stored: nothing chosen yet (the zero character, an empty text), 'n' after a
// reset, 'o' or 'p'.
QString teeKindText(char kind);
char teeKindFromText(const QString& text, const QString& field);

// The object must hold exactly these keys.
void requireKeys(const QJsonObject& object, const std::vector<QString>& keys, const QString& field);

}  // namespace norvalis::json
