#pragma once

#include <stdexcept>

#include <QString>

class QGraphicsScene;

namespace norvalis {

// A picture that could not be written; what() names the file and the reason (UTF-8).
class SchematicFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The formats by the file's extension: .svg a drawing, .png a picture at twice full size.
enum class SchematicFormat { Svg, Png, Unknown };
SchematicFormat schematicFormatOf(const QString& fileName);

// Writes the scene to the file in the format of its extension; the old file is replaced only by
// a complete new one. Throws SchematicFileError.
void writeSchematicFile(const QString& fileName, QGraphicsScene& scene);

}  // namespace norvalis
