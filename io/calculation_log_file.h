// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include "engine/network_calculation.h"
#include "io/calculation_file.h"
#include "io/document_properties.h"

namespace norvalis {

// The calculation file from version 2 on: the user's steps as the calculation logged them,
// opened by taking them again. JSON lines: the first line is the file's heading, each further
// line one step, so that a step is added to a file by appending one line.
inline constexpr int kCalculationLogVersion = 2;

struct CalculationLog {
    // Where the steps start: a calculation saved before steps were logged (a version-1 file),
    // or empty for a fresh program.
    std::optional<Calculation> start;
    std::vector<LoggedStep> steps;
    // What was typed and chosen in the window but not yet taken as a step when the file was
    // written (texts, choices, flags); the steps decide the tables, the grid and the totals.
    std::optional<WindowSnapshot> window;
    // The document's object, system, engineer and date.
    DocumentProperties properties;

    friend bool operator==(const CalculationLog&, const CalculationLog&) = default;
};

// The heading line and the step lines, each ending with a line end.
QByteArray calculationLogContent(const CalculationLog& log);
QByteArray calculationStepLine(const LoggedStep& step);

// Reads version 2, and version 1 as a log that starts where the file stood with no steps; a
// version-1 file must hold a state the window can reach. Throws CalculationContentError.
// A last line without its line end is a step whose writing was cut off: it is left out.
CalculationLog parseCalculationLog(const QByteArray& content);

// The same for a recovery file damaged at its end (a full disk tore an append): the steps before
// the first line that cannot be read, and what was lost (empty when nothing).
struct RecoveredLog {
    CalculationLog log;
    QString lost;
};
RecoveredLog recoverCalculationLog(const QByteArray& content);

// The checks a version-1 file's calculation must pass: the window could have reached it.
void checkReachable(const Calculation& calculation);

// Whole files, written atomically; throw CalculationFileError naming the file.
void saveCalculationLog(const QString& fileName, const CalculationLog& log);
CalculationLog readCalculationLogFile(const QString& fileName);
// Adds steps at the end of a file saved by saveCalculationLog, flushed to the disk.
void appendCalculationSteps(const QString& fileName, const std::vector<LoggedStep>& steps);

// The refusal of a file whose step number index (from 0) does not come out as recorded.
CalculationFileError stepDoesNotReplay(const QString& fileName, const ReplayMismatch& mismatch);

}  // namespace norvalis
