// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/project_summary.h"

#include "io/grid_csv.h"

namespace norvalis {

namespace {

// Shown in place of a figure that is not known yet.
const QString kDash = QStringLiteral("—");

QString figure(Currency value, char separator)
{
    return QString::fromStdString(value.text(separator));
}

// "Магистраль, уч. 1–3", or "Ветка №2, уч. 6–7, 2–3" for a path that starts in a branch.
QString dutyPath(const NetworkDuty& duty)
{
    QStringList runs;
    const std::vector<int>& s = duty.sections;
    // Runs join only numbers that rise by one: 1, 2, 3, 5 gives "1–3, 5", while 3, 2 stays "3, 2".
    // The order of duty.sections is kept.
    for (std::size_t i = 0; i < s.size();) {
        std::size_t j = i;
        while (j + 1 < s.size() && s[j + 1] == s[j] + 1)
            ++j;
        runs.append(j == i ? QString::number(s[i]) : QStringLiteral("%1–%2").arg(s[i]).arg(s[j]));
        i = j + 1;
    }
    // Branch 0 stands for the trunk; any other value is a branch number.
    const QString path = duty.branch == 0 ? QStringLiteral("Магистраль") : QStringLiteral("Ветка №%1").arg(duty.branch);
    return QStringLiteral("%1, уч. %2").arg(path, runs.join(QStringLiteral(", ")));
}

}  // namespace

// One line per system in the project's order, holding its name from properties, its kind and the
// figures that systemSummary computes from its network.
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
        // The duty is known once a path to the fan is closed: its loss is then stored.
        const bool closed = s.duty.loss != Currency{} && !s.duty.sections.empty();
        rows.push_back({line.system,
                        line.kind == NetworkKind::Exhaust ? QStringLiteral("вытяжная") : QStringLiteral("приточная"),
                        s.sections > 0 ? figure(s.totalFlow, decimalSeparator) : kDash,
                        closed ? figure(s.duty.loss, decimalSeparator) : kDash,
                        closed ? dutyPath(s.duty) : kDash,
                        QString::number(s.sections),
                        QString::number(s.unbalancedBranches)});
    }
    return rows;
}

void saveSummaryCsv(const QString& fileName, const std::vector<SummaryLine>& lines)
{
    // The headings come first, then the rows with a decimal comma whatever the program's locale,
    // which is the form saveGridCsv writes.
    std::vector<QStringList> rows{summaryHeadings()};
    for (QStringList& row : summaryTexts(lines, ','))
        rows.push_back(std::move(row));
    saveGridCsv(fileName, rows);
}

}  // namespace norvalis
