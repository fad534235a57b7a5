// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/print_report.h"

#include <algorithm>
#include <map>

#include <QLocale>

#include "engine/calculation_record.h"
#include "ui/platform/conversions.h"

namespace norvalis {

namespace {

// Printed in any cell that has no value yet.
const QString kNone = QStringLiteral("—");

QString speedText(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Up to six significant digits with the locale's decimal separator and no grouping, e.g. 12.5
    // becomes "12,5" under a comma locale.
    return locale.toString(value, 'g', 6);
}

QString sectionsText(int first, int last)
{
    // One section prints as "3", a range as "1–3".
    return first == last ? QString::number(first) : QStringLiteral("%1–%2").arg(first).arg(last);
}

QString diaphragmText(const BranchRecord& b)
{
    // A verdict, when present, takes the column's place; otherwise a dash stands for no imbalance,
    // or for a negative one with no diaphragm.
    if (b.verdict)
        return QString::fromStdString(branchVerdictText(*b.verdict, localeDecimalSeparator().toLatin1()));
    if (!b.imbalance || (*b.imbalance < Currency{} && !b.diaphragm))
        return kNone;
    return needsDiaphragm(b) ? tenthsText(*b.diaphragm) : QStringLiteral("не требуется");
}

}  // namespace

QString dutyLine(const NetworkDuty& duty)
{
    return QString::fromStdString(dutyText(duty, localeDecimalSeparator().toLatin1()));
}

QString printedPathName(int path)
{
    // Path 0 is the trunk; any other number is a branch.
    return path == 0 ? QStringLiteral("Магистраль") : QStringLiteral("Ветка №%1").arg(path);
}

PrintReport makePrintReport(const Network& net, NetworkKind kind, const DocumentProperties& properties,
                            std::optional<int> pathInProgress)
{
    PrintReport report;
    report.properties = properties;
    const CalculationRecord record = makeCalculationRecord(net, kind, properties.imbalanceTolerance);
    // Verdicts are on for every rules version other than the first.
    report.verdicts = net.rules != RulesVersion::V1;

    // Keyed by path, so the bands come out in path order with the trunk first; each entry holds
    // the lowest and highest section number seen. The first section of a path seeds both ends and
    // later ones widen them: sections 4, 2, 7 of one path give "2–7".
    std::map<int, std::pair<int, int>> pathSections;
    for (const SectionFigures& s : record.sections) {
        auto [it, added] = pathSections.try_emplace(s.path, s.section, s.section);
        it->second.first = std::min(it->second.first, s.section);
        it->second.second = std::max(it->second.second, s.section);
    }
    for (const auto& [path, range] : pathSections) {
        const VelocityBand band = net.pathVelocityBands[path];
        // A band still at 0 and 0 is not yet confirmed and prints dashes for both limits.
        const bool confirmed = band.min != 0.0 || band.max != 0.0;
        report.bands.push_back({printedPathName(path), sectionsText(range.first, range.second),
                                confirmed ? speedText(band.min) : kNone, confirmed ? speedText(band.max) : kNone});
    }
    for (const BranchRecord& b : record.branches) {
        // An empty pathInProgress equals no branch number, so every branch is then closed.
        const bool closed = b.branch != pathInProgress;
        // The joined loss prints even for the branch in progress; the imbalance needs both a
        // closed branch and a value.
        report.branches.push_back({printedPathName(b.branch), sectionsText(b.firstSection, b.lastSection),
                                   QString::number(b.junction), closed ? currencyText(b.branchLoss) : kNone,
                                   currencyText(b.joinedLoss),
                                   closed && b.imbalance ? percentText(*b.imbalance) : kNone,
                                   closed ? diaphragmText(b) : kNone});
    }
    return report;
}

}  // namespace norvalis
