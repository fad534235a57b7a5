// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/project_summary.h"

#include "io/grid_csv.h"

namespace norvalis {

namespace {

const QString kDash = QStringLiteral("—");

QString figure(Currency value, char separator)
{
    return QString::fromStdString(value.text(separator));
}

QString dutyPath(const SystemSummary& s)
{
    const QString path = s.dutyPath == 0 ? QStringLiteral("Магистраль") : QStringLiteral("Ветка №%1").arg(s.dutyPath);
    return QStringLiteral("%1, уч. %2–%3").arg(path).arg(s.dutyFirstSection).arg(s.dutyLastSection);
}

}  // namespace

std::vector<SummaryLine> projectSummary(const std::vector<StoredCalculation>& systems)
{
    std::vector<SummaryLine> lines;
    lines.reserve(systems.size());
    for (const StoredCalculation& system : systems)
        lines.push_back({system.properties.system, system.kind, systemSummary(system.network)});
    return lines;
}

QStringList summaryHeadings()
{
    return {QStringLiteral("Система"),    QStringLiteral("Вид"),      QStringLiteral("Расход, м³/ч"),
            QStringLiteral("Напор вентилятора, Па"), QStringLiteral("Путь"), QStringLiteral("Участков"),
            QStringLiteral("Неувязанных ветвей")};
}

std::vector<QStringList> summaryTexts(const std::vector<SummaryLine>& lines, char decimalSeparator)
{
    std::vector<QStringList> rows;
    rows.reserve(lines.size());
    for (const SummaryLine& line : lines) {
        const SystemSummary& s = line.figures;
        // The duty is known once the trunk is closed: its loss at the fan is then stored.
        const bool closed = s.fanDuty != Currency{};
        rows.push_back({line.system,
                        line.kind == NetworkKind::Exhaust ? QStringLiteral("вытяжная") : QStringLiteral("приточная"),
                        s.dutyLastSection > 0 ? figure(s.totalFlow, decimalSeparator) : kDash,
                        closed ? figure(s.fanDuty, decimalSeparator) : kDash,
                        closed ? dutyPath(s) : kDash,
                        QString::number(s.sections),
                        QString::number(s.unbalancedBranches)});
    }
    return rows;
}

void saveSummaryCsv(const QString& fileName, const std::vector<SummaryLine>& lines)
{
    std::vector<QStringList> rows{summaryHeadings()};
    for (QStringList& row : summaryTexts(lines, ','))
        rows.push_back(std::move(row));
    saveGridCsv(fileName, rows);
}

}  // namespace norvalis
