// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules/figure_changes.h"

#include "engine/messages.h"

namespace norvalis {

namespace {

struct SectionFigure {
    const char* name;
    Currency SectionRecord::*field;
};

// The figures the rules work out; the typed flow, length and additional resistance stay.
constexpr SectionFigure kSectionFigures[] = {
    {"диаметр, мм", &SectionRecord::Diameter},
    {"скорость, м/с", &SectionRecord::Velocity},
    {"удельные потери R, Па/м", &SectionRecord::SpecLoss},
    {"динамическое давление, Па", &SectionRecord::DynPressure},
    {"КМС", &SectionRecord::ZetaSum},
    {"потери Rl+Z, Па", &SectionRecord::SectionLoss},
    {"суммарные потери, Па", &SectionRecord::PathLoss},
};

}  // namespace

std::vector<FigureChange> ChangedFigures(const Network& before, const Network& after)
{
    std::vector<FigureChange> changes;
    for (int s = 1; s <= kMaxSections; ++s)
        for (const SectionFigure& f : kSectionFigures)
            if (before.Sections[s].*f.field != after.Sections[s].*f.field)
                changes.push_back({s, 0, f.name, before.Sections[s].*f.field, after.Sections[s].*f.field});
    for (int p = 0; p <= kMaxPathNumber; ++p) {
        if (before.BranchLoss[p] != after.BranchLoss[p])
            changes.push_back({0, p, "потери, Па", before.BranchLoss[p], after.BranchLoss[p]});
        if (before.DiaphragmDiameter[p] != after.DiaphragmDiameter[p])
            changes.push_back({0, p, "диафрагма, мм", before.DiaphragmDiameter[p], after.DiaphragmDiameter[p]});
    }
    return changes;
}

std::string figureChangeText(const FigureChange& change, char decimalSeparator)
{
    const std::string where = change.section != 0 ? message::sectionPlace(change.section)
                              : change.path == 0  ? std::string(message::kTrunkPlace)
                                                  : message::branchPlace(change.path);
    return message::figureChange(where, change.figure, change.before.text(decimalSeparator),
                                 change.after.text(decimalSeparator));
}

}  // namespace norvalis
