// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

#include "io/calculation_file_v3.h"

namespace norvalis {

// A project: several calculations, the systems (П1, В1 …), in one calculation file of version 3.
// A project of one system is written exactly as a calculation file of one network, so every
// file of version 3 opens as a project of one. Several systems each get a line of their own
// before their block: {"format", "version", "system": its number from 1, "systems": how many,
// "lines": the block's line count}; the block is the calculation's own file content. A file cut
// off at its end thus still holds the whole systems before the cut.
//
// Each system's content as calculationStateContent gives it, in order; at least one.
QByteArray projectContent(const std::vector<QByteArray>& systemContents);

// Whether the content's first line opens a system's block of a project of several systems.
bool isProjectContent(const QByteArray& content);

// Every system, each checked as a calculation file of its own. Throws CalculationContentError
// naming the system and what is wrong.
std::vector<StoredCalculation> parseProject(const QByteArray& content);

// What a project file damaged at its end still holds: the whole systems before the damage and
// what the damaged one's block still holds; lost says what was not restored (empty: nothing).
struct RecoveredProject {
    std::vector<StoredCalculation> systems;
    QString lost;
};
RecoveredProject recoverProject(const QByteArray& content);

// The whole project written through the whole-file replacement. Throws CalculationFileError.
void saveProject(const QString& fileName, const std::vector<QByteArray>& systemContents);

}  // namespace norvalis
