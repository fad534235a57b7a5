// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/currency.h"

namespace norvalis {

// A text that does not convert to a number; what() is the message the user sees, e.g.
// "'12a' is not a valid integer value".
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A typed text of a step that does not convert: what() as for any ConversionError, and input()
// the key of the step's input it was typed into ("flow", "min" …), so that the window can put the
// focus on the field the message names without reading the message.
class InputConversionError : public ConversionError {
public:
    InputConversionError(const std::string& message, std::string input)
        : ConversionError(message), input_(std::move(input))
    {
    }
    const std::string& input() const { return input_; }

private:
    std::string input_;
};

// Numbers as the user types them (UTF-8 texts): spaces around them, a sign, ASCII digits; a real
// number may hold one decimal separator (the one its text was typed with) and an exponent.
// Anything else throws ConversionError.
int typedInt(std::string_view text);
long double typedReal(std::string_view text, char32_t decimalSeparator);
// A real number that must also fit a Currency.
Currency typedCurrency(std::string_view text, char32_t decimalSeparator);

// The same for a named field: "," and "." both separate the decimals, whatever the locale, and
// a refusal names the field and the text, e.g. "Расход участка 3: «abc» — не число.".
int fieldInt(std::string_view field, std::string_view text);
long double fieldReal(std::string_view field, std::string_view text);
Currency fieldCurrency(std::string_view field, std::string_view text);
// The refusal of a text that converted but lies outside what the field allows, e.g.
// "Номер ветки: «0» — допускается от 1 до 1999.".
std::string fieldRefusal(std::string_view field, std::string_view text, std::string_view allowed);

// The UTF-8 bytes of one code point (a decimal separator, as the log records it).
std::string utf8Of(char32_t c);

}  // namespace norvalis
