// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "engine/currency.h"
#include "engine/typed_numbers.h"

namespace norvalis {

// Conversions between texts and numbers with the decimal separator of the current locale
// (QLocale(), which tests set with QLocale::setDefault).
int textToInt(const QString& text);
long double textToReal(const QString& text);
Currency textToCurrency(const QString& text);

// The Currency text of a value with the locale's decimal separator: what every grid cell,
// edit box and label shows for a stored value.
QString currencyText(Currency value);
QChar localeDecimalSeparator();
// A value to a tenth, as a bore is drilled: a half goes to the even tenth ("209,6").
QString tenthsText(Currency value);
// A percentage as shown wherever it is read by a person: its Currency text and " %" ("-3,5832 %").
QString percentText(Currency value);

}  // namespace norvalis
