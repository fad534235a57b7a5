// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/conversions.h"

#include <string>

#include <QLocale>

namespace norvalis {

QChar localeDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    // If the locale's decimal point is empty, '.' is used; if it is longer than one character,
    // only its first character is used.
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

int textToInt(const QString& text)
{
    return typedInt(text.toStdString());
}

long double textToReal(const QString& text)
{
    return typedReal(text.toStdString(), localeDecimalSeparator().unicode());
}

Currency textToCurrency(const QString& text)
{
    return typedCurrency(text.toStdString(), localeDecimalSeparator().unicode());
}

QString currencyText(Currency value)
{
    const QChar separator = localeDecimalSeparator();
    // The text is made with '.' and every '.' is then replaced by the locale's separator, so 12.50
    // shows as 12,50 where the separator is a comma.
    const std::string text = value.text('.');
    QString out = QString::fromStdString(text);
    out.replace(QLatin1Char('.'), separator);
    return out;
}

// A bore is drilled to a tenth of a millimetre: rounded so, a half going to the even tenth.
QString tenthsText(Currency value)
{
    constexpr std::int64_t kPerTenth = Currency::kScale / 10;
    std::int64_t tenths = value.raw() / kPerTenth;
    const std::int64_t rest = value.raw() % kPerTenth;
    // C++ division truncates toward zero, so rest keeps the sign of raw, and comparing twice rest
    // with kPerTenth tells whether it is more than, less than or exactly half a tenth. For
    // example, 2.35 gives 23 tenths and an exact half; 23 is odd, so it becomes 24, shown as 2.4,
    // while 2.25 stays 2.2.
    if (2 * rest > kPerTenth || (2 * rest == kPerTenth && tenths % 2 != 0))
        ++tenths;
    else if (2 * rest < -kPerTenth || (2 * rest == -kPerTenth && tenths % 2 != 0))
        --tenths;
    const std::int64_t whole = tenths / 10;
    // For a negative value, tenths % 10 is negative, so its magnitude is used. whole carries the
    // sign unless it is zero: -0.3 gives tenths -3 and whole 0, so the minus is added by hand,
    // giving -0,3.
    const std::int64_t tenth = tenths % 10 < 0 ? -(tenths % 10) : tenths % 10;
    const QString sign = tenths < 0 && whole == 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(whole) + localeDecimalSeparator() + QString::number(tenth);
}

QString percentText(Currency value)
{
    return currencyText(value) + QStringLiteral(" %");
}

}  // namespace norvalis
