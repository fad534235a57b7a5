#include "ui/platform/conversions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <QLocale>

#include "engine/faults.h"

namespace norvalis {

namespace {

QString quoted(const QString& text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

[[noreturn]] void throwNotInteger(const QString& text)
{
    throw ConversionError((quoted(text) + QStringLiteral(" is not a valid integer value")).toStdString());
}

[[noreturn]] void throwNotFloat(const QString& text)
{
    throw ConversionError((quoted(text) + QStringLiteral(" is not a valid floating point value")).toStdString());
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Accepts what a user types for a real number: spaces around it, a sign, digits with at most
// one decimal separator of the locale, and an exponent. Returns the number in C notation, or
// an empty string when the text is not such a number.
std::string cNotationOf(const QString& text)
{
    const QString t = text.trimmed();
    const QChar separator = localeDecimalSeparator();
    std::string out;
    int i = 0;
    const int n = static_cast<int>(t.size());
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        if (t[i] == QLatin1Char('-'))  // C notation as from_chars reads it has no leading '+'
            out += '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool seenSeparator = false;
    for (; i < n; ++i) {
        const QChar c = t[i];
        if (isAsciiDigit(c)) {
            out += static_cast<char>(c.unicode());
            ++mantissaDigits;
        } else if (c == separator && !seenSeparator) {
            out += '.';
            seenSeparator = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return {};
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        out += 'e';
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            out += static_cast<char>(t[i++].unicode());
        int exponentDigits = 0;
        for (; i < n && isAsciiDigit(t[i]); ++i, ++exponentDigits)
            out += static_cast<char>(t[i].unicode());
        if (exponentDigits == 0)
            return {};
    }
    if (i != n)
        return {};
    return out;
}

long double parseFloat(const QString& text)
{
    const std::string c = cNotationOf(text);
    if (c.empty())
        throwNotFloat(text);
    // from_chars reads C notation whatever the process's C locale is; the application sets
    // that locale from the environment, where a Russian one would make strtold stop at '.'.
    long double value = 0.0L;
    const auto [end, error] = std::from_chars(c.data(), c.data() + c.size(), value);
    if (error != std::errc() || end != c.data() + c.size() || !std::isfinite(value))
        throwNotFloat(text);
    return value;
}

}  // namespace

QChar localeDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

int textToInt(const QString& text)
{
    const QString t = text.trimmed();
    int i = 0;
    const int n = static_cast<int>(t.size());
    bool negative = false;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        negative = t[i++] == QLatin1Char('-');
    if (i == n)
        throwNotInteger(text);
    long long value = 0;
    for (; i < n; ++i) {
        if (!isAsciiDigit(t[i]))
            throwNotInteger(text);
        value = value * 10 + (t[i].unicode() - '0');
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            throwNotInteger(text);
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        throwNotInteger(text);
    return static_cast<int>(value);
}

long double textToReal(const QString& text)
{
    return parseFloat(text);
}

Currency textToCurrency(const QString& text)
{
    const long double value = parseFloat(text);
    try {
        return Currency::fromValue(value);
    } catch (const FloatingPointFault&) {
        // Beyond what a Currency holds: the text is not a usable number.
        throwNotFloat(text);
    }
}

QString currencyText(Currency value)
{
    const QChar separator = localeDecimalSeparator();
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
    if (2 * rest > kPerTenth || (2 * rest == kPerTenth && tenths % 2 != 0))
        ++tenths;
    else if (2 * rest < -kPerTenth || (2 * rest == -kPerTenth && tenths % 2 != 0))
        --tenths;
    const std::int64_t whole = tenths / 10;
    const std::int64_t tenth = tenths % 10 < 0 ? -(tenths % 10) : tenths % 10;
    const QString sign = tenths < 0 && whole == 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(whole) + localeDecimalSeparator() + QString::number(tenth);
}

}  // namespace norvalis
