// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsScene>

#include "layout/schematic_layout.h"

namespace norvalis {

// Every item of a section (its line, label box and texts) carries the section's number under
// this key, so that a click finds the section.
inline constexpr int kSectionKey = 0;

// Fills the scene with the picture: one item per line, box and line of text, in the places the
// layout gives, and sets the scene's rectangle around them.
void paintSchematic(QGraphicsScene& scene, const Schematic& schematic);

// The picture as a document shows it: no section singled out by the navigator.
Schematic withoutCurrentSection(Schematic schematic);

// The section an item belongs to, or 0.
int sectionOfItem(const QGraphicsItem* item);

}  // namespace norvalis
