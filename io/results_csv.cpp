// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/results_csv.h"

#include <algorithm>

#include <QRegularExpression>

namespace norvalis {

namespace {

// Where a grid row holds its section number and a branch's heading, among columns 1 to 13.
constexpr int kSectionIndex = 0;
// Column 5 of a branch heading row holds its "Ветка №…" text while the section cell is empty.
constexpr int kBranchHeadingIndex = 4;
const QString kBranchHeading = QStringLiteral("Ветка №");

// A figure written with a point under another locale, with the comma.
QString withDecimalComma(const QString& text)
{
    // Matches only a point between two digits, so "12.5" becomes "12,5" while "уч. 1" is left
    // alone. It is compiled once and then reused.
    static const QRegularExpression decimalPoint(QStringLiteral("(\\d)\\.(\\d)"));
    QString converted = text;
    converted.replace(decimalPoint, QStringLiteral("\\1,\\2"));
    return converted;
}

}  // namespace

std::vector<QStringList> resultsCsvRows(const std::vector<QStringList>& gridRows,
                                        const std::vector<std::pair<QString, QString>>& summary)
{
    std::vector<QStringList> rows;
    rows.push_back({QStringLiteral("Путь"), QStringLiteral("№ участка"), QStringLiteral("Расход L, м³/ч"),
                    QStringLiteral("Длина l, м"), QStringLiteral("Диаметр D/Dэ, мм"), QStringLiteral("Скорость V, м/с"),
                    QStringLiteral("Удельные потери R, Па/м"), QStringLiteral("Динамическое давление Pд, Па"),
                    QStringLiteral("Σζ"), QStringLiteral("Потери на участке Rl+Z, Па"),
                    QStringLiteral("Потери от начала пути, Па"), QStringLiteral("Дополнительное сопротивление, Па"),
                    QStringLiteral("Размеры сечения, мм"), QStringLiteral("Материал")});
    // Rows before the first branch heading belong to the trunk.
    QString path = QStringLiteral("Магистраль");
    for (const QStringList& gridRow : gridRows) {
        QStringList cells;
        for (const QString& text : gridRow)
            cells.append(withDecimalComma(text.trimmed()));
        // Rows that are empty in every cell after trimming are dropped.
        const bool blank = std::all_of(cells.cbegin(), cells.cend(), [](const QString& t) { return t.isEmpty(); });
        if (blank)
            continue;
        // A heading row gives its path to every data row after it, for example "Ветка №2", and is
        // not written as a row of its own.
        if (cells.size() > kBranchHeadingIndex && cells[kSectionIndex].isEmpty() &&
            cells[kBranchHeadingIndex].startsWith(kBranchHeading)) {
            path = cells[kBranchHeadingIndex];
            continue;
        }
        // Putting the path first lines each row up under the 14 headings.
        cells.prepend(path);
        rows.push_back(cells);
    }
    // Each summary pair becomes a row of two cells, with its value trimmed and given a comma.
    for (const auto& [label, value] : summary)
        rows.push_back({label, withDecimalComma(value.trimmed())});
    return rows;
}

}  // namespace norvalis
