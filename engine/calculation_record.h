// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/network.h"
#include "engine/rules/balancing.h"

namespace norvalis {

// How the specific friction loss R stored for a section came about.
enum class FrictionSource {
    Formula,         // from the friction factor below, with the roughness of the section's material
    FlexibleTable,   // the flexible-duct table
    FlexibleDoubled, // twice the formula's value: a flexible size the table does not cover
    OtherRoughness,  // the formula with the Kэ of a material the section had before
};

// Texts of the formulas the engine evaluates, for a checker to follow the numbers.
inline constexpr const char* kReynoldsFormula = "Re = V·D/ν";
inline constexpr const char* kKinematicViscosity = "ν = 1,5·10⁻⁵ м²/с";
inline constexpr const char* kFrictionFactorFormula = "λ = 0,11·(Kэ/D + 68/Re)^0,25";
inline constexpr const char* kSpecLossFormula = "R = λ/D · 1,2·V²/2";
// The dynamic pressure's formula under each rules: the first took ρ = 1,22, today's 1,2.
inline const char* dynPressureFormula(RulesVersion rules)
{
    return rules == RulesVersion::V1 ? "Pд = 0,61·V²" : "Pд = 0,6·V²";
}
inline constexpr const char* kSectionLossFormula = "Rl+Z = R·l + Pд·Σζ + Pдоп";
inline constexpr const char* kImbalanceFormula = "Невязка = (Pотв − Pпути)·100 / Pпути";

// One fitting of a section's list as the record gives it.
struct FittingFigures {
    struct Parameter {
        std::string symbol;  // UTF-8, e.g. "R0/D0"
        std::string unit;    // "°" or empty
        Currency value;
    };
    std::string name;  // the reference item's name with its variant's, or the typed ζ's name
    bool typed = false;
    std::vector<Parameter> parameters;
    int count = 1;
    std::optional<Currency> zeta;   // of one; missing when its table refuses the parameters
    std::optional<Currency> total;  // ζ × count, rounded as the sum takes it
};

// One section's numbers, each recomputed from the tables where the engine can recompute it.
struct SectionFigures {
    RulesVersion rules = RulesVersion::V1;  // the rules the figures were taken under
    int path = 0;
    int section = 0;
    Currency flow;
    Currency length;
    bool rectangular = false;  // width × height given; diameter is then the equivalent one
    int width = 0;
    int height = 0;
    Currency diameter;
    // The size was fixed by hand and stays when the path is sized again.
    bool fixedSize = false;
    Currency velocity;
    // Missing when the section has no size or speed yet (a division by zero).
    std::optional<double> reynolds;
    std::optional<double> frictionFactor;
    std::optional<Currency> specLossByFormula;
    FrictionSource frictionSource = FrictionSource::Formula;
    double roughness = 0.0;  // Kэ of the section's material, mm
    Currency specLoss;      // R as stored
    Currency dynPressure;
    char teeKind = '\0';    // 'o' side branch, 'p' passage, otherwise no tee
    int teeFollowing = 0;   // the section whose air meets this one at the tee
    std::optional<Currency> teeZeta;  // recomputed; missing where it cannot be
    Currency teeZetaStored;           // the section's sum less its own coefficients
    Currency ownZeta;
    // The fittings the own Σζ is the sum of; empty when it was typed by hand (a list typed over
    // is dropped, so such a section reads as typed).
    std::vector<FittingFigures> fittings;
    Currency zetaSum;
    Currency extraLoss;
    Currency sectionLoss;
    Currency pathLoss;
};

struct BranchRecord {
    int branch = 0;
    int firstSection = 0;
    int lastSection = 0;
    int junction = 0;
    Currency branchLoss;
    Currency joinedLoss;                  // the joined path's loss up to the section before the junction
    std::optional<Currency> imbalance;    // percent; missing when the joined loss is 0
    std::optional<Currency> diaphragm;    // bore recomputed, mm; missing when it cannot be
    Currency diaphragmStored;
    Currency lastDiameter;
    // Under the second rules, what the branch asks for against the tolerance; missing under the
    // first rules or when the joined loss is 0.
    std::optional<BranchVerdict> verdict;
};

// Only a negative imbalance that a bore narrower than the branch's last duct removes asks for a
// diaphragm.
inline bool needsDiaphragm(const BranchRecord& b)
{
    return b.imbalance && *b.imbalance < Currency{} && b.diaphragm && *b.diaphragm < b.lastDiameter;
}

struct CalculationRecord {
    std::vector<SectionFigures> sections;  // path after path, each in section order
    std::vector<BranchRecord> branches;
};

// Recomputes the record of every path set up so far with the engine's own operations, leaving
// the network as it is; branches are judged against the imbalance tolerance, percent.
CalculationRecord makeCalculationRecord(const Network& net, NetworkKind kind,
                                        double tolerancePercent = kDefaultImbalanceTolerance);

}  // namespace norvalis
