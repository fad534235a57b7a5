// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/results_grid.h"

namespace norvalis {

ResultsGrid::ResultsGrid(QWidget* parent)
    : StringGrid(kResultsColumnCount, {5, 34, 62, 55, 58, 61, 63, 60, 47, 70, 77, 67, 82, 116}, parent)
{
    setRowHeight(15);
    setRowCount(5);
    setFixedRows(kResultsHeadingRows);
}

void ResultsGrid::writeHeadings()
{
    static const struct {
        ResultsColumn column;
        const char* top;
        const char* bottom;
    } headings[] = {
        {ResultsColumn::Section, "  №", "уч-ка"},
        {ResultsColumn::Flow, " Расход", "воздуха L"},
        {ResultsColumn::Length, " Длина", "уч-ка l,m"},
        {ResultsColumn::Diameter, "Диаметр", "D/Dэ,mm"},
        {ResultsColumn::Velocity, "Скорость", "   V,m/c"},
        {ResultsColumn::SpecificLoss, "Удельное", "  соп-е  R"},
        {ResultsColumn::DynamicPressure, "Динамич.", "соп-е ,Па"},
        {ResultsColumn::ZetaSum, " КМС ", "  "},
        {ResultsColumn::SectionLoss, " Полное", "соп-е ,Rl+z"},
        {ResultsColumn::PathLoss, "Суммарное", "соп-е ,(Rl+z)"},
        {ResultsColumn::ExtraLoss, "Дополнит.", "сопр-е ,Па"},
        {ResultsColumn::CrossSection, " Размеры", "сечения,mm"},
        {ResultsColumn::Material, "Материал возд-да", " на участке"},
    };
    for (const auto& h : headings) {
        setCell(h.column, 0, QString::fromUtf8(h.top));
        setCell(h.column, 1, QString::fromUtf8(h.bottom));
    }
}

}  // namespace norvalis

#include "moc_results_grid.cpp"
