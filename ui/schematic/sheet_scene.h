// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsScene>

#include "layout/schematic_sheet.h"

namespace norvalis {

// Fills the scene with the picture as a file holds it on its own: the title block over it and
// the flow check under it, where the sheet's layout puts them.
void paintSheetScene(QGraphicsScene& scene, const Schematic& schematic, const SchematicSheet& sheet);

}  // namespace norvalis
