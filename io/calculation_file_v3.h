// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

#include "engine/network.h"
#include "engine/workflow_state.h"
#include "io/document_properties.h"
#include "io/results_file.h"

namespace norvalis {

// The calculation file from version 3 on: the calculation itself, not the steps that made it.
// One JSON object per line: a heading, then one line per path and one per section, then one per
// line of a results text file the grid shows. A file damaged at its end thus still holds whole
// lines before the damage. Figures are written as JSON numbers in their own units beside the
// inputs they follow from, for other programs to read.
inline constexpr int kCalculationStateVersion = 3;
// The rules versions a file may name; today's calculations are taken with the last.
inline constexpr int kFirstRulesVersion = 1;
inline constexpr int kCurrentRulesVersion = 3;
static_assert(kCurrentRulesVersion == static_cast<int>(kCurrentRules));
// A Currency is written as a JSON number, which readers take as a double: up to this magnitude
// every value with four decimals reads back exactly. No duct figure comes near it.
inline constexpr double kMaxStoredMagnitude = 1e11;

struct StoredCalculation {
    NetworkKind kind = NetworkKind::Supply;
    // Every path's set-up and band, every section's inputs and figures, where the walk stands.
    Network network;
    WorkflowState state = WorkflowState::Start;
    WalkHistory history;
    int rulesVersion = kCurrentRulesVersion;
    DocumentProperties properties;
    // The grid shows an opened results text file rather than what the tables give; its lines.
    bool gridFromResultsFile = false;
    std::vector<ResultsRow> resultsLines;
    // A recovery file only: the file the calculation came from or was last saved to.
    QString savedIn;

    friend bool operator==(const StoredCalculation&, const StoredCalculation&) = default;
};

// The file's bytes. Throws CalculationContentError for a figure beyond kMaxStoredMagnitude or
// more results lines than the grid takes: what could not be opened again is not written.
QByteArray calculationStateContent(const StoredCalculation& calculation);

// Whether the content's first line is a heading of version 3 or later (then it is read here).
bool isCalculationStateContent(const QByteArray& content);

// Reads a whole file, checking it before anything is returned: well-formed, every number in
// range, a state the window can reach, and every stored figure as the inputs give it. Throws
// CalculationContentError saying what is wrong (the first figure that differs names its section).
StoredCalculation parseCalculationState(const QByteArray& content);

// What a file damaged at its end still holds: the calculation up to the last path whose lines
// are all whole, with the same checks; lost says what was not restored (empty: nothing).
struct RecoveredCalculation {
    StoredCalculation calculation;
    QString lost;
};
RecoveredCalculation recoverCalculationState(const QByteArray& content);

// The whole file written through the whole-file replacement. Throws CalculationFileError.
void saveCalculationState(const QString& fileName, const StoredCalculation& calculation);
// Any calculation file's bytes written through the whole-file replacement, never in place. Throws
// CalculationFileError naming the file and the reason; the old file is then untouched.
void replaceCalculationFile(const QString& fileName, const QByteArray& content);

}  // namespace norvalis
