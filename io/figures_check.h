#pragma once

#include <optional>

#include <QString>

#include "engine/network.h"

namespace norvalis {

// The first figure in which two networks differ, section by section and then path by path, as
// the refusal of a file names it: "Участок 7: скорость в файле 4,875, по расчёту 4,375".
// Sections 1..sections and paths 0..paths - 1 are compared.
std::optional<QString> firstFigureDifference(const Network& stored, const Network& computed, int sections, int paths);

// The network with every figure computed again from its inputs, for the check of an opened file.
Network figuresFromInputs(const Network& stored, NetworkKind kind);

}  // namespace norvalis
