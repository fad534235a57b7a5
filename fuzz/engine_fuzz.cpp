// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation driven step by step as the window drives it: any mix of the user's steps,
// with texts typed well or badly, in any order (the calculation refuses what its state
// forbids). A step may meet a text that does not convert or a floating-point fault; nothing else
// may escape it. After a correction the path's sums are running sums of its section losses and
// no other section changed; a refused or failed one changes nothing. At the end the log replays
// to the same calculation.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/engine.h"
#include "fuzz/scratch_file.h"

using namespace norvalis;
using fuzzing::propertyBroken;

namespace {

// Takes values from the input's bytes; past its end every value is zero.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    int32_t int32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | byte();
        return static_cast<int32_t>(v);
    }
    // Mostly a count near the tables' size, sometimes any int at all.
    int count()
    {
        const uint8_t b = byte();
        return b < 240 ? b % 46 - 2 : int32();
    }
    // A whole number as typed, now and then a text that is none.
    std::string countText()
    {
        const uint8_t b = byte();
        return b < 250 ? std::to_string(b < 240 ? b % 46 - 2 : int32()) : b == 250 ? "" : "1x";
    }
    // A decimal number typed with a comma: up to two decimals, now and then an odd text.
    std::string realText()
    {
        const uint8_t kind = byte();
        if (kind >= 250)
            return kind == 250 ? "" : kind == 251 ? "1e400" : kind == 252 ? "-0,0" : "2.5";
        const int hundredths = static_cast<int16_t>(byte() << 8 | byte());
        const int whole = hundredths / 100;
        const int part = (hundredths < 0 ? -hundredths : hundredths) % 100;
        return (hundredths < 0 && whole == 0 ? "-" : "") + std::to_string(whole) + "," + (part < 10 ? "0" : "") +
               std::to_string(part);
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

bool sameSection(const SectionRecord& a, const SectionRecord& b, bool pathLossToo)
{
    return a.flow == b.flow && a.length == b.length && a.diameter == b.diameter && a.velocity == b.velocity &&
           a.specLoss == b.specLoss && a.dynPressure == b.dynPressure && a.zetaSum == b.zetaSum &&
           a.sectionLoss == b.sectionLoss && a.extraLoss == b.extraLoss && (!pathLossToo || a.pathLoss == b.pathLoss);
}

bool sameSectionTables(const Network& a, const Network& b, int s)
{
    return a.sectionMaterial[s] == b.sectionMaterial[s] && a.sectionTeeKind[s] == b.sectionTeeKind[s] &&
           a.sectionWidth[s] == b.sectionWidth[s] && a.sectionHeight[s] == b.sectionHeight[s] &&
           (s > kMaxSections || a.sectionOwnZeta[s] == b.sectionOwnZeta[s]);
}

bool sameNetwork(const Network& a, const Network& b)
{
    for (int s = 1; s <= kSectionSlots; ++s)
        if (!sameSection(a.sections[s], b.sections[s], true) || !sameSectionTables(a, b, s))
            return false;
    for (int p = 0; p <= kMaxPathNumber; ++p)
        if (a.branchSectionCount[p] != b.branchSectionCount[p] || a.branchFirstSection[p] != b.branchFirstSection[p] ||
            a.branchNextSection[p] != b.branchNextSection[p] || a.branchLoss[p] != b.branchLoss[p] ||
            a.diaphragmDiameter[p] != b.diaphragmDiameter[p])
            return false;
    return a.lastSection == b.lastSection && a.totalSections == b.totalSections &&
           a.trunkSections == b.trunkSections && a.calcMode == b.calcMode && a.currentBranch == b.currentBranch &&
           a.currentSection == b.currentSection && a.junctionSection == b.junctionSection &&
           a.velocityMin == b.velocityMin && a.velocityMax == b.velocityMax;
}

// Only a text that does not convert and a floating-point fault may stop a step.
void expectUserFault(const StepOutcome& outcome)
{
    if (!outcome.fault)
        return;
    try {
        std::rethrow_exception(outcome.fault);
    } catch (const ConversionError&) {
    } catch (const FloatingPointFault&) {
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        propertyBroken("a step failed with an internal error");
    } catch (...) {
        propertyBroken("a step failed with an internal error");
    }
}

void correct(NetworkCalculation& calc, NetworkKind kind, Bytes& in)
{
    CorrectionTexts texts;
    using Quantity = CorrectionTexts::Quantity;
    const Quantity quantities[] = {Quantity::Diameter, Quantity::Velocity, Quantity::ExtraLoss, Quantity::None};
    texts.quantity = quantities[in.byte() % 4];
    texts.rectangular = in.byte() & 1;
    texts.flexible = in.byte() & 1;
    texts.diameter = in.countText();
    texts.width = in.countText();
    texts.height = in.countText();
    texts.velocity = in.realText();
    texts.extraLoss = in.realText();
    const Network before = calc.network();
    const int s = before.currentSection;
    const StepOutcome outcome = calc.correctSection(texts, kind);
    expectUserFault(outcome);
    const Network& net = calc.network();
    if (!outcome.correction) {
        if (!sameNetwork(net, before))
            propertyBroken("a refused or failed correction changed the network");
        return;
    }
    // Under the third rules a correction reaches whatever depends on the section: the steps'
    // check against the recompute covers it.
    if (figuresFollowInputs(net.rules))
        return;
    const int first = net.branchFirstSection[net.currentBranch];
    const int last = net.lastSection;
    for (int q = first; q <= last; ++q) {
        const Currency running = q == first ? net.sections[q].sectionLoss
                                            : net.sections[q - 1].pathLoss + net.sections[q].sectionLoss;
        if (net.sections[q].pathLoss != running)
            propertyBroken("a path sum is not the running sum of the section losses");
    }
    for (int q = 1; q <= kSectionSlots; ++q) {
        if (q == s)
            continue;
        const bool pathLossMayChange = q > s && q <= last;
        if (!sameSection(net.sections[q], before.sections[q], !pathLossMayChange) || !sameSectionTables(net, before, q))
            propertyBroken("a correction changed another section");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Bytes in(data, size);
    // The first byte chooses the network's kind and the rules, so that every rules version is fuzzed.
    const auto head = in.byte();
    NetworkCalculation calc(head & 2 ? RulesVersion::V1 : head & 4 ? RulesVersion::V3 : RulesVersion::V2);
    // Under the third rules the network is what its inputs give after every step, until a fault
    // leaves a step's inputs stored without its figures.
    bool faulted = false;
    const NetworkKind kind = head & 1 ? NetworkKind::Exhaust : NetworkKind::Supply;
    const TeeSide sides[] = {TeeSide::None, TeeSide::Branch, TeeSide::Passage};
    while (!in.empty()) {
        StepOutcome outcome;
        switch (in.byte() % 12) {
        case 0: outcome = calc.chooseTrunk(); break;
        case 1: outcome = calc.chooseBranch(in.countText()); break;
        case 2:
            outcome = calc.confirmSetup(
                {in.countText(), in.countText(), in.byte() & 1 ? "M" : in.countText(), in.countText(), in.countText(), in.countText()});
            break;
        case 3:
        case 4:
        case 5: {
            WalkTexts texts{in.realText(), in.realText(), in.realText(), sides[in.byte() % 3]};
            outcome = calc.walkSection(texts, kind);
            break;
        }
        case 6: {
            const std::string minimum = in.realText();
            outcome = calc.confirmVelocityBand(minimum, in.realText());
            break;
        }
        case 7: correct(calc, kind, in); break;
        case 8: outcome = in.byte() & 1 ? calc.spinToSection(in.count()) : calc.typeSectionNumber(in.countText()); break;
        case 9: outcome = calc.chooseMaterial(in.byte() % 10); break;
        case 10: outcome = calc.restartTrunk(in.byte() % 50); break;
        default: outcome = calc.startNewCalculation(); break;
        }
        expectUserFault(outcome);
        faulted = faulted || outcome.fault;
        if (figuresFollowInputs(calc.rulesVersion()) && !faulted &&
            !(calc.network() == recomputedNetwork(calc.network(), calc.state())))
            propertyBroken("a step left figures its inputs do not give");
    }
    // Section 1's flow and length typed again as they stand, where they were typed once: the
    // edit is taken and changes no figure (and the log checked below holds it).
    // Under the third rules the network holds the inputs (an edit may have changed them since they
    // were typed), and an edit recomputes the network, which a fault may have left behind.
    const bool follows = figuresFollowInputs(calc.rulesVersion());
    const SectionInputs typed = follows ? inputsOfSection(calc.network(), calc.state(), 1, '.')
                                        : sectionInputs(calc.start(), calc.logAsEdited(), 1);
    // A section the navigator stepped over counts as walked there but holds no flow: an edit must
    // give it one, so typing its 0 again is rightly refused.
    const bool steppedOver = follows && !(calc.network().sections[1].flow > Currency{});
    if (typed.firstPassSteps.size() == 1 && !(follows && faulted) && !steppedOver) {
        const NetworkCalculation before = calc;
        if (const StepOutcome edited = calc.editSection({.section = 1, .flow = typed.flow, .length = typed.length});
            !edited.taken)
            propertyBroken("an edit that changes nothing was refused", edited.message);
        if (!(calc == before))
            propertyBroken("an edit that changes nothing changed the calculation");
    }
    try {
        if (!(NetworkCalculation::fromLog(NetworkCalculation(calc.rulesForNewCalculations()), calc.log()) == calc))
            propertyBroken("the log replays to another calculation");
    } catch (const ReplayMismatch&) {
        propertyBroken("a logged step does not replay to its outcome");
    }
    return 0;
}
