// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/balance_list.h"

namespace norvalis {

std::vector<BalanceLine> balanceList(const Schematic& schematic)
{
    std::vector<BalanceLine> list;
    // With no sections drawn, the list is empty even when findings exist.
    if (schematic.sections.empty())
        return list;
    for (const std::string& finding : schematic.findings)
        list.push_back({finding, BalanceTone::Finding});
    // Findings and mismatches are separate fields, so findings can be listed above the line saying
    // the flows agree. That line says whether every section has its flow or only the ones entered
    // so far.
    if (schematic.mismatches.empty())
        list.push_back({schematic.allFlowsEntered ? "Расходы сходятся на всех участках."
                                                  : "Расходы сходятся на введённых участках.",
                        BalanceTone::Good});
    // The remark about sections not yet set up always comes last.
    if (!schematic.allSectionsSetUp)
        list.push_back({"Введены не все участки сети: расходы ещё не введённых ответвлений не учтены.",
                        BalanceTone::Note});
    return list;
}

}  // namespace norvalis
