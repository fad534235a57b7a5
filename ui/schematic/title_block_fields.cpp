// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/schematic/title_block_fields.h"

namespace norvalis {

TitleBlockFields titleBlockFields(const DocumentProperties& properties)
{
    // Fields go in order object, system, engineer, then the shown date formatted as dd.MM.yyyy,
    // each converted to std::string.
    return {properties.object.toStdString(), properties.system.toStdString(), properties.engineer.toStdString(),
            properties.shownDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString()};
}

}  // namespace norvalis
