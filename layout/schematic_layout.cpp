// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/schematic_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/branch_review.h"
#include "engine/rules/duty.h"

namespace norvalis {

using namespace schematic_units;

// The comparisons are strict, so boxes that only share an edge do not overlap.
bool Box::overlaps(const Box& other) const
{
    return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
}

// Returns the smallest box holding both. For example, {0,0,10,10} and {5,-5,10,10} give
// {0,-5,15,15}.
Box Box::united(const Box& other) const
{
    const double l = std::min(left, other.left);
    const double t = std::min(top, other.top);
    return {l, t, std::max(right(), other.right()) - l, std::max(bottom(), other.bottom()) - t};
}

namespace {

// The direction a path's air runs in on the picture, from its far end to its junction.
enum class Dir { Right, Left, Down, Up };

bool isHorizontal(Dir d)
{
    return d == Dir::Right || d == Dir::Left;
}

// Layout y grows downward, so Down is +y.
Point unit(Dir d)
{
    switch (d) {
    case Dir::Right:
        return {1, 0};
    case Dir::Left:
        return {-1, 0};
    case Dir::Down:
        return {0, 1};
    case Dir::Up:
        return {0, -1};
    }
    // Reached only by an out-of-range Dir value.
    return {};
}

// Counts code points by skipping UTF-8 continuation bytes. For example, "Ø 100" counts as 5 and
// not 6.
std::size_t characters(const std::string& utf8)
{
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A box for the lines, its top-left corner at the origin.
Box boxFor(const std::vector<std::string>& lines)
{
    std::size_t widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, characters(line));
    // Every character is taken as kCharWidth wide. An empty list gives a box made of padding only.
    return {0, 0, static_cast<double>(widest) * kCharWidth + 2 * kPadding,
            static_cast<double>(lines.size()) * kLineHeight + 2 * kPadding};
}

// Everything one path and the branches joining it put on the picture.
struct Fragment {
    std::vector<DrawnSection> sections;
    std::vector<BranchMark> marks;

    // Moves every point and box by the same offset. Box sizes stay the same, so only left and top
    // change.
    void shift(Point by)
    {
        auto move = [by](Point& p) {
            p.x += by.x;
            p.y += by.y;
        };
        auto moveBox = [by](Box& b) {
            b.left += by.x;
            b.top += by.y;
        };
        for (DrawnSection& s : sections) {
            move(s.from);
            move(s.to);
            moveBox(s.label);
        }
        for (BranchMark& m : marks)
            moveBox(m.box);
    }

    // Each section's line counts as a box with zero width or height. An empty fragment gives a
    // default Box.
    Box bounds() const
    {
        std::optional<Box> all;
        auto add = [&all](const Box& b) { all = all ? all->united(b) : b; };
        for (const DrawnSection& s : sections) {
            add(s.label);
            add({std::min(s.from.x, s.to.x), std::min(s.from.y, s.to.y), std::abs(s.to.x - s.from.x),
                 std::abs(s.to.y - s.from.y)});
        }
        for (const BranchMark& m : marks)
            add(m.box);
        return all.value_or(Box{});
    }

    // The other fragment keeps only moved-from elements afterwards.
    void append(Fragment&& other)
    {
        for (DrawnSection& s : other.sections)
            sections.push_back(std::move(s));
        for (BranchMark& m : other.marks)
            marks.push_back(std::move(m));
    }
};

// Computes the critical path or duty once in its constructor, then lays out paths recursively from
// the trunk. It keeps references to the network, the tree and the schematic's lists, so all of
// these must outlive it.
class Layout {
public:
    Layout(const Network& net, const NetworkTree& tree, const Schematic& flows, char separator, SectionLabels labels,
           double tolerancePercent)
        : net_(net), tree_(tree), mismatches_(flows.mismatches), outlets_(flows.outlets), sep_(separator), labels_(labels),
          tolerance_(tolerancePercent)
    {
        // Under the first rules the critical path is computed here; under later rules the heaviest
        // path comes from the duty.
        if (net.rules == RulesVersion::V1)
            findCriticalPath();
        else
            markDuty();
    }

    // Path i laid out running in direction d, its content kept `clearance` away from the line of
    // the path it joins; the origin is the point where it meets that line (for the trunk, its end
    // at the fan).
    Fragment path(std::size_t i, Dir d, double clearance);

    std::vector<std::string> fanLines() const;

private:
    std::vector<std::string> sectionLines(const DrawnPath& p, int s) const;
    BranchMark branchMark(const DrawnPath& p) const;
    void findCriticalPath();
    // The second rules: the path of the fan's duty, as the window's line names it.
    void markDuty();
    // A closed branch's imbalance, tone and what to do, by the later rules or by the first.
    void addVerdict(BranchMark& mark) const;
    void addFirstRulesReview(BranchMark& mark) const;

    const Network& net_;
    const NetworkTree& tree_;
    const std::vector<FlowMismatch>& mismatches_;
    const std::vector<FlowMismatch>& outlets_;
    char sep_;
    SectionLabels labels_;
    double tolerance_;
    // Indexed directly by section number, so it has kSectionSlots + 1 slots.
    std::vector<bool> criticalSection_ = std::vector<bool>(kSectionSlots + 1, false);
    Currency criticalTotal_;
    // Stays 0 unless findCriticalPath finds a positive total; fanLines tests this value.
    int criticalStart_ = 0;  // the far-end section of the critical path
    std::optional<NetworkDuty> duty_;
};

// If the heaviest path has no sections or no positive loss, nothing is marked and the fan gets no
// duty lines.
void Layout::markDuty()
{
    NetworkDuty duty = heaviestPath(net_);
    if (duty.sections.empty() || duty.loss <= Currency{})
        return;
    for (int s : duty.sections)
        criticalSection_[static_cast<std::size_t>(s)] = true;
    duty_ = std::move(duty);
}

void Layout::findCriticalPath()
{
    // A path's total is its own sections' losses and those on its way to the fan.
    const std::size_t n = tree_.paths.size();
    // downstream[parent] is read while filling downstream[i], so every parent must be listed
    // before its children.
    std::vector<Currency> downstream(n);
    std::vector<Currency> total(n);
    auto sumOf = [this](int from, int to) {
        Currency sum;
        for (int s = from; s <= to; ++s)
            sum = sum + net_.sections[s].sectionLoss;
        return sum;
    };
    std::size_t best = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const DrawnPath& p = tree_.paths[i];
        if (p.parent >= 0) {
            const DrawnPath& parent = tree_.paths[static_cast<std::size_t>(p.parent)];
            // The parent's sections from the junction to its last section lie between the junction
            // and the fan. For example, with a trunk 1–4 losing 10, 20, 30 and 40 Pa and a branch
            // joined at 3, downstream is 70.
            downstream[i] = downstream[static_cast<std::size_t>(p.parent)] + sumOf(p.junction, parent.last);
        }
        total[i] = downstream[i] + sumOf(p.first, p.last);
        // The comparison is strict, so on a tie the earlier path wins.
        if (total[i] > total[best])
            best = i;
    }
    // n == 0 is tested first, so total[0] is never read on an empty tree. A non-positive best
    // total marks nothing.
    if (n == 0 || total[best] <= Currency{})
        return;
    criticalTotal_ = total[best];
    criticalStart_ = tree_.paths[best].first;
    int from = tree_.paths[best].first;
    // Walks from the best path to the trunk. On each path it marks the sections from `from` to its
    // last section, then moves `from` to the junction on the parent.
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(best); i >= 0;) {
        const DrawnPath& p = tree_.paths[static_cast<std::size_t>(i)];
        for (int s = from; s <= p.last; ++s)
            criticalSection_[static_cast<std::size_t>(s)] = true;
        from = p.junction;
        i = p.parent;
    }
}

std::vector<std::string> Layout::sectionLines(const DrawnPath& p, int s) const
{
    const SectionRecord& rec = net_.sections[s];
    std::vector<std::string> lines;
    // The ΔL lines are added last; drawSection relies on that when it moves the last line.
    lines.push_back("№ " + std::to_string(s));
    lines.push_back((p.hasFlow(s) ? rec.flow.text(sep_) : std::string("—")) + " м³/ч");
    // The section is shown as rectangular when both sides are positive, otherwise by its diameter.
    if (net_.sectionWidth[s] > 0 && net_.sectionHeight[s] > 0)
        lines.push_back(std::to_string(net_.sectionWidth[s]) + "×" + std::to_string(net_.sectionHeight[s]));
    else
        lines.push_back("Ø " + (rec.diameter > Currency{} ? rec.diameter.text(sep_) : std::string("—")));
    if (labels_ == SectionLabels::FiguresWithLengthAndZeta) {
        // The length is typed with the flow, Σζ on the path's second pass.
        lines.push_back("l " + (p.hasFlow(s) ? rec.length.text(sep_) + " м" : std::string("—")));
        lines.push_back("Σζ " + (p.closed ? rec.zetaSum.text(sep_) : std::string("—")));
    }
    lines.push_back((rec.velocity > Currency{} ? rec.velocity.text(sep_) : std::string("—")) + " м/с");
    lines.push_back(p.closed ? "Rl+Z " + rec.sectionLoss.text(sep_) + " Па" : std::string("Rl+Z —"));
    for (const FlowMismatch& m : outlets_)
        if (m.section == s)
            lines.push_back(outletShareText(m, sep_));
    for (const FlowMismatch& m : mismatches_)
        if (m.section == s)
            lines.push_back("ΔL " + signedFlowText(m.difference(), sep_) + " м³/ч");
    return lines;
}

void Layout::addVerdict(BranchMark& mark) const
{
    // judgeBranch can throw runtime_error; branchMark catches it.
    const BranchVerdict verdict = judgeBranch(net_, mark.branch, tolerance_);
    mark.lines.push_back("невязка " + verdict.imbalance.text(sep_) + " %");
    mark.tone = verdict.kind == BranchVerdictKind::Balanced ? ImbalanceTone::Within : ImbalanceTone::Beyond;
    mark.lines.push_back(branchVerdictText(verdict, sep_));
}

void Layout::addFirstRulesReview(BranchMark& mark) const
{
    const BranchReview review = reviewBranch(net_, mark.branch);
    mark.lines.push_back("невязка " + review.imbalance.text(sep_) + " %");
    // The first rules use a fixed ±10 % band, bounds included, whatever tolerance_ is.
    const bool within = review.imbalance >= Currency::fromInt(-10) && review.imbalance <= Currency::fromInt(10);
    mark.tone = within ? ImbalanceTone::Within : ImbalanceTone::Beyond;
    if (!within && review.outcome == BranchReviewOutcome::DiaphragmNeeded)
        mark.lines.push_back("диафрагма Ø " + review.diaphragmBore.text(sep_) + " мм");
}

BranchMark Layout::branchMark(const DrawnPath& p) const
{
    BranchMark mark;
    mark.branch = p.number;
    mark.lines.push_back("Ветка " + std::to_string(p.number));
    // An uncalculated branch gets only its heading and this line, and its tone stays at the
    // default.
    if (!p.closed) {
        mark.lines.push_back("не рассчитана");
    } else {
        try {
            if (net_.rules != RulesVersion::V1)
                addVerdict(mark);
            else
                addFirstRulesReview(mark);
        } catch (const std::runtime_error&) {
            // The path it joins has no loss yet to compare with.
            mark.lines.push_back("невязка —");
        }
    }
    // Only the size is known here; path() sets the position.
    mark.box = boxFor(mark.lines);
    return mark;
}

std::vector<std::string> Layout::fanLines() const
{
    std::vector<std::string> lines{"Вентилятор"};
    if (duty_) {
        // The duty's sentence, cut where it reads as lines beside the fan.
        const std::string text = dutyText(*duty_, sep_);
        // The first line runs up to and including the colon, and the second runs from after ": "
        // to the dash. The rest is split at "; ".
        const std::string::size_type colon = text.find(": ");
        const std::string::size_type dash = text.find(" — ");
        lines.push_back(text.substr(0, colon + 1));
        lines.push_back(text.substr(colon + 2, dash - colon - 2));
        // In UTF-8, " — " is five bytes: a space, the three-byte dash and a space.
        const std::string path = text.substr(dash + 5);  // past " — "
        const std::string::size_type trunk = path.find("; ");
        lines.push_back(path.substr(0, trunk));
        if (trunk != std::string::npos)
            lines.push_back(path.substr(trunk + 2));
    }
    // Only findCriticalPath sets this, so these lines appear only under the first rules.
    if (criticalStart_ != 0) {
        lines.push_back("наибольшие потери " + criticalTotal_.text(sep_) + " Па");
        lines.push_back("по пути от участка " + std::to_string(criticalStart_));
    }
    return lines;
}

// Positions are first measured as a distance u along direction d from the far end. At the end
// everything is shifted so that the junction end sits at the origin.
Fragment Layout::path(std::size_t i, Dir d, double clearance)
{
    const DrawnPath& p = tree_.paths[i];
    const bool horizontal = isHorizontal(d);
    const Point du = unit(d);
    const bool isTrunk = p.parent < 0;

    struct Piece {
        int s;
        std::vector<std::string> lines;
        Box box;
        double start = 0;
        double length = 0;
    };
    std::vector<Piece> pieces;
    double widestLabel = 0;
    double tallestLabel = 0;
    for (int s = p.first; s <= p.last; ++s) {
        Piece piece{s, sectionLines(p, s), {}};
        piece.box = boxFor(piece.lines);
        const double along = horizontal ? piece.box.width : piece.box.height;
        // Lengths are in metres. Non-positive lengths count as 0 and lengths are capped at 1000 m.
        const double real = net_.sections[s].length.value() > 0 ? static_cast<double>(net_.sections[s].length.value()) : 0.0;
        // A section is drawn at least as long as its label along the path plus a gap on each side,
        // or longer if its scaled real length is greater.
        piece.length = std::max(along + 2 * kGap, std::min(real, 1000.0) * kUnitsPerMetre);
        widestLabel = std::max(widestLabel, piece.box.width);
        tallestLabel = std::max(tallestLabel, piece.box.height);
        pieces.push_back(std::move(piece));
    }

    // The sides: labels lie above a horizontal path and right of a vertical one, so a branch on
    // that side keeps clear of them; on the other side it keeps clear of the line only.
    const Dir sides[2] = {horizontal ? Dir::Up : Dir::Left, horizontal ? Dir::Down : Dir::Right};
    // Only the label side needs a band as wide as the labels: above a horizontal path and to the
    // right of a vertical one.
    const double band[2] = {horizontal ? kGap + tallestLabel : 0.0, horizontal ? 0.0 : kGap + widestLabel};
    const int labelSide = horizontal ? 0 : 1;
    // A branch on a given side runs toward this path. For example, a branch above runs Down.
    auto childDir = [](Dir side) {
        switch (side) {
        case Dir::Up:
            return Dir::Down;
        case Dir::Down:
            return Dir::Up;
        case Dir::Left:
            return Dir::Right;
        case Dir::Right:
            return Dir::Left;
        }
        return Dir::Right;
    };
    // Where a child's box lies along this path's direction, from its junction point.
    auto alongThis = [du](const Box& b) {
        if (du.x > 0)
            return std::pair{b.left, b.right()};
        if (du.x < 0)
            return std::pair{-b.right(), -b.left};
        if (du.y > 0)
            return std::pair{b.top, b.bottom()};
        return std::pair{-b.bottom(), -b.top};
    };

    Fragment out;
    const double none = -std::numeric_limits<double>::infinity();
    // Each side's frontier starts at −∞, so the first branch on a side is not pushed.
    double frontier[2] = {none, none};
    double reach = none;  // the farthest any branch reaches along this path
    int nextSide = 0;
    double u = 0;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        Piece& piece = pieces[k];
        struct Joining {
            Fragment fragment;
            int side;
            double from, to;
        };
        std::vector<Joining> joining;
        double start = u;
        // Children appear after their parent in the tree. Sides alternate over the whole path and
        // not per node.
        for (std::size_t c = i + 1; c < tree_.paths.size(); ++c) {
            const DrawnPath& child = tree_.paths[c];
            if (child.parent != static_cast<int>(i) || child.junction != piece.s)
                continue;
            const int side = nextSide;
            nextSide = 1 - nextSide;
            // The child's fragment has its junction point at its origin and keeps clear of this
            // path's label band on its side.
            Fragment f = path(c, childDir(sides[side]), band[side] + kBranchClearance);
            const auto [from, to] = alongThis(f.bounds());
            // Pushes the node on until this child's near edge lies kSiblingGap past the frontier
            // of earlier branches on the same side.
            start = std::max(start, frontier[side] + kSiblingGap - from);
            joining.push_back({std::move(f), side, from, to});
        }
        // A branch that needs room pushes this node on by lengthening the section before it.
        if (k > 0)
            pieces[k - 1].length += start - u;
        u = start;
        piece.start = u;
        for (Joining& j : joining) {
            frontier[j.side] = std::max(frontier[j.side], u + j.to);
            reach = std::max(reach, u + j.to);
            // Moves the child from its junction-at-origin coordinates to this node.
            j.fragment.shift({du.x * u, du.y * u});
            out.append(std::move(j.fragment));
        }
        u += piece.length;
    }

    // The junction end: far enough for everything here to keep clear of the path joined.
    Piece& last = pieces.back();
    const double halfLast = (horizontal ? last.box.width : last.box.height) / 2;
    std::optional<BranchMark> mark;
    double end = u;
    if (isTrunk) {
        // The trunk's end, at the fan, lies kGap past the farthest branch.
        end = std::max(end, reach + kGap);
    } else {
        mark = branchMark(p);
        const double markAlong = horizontal ? mark->box.width : mark->box.height;
        // A branch's end must clear the branches by `clearance`, leave room to centre the last
        // label, and fit the mark past any branch on the side opposite the labels.
        end = std::max({end, reach + clearance, last.start + 2 * (halfLast + clearance),
                        std::max(frontier[1 - labelSide], last.start) + kGap + clearance + markAlong});
    }
    // Only the last section is stretched to reach the end.
    last.length = end - last.start;

    for (const Piece& piece : pieces) {
        DrawnSection s;
        s.section = piece.s;
        s.path = p.number;
        s.from = {du.x * piece.start, du.y * piece.start};
        const double stop = piece.start + piece.length;
        s.to = {du.x * stop, du.y * stop};
        const double mid = piece.start + piece.length / 2;
        s.label = piece.box;
        if (horizontal) {
            // Horizontal labels are centred on the section's middle, above the line; vertical ones
            // sit kGap to its right, centred on the middle.
            s.label.left = du.x * mid - piece.box.width / 2;
            s.label.top = -kGap - piece.box.height;
        } else {
            s.label.left = kGap;
            s.label.top = du.y * mid - piece.box.height / 2;
        }
        s.lines = piece.lines;
        s.calculated = p.closed;
        s.critical = criticalSection_[static_cast<std::size_t>(piece.s)];
        s.current = net_.currentSection == piece.s;
        // drawSection uses this flag to split off the last label line.
        s.flowMismatch = std::any_of(mismatches_.begin(), mismatches_.end(),
                                     [&](const FlowMismatch& m) { return m.section == piece.s; });
        out.sections.push_back(std::move(s));
    }
    if (mark) {
        const double markAlong = horizontal ? mark->box.width : mark->box.height;
        // The mark is centred `clearance` before the end, on the side opposite the labels: below a
        // horizontal line or left of a vertical one.
        const double mid = end - clearance - markAlong / 2;
        if (horizontal) {
            mark->box.left = du.x * mid - mark->box.width / 2;
            mark->box.top = kGap;
        } else {
            mark->box.left = -kGap - mark->box.width;
            mark->box.top = du.y * mid - mark->box.height / 2;
        }
        out.marks.push_back(std::move(*mark));
    }
    // After the shift the junction end is at the origin. For Dir::Right the path lies at negative
    // x.
    out.shift({-du.x * end, -du.y * end});
    return out;
}

}  // namespace

Schematic layOutSchematic(const Network& net, const NetworkProgress& progress, char decimalSeparator,
                          SectionLabels labels, double tolerancePercent)
{
    Schematic schematic;
    const NetworkTree tree = networkTree(net, progress);
    schematic.mismatches = checkFlowBalance(net, tree);
    schematic.outlets = outletShares(net, tree);
    for (const FlowMismatch& m : schematic.mismatches)
        schematic.findings.push_back(flowMismatchText(m, decimalSeparator));
    for (const UndrawnBranch& b : tree.undrawn)
        schematic.findings.push_back("Ветка " + std::to_string(b.number) +
                                     " не показана: её участки или участок присоединения (" +
                                     std::to_string(b.junction) + ") не продолжают нумерацию сети");
    // With no paths, only the findings are filled in and there is no fan, bounds or sections.
    if (tree.paths.empty())
        return schematic;

    Layout layout(net, tree, schematic, decimalSeparator, labels, tolerancePercent);
    // The trunk runs Right and ends at the origin, where the fan is placed.
    Fragment all = layout.path(0, Dir::Right, 0);
    // drawJunctions depends on this order: sorted by number, each path's sections are consecutive.
    std::sort(all.sections.begin(), all.sections.end(),
              [](const DrawnSection& a, const DrawnSection& b) { return a.section < b.section; });
    std::sort(all.marks.begin(), all.marks.end(),
              [](const BranchMark& a, const BranchMark& b) { return a.branch < b.branch; });

    FanMark fan;
    fan.radius = kFanRadius;
    // The circle's left edge is at kGap, leaving that gap after the trunk's end at x = 0.
    fan.centre = {kGap + kFanRadius, 0};
    fan.lines = layout.fanLines();
    fan.label = boxFor(fan.lines);
    fan.label.left = fan.centre.x + kFanRadius + kGap;
    // The label is centred vertically on the trunk line, y = 0.
    fan.label.top = -fan.label.height / 2;

    schematic.bounds = all.bounds()
                           .united(fan.label)
                           .united({fan.centre.x - kFanRadius, -kFanRadius, 2 * kFanRadius, 2 * kFanRadius});
    schematic.fan = std::move(fan);
    schematic.sections = std::move(all.sections);
    schematic.branchMarks = std::move(all.marks);
    int drawnSections = 0;
    bool flowsEntered = true;
    for (const DrawnPath& p : tree.paths) {
        // Paths cover the contiguous range of sections from first to last.
        drawnSections += p.last - p.first + 1;
        // Flows count as entered only if every path's last section has a flow.
        flowsEntered = flowsEntered && p.hasFlow(p.last);
    }
    schematic.allSectionsSetUp = drawnSections >= net.totalSections;
    schematic.allFlowsEntered = schematic.allSectionsSetUp && flowsEntered;
    return schematic;
}

}  // namespace norvalis
