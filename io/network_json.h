// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>

#include "engine/network.h"

namespace norvalis {

// Every table and scalar of a network, Currency values as their exact decimal texts and doubles
// as the shortest texts that read back to the same value.
QJsonObject networkToJson(const Network& net);

// Reads a network written by networkToJson. Table sizes, codes and section numbers are checked
// against what the program itself can store; anything else throws CalculationContentError.
Network networkFromJson(const QJsonObject& object);

}  // namespace norvalis
