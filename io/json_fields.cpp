// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/json_fields.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "engine/messages.h"
#include "io/calculation_file_error.h"

namespace norvalis::json {

// Every reader below ends here on bad input, so a refused file always surfaces as
// CalculationContentError, never as a default value.
void refuse(const QString& text)
{
    throw CalculationContentError(text);
}

void refuseField(const QString& field, const QString& problem)
{
    refuse(QString::fromUtf8(message::file::kFieldRefused).arg(field, problem));
}

QJsonObject object(const QJsonObject& parent, const QString& key, const QString& field)
{
    const QJsonValue value = parent.value(key);
    if (!value.isObject())
        refuseField(field, QString::fromUtf8(message::file::kNotObject));
    return value.toObject();
}

// A negative size skips the count check; otherwise the list must hold exactly size items, and the
// message names both counts.
QJsonArray array(const QJsonObject& parent, const QString& key, const QString& field, qsizetype size)
{
    const QJsonValue value = parent.value(key);
    if (!value.isArray())
        refuseField(field, QString::fromUtf8(message::file::kNotList));
    const QJsonArray items = value.toArray();
    if (size >= 0 && items.size() != size)
        refuseField(field, QString::fromUtf8(message::file::kWrongItemCount).arg(items.size()).arg(size));
    return items;
}

QString string(const QJsonValue& value, const QString& field)
{
    if (!value.isString())
        refuseField(field, QString::fromUtf8(message::file::kNotText));
    return value.toString();
}

bool boolean(const QJsonValue& value, const QString& field)
{
    if (!value.isBool())
        refuseField(field, QString::fromUtf8(message::file::kNotFlag));
    return value.toBool();
}

int integer(const QJsonValue& value, const QString& field, int low, int high)
{
    // JSON numbers are read as doubles, so an integer field is checked as a double first and
    // narrowed only at the end.
    if (!value.isDouble())
        refuseField(field, QString::fromUtf8(message::file::kNotNumber));
    const double d = value.toDouble();
    // A fraction such as 2.5, infinity or NaN is refused before the range test.
    if (!std::isfinite(d) || d != std::trunc(d))
        refuseField(field, QString::fromUtf8(message::file::kNotInteger));
    // The range is tested on the double, so the cast below never overflows int; the refused value
    // is shown with 17 significant digits.
    if (d < low || d > high)
        refuseField(field, QString::fromUtf8(message::file::kOutOfRange).arg(low).arg(high).arg(d, 0, 'g', 17));
    return static_cast<int>(d);
}

int anyInteger(const QJsonValue& value, const QString& field)
{
    return integer(value, field, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

QString currencyText(Currency value)
{
    return QString::fromStdString(value.text('.'));
}

// Parses the text by hand: an optional '-', one to 19 whole digits, then optionally '.' and one to
// four fraction digits. "-12.5" gives whole 12, fraction 5 scaled to 5000, raw 125000, then
// -125000. "+5", ".5", "5." and "-" are refused.
Currency currency(const QJsonValue& value, const QString& field)
{
    const QString text = string(value, field);
    const QByteArray bytes = text.toLatin1();
    qsizetype i = 0;
    const bool negative = bytes.startsWith('-');
    if (negative)
        ++i;
    // A 128-bit accumulator holds 19 digits times 10000 without overflow, so the int64 bound can
    // be checked exactly afterwards.
    __int128 whole = 0;
    int wholeDigits = 0;
    // The loop may read one digit past the limit, making the count 20, which the well-formed test
    // then refuses; the fraction loop does the same with a fifth digit.
    for (; i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9' && wholeDigits <= 19; ++i, ++wholeDigits)
        whole = whole * 10 + (bytes[i] - '0');
    int fractionDigits = 0;
    __int128 fraction = 0;
    bool point = false;
    if (i < bytes.size() && bytes[i] == '.') {
        point = true;
        for (++i; i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9' && fractionDigits <= 4; ++i, ++fractionDigits)
            fraction = fraction * 10 + (bytes[i] - '0');
    }
    // Comparing the Latin-1 round trip with the original refuses any character toLatin1 could not
    // keep.
    const bool wellFormed = wholeDigits >= 1 && wholeDigits <= 19 && i == bytes.size() &&
                            (!point || (fractionDigits >= 1 && fractionDigits <= 4)) &&
                            QString::fromLatin1(bytes) == text;
    if (!wellFormed)
        refuseField(field, QString::fromUtf8(message::file::kNotFourDecimals)
                               .arg(text.left(40)));
    // Pads the fraction to four places, so ".5" counts as 5000 ten-thousandths.
    for (int d = fractionDigits; d < 4; ++d)
        fraction *= 10;
    __int128 raw = whole * 10000 + fraction;
    if (negative)
        raw = -raw;
    // Nineteen digits can exceed int64 once scaled by 10000, so this bound is the real size limit.
    if (raw > std::numeric_limits<std::int64_t>::max() || raw < std::numeric_limits<std::int64_t>::min())
        refuseField(field, QString::fromUtf8(message::file::kTooLarge).arg(text));
    return Currency::fromRaw(static_cast<std::int64_t>(raw));
}

QString doubleText(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

double finiteDouble(const QJsonValue& value, const QString& field)
{
    const QByteArray bytes = string(value, field).toLatin1();
    double d = 0.0;
    // The field must be text, as doubleText writes it; from_chars refuses leading spaces or '+',
    // and the whole text must be consumed. "inf" and "nan" parse but fail the finiteness test, and
    // an out-of-range value fails through ec.
    const auto result = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), d);
    if (bytes.isEmpty() || result.ec != std::errc() || result.ptr != bytes.constData() + bytes.size() ||
        !std::isfinite(d))
        refuseField(field, QString::fromUtf8(message::file::kNotFinite).arg(QString::fromLatin1(bytes.left(40))));
    return d;
}

QString teeKindText(char kind)
{
    return kind == '\0' ? QString() : QString(QLatin1Char(kind));
}

char teeKindFromText(const QString& text, const QString& field)
{
    if (text.isEmpty())
        return '\0';
    // Only single letters n, o or p pass; since refuseField never returns, no value is needed
    // after it.
    if (text == QLatin1String("n") || text == QLatin1String("o") || text == QLatin1String("p"))
        return text.at(0).toLatin1();
    refuseField(field, QString::fromUtf8(message::file::kNotTeeSide).arg(text.left(40)));
}

void requireKeys(const QJsonObject& object, const std::vector<QString>& keys, const QString& field)
{
    const std::set<QString> wanted(keys.begin(), keys.end());
    // Unknown keys are checked before missing ones, so a file with both kinds of error reports an
    // unknown key first.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!wanted.count(it.key()))
            refuseField(field + QLatin1Char('.') + it.key(), QString::fromUtf8(message::file::kUnknownField));
    for (const QString& key : keys)
        if (!object.contains(key))
            refuseField(field + QLatin1Char('.') + key, QString::fromUtf8(message::file::kMissingField));
}

}  // namespace norvalis::json
