// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/schematic_sheet.h"

#include <algorithm>

namespace norvalis {

using namespace schematic_units;
using namespace sheet_units;

namespace {

// UTF-8 continuation bytes have the bit pattern 10 in their top two bits; every other byte starts
// a character, so a two-byte Cyrillic letter counts once.
bool startsCharacter(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// Counts code points rather than bytes, which is what sizing labels by kCharWidth needs for
// Cyrillic text.
std::size_t characterCount(const std::string& utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), startsCharacter));
}

// A label box is the character count times kCharWidth plus padding on both sides: 4 characters
// give 4 × 7 + 2 × 3 = 34 units.
double textWidth(const std::string& utf8)
{
    return static_cast<double>(characterCount(utf8)) * kCharWidth + 2 * kPadding;
}

}  // namespace

std::string shortenedText(const std::string& utf8, std::size_t characters)
{
    if (characterCount(utf8) <= characters)
        return utf8;
    // Zero room gives an empty string rather than a bare "…", and it keeps characters - 1 below
    // from wrapping round.
    if (characters == 0)
        return {};
    // Keep characters - 1 whole characters and end with the ellipsis.
    std::size_t kept = 0;
    std::size_t end = 0;
    for (; end < utf8.size(); ++end) {
        // Because of the &&, kept advances only on a character's first byte, and the loop stops at
        // the start of the character after the kept ones: for "abcdef" and 3, end stops at 'c' and
        // the result is "ab…", three characters.
        if (startsCharacter(utf8[end]) && kept++ == characters - 1)
            break;
    }
    return utf8.substr(0, end) + "…";
}

SchematicSheet layOutSheet(const Schematic& schematic, const TitleBlockFields& fields)
{
    SchematicSheet sheet;
    const Box& drawing = schematic.bounds;
    const std::vector<BalanceLine> list = balanceList(schematic);

    // The sheet is as wide as the drawing, but never narrower than the title block's minimum or
    // than the longest flow-check line.
    double width = std::max(drawing.width, kTitleMinWidth);
    for (const BalanceLine& line : list)
        width = std::max(width, textWidth(line.text));

    // The title block sits above the drawing, a margin clear of its top.
    sheet.titleBlock = {drawing.left, drawing.top - kMargin - kTitleHeight, width, kTitleHeight};
    // The shares add up to 1.0, so the four cells fill the title block's width exactly.
    const struct {
        const char* caption;
        const std::string& value;
        double share;
    } cells[] = {
        {"Объект", fields.object, 0.45},
        {"Система", fields.system, 0.14},
        {"Инженер", fields.engineer, 0.26},
        {"Дата", fields.date, 0.15},
    };
    double x = sheet.titleBlock.left;
    for (const auto& cell : cells) {
        const Box box{x, sheet.titleBlock.top, width * cell.share, kTitleHeight};
        // Room is counted in whole characters: at 560 units, Система gets 78.4 - 6 = 72.4, which
        // is 10.3 characters and is cut to 10; a negative room is raised to 0 before conversion.
        const double room = (box.width - 2 * kPadding) / kCharWidth;
        sheet.titleCells.push_back({cell.caption, shortenedText(cell.value, static_cast<std::size_t>(std::max(room, 0.0))), box});
        x += box.width;
    }

    double y = drawing.bottom() + kMargin;
    if (!list.empty()) {
        sheet.balanceHeading = {drawing.left, y, textWidth("Проверка расходов"), kLineHeight + 2 * kPadding};
        // Lines step by kLineHeight while their boxes are 2 × kPadding taller, so neighbouring
        // boxes overlap; the 2 × kPadding added after the loop brings y down to the last box's
        // bottom.
        y += kLineHeight;
        for (const BalanceLine& line : list) {
            sheet.balance.push_back({line.text, line.tone, {drawing.left, y, textWidth(line.text), kLineHeight + 2 * kPadding}});
            y += kLineHeight;
        }
        y += 2 * kPadding;
    }
    // The bounds run from a margin above the title block to a margin below the last flow line,
    // using the title width, which is never less than the drawing's.
    sheet.bounds = {drawing.left - kMargin, sheet.titleBlock.top - kMargin, width + 2 * kMargin,
                    y + kMargin - (sheet.titleBlock.top - kMargin)};
    return sheet;
}

}  // namespace norvalis
