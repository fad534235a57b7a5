// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>

#include "io/window_snapshot.h"

namespace norvalis {

QJsonObject windowSnapshotToJson(const WindowSnapshot& snapshot);

// Reads a snapshot written by windowSnapshotToJson: every control name of the snapshot's lists
// present and no other, known state and colour names, positions and grid sizes within range.
// Anything else throws CalculationContentError.
WindowSnapshot windowSnapshotFromJson(const QJsonObject& object);

}  // namespace norvalis
