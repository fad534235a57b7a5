#include "ui/platform/conversions.h"

#include <string>

#include <QLocale>

namespace norvalis {

QChar localeDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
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
    const std::string text = value.text('.');
    QString out = QString::fromStdString(text);
    out.replace(QLatin1Char('.'), separator);
    return out;
}

}  // namespace norvalis
