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
    Currency flow;         // L, m3/h
    Currency length;       // l, m
    Currency diameter;     // D or the equivalent diameter, mm
    Currency velocity;     // V, m/s
    Currency specLoss;     // R, Pa/m
    Currency dynPressure;  // Pa
    Currency zetaSum;      // local resistance coefficients, tee included
    Currency sectionLoss;  // Rl+Z, Pa
    Currency pathLoss;     // from the path's first section to this one, Pa
    Currency extraLoss;    // additional resistance, Pa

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
        Rectangular,  // W×H, mm, held in sectionWidth and sectionHeight
        Velocity,     // the standard size nearest a velocity, m/s (velocity)
    };
    Kind kind = Kind::Band;
    int diameter = 0;
    double velocity = 0.0;
    bool flexible = false;  // a flexible duct: the flexible-duct table's friction

    friend bool operator==(const SectionSizing&, const SectionSizing&) = default;
};

// The whole state of one duct-network calculation. Zero-filled on construction;
// initNetworkTables gives it its start-up values.
struct Network {
    BoundedTable<SectionRecord, 1, kSectionSlots> sections;

    // By path number: 0 the trunk, 1..kMaxPathNumber the branches in the order they are calculated.
    BoundedTable<int, 0, kMaxPathNumber> branchSectionCount;
    BoundedTable<int, 0, kMaxPathNumber> branchFirstSection;
    BoundedTable<int, 0, kMaxPathNumber> branchNextSection;
    BoundedTable<Currency, 0, kMaxPathNumber> branchLoss;
    BoundedTable<Currency, 0, kMaxPathNumber> diaphragmDiameter;

    // By section number.
    BoundedTable<int, 1, kSectionSlots> sectionMaterial;
    BoundedTable<char, 1, kSectionSlots> sectionTeeKind;  // 'o' branch side, 'p' passage, else none
    BoundedTable<int, 1, kSectionSlots> sectionWidth;
    BoundedTable<int, 1, kSectionSlots> sectionHeight;
    BoundedTable<Currency, 1, kMaxSections> sectionOwnZeta;
    BoundedTable<SectionSizing, 1, kSectionSlots> sectionSizings;

    // Supply or exhaust, as the last step that names it said; the tees are taken for it.
    NetworkKind kind = NetworkKind::Supply;
    // By section number, only the sections whose own Σζ is the sum of fittings chosen from the
    // reference or typed: their list, never empty.
    SparseFittingLists<kMaxSections> sectionFittings;

    int lastSection = 0;
    int totalSections = 0;
    int trunkSections = 0;
    int calcMode = 0;  // 1 trunk, 2 branch, 0 before the first choice
    int currentBranch = 0;
    int currentSection = 0;
    int junctionSection = 0;
    double velocityMin = 0.0;  // m/s
    double velocityMax = 0.0;  // m/s
    // velocityMin and velocityMax hold only the band last typed; each path's own is kept here
    // for the printout.
    BoundedTable<VelocityBand, 0, kMaxPathNumber> pathVelocityBands;

    BoundedTable<int, 1, kStdDiameterCount> stdDiameters;

    // The rules the figures are worked out by. A network that names none (every file before the
    // rules had versions) was taken under the first ones.
    RulesVersion rules = RulesVersion::V1;

    friend bool operator==(const Network&, const Network&) = default;
};

// Kэ of section s, mm: that of its own material. A flexible duct (code 0), a section cleared by a
// reset and any code naming no material count as sheet steel; the flexible-duct table and its
// fallback work from that.
inline double sectionRoughness(const Network& net, int s)
{
    const int code = net.sectionMaterial.contains(s) ? net.sectionMaterial[s] : 0;
    const Material* material = materialOfCode(code);
    return static_cast<double>((material ? *material : Materials[kSheetSteelCode]).roughness);
}

inline constexpr int kTrunkMode = 1;
inline constexpr int kBranchMode = 2;

}  // namespace norvalis
