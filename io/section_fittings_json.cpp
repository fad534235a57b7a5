// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/section_fittings_json.h"

#include <cmath>

#include <QJsonObject>

#include "engine/section_fitting.h"
#include "engine/messages.h"
#include "io/json_fields.h"

namespace norvalis {

namespace {

using namespace json;

// The six keys of a fitting object: requireKeys checks each object read against this list, and
// sectionFittingsJson writes exactly these keys, so the two must change together.
const std::vector<QString> kSectionFittingKeys = {QStringLiteral("item"),  QStringLiteral("variant"), QStringLiteral("parameters"),
                                           QStringLiteral("count"), QStringLiteral("name"),    QStringLiteral("zeta")};
// Parameters and typed ζ are coefficients, ratios and angles.
constexpr double kMaxFittingMagnitude = 1e6;

// Writes the Currency as a plain JSON number through value(); exactFittingNumber is the way back.
QJsonValue fittingNumber(Currency value)
{
    return static_cast<double>(value.value());
}

// A JSON number with at most four decimals, exactly.
Currency exactFittingNumber(const QJsonValue& value, const QString& field)
{
    // Non-numbers, NaN, infinities and magnitudes above 1e6 are refused before scaling, so the
    // scaled value is at most 1e10 and fits an int64 with room to spare.
    if (!value.isDouble() || !std::isfinite(value.toDouble()) || std::fabs(value.toDouble()) > kMaxFittingMagnitude)
        refuseField(field, QString::fromUtf8(message::file::kNotNumberWithin).arg(kMaxFittingMagnitude, 0, 'g', 7));
    // Scaling by 10000 in long double turns four decimals into a whole number: 1.2345 gives 12345
    // (up to binary error), while 1.23456 gives 12345.6 and is refused below.
    const long double scaled = static_cast<long double>(value.toDouble()) * 10000.0L;
    const long double whole = std::nearbyint(scaled);
    // The 1e-6 tolerance absorbs the double's binary error: 0.1 is not exact in binary, so 0.1 ×
    // 10000 lands a hair off 1000 and must still pass.
    if (std::fabs(scaled - whole) > 1e-6L)
        refuseField(field, QString::fromUtf8(message::file::kMoreThanFourDecimals));
    // The rounded count of ten-thousandths becomes the Currency's raw value.
    return Currency::fromRaw(static_cast<std::int64_t>(whole));
}

// Each refusal names its place by extending field, for example "…[2].parameters[0]" or
// "…[2].count".
SectionFitting fittingOfJson(const QJsonValue& value, const QString& field)
{
    if (!value.isObject())
        refuseField(field, QString::fromUtf8(message::file::kNotFitting));
    const QJsonObject object = value.toObject();
    requireKeys(object, kSectionFittingKeys, field);
    SectionFitting f;
    // Item and variant are bounded by the limits passed to integer, and count starts at 1, so a
    // fitting counted zero times is refused.
    f.item = integer(object.value(QStringLiteral("item")), field + QStringLiteral(".item"), 0, 13);
    f.variant = integer(object.value(QStringLiteral("variant")), field + QStringLiteral(".variant"), 0, 9);
    // Every parameter passes the same four-decimal check as the typed ζ, and each refusal names
    // its index.
    const QJsonArray parameters = array(object, QStringLiteral("parameters"), field + QStringLiteral(".parameters"), -1);
    for (qsizetype i = 0; i < parameters.size(); ++i)
        f.parameters.push_back(exactFittingNumber(parameters.at(i), field + QStringLiteral(".parameters[%1]").arg(i)));
    f.count = integer(object.value(QStringLiteral("count")), field + QStringLiteral(".count"), 1, kMaxFittingCount);
    f.name = string(object.value(QStringLiteral("name")), field + QStringLiteral(".name")).toStdString();
    f.typedZeta = exactFittingNumber(object.value(QStringLiteral("zeta")), field + QStringLiteral(".zeta"));
    return f;
}

}  // namespace

// The fittings and each one's parameters are written in their stored order, and
// sectionFittingsOfJson reads them back in that same order.
QJsonArray sectionFittingsJson(const std::vector<SectionFitting>& fittings)
{
    QJsonArray list;
    for (const SectionFitting& f : fittings) {
        QJsonArray parameters;
        for (const Currency p : f.parameters)
            parameters.append(fittingNumber(p));
        list.append(QJsonObject{{QStringLiteral("item"), f.item},
                                {QStringLiteral("variant"), f.variant},
                                {QStringLiteral("parameters"), parameters},
                                {QStringLiteral("count"), f.count},
                                {QStringLiteral("name"), QString::fromStdString(f.name)},
                                {QStringLiteral("zeta"), fittingNumber(f.typedZeta)}});
    }
    return list;
}

std::vector<SectionFitting> sectionFittingsOfJson(const QJsonValue& value, const QString& field)
{
    // An empty array is refused exactly like a value that is not an array.
    if (!value.isArray() || value.toArray().isEmpty())
        refuseField(field, QString::fromUtf8(message::file::kNotFittingList));
    const QJsonArray list = value.toArray();
    std::vector<SectionFitting> fittings;
    for (qsizetype i = 0; i < list.size(); ++i)
        fittings.push_back(fittingOfJson(list.at(i), field + QStringLiteral("[%1]").arg(i)));
    return fittings;
}

// For each section holding a fitting list, Σζ is computed again from the list under net.rules and
// compared with the section's stored own ζ.
void checkSectionFittingSums(const Network& net)
{
    for (const auto& [s, fittings] : net.sectionFittings) {
        const QString section = QString::fromUtf8(message::file::kSectionNamed).arg(s);
        Currency sum;
        try {
            sum = sumOfFittings(fittings, net.rules);
        } catch (const FittingRefused& refused) {
            refuse(QString::fromUtf8(message::file::kFittingNotByRules)
                       .arg(section, QString::fromUtf8(refused.what())));
        }
        const Currency own = net.sectionOwnZeta[s];
        // The comparison is exact, with no tolerance, so the stored Σζ must equal the recomputed
        // sum to its last digit.
        if (sum != own)
            refuse(QString::fromUtf8(message::file::kFittingSumDiffers)
                       .arg(section, QString::fromStdString(sum.text(',')), QString::fromStdString(own.text(','))));
    }
}

}  // namespace norvalis
