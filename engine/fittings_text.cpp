// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fittings_text.h"

#include <cstdint>
#include <set>

#include "engine/typed_numbers.h"

namespace norvalis {

namespace {

void appendQuoted(std::string& out, const std::string& text)
{
    out += '"';
    for (const char c : text) {
        // Where char is signed, the bytes of a multi-byte UTF-8 character are negative, so the
        // control test must use the unsigned value or it would escape them.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            static const char* const hex = "0123456789abcdef";
            out += "\\u00";
            // The byte is below 0x20 here, so this high digit is only 0 or 1.
            out += hex[byte >> 4];
            out += hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

// Reads exactly the array fittingsText writes, with any JSON spacing and key order.
class Reader {
public:
    // Only a reference to the text is kept, so the text must outlive the Reader; fittingsOfText's
    // temporary lasts for the whole call.
    explicit Reader(const std::string& text) : text_(text) {}

    // "[]" gives an empty list. A trailing comma fails, because fitting() then expects '{'.
    std::vector<SectionFitting> list()
    {
        std::vector<SectionFitting> fittings;
        expect('[');
        if (!take(']')) {
            do
                fittings.push_back(fitting());
            while (take(','));
            expect(']');
        }
        skipSpace();
        // Only whitespace may follow the array; a second array or any other text is refused.
        if (at_ != text_.size())
            fail("лишний текст после перечня");
        return fittings;
    }

private:
    // Keys may come in any order but each only once. An empty object fails, because string()
    // expects '"'.
    SectionFitting fitting()
    {
        SectionFitting f;
        std::set<std::string> seen;
        expect('{');
        do {
            const std::string key = string();
            expect(':');
            // The repeat is caught before its value is read, so the reported position is just
            // after the colon.
            if (!seen.insert(key).second)
                fail("ключ «" + key + "» повторён");
            if (key == "item")
                f.item = integer();
            else if (key == "variant")
                f.variant = integer();
            else if (key == "count")
                f.count = integer();
            else if (key == "name")
                f.name = string();
            else if (key == "zeta")
                f.typedZeta = currency();
            else if (key == "parameters")
                f.parameters = numbers();
            else
                fail("неизвестный ключ «" + key + "»");
        } while (take(','));
        expect('}');
        // Unknown keys have already failed, so six distinct keys can only be the six known ones.
        if (seen.size() != 6)
            fail("у сопротивления не все ключи");
        // As a file's list is held: a count of none or fewer would take ζ away from the sum.
        if (f.count < 1 || f.count > kMaxFittingCount)
            fail("число одинаковых сопротивлений не от 1 до " + std::to_string(kMaxFittingCount));
        return f;
    }

    std::vector<Currency> numbers()
    {
        std::vector<Currency> values;
        expect('[');
        if (!take(']')) {
            do
                values.push_back(currency());
            while (take(','));
            expect(']');
        }
        return values;
    }

    // Takes the longest run of characters that can occur in a number without checking their order.
    // Whether the run reads as a number is left to typedCurrency or typedInt.
    std::string numberText()
    {
        skipSpace();
        const std::size_t start = at_;
        while (at_ < text_.size() && std::string_view("+-0123456789.eE").find(text_[at_]) != std::string_view::npos)
            ++at_;
        if (start == at_)
            fail("ожидалось число");
        return text_.substr(start, at_ - start);
    }

    // The decimal point is '.' whatever the locale, matching text('.') in fittingsText. A
    // conversion error becomes a FittingsTextError with the position; fail never returns, so no
    // value follows the catch.
    Currency currency()
    {
        try {
            return typedCurrency(numberText(), U'.');
        } catch (const ConversionError&) {
            fail("число не читается");
        }
    }

    int integer()
    {
        try {
            return typedInt(numberText());
        } catch (const ConversionError&) {
            fail("целое число не читается");
        }
    }

    // A raw control byte is refused, as JSON requires. Other bytes, including UTF-8, are copied
    // unchanged.
    std::string string()
    {
        expect('"');
        std::string out;
        while (at_ < text_.size() && text_[at_] != '"') {
            const char c = text_[at_++];
            if (static_cast<unsigned char>(c) < 0x20)
                fail("управляющий знак в строке");
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the text's last character ends the loop, so the check below reports
            // the string as not closed.
            if (at_ >= text_.size())
                break;
            const char escaped = text_[at_++];
            switch (escaped) {
            case '"': case '\\': case '/': out += escaped; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': out += utf8Of(codePoint()); break;
            default: fail("неизвестная escape-последовательность");
            }
        }
        if (at_ >= text_.size())
            fail("строка не закрыта");
        ++at_;
        return out;
    }

    // Reads exactly four hex digits in either case into one UTF-16 unit; "00e9" gives 0xE9.
    char32_t hexUnit()
    {
        if (at_ + 4 > text_.size())
            fail("неполная escape-последовательность");
        std::uint32_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = text_[at_++];
            const int digit = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10 : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
            if (digit < 0)
                fail("неверная escape-последовательность");
            unit = unit << 4 | static_cast<std::uint32_t>(digit);
        }
        return unit;
    }

    char32_t codePoint()
    {
        const char32_t first = hexUnit();
        if (first < 0xD800 || first > 0xDFFF)
            return first;
        if (first > 0xDBFF || text_.compare(at_, 2, "\\u") != 0)
            fail("неполная суррогатная пара");
        at_ += 2;
        const char32_t second = hexUnit();
        if (second < 0xDC00 || second > 0xDFFF)
            fail("неполная суррогатная пара");
        return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }

    void skipSpace()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    // Leading whitespace is skipped first, so any token may be preceded by JSON spacing. On a
    // mismatch nothing is consumed.
    bool take(char c)
    {
        skipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void expect(char c)
    {
        if (!take(c))
            fail(std::string("ожидался знак «") + c + "»");
    }

    // The position counts bytes from 1, not characters, so in Cyrillic text it runs ahead of the
    // visible character count.
    [[noreturn]] void fail(const std::string& why) const
    {
        throw FittingsTextError("Перечень местных сопротивлений повреждён (знак " + std::to_string(at_ + 1) + "): " + why);
    }

    const std::string& text_;
    std::size_t at_ = 0;
};

}  // namespace

// Keys are written in a fixed order with no spaces. Numbers use text('.') so that Reader can read
// them back whatever the locale.
std::string fittingsText(const std::vector<SectionFitting>& fittings)
{
    std::string out = "[";
    for (const SectionFitting& f : fittings) {
        // After the '[' alone the size is 1, so a comma goes only between objects.
        if (out.size() > 1)
            out += ',';
        out += "{\"item\":" + std::to_string(f.item) + ",\"variant\":" + std::to_string(f.variant) + ",\"parameters\":[";
        for (std::size_t i = 0; i < f.parameters.size(); ++i)
            out += (i ? "," : "") + f.parameters[i].text('.');
        out += "],\"count\":" + std::to_string(f.count) + ",\"name\":";
        appendQuoted(out, f.name);
        out += ",\"zeta\":" + f.typedZeta.text('.') + "}";
    }
    return out + "]";
}

std::vector<SectionFitting> fittingsOfText(const std::string& text)
{
    // Text holding only whitespace is not empty; it fails at the expected '['.
    if (text.empty())
        return {};
    return Reader(text).list();
}

}  // namespace norvalis
