// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/conversions.h"

#include <clocale>
#include <string>

#include <QLocale>
#include <gtest/gtest.h>

namespace norvalis {
namespace {

// Each test that switches the default locale hands the C locale back when it ends, so the tests
// that follow read and write numbers with the point again.
class Conversions : public ::testing::Test {
protected:
    ~Conversions() override { QLocale::setDefault(QLocale::c()); }
    void useLocale(QLocale::Language language)
    {
        // Any language other than Russian gives the United States English locale, so a case only
        // has to name the language.
        QLocale::setDefault(language == QLocale::Russian ? QLocale(QLocale::Russian, QLocale::Russia)
                                                         : QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

// Returns the message of the ConversionError that the conversion throws, or "no error" if it
// returns normally. Any other exception type passes out of the test uncaught.
std::string errorOf(auto&& convert, const QString& text)
{
    try {
        convert(text);
    } catch (const ConversionError& e) {
        return e.what();
    }
    return "no error";
}

TEST_F(Conversions, IntegersAsTyped)
{
    struct Case {
        const char* text;
        int value;
    };
    // Spaces around the number, a leading plus and leading zeros are all accepted. The full int
    // range reads back, and the lowest value is written as -2147483647 - 1 because the literal
    // 2147483648 does not fit an int.
    const Case good[] = {{"0", 0},        {"40", 40},   {" 7 ", 7},      {"-3", -3},
                         {"+12", 12},     {"007", 7},   {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}};
    for (const Case& c : good)
        EXPECT_EQ(textToInt(QString::fromUtf8(c.text)), c.value) << c.text;
    // The error quotes the text exactly as typed, empty text included. "2147483648", one past the
    // int maximum, is rejected, and so is any decimal separator.
    for (const char* bad : {"", " ", "-", "1a", "1 2", "1,5", "1.5", "2147483648", "--1", "M"})
        EXPECT_EQ(errorOf(textToInt, QString::fromUtf8(bad)), std::string("'") + bad + "' is not a valid integer value")
            << bad;
}

TEST_F(Conversions, FloatsWithTheLocalesSeparator)
{
    struct Case {
        QLocale::Language language;
        const char* text;
        long double value;
    };
    // An empty integer or fraction part is accepted (",5" gives 0.5, "5," gives 5). The exponent
    // may use either case of e.
    const Case good[] = {
        {QLocale::Russian, "4,25", 4.25L},   {QLocale::Russian, " -0,5 ", -0.5L}, {QLocale::Russian, "12", 12.0L},
        {QLocale::Russian, ",5", 0.5L},      {QLocale::Russian, "5,", 5.0L},      {QLocale::Russian, "1,5e3", 1500.0L},
        {QLocale::Russian, "2E-2", 0.02L},   {QLocale::English, "4.25", 4.25L},   {QLocale::English, "+7.5", 7.5L},
    };
    for (const Case& c : good) {
        useLocale(c.language);
        EXPECT_EQ(textToReal(QString::fromUtf8(c.text)), c.value) << c.text;
    }
    // The value field is unused here. The other locale's separator, a second separator, a bare
    // exponent and an exponent too large to hold ("1e99999") all fail with the same message.
    const Case bad[] = {
        {QLocale::Russian, "4.25", 0}, {QLocale::English, "4,25", 0}, {QLocale::Russian, "", 0},
        {QLocale::Russian, "1,2,3", 0}, {QLocale::Russian, "e5", 0},   {QLocale::Russian, "1e", 0},
        {QLocale::Russian, "abc", 0},  {QLocale::Russian, ",", 0},    {QLocale::Russian, "1e99999", 0},
    };
    for (const Case& c : bad) {
        useLocale(c.language);
        EXPECT_EQ(errorOf(textToReal, QString::fromUtf8(c.text)),
                  std::string("'") + c.text + "' is not a valid floating point value")
            << c.text;
    }
}

// The application takes the process's C locale from the environment; on a Russian desktop
// that locale's decimal comma must not change how typed numbers are read.
TEST_F(Conversions, FloatsDoNotDependOnTheProcessLocale)
{
    // The name is copied into a std::string because setlocale returns a buffer that the next
    // setlocale call may overwrite.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // The machine must have ru_RU.UTF-8 installed. Without it the test stops here and leaves the
    // process locale untouched.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "ru_RU.UTF-8"), nullptr) << "the set-up generates this locale";
    useLocale(QLocale::English);
    const long double point = textToReal(QStringLiteral("4.25"));
    useLocale(QLocale::Russian);
    const long double comma = textToReal(QStringLiteral("4,25"));
    // The process locale is restored before the checks, so the rest of the program never runs
    // under the Russian numeric locale.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(point, 4.25L);
    EXPECT_EQ(comma, 4.25L);
}

TEST_F(Conversions, CurrencyKeepsFourDecimals)
{
    useLocale(QLocale::Russian);
    struct Case {
        const char* text;
        std::int64_t raw;
    };
    // Raw holds the amount times 10000. "0,1" gives 1000, "12,34567" gives 123456.7 rounded to
    // 123457, and "0,00005" is expected to give 0.
    const Case cases[] = {{"0,1", 1000}, {"12,34567", 123457}, {"-12,5", -125000}, {"250", 2500000}, {"0,00005", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(textToCurrency(QString::fromUtf8(c.text)).raw(), c.raw) << c.text;
    // A number too large for the raw amount gets the floating-point message. With the Russian
    // locale a point is not a separator.
    EXPECT_EQ(errorOf(textToCurrency, "1e30"), "'1e30' is not a valid floating point value");
    EXPECT_EQ(errorOf(textToCurrency, "0.5"), "'0.5' is not a valid floating point value");
}

TEST_F(Conversions, CurrencyTextUsesTheLocalesSeparator)
{
    struct Case {
        QLocale::Language language;
        std::int64_t raw;
        const char* text;
    };
    // The text drops trailing zeros: 42500 gives "4,25", 2500000 gives "250" with no separator,
    // and raw 1 gives "0.0001".
    const Case cases[] = {
        {QLocale::Russian, 42500, "4,25"}, {QLocale::Russian, 2500000, "250"}, {QLocale::Russian, -125000, "-12,5"},
        {QLocale::Russian, 0, "0"},        {QLocale::English, 56000, "5.6"},   {QLocale::English, 1, "0.0001"},
    };
    for (const Case& c : cases) {
        useLocale(c.language);
        EXPECT_EQ(currencyText(Currency::fromRaw(c.raw)), QString::fromUtf8(c.text)) << c.text;
    }
}

}  // namespace
}  // namespace norvalis
