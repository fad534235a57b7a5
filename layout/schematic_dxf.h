// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

#include "layout/schematic_layout.h"
#include "layout/schematic_sheet.h"

namespace norvalis {

// The drawing's layers. Their names are ASCII: a layer name is typed in CAD commands, filters and
// office layer standards, and a name in the escaped form Cyrillic needs in this format is shown
// as the raw escape by readers that do not decode table names, the DXF library's own among them.
namespace dxf_layers {
inline constexpr const char* kDucts = "DUCTS";                  // duct lines, the fan, junction dots
inline constexpr const char* kHeaviestPath = "HEAVIEST-PATH";  // the lines of the path with the largest loss
inline constexpr const char* kLabels = "LABELS";                // section figures, branch and fan notes
inline constexpr const char* kFlowBalance = "FLOW-BALANCE";    // flow differences and the flow check list
inline constexpr const char* kTitleBlock = "TITLE-BLOCK";
}  // namespace dxf_layers

// Millimetres of the drawing per unit of the layout: its 14-unit text lines become 3,5 mm and
// the characters 2,5 mm high, the usual sizes of a drawing's lettering.
inline constexpr double kDxfMillimetresPerUnit = 0.25;

// A drawing that could not be written; what() says why (UTF-8).
class DxfWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the schematic and its sheet (title block, flow check) as a DXF R2000 drawing in
// millimetres, y pointing up. Every line of a label is a TEXT entity. The file is created or
// overwritten. Throws DxfWriteError when it cannot be opened.
void writeSchematicDxf(const std::string& fileName, const Schematic& schematic, const SchematicSheet& sheet);

// A text as a DXF R2000 TEXT entity holds it: every character beyond ASCII as \U+XXXX, which
// CAD reads whatever the drawing's code page; "%%" doubled into "%%%" so that it is not read as a
// control code; control characters dropped; malformed UTF-8 as "?".
std::string dxfText(const std::string& utf8);

}  // namespace norvalis
