// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace norvalis {

// The program's icon (the one its menu entry shows), for its windows' title bars.
QIcon programIcon();

}  // namespace norvalis
