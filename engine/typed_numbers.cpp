// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/typed_numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/faults.h"
#include "engine/messages.h"

namespace norvalis {

namespace {

// Both throwers quote the text exactly as it was passed, with its surrounding spaces, not the
// trimmed form that was checked.
[[noreturn]] void throwNotInteger(std::string_view text)
{
    throw ConversionError(message::formerNotInteger(text));
}

[[noreturn]] void throwNotFloat(std::string_view text)
{
    throw ConversionError(message::formerNotFloat(text));
}

// The code points of a UTF-8 text; a byte that starts no valid sequence stands for itself, so
// that it never matches a digit, a sign or a space.
std::u32string codePoints(std::string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A lead byte gives the sequence length: 1 below 0x80, then 2, 3 or 4 for the 110, 1110
        // and 11110 bit patterns, and 0 for a continuation byte or any other lead. For example,
        // "é" is C3 A9: 0xC3 >> 5 is 6, so the length is 2 and c starts at 0x03; the loop then
        // makes (0x03 << 6) | 0x29 = 0xE9.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        for (int k = 1; k < length; ++k) {
            // A missing or truncated continuation voids the whole sequence. Only the lead byte is
            // consumed, so the bytes after it are decoded afresh as leads.
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                length = 0;
                break;
            }
            c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        if (length == 0) {
            out += static_cast<char32_t>(0xDC00 + lead);  // a lone surrogate: never a character typed
            ++i;
            continue;
        }
        out += c;
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// The white space a text field's trimming removes.
bool isSpace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::u32string trimmed(std::string_view text)
{
    std::u32string t = codePoints(text);
    std::size_t begin = 0;
    std::size_t end = t.size();
    // A text made only of spaces trims to empty. typedInt refuses it at i == n, and cNotationOf
    // refuses it for having no mantissa digit.
    while (begin < end && isSpace(t[begin]))
        ++begin;
    while (end > begin && isSpace(t[end - 1]))
        --end;
    return t.substr(begin, end - begin);
}

bool isAsciiDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// The number in C notation, or an empty string when the text is not a real number.
std::string cNotationOf(std::string_view text, char32_t separator)
{
    const std::u32string t = trimmed(text);
    std::string out;
    std::size_t i = 0;
    const std::size_t n = t.size();
    if (i < n && (t[i] == U'+' || t[i] == U'-')) {
        if (t[i] == U'-')  // C notation as from_chars reads it has no leading '+'
            out += '-';
        ++i;
    }
    int mantissaDigits = 0;
    bool seenSeparator = false;
    // Digits and at most one separator, in any place, make the mantissa, so "5," and ",5" both
    // pass while "," alone has no digit. With ',' as the separator, " -1,25e3 " becomes "-1.25e3".
    for (; i < n; ++i) {
        const char32_t c = t[i];
        if (isAsciiDigit(c)) {
            out += static_cast<char>(c);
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
    // An exponent needs at least one digit after its optional sign, so "1e" and "1e+" are refused.
    if (i < n && (t[i] == U'e' || t[i] == U'E')) {
        out += 'e';
        ++i;
        if (i < n && (t[i] == U'+' || t[i] == U'-'))
            out += static_cast<char>(t[i++]);
        int exponentDigits = 0;
        for (; i < n && isAsciiDigit(t[i]); ++i, ++exponentDigits)
            out += static_cast<char>(t[i]);
        if (exponentDigits == 0)
            return {};
    }
    // Anything the scan stopped at refuses the text, such as a second separator, a letter or a
    // space inside it.
    if (i != n)
        return {};
    return out;
}

}  // namespace

int typedInt(std::string_view text)
{
    const std::u32string t = trimmed(text);
    std::size_t i = 0;
    const std::size_t n = t.size();
    bool negative = false;
    // A lone "+" or "-" leaves nothing after the sign and is refused at the next check.
    if (i < n && (t[i] == U'+' || t[i] == U'-'))
        negative = t[i++] == U'-';
    if (i == n)
        throwNotInteger(text);
    std::int64_t value = 0;
    for (; i < n; ++i) {
        if (!isAsciiDigit(t[i]))
            throwNotInteger(text);
        value = value * 10 + (t[i] - U'0');
        // The magnitude is capped at INT_MAX + 1 while it accumulates, so the int64 never
        // overflows on long digit runs. The cap still admits "-2147483648", whose magnitude is
        // exactly INT_MAX + 1. Leading zeros cost nothing, so "000012" gives 12.
        if (value > std::int64_t{std::numeric_limits<int>::max()} + 1)
            throwNotInteger(text);
    }
    if (negative)
        value = -value;
    // After the sign is applied, only "+2147483648" can still be out of range here.
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        throwNotInteger(text);
    return static_cast<int>(value);
}

long double typedReal(std::string_view text, char32_t decimalSeparator)
{
    const std::string c = cNotationOf(text, decimalSeparator);
    if (c.empty())
        throwNotFloat(text);
    // from_chars reads C notation whatever the process's C locale is.
    long double value = 0.0L;
    // A range error from from_chars, an unread tail, or a non-finite value all give the same
    // not-float refusal.
    const auto [end, error] = std::from_chars(c.data(), c.data() + c.size(), value);
    if (error != std::errc() || end != c.data() + c.size() || !std::isfinite(value))
        throwNotFloat(text);
    return value;
}

Currency typedCurrency(std::string_view text, char32_t decimalSeparator)
{
    const long double value = typedReal(text, decimalSeparator);
    try {
        return Currency::fromValue(value);
    } catch (const FloatingPointFault&) {
        // Beyond what a Currency holds: the text is not a usable number.
        throwNotFloat(text);
    }
}

namespace {

// The field's text with a decimal point for a decimal comma, so that either reads in any locale;
// empty when the text holds both, which no one types for one number.
std::string withPoint(std::string_view text)
{
    // For example, "1,5" becomes "1.5" and "1,000.5" becomes empty. "1,2,3" becomes "1.2.3", which
    // cNotationOf then refuses at the second separator.
    std::string out(text);
    const bool comma = out.find(',') != std::string::npos;
    const bool point = out.find('.') != std::string::npos;
    if (comma && point)
        return {};
    for (char& c : out)
        if (c == ',')
            c = '.';
    return out;
}

}  // namespace

std::string fieldRefusal(std::string_view field, std::string_view text, std::string_view allowed)
{
    return message::fieldRefusal(field, text, allowed);
}

int fieldInt(std::string_view field, std::string_view text)
{
    try {
        // No comma mapping is done here, so "1,0" is refused as not an integer.
        return typedInt(text);
    } catch (const ConversionError&) {
        throw ConversionError(fieldRefusal(field, text, message::kNotInteger));
    }
}

long double fieldReal(std::string_view field, std::string_view text)
{
    // Every failure falls through to one refusal that names the field and quotes the original text
    // with its comma: an empty result of withPoint, or any ConversionError from typedReal, whose
    // own message is dropped.
    try {
        const std::string c = withPoint(text);
        if (!c.empty())
            return typedReal(c, U'.');
    } catch (const ConversionError&) {
    }
    throw ConversionError(fieldRefusal(field, text, message::kNotNumber));
}

Currency fieldCurrency(std::string_view field, std::string_view text)
{
    try {
        const std::string c = withPoint(text);
        if (!c.empty())
            return typedCurrency(c, U'.');
    } catch (const ConversionError&) {
    }
    throw ConversionError(fieldRefusal(field, text, message::kNotNumber));
}

std::string utf8Of(char32_t c)
{
    std::string out;
    // Each range of the code point takes one more byte. 0xE9 gives C3 A9, the reverse of the
    // codePoints example, and ',' gives a single byte.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace norvalis
