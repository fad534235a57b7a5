// SPDX-License-Identifier: GPL-3.0-or-later
// Any text typed into a field: each conversion gives a value or its conversion error with the
// exact message, nothing else. A Currency read from a text reads back from its own text.
#include <cstdint>
#include <cmath>

#include <QLocale>

#include "fuzz/scratch_file.h"
#include "ui/platform/conversions.h"

using namespace norvalis;
using fuzzing::propertyBroken;

namespace {

template <typename Convert>
bool converts(Convert convert, const QString& text, const QString& failure)
{
    try {
        convert();
        return true;
    } catch (const ConversionError& e) {
        // what() is a C string: a typed NUL character ends the message there, as anywhere else
        // such a message is shown.
        const QString message = QLatin1Char('\'') + text + QLatin1Char('\'') + failure;
        if (QString::fromUtf8(e.what()) != message.left(message.indexOf(QChar(0))))
            propertyBroken("a conversion error with another message");
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the locale: its decimal separator changes what is a number.
    QLocale::setDefault(data[0] & 1 ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c());
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const QString notInteger = QStringLiteral(" is not a valid integer value");
    const QString notFloat = QStringLiteral(" is not a valid floating point value");

    converts([&] { textToInt(text); }, text, notInteger);
    converts([&] {
        if (!std::isfinite(textToReal(text)))
            propertyBroken("a number that is not finite");
    }, text, notFloat);
    Currency value;
    if (converts([&] { value = textToCurrency(text); }, text, notFloat)) {
        const QString shown = currencyText(value);
        if (!(textToCurrency(shown) == value))
            propertyBroken("a Currency does not read back from its own text");
    }
    return 0;
}
