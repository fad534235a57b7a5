// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

#include <QString>

#include "layout/schematic_sheet.h"

class QGraphicsScene;

namespace norvalis {

// A picture that could not be written; what() names the file and the reason (UTF-8).
class SchematicFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The formats by the file's extension: .svg a drawing, .png a picture at twice full size, .dxf
// a CAD drawing.
enum class SchematicFormat { Svg, Png, Dxf, Unknown };
SchematicFormat schematicFormatOf(const QString& fileName);

// Writes the scene to the file as SVG or PNG by its extension; the old file is replaced only by
// a complete new one. Throws SchematicFileError, also for any other extension.
void writeSchematicFile(const QString& fileName, QGraphicsScene& scene);

// Writes the schematic with its sheet as a DXF drawing; the old file is replaced only by a
// complete new one. Throws SchematicFileError.
void writeSchematicDxfFile(const QString& fileName, const Schematic& schematic, const SchematicSheet& sheet);

}  // namespace norvalis
