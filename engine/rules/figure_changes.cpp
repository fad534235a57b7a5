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
    {"диаметр, мм", &SectionRecord::diameter},
    {"скорость, м/с", &SectionRecord::velocity},
    {"удельные потери R, Па/м", &SectionRecord::specLoss},
    {"динамическое давление, Па", &SectionRecord::dynPressure},
    {"КМС", &SectionRecord::zetaSum},
    {"потери Rl+Z, Па", &SectionRecord::sectionLoss},
    {"суммарные потери, Па", &SectionRecord::pathLoss},
};

}  // namespace

// Sections are compared from 1 to kMaxSections, so entry 0 of sections is never looked at. Within
// a section the figures come in kSectionFigures order, and each difference records section s with
// path 0.
std::vector<FigureChange> changedFigures(const Network& before, const Network& after)
{
    std::vector<FigureChange> changes;
    for (int s = 1; s <= kMaxSections; ++s)
        for (const SectionFigure& f : kSectionFigures)
            if (before.sections[s].*f.field != after.sections[s].*f.field)
                changes.push_back({s, 0, f.name, before.sections[s].*f.field, after.sections[s].*f.field});
    // Path totals come after all sections, for paths 0 (the trunk) through kMaxPathNumber. Each
    // has section 0, so figureChangeText names the path, and the loss is listed before the
    // diaphragm.
    for (int p = 0; p <= kMaxPathNumber; ++p) {
        if (before.branchLoss[p] != after.branchLoss[p])
            changes.push_back({0, p, "потери, Па", before.branchLoss[p], after.branchLoss[p]});
        if (before.diaphragmDiameter[p] != after.diaphragmDiameter[p])
            changes.push_back({0, p, "диафрагма, мм", before.diaphragmDiameter[p], after.diaphragmDiameter[p]});
    }
    return changes;
}

std::string figureChangeText(const FigureChange& change, char decimalSeparator)
{
    // The place is chosen by section first: any nonzero section names a section, whatever path
    // holds. Otherwise path 0 is the trunk and any other path is a branch.
    const std::string where = change.section != 0 ? message::sectionPlace(change.section)
                              : change.path == 0  ? std::string(message::kTrunkPlace)
                                                  : message::branchPlace(change.path);
    return message::figureChange(where, change.figure, change.before.text(decimalSeparator),
                                 change.after.text(decimalSeparator));
}

}  // namespace norvalis
