// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "engine/network.h"

namespace norvalis {

// The main window's title: the calculation file's name ("Без имени" before any), the network's
// kind and the program, e.g. "П1.json[*] — Приточная сеть — Norvalis"; the toolkit shows "*"
// at "[*]" while the window holds work not in the file.
QString calculationWindowTitle(const QString& fileName, NetworkKind kind);

}  // namespace norvalis
