#pragma once

#include "layout/schematic_layout.h"

class QPainter;
class QPrinter;

namespace norvalis {

// Starts a new page headed "Схема сети" with the picture scaled to it, turned landscape or
// portrait whichever shows it larger, and the flow balance's findings under it. The printer
// keeps the orientation chosen.
void paintSchematicPage(QPainter& painter, QPrinter& printer, const Schematic& schematic);

}  // namespace norvalis
