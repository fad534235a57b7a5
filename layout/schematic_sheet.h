// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "layout/balance_list.h"
#include "layout/schematic_layout.h"

namespace norvalis {

// What a drawing's title block shows (UTF-8, the date as it is to read).
struct TitleBlockFields {
    std::string object;
    std::string system;
    std::string engineer;
    std::string date;
};

// A cell of the title block: its caption in small type over its value.
struct TitleCell {
    std::string caption;
    std::string value;  // cut short with "…" where the cell is too narrow for it
    Box box;
};

// One line of the flow check under the drawing.
struct PlacedBalanceLine {
    std::string text;
    BalanceTone tone = BalanceTone::Note;
    Box box;
};

// A drawing of the network as a file holds it on its own, in the layout's units: the title block
// along the top as on a printed sheet, the schematic where the layout put it, and the flow check
// under it headed "Проверка расходов".
struct SchematicSheet {
    Box titleBlock;
    std::vector<TitleCell> titleCells;  // Объект, Система, Инженер, Дата
    std::vector<PlacedBalanceLine> balance;
    Box balanceHeading;  // empty when there is no list
    Box bounds;          // everything, with a margin
};

namespace sheet_units {
inline constexpr double kMargin = 20;
inline constexpr double kTitleMinWidth = 560;
inline constexpr double kTitleHeight = 2 * schematic_units::kLineHeight + 2 * schematic_units::kPadding;
}  // namespace sheet_units

SchematicSheet layOutSheet(const Schematic& schematic, const TitleBlockFields& fields);

// The text cut to at most `characters` characters, its last one "…" when cut (UTF-8).
std::string shortenedText(const std::string& utf8, std::size_t characters);

}  // namespace norvalis
