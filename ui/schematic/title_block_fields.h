// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "io/document_properties.h"
#include "layout/schematic_sheet.h"

namespace norvalis {

// The title block of an exported drawing from the calculation's properties, the date as the
// printed sheets show it.
TitleBlockFields titleBlockFields(const DocumentProperties& properties);

}  // namespace norvalis
