// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "engine/network.h"
#include "engine/rules/duty.h"
#include "io/document_properties.h"

namespace norvalis {

// What a printout adds to the grid: the title block's properties and, after the grid, each
// path's velocity band and each branch's linking, all as the texts printed.
struct PrintReport {
    DocumentProperties properties;
    // Путь, участки, MIN, MAX.
    std::vector<QStringList> bands;
    // Ветка, участки, узел, потери ветки, потери пути, невязка, диафрагма (under the second rules
    // the branch's verdict instead).
    std::vector<QStringList> branches;
    // Under the second rules: the branches' last column holds verdicts, and once the trunk is
    // closed, the fan's duty, which the printed total reads instead of the trunk's loss.
    bool verdicts = false;
    std::optional<NetworkDuty> duty;
};

// "Потери в сети (расчётный путь): 88,88 Па — участки 1–3, ветка №2" in the locale's form.
QString dutyLine(const NetworkDuty& duty);

// The bands and branches of every path set up so far, from the tables. A branch still being
// walked (pathInProgress) has no loss, imbalance or diaphragm yet: its row shows dashes.
// Branches are judged against the properties' imbalance tolerance.
PrintReport makePrintReport(const Network& net, NetworkKind kind, const DocumentProperties& properties,
                            std::optional<int> pathInProgress);

// The printed name of a path: "Магистраль", "Ветка №1" …
QString printedPathName(int path);

}  // namespace norvalis
