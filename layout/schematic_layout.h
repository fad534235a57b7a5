// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/network.h"
#include "engine/rules/balancing.h"
#include "layout/drawn_paths.h"
#include "layout/flow_balance.h"

namespace norvalis {

// The picture of a duct network as boxes and lines in abstract units (about a pixel each at
// full size), the y axis pointing down. Whoever paints it only draws what is here.

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    // Whether the insides of the two boxes meet; boxes that only touch do not.
    bool overlaps(const Box& other) const;
    Box united(const Box& other) const;
};

// The sizes the layout works with. A label is sized from its text: every character is taken as
// kCharWidth wide, so a painter whose font is wider squeezes the text into the box.
namespace schematic_units {
inline constexpr double kCharWidth = 7;
inline constexpr double kLineHeight = 14;
inline constexpr double kPadding = 3;         // around a label's text inside its box
inline constexpr double kGap = 6;             // between a line and its label, and around marks
inline constexpr double kUnitsPerMetre = 10;  // a section's length, where longer than its label
inline constexpr double kSiblingGap = 16;     // between neighbouring branches on one side
inline constexpr double kBranchClearance = 18;  // between a branch and the labels of the path it joins
inline constexpr double kFanRadius = 12;
}  // namespace schematic_units

// One section: its duct line and its label.
struct DrawnSection {
    int section = 0;
    int path = 0;                    // 0 the trunk, b a branch
    Point from;                      // the far end
    Point to;                        // towards the fan
    Box label;
    std::vector<std::string> lines;  // number, flow, size, [length, Σζ,] velocity, Rl+Z and, if any, the outlet or the flow difference
    bool calculated = false;         // its losses are computed
    bool critical = false;           // on the path with the largest total loss
    bool current = false;            // the section being walked or shown in the navigator
    bool flowMismatch = false;       // the last line holds an impossible difference
};

enum class ImbalanceTone { Unknown, Within, Beyond };

// A branch's imbalance, beside its junction.
struct BranchMark {
    int branch = 0;
    Box box;
    std::vector<std::string> lines;  // "Ветка b", the imbalance and, beyond ±10 %, the diaphragm
    ImbalanceTone tone = ImbalanceTone::Unknown;
};

// The fan at the trunk's end with the largest path loss.
struct FanMark {
    Point centre;
    double radius = 0;
    Box label;
    std::vector<std::string> lines;
};

struct Schematic {
    std::vector<DrawnSection> sections;  // by section number
    std::vector<BranchMark> branchMarks; // by branch number
    std::optional<FanMark> fan;          // absent until the trunk is set up
    std::vector<FlowMismatch> mismatches;  // impossible differences only
    std::vector<FlowMismatch> outlets;     // outlets' shares, shown on their sections, not findings
    std::vector<std::string> findings;     // a sentence for every mismatch and every branch not drawn
    bool allSectionsSetUp = false;       // every section of the network's total is on the picture
    bool allFlowsEntered = false;        // ... and has its flow, so that every section was checked
    Box bounds;                          // everything drawn
};

// What a section's label holds: the figures the window shows, or with the section's length and
// Σζ as well, as a drawing for the project set needs them.
enum class SectionLabels { Figures, FiguresWithLengthAndZeta };

// The trunk runs to the right from its far end to the fan; each branch leaves the node where the
// section it joins begins, at right angles to that path, on alternating sides, its branches at
// right angles again. Sides keep their branches apart and a branch stands clear of the labels of
// the path it joins, lengthening sections where it has to. Horizontal sections carry their
// labels above the line, vertical ones to its right; branch marks sit on the other side.
// Under the second rules a branch is judged against the imbalance tolerance (percent), and the
// path marked heaviest is the fan's duty.
Schematic layOutSchematic(const Network& net, const NetworkProgress& progress, char decimalSeparator,
                          SectionLabels labels = SectionLabels::Figures,
                          double tolerancePercent = kDefaultImbalanceTolerance);

}  // namespace norvalis
