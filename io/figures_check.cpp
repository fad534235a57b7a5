// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/figures_check.h"

#include "engine/recompute.h"
#include "engine/typed_numbers.h"
#include "engine/messages.h"

namespace norvalis {

namespace {

// Pairs a Currency field of SectionRecord, reached through a pointer to member, with its name for
// messages.
struct NamedFigure {
    Currency SectionRecord::*member;
    const char* name;
};
// These are the figures compared section by section. flow and length, being inputs, are not among
// them.
constexpr NamedFigure kSectionFigures[] = {
    {&SectionRecord::diameter, message::file::kDiameterFigure},
    {&SectionRecord::velocity, message::file::kVelocityFigure},
    {&SectionRecord::specLoss, message::file::kSpecLossFigure},
    {&SectionRecord::dynPressure, message::file::kDynPressureFigure},
    {&SectionRecord::zetaSum, message::file::kZetaSumFigure},
    {&SectionRecord::sectionLoss, message::file::kSectionLossFigure},
    {&SectionRecord::pathLoss, message::file::kPathLossFigure},
    {&SectionRecord::extraLoss, message::file::kExtraLossFigure},
};

// Grid columns 2..11 show record fields flow..extraLoss, in the record's order.
struct GridFigure {
    int column;
    Currency SectionRecord::*member;
    const char* name;
};
// column indexes a grid row's cells. Column 1 holds the section number that
// firstGridCellDifference reads.
constexpr GridFigure kGridFigures[] = {
    {2, &SectionRecord::flow, message::file::kFlowFigure},
    {3, &SectionRecord::length, message::file::kLengthFigure},
    {4, &SectionRecord::diameter, message::file::kDiameterFigure},
    {5, &SectionRecord::velocity, message::file::kVelocityFigure},
    {6, &SectionRecord::specLoss, message::file::kSpecLossFigure},
    {7, &SectionRecord::dynPressure, message::file::kDynPressureFigure},
    {8, &SectionRecord::zetaSum, message::file::kZetaSumFigure},
    {9, &SectionRecord::sectionLoss, message::file::kSectionLossFigure},
    {10, &SectionRecord::pathLoss, message::file::kPathLossFigure},
    {11, &SectionRecord::extraLoss, message::file::kExtraLossFigure},
};

// Figures in messages are shown with a comma as the decimal separator.
QString shown(Currency value)
{
    return QString::fromStdString(value.text(','));
}

QString difference(const QString& where, const QString& figure, Currency stored, Currency computed)
{
    return QString::fromUtf8(message::file::kFigureDiffers).arg(where, figure, shown(stored), shown(computed));
}

QString pathName(int p)
{
    return p == 0 ? QString::fromUtf8(message::kTrunkPlace) : QString::fromUtf8(message::file::kBranchNamed).arg(p);
}

}  // namespace

// Sections are scanned first, each figure in kSectionFigures order, then the paths. The first
// mismatch is returned, so at most one difference is reported.
std::optional<QString> firstFigureDifference(const Network& stored, const Network& computed, int sections, int paths)
{
    for (int s = 1; s <= sections; ++s) {
        for (const NamedFigure& figure : kSectionFigures) {
            const Currency a = stored.sections[s].*figure.member;
            const Currency b = computed.sections[s].*figure.member;
            if (a != b)
                return difference(QString::fromUtf8(message::file::kSectionNamed).arg(s), QString::fromUtf8(figure.name), a, b);
        }
    }
    // Path 0 is the trunk: paths = 3 compares the trunk and branches 1 and 2.
    for (int p = 0; p < paths; ++p) {
        if (stored.branchLoss[p] != computed.branchLoss[p])
            return difference(pathName(p), QString::fromUtf8(message::file::kBranchLossFigure), stored.branchLoss[p], computed.branchLoss[p]);
        if (stored.diaphragmDiameter[p] != computed.diaphragmDiameter[p])
            return difference(pathName(p), QString::fromUtf8(message::file::kBoreFigure), stored.diaphragmDiameter[p],
                              computed.diaphragmDiameter[p]);
    }
    return std::nullopt;
}

std::optional<QString> firstGridCellDifference(const WindowSnapshot& window, const Network& net)
{
    if (window.gridFromResultsFile)
        return std::nullopt;
    // Rows before gridFixedRows are headers and are skipped; a negative count is treated as zero.
    for (std::size_t r = static_cast<std::size_t>(std::max(window.gridFixedRows, 0)); r < window.gridCells.size(); ++r) {
        const std::vector<QString>& row = window.gridCells[r];
        bool isNumber = false;
        // A row whose column-1 cell does not read as an integer naming a section in the table's
        // range is skipped.
        const int s = row.size() > 1 ? row[1].trimmed().toInt(&isNumber) : 0;
        if (!isNumber || !decltype(net.sections)::contains(s))
            continue;
        for (const GridFigure& figure : kGridFigures) {
            // A missing or empty cell is a figure not yet written, and it passes.
            const QString text = figure.column < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(figure.column)].trimmed() : QString();
            if (text.isEmpty())
                continue;
            const Currency table = net.sections[s].*figure.member;
            const QString where = QString::fromUtf8(message::file::kSectionNamed).arg(s);
            // fieldCurrency gets no separator, so a comma or a dot is accepted. Text that fails to
            // convert is reported like a wrong number.
            try {
                // Either separator: the cells of the flow and the length hold the texts as typed.
                if (fieldCurrency("", text.toStdString()) == table)
                    continue;
            } catch (const ConversionError&) {
            }
            return QString::fromUtf8(message::file::kGridCellDiffers)
                .arg(where, QString::fromUtf8(figure.name), text, shown(table));
        }
    }
    return std::nullopt;
}

// The function works on a copy, so stored is never changed.
Network figuresFromInputs(const Network& stored, NetworkKind kind, WorkflowState state)
{
    Network net = stored;
    // Under these rules the whole network is recomputed for the given kind and state.
    if (figuresFollowInputs(stored.rules)) {
        net.kind = kind;
        recomputeNetwork(net, state);
        return net;
    }
    // Rl+Z = R·l + Pd·Σζ + the additional resistance, from the stored sizes. A section not yet
    // closed holds none.
    for (int s = decltype(net.sections)::first; s <= decltype(net.sections)::last; ++s) {
        // Only sections already holding a nonzero loss are recomputed. Length 10, specLoss 1.2,
        // dynPressure 20, zetaSum 0.5 and extraLoss 0 give 10·1.2 + 20·0.5 = 22, then rounded.
        const SectionRecord& sec = stored.sections[s];
        if (sec.sectionLoss != Currency{})
            net.sections[s].sectionLoss = (sec.length * sec.specLoss + sec.dynPressure * sec.zetaSum + sec.extraLoss).rounded();
    }
    return net;
}

}  // namespace norvalis
