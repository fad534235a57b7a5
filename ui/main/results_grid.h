// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "ui/platform/string_grid.h"

namespace norvalis {

// The results grid's columns. Column 0 is the narrow fixed column left of the section numbers.
enum class ResultsColumn : int {
    Margin = 0,
    Section = 1,
    Flow = 2,
    Length = 3,
    Diameter = 4,
    Velocity = 5,  // also holds a branch's heading "Ветка №b" on its heading row
    SpecificLoss = 6,
    DynamicPressure = 7,
    ZetaSum = 8,
    SectionLoss = 9,
    PathLoss = 10,
    ExtraLoss = 11,
    CrossSection = 12,
    Material = 13,
};

inline constexpr int kResultsColumnCount = 14;
inline constexpr int kResultsHeadingRows = 2;

constexpr int col(ResultsColumn c)
{
    return static_cast<int>(c);
}

// The cross-section column's text for a duct of width × height millimetres ("0 * 0" when round).
inline QString crossSectionText(int width, int height)
{
    return QString::number(width) + QStringLiteral(" * ") + QString::number(height);
}

// The main window's results grid: the columns above with their widths, two heading rows and
// three empty data rows until a network is set up.
class ResultsGrid : public StringGrid {
    Q_OBJECT
public:
    explicit ResultsGrid(QWidget* parent = nullptr);

    using StringGrid::cell;
    using StringGrid::setCell;

    QString cell(ResultsColumn column, int row) const { return StringGrid::cell(col(column), row); }
    void setCell(ResultsColumn column, int row, const QString& text) { StringGrid::setCell(col(column), row, text); }
    // Writes the two heading rows.
    void writeHeadings();
};

}  // namespace norvalis
