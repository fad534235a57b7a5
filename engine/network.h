// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/bounded_table.h"
#include "engine/currency.h"
#include "engine/rules_version.h"
#include "engine/section_fitting_data.h"
#include "engine/sparse_fitting_lists.h"

namespace norvalis {

// The limits of one calculation. The tables hold only what a network uses (see BoundedTable);
// these bound what it may use.
inline constexpr int kMaxSections = 2000;                 // sections a network may use
inline constexpr int kSectionSlots = kMaxSections + 1;    // one more, addressed only as the section after the last
inline constexpr int kMaxPathNumber = kMaxSections - 1;   // paths 0 (the trunk) .. one branch per other section
inline constexpr int kStdDiameterCount = 26;

enum class NetworkKind { Supply, Exhaust };

// One section's input data and results; field n is shown in grid column n + 1.
struct SectionRecord {
    Currency Flow;         // L, m3/h
    Currency Len;          // l, m
    Currency Diameter;     // D or the equivalent diameter, mm
    Currency Velocity;     // V, m/s
    Currency SpecLoss;     // R, Pa/m
    Currency DynPressure;  // Pa
    Currency ZetaSum;      // local resistance coefficients, tee included
    Currency SectionLoss;  // Rl+Z, Pa
    Currency PathLoss;     // from the path's first section to this one, Pa
    Currency ExtraLoss;    // additional resistance, Pa

    friend bool operator==(const SectionRecord&, const SectionRecord&) = default;
};

struct Material {
    int code;
    const char* name;        // what the correction writes into grid column 13 (UTF-8); null for code 0
    long double roughness;   // equivalent roughness, mm
};

inline constexpr int kMaterialCount = 9;  // codes 0..8
inline constexpr std::array<Material, kMaterialCount> Materials{{
    {0, nullptr, 0.0L},
    {1, "Листовая сталь", 0.1L},
    {2, "Винипласт", 0.1L},
    {3, "Асбестоцемент", 0.11L},
    {4, "Фанера", 0.12L},
    {5, "Шлакоалебастр", 1.0L},
    {6, "Шлакобетон", 0.15L},
    {7, "Кирпич", 4.0L},
    {8, "Штукатурка", 10.0L},
}};

// The material of a code, or null for 0 and any code that names no material.
inline const Material* materialOfCode(int code)
{
    return code >= 1 && code < kMaterialCount ? &Materials[static_cast<std::size_t>(code)] : nullptr;
}

inline constexpr int kSheetSteelCode = 1;

// The velocity band a path was sized with, m/s; zero until its band is confirmed.
struct VelocityBand {
    double min = 0.0;
    double max = 0.0;

    friend bool operator==(const VelocityBand&, const VelocityBand&) = default;
};

// How a section's size is set: by its path's band, or fixed by hand (a correction or an edit)
// until released. A fixed size stays when its path is sized again.
struct SectionSizing {
    enum class Kind : std::uint8_t {
        Band,         // sized with its path inside the band
        Round,        // a round diameter, mm (diameter)
        Rectangular,  // W×H, mm, held in SectionWidth and SectionHeight
        Velocity,     // the standard size nearest a velocity, m/s (velocity)
    };
    Kind kind = Kind::Band;
    int diameter = 0;
    double velocity = 0.0;
    bool flexible = false;  // a flexible duct: the flexible-duct table's friction

    friend bool operator==(const SectionSizing&, const SectionSizing&) = default;
};

// The whole state of one duct-network calculation. Zero-filled on construction;
// InitNetworkTables gives it its start-up values.
struct Network {
    BoundedTable<SectionRecord, 1, kSectionSlots> Sections;

    // By path number: 0 the trunk, 1..kMaxPathNumber the branches in the order they are calculated.
    BoundedTable<int, 0, kMaxPathNumber> BranchSectionCount;
    BoundedTable<int, 0, kMaxPathNumber> BranchFirstSection;
    BoundedTable<int, 0, kMaxPathNumber> BranchNextSection;
    BoundedTable<Currency, 0, kMaxPathNumber> BranchLoss;
    BoundedTable<Currency, 0, kMaxPathNumber> DiaphragmDiameter;

    // By section number.
    BoundedTable<int, 1, kSectionSlots> SectionMaterial;
    BoundedTable<char, 1, kSectionSlots> SectionTeeKind;  // 'o' branch side, 'p' passage, else none
    BoundedTable<int, 1, kSectionSlots> SectionWidth;
    BoundedTable<int, 1, kSectionSlots> SectionHeight;
    BoundedTable<Currency, 1, kMaxSections> SectionOwnZeta;
    BoundedTable<SectionSizing, 1, kSectionSlots> SectionSizings;

    // Supply or exhaust, as the last step that names it said; the tees are taken for it.
    NetworkKind Kind = NetworkKind::Supply;
    // By section number, only the sections whose own Σζ is the sum of fittings chosen from the
    // reference or typed: their list, never empty.
    SparseFittingLists<kMaxSections> SectionFittings;

    int LastSection = 0;
    int TotalSections = 0;
    int TrunkSections = 0;
    int CalcMode = 0;  // 1 trunk, 2 branch, 0 before the first choice
    int CurrentBranch = 0;
    int CurrentSection = 0;
    int JunctionSection = 0;
    double VelocityMin = 0.0;  // m/s
    double VelocityMax = 0.0;  // m/s
    // VelocityMin and VelocityMax hold only the band last typed; each path's own is kept here
    // for the printout.
    BoundedTable<VelocityBand, 0, kMaxPathNumber> PathVelocityBands;

    BoundedTable<int, 1, kStdDiameterCount> StdDiameters;

    // The rules the figures are worked out by. A network that names none (every file before the
    // rules had versions) was taken under the first ones.
    RulesVersion Rules = RulesVersion::V1;

    friend bool operator==(const Network&, const Network&) = default;
};

// Kэ of section s, mm: that of its own material. A flexible duct (code 0), a section cleared by a
// reset and any code naming no material count as sheet steel; the flexible-duct table and its
// fallback work from that.
inline double SectionRoughness(const Network& net, int s)
{
    const int code = net.SectionMaterial.contains(s) ? net.SectionMaterial[s] : 0;
    const Material* material = materialOfCode(code);
    return static_cast<double>((material ? *material : Materials[kSheetSteelCode]).roughness);
}

inline constexpr int kTrunkMode = 1;
inline constexpr int kBranchMode = 2;

}  // namespace norvalis
