// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QString>

#include "io/results_file.h"

namespace norvalis::bench {

// Rows as a calculated network fills them: numbers with decimal commas, a heading now and then
// and a material name in Cyrillic, so that both the padding and the Windows-1251 conversion work.
inline std::vector<ResultsRow> sampleRows(int count)
{
    std::vector<ResultsRow> rows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ResultsRow& row = rows[static_cast<std::size_t>(i)];
        if (i % 41 == 40) {
            row[4] = QStringLiteral("Ветка №%1").arg(i / 41 + 1);
            continue;
        }
        row[0] = QString::number(i % 40 + 1);
        row[1] = QString::number(250 * (i % 40 + 1));
        row[2] = QStringLiteral("%1,5").arg(4 + i % 7);
        row[3] = QStringLiteral("315");
        row[4] = QStringLiteral("7,1151");
        row[5] = QStringLiteral("1,5495");
        row[6] = QStringLiteral("30,881");
        row[7] = QStringLiteral("1,0079");
        row[8] = QStringLiteral("69,5095");
        row[9] = QStringLiteral("126,4581");
        row[12] = QStringLiteral("Листовая сталь");
    }
    return rows;
}

}  // namespace norvalis::bench
