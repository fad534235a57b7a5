// The engine driven as the main window drives it: a trunk set up under the window's rules,
// walked, sized and closed, then any mix of corrections and branches. Each step may succeed,
// meet one of the two floating-point faults, or (a correction) be refused outside the path;
// nothing else may escape. After a successful correction the path's sums are running sums of
// its section losses and no other section changed; after a failed one the network is exactly
// as before.
#include <cstdint>
#include <cstring>

#include "engine/engine.h"
#include "engine/setup_rules.h"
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
    Currency currency() { return Currency::fromRaw(int32()); }
    double real() { return static_cast<int16_t>(byte() << 8 | byte()) / 100.0; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

bool sameSection(const TSectionRec& a, const TSectionRec& b, bool pathLossToo)
{
    return a.Flow == b.Flow && a.Len == b.Len && a.Diameter == b.Diameter && a.Velocity == b.Velocity &&
           a.SpecLoss == b.SpecLoss && a.DynPressure == b.DynPressure && a.ZetaSum == b.ZetaSum &&
           a.SectionLoss == b.SectionLoss && a.ExtraLoss == b.ExtraLoss && (!pathLossToo || a.PathLoss == b.PathLoss);
}

bool sameSectionTables(const Network& a, const Network& b, int s)
{
    return a.SectionMaterial[s] == b.SectionMaterial[s] && a.SectionTeeKind[s] == b.SectionTeeKind[s] &&
           a.SectionWidth[s] == b.SectionWidth[s] && a.SectionHeight[s] == b.SectionHeight[s] &&
           (s > kMaxSections || a.SectionOwnZeta[s] == b.SectionOwnZeta[s]);
}

bool sameNetwork(const Network& a, const Network& b)
{
    for (int s = 1; s <= kSectionSlots; ++s)
        if (!sameSection(a.Sections[s], b.Sections[s], true) || !sameSectionTables(a, b, s))
            return false;
    for (int p = 0; p <= kMaxPathNumber; ++p)
        if (a.BranchSectionCount[p] != b.BranchSectionCount[p] || a.BranchFirstSection[p] != b.BranchFirstSection[p] ||
            a.BranchNextSection[p] != b.BranchNextSection[p] || a.BranchLoss[p] != b.BranchLoss[p] ||
            a.DiaphragmDiameter[p] != b.DiaphragmDiameter[p])
            return false;
    return a.LastSection == b.LastSection && a.TotalSections == b.TotalSections &&
           a.TrunkSections == b.TrunkSections && a.CalcMode == b.CalcMode && a.CurrentBranch == b.CurrentBranch &&
           a.CurrentSection == b.CurrentSection && a.JunctionSection == b.JunctionSection &&
           a.VelocityMin == b.VelocityMin && a.VelocityMax == b.VelocityMax;
}

// Flows and lengths, the velocity band and sizing, own coefficients and tees, the totals: the
// walk of the current path. False when a floating-point fault stopped it, as the error box would.
bool walkPath(Network& net, NetworkKind kind, Bytes& in)
{
    const int first = net.BranchFirstSection[net.CurrentBranch];
    try {
        for (int s = first; s <= net.LastSection; ++s) {
            net.CurrentSection = s;
            net.Sections[s].Flow = in.currency();
            net.Sections[s].Len = in.currency();
        }
        net.VelocityMin = in.real();
        net.VelocityMax = in.real();
        SizePath(net);
        for (int s = first; s <= net.LastSection; ++s) {
            net.CurrentSection = s;
            const Currency own = in.currency();
            if (s == net.TrunkSections) {
                net.Sections[s].ZetaSum = own;  // the trunk's last section has no tee
            } else {
                const char side = in.byte() & 1 ? 'o' : 'p';
                net.SectionTeeKind[s] = side;
                net.Sections[s].ZetaSum = TeeZeta(net, s, side, kind) + own;
            }
            net.SectionOwnZeta[s] = own;
        }
        PathTotals(net);
        DiaphragmBore(net);
    } catch (const FloatingPointFault&) {
        return false;
    }
    net.CurrentSection = first;
    return true;
}

void correct(Network& net, NetworkKind kind, Bytes& in)
{
    const int s = in.count();
    SectionCorrection c;
    switch (in.byte() % 4) {
    case 0:
        c.kind = SectionCorrection::Kind::RoundDiameter;
        c.diameter = in.byte() & 1 ? in.int32() : in.byte() * 5;
        break;
    case 1:
        c.kind = SectionCorrection::Kind::RectangularDiameter;
        c.width = in.byte() & 1 ? in.int32() : in.byte() * 5;
        c.height = in.byte() & 1 ? in.int32() : in.byte() * 5;
        break;
    case 2:
        c.kind = SectionCorrection::Kind::Velocity;
        c.velocity = in.real();
        break;
    default:
        c.kind = SectionCorrection::Kind::ExtraLoss;
        c.extraLoss = in.currency();
        break;
    }
    const bool flexible = in.byte() & 1;
    const Network before = net;
    try {
        RecalcSection(net, s, c, flexible, kind);
    } catch (const FloatingPointFault&) {
        if (!sameNetwork(net, before))
            propertyBroken("a failed correction changed the network");
        return;
    } catch (const SectionOutsidePathError&) {
        if (!sameNetwork(net, before))
            propertyBroken("a refused correction changed the network");
        return;
    }
    const int first = net.BranchFirstSection[net.CurrentBranch];
    const int last = net.LastSection;
    for (int q = first; q <= last; ++q) {
        const Currency running = q == first ? net.Sections[q].SectionLoss
                                            : net.Sections[q - 1].PathLoss + net.Sections[q].SectionLoss;
        if (net.Sections[q].PathLoss != running)
            propertyBroken("a path sum is not the running sum of the section losses");
    }
    for (int q = 1; q <= kSectionSlots; ++q) {
        if (q == s)
            continue;
        const bool pathLossMayChange = q > s && q <= last;
        if (!sameSection(net.Sections[q], before.Sections[q], !pathLossMayChange) || !sameSectionTables(net, before, q))
            propertyBroken("a correction changed another section");
    }
}

// "Увязка и расчет ответвлений": the next path number; the section input closes until a
// confirmation is accepted. False when there is no room for another branch.
bool startBranch(Network& net)
{
    if (checkBranchStart(net) != SetupRefusal::None)
        return false;
    net.CalcMode = kBranchMode;
    net.CurrentBranch += 1;
    return true;
}

// One confirmation of the branch's counts; true when accepted.
bool confirmBranch(Network& net, Bytes& in)
{
    const BranchSetup setup{net.TotalSections, in.byte() & 1 ? in.count() : net.CurrentBranch, in.count(),
                            in.byte() & 1 ? in.count() : net.LastSection + 1, in.count()};
    if (checkBranchNumber(setup.branch) != SetupRefusal::None)
        return false;
    storeBranchInput(net, setup);
    if (checkBranchSetup(net, setup) != SetupRefusal::None)
        return false;
    applyBranchSetup(net, setup);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Bytes in(data, size);
    Network net;
    InitNetworkTables(net);
    const NetworkKind kind = in.byte() & 1 ? NetworkKind::Exhaust : NetworkKind::Supply;

    // "Аэродинамический расчёт магистрали" and its confirmation.
    net.CalcMode = kTrunkMode;
    net.CurrentBranch = 0;
    const TrunkSetup trunk{in.count(), in.count()};
    storeTotalSections(net, trunk.totalSections);
    storeTrunkSetup(net, trunk);
    if (checkTrunkSetup(trunk) != SetupRefusal::None || !walkPath(net, kind, in))
        return 0;

    // Corrections and the next branch are offered only while the last path walked is closed;
    // a started branch waits for an accepted confirmation. A fault in a walk ends the sequence.
    bool closed = true;
    while (!in.empty()) {
        if (!closed) {
            if (confirmBranch(net, in)) {
                if (!walkPath(net, kind, in))
                    return 0;
                closed = true;
            }
        } else if (in.byte() % 4 == 0) {
            closed = !startBranch(net);
        } else {
            correct(net, kind, in);
        }
    }
    return 0;
}
