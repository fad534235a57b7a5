// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout/schematic_layout.h"

namespace norvalis {

class Sheets;

// Starts the document's next sheet headed "Схема сети" with the picture scaled to it, turned
// landscape or portrait whichever shows it larger, and the flow balance's findings under it.
// The sheets after it are landscape again.
void paintSchematicSheet(Sheets& sheets, const Schematic& schematic);

}  // namespace norvalis
