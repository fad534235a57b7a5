// SPDX-License-Identifier: GPL-3.0-or-later
// The network's shape changed after its paths were walked: sections inserted and deleted,
// branches joined anew, a branch added past the count typed at the start.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/engine/support.h"

namespace norvalis::testing {
namespace {

// Types a section's flow and length for the first pass: own Σζ empty, no tee side, always as a
// supply network. The step's outcome is not checked here; the tests check the state or shape they
// rely on afterwards.
void typeFlow(NetworkCalculation& calc, const char* flow, const char* length)
{
    calc.walkSection({flow, length, "", TeeSide::None}, NetworkKind::Supply);
}

// Types a section's second-pass figures: only its own Σζ and which side of a tee its end takes,
// with flow and length left empty.
void typeZeta(NetworkCalculation& calc, const char* own, TeeSide tee)
{
    calc.walkSection({"", "", own, tee}, NetworkKind::Supply);
}

// Walks one branch whole: setup typed as 7 sections, 4 on the trunk, then flows at 3 m, band 3..5,
// and own Σζ 0,5 each. Only the branch's last section ends in a side opening; the others are
// passages. Example: number "1", count "2", first "5", junction "2" types sections 5 and 6, giving
// the tees "po" in shapeOf.
void walkBranch(NetworkCalculation& calc, const char* number, const char* count, const char* first,
                const char* junction, const std::vector<const char*>& flows)
{
    // The choice is made before the setup that names the branch, and both come before its flows
    // are typed.
    calc.chooseBranch("7");
    calc.confirmSetup({"7", "4", number, count, first, junction});
    for (const char* flow : flows)
        typeFlow(calc, flow, "3");
    // The band is confirmed between the passes: flows before it, Σζ after it.
    calc.confirmVelocityBand("3", "5");
    for (std::size_t k = 0; k < flows.size(); ++k)
        typeZeta(calc, "0,5", k + 1 == flows.size() ? TeeSide::Branch : TeeSide::Passage);
}

// Trunk 1-2-3-4 (1000, 1500, 2000, 2500 m3/h); branch 1 is sections 5, 6 (200, 500 m3/h)
// joining section 2; branch 2 is section 7 (500 m3/h) joining section 3. Every path closed.
NetworkCalculation closedTrunkAndTwoBranches()
{
    // Built step by step with the default rules, so each test gets a fresh copy it may change.
    NetworkCalculation calc;
    calc.chooseTrunk();
    // 7 sections in all, 4 of them on the trunk; the branch fields stay empty for the trunk.
    calc.confirmSetup({"7", "4", "", "", "", ""});
    for (const char* flow : {"1000", "1500", "2000", "2500"})
        typeFlow(calc, flow, "5");
    calc.confirmVelocityBand("4", "8");
    // Sections 1 to 3 end in passages; section 4 ends the trunk with no tee, which shapeOf shows
    // as "ppp-".
    typeZeta(calc, "1", TeeSide::Passage);
    typeZeta(calc, "1", TeeSide::Passage);
    typeZeta(calc, "1", TeeSide::Passage);
    typeZeta(calc, "1", TeeSide::None);
    // Junction names the section the branch's air flows into: branch 1 joins at the start of
    // section 2, branch 2 at the start of section 3.
    walkBranch(calc, "1", "2", "5", "2", {"200", "500"});
    walkBranch(calc, "2", "1", "7", "3", {"500"});
    return calc;
}

// The numbering a change leaves: the trunk's count, and each branch's first section, count
// and junction; the flows by section show which section went where, the tee sides which end
// each section took.
struct Shape {
    int trunkSections;
    // One entry per branch from 1 to currentBranch, in branch order.
    std::vector<std::array<int, 3>> branches;  // first, count, junction
    // Flows truncated to whole m3/h, one per section from 1 to lastSection.
    std::vector<int> flows;
    std::string tees;  // 'o', 'p', or '-' for none

    // Defaulted equality compares every member, so EXPECT_EQ can compare whole shapes.
    friend bool operator==(const Shape&, const Shape&) = default;
};

// Printed when an EXPECT_EQ on shapes fails, so the differing numbering shows in one line.
std::ostream& operator<<(std::ostream& out, const Shape& shape)
{
    out << "trunk " << shape.trunkSections << ";";
    for (const auto& b : shape.branches)
        out << " branch " << b[0] << "+" << b[1] << "->" << b[2] << ";";
    out << " flows";
    for (int f : shape.flows)
        out << " " << f;
    return out << "; tees " << shape.tees;
}

// Reads only numbering and topology, never losses, so it stays the same whatever the figures are.
Shape shapeOf(const Network& net)
{
    Shape shape{net.trunkSections, {}, {}, {}};
    // Branches are counted from 1; index 0 is not read here.
    for (int b = 1; b <= net.currentBranch; ++b)
        shape.branches.push_back({net.branchFirstSection[b], net.branchSectionCount[b], net.branchNextSection[b]});
    for (int s = 1; s <= net.lastSection; ++s) {
        shape.flows.push_back(static_cast<int>(net.sections[s].flow.value()));
        const char side = net.sectionTeeKind[s];
        // Any tee kind other than 'o' or 'p' is printed as '-', so an unset entry and a trunk's
        // end look alike.
        shape.tees += side == 'o' || side == 'p' ? side : '-';
    }
    return shape;
}

TEST(NetworkShape, TheWalkedNetworkIsAsDescribed)
{
    const NetworkCalculation calc = closedTrunkAndTwoBranches();
    ASSERT_EQ(calc.state(), WorkflowState::PathClosed);
    EXPECT_EQ(shapeOf(calc.network()),
              (Shape{4, {{5, 2, 2}, {7, 1, 3}}, {1000, 1500, 2000, 2500, 200, 500, 500}, "ppp-poo"}));
}

// Each case inserts a 900 m3/h, 2,5 m section after one section. The new section takes over that
// section's end, and the section before it gets a passage. Example "after the last path's only":
// section 7's 'o' moves to the new 8, and 7 becomes 'p', giving "popo". A branch whose first
// section or junction lies past the insertion point moves up by one.
TEST(NetworkShape, InsertionRenumbersEverySectionAfterIt)
{
    const struct {
        const char* why;
        int after;
        Shape shape;
    } cases[] = {
        // The new section takes over 2's end, where branch 2's air joins it.
        {"inside the trunk", 2, {5, {{6, 2, 2}, {8, 1, 4}}, {1000, 1500, 900, 2000, 2500, 200, 500, 500}, "pppp-poo"}},
        {"after the trunk's last", 4, {5, {{6, 2, 2}, {8, 1, 3}}, {1000, 1500, 2000, 2500, 900, 200, 500, 500}, "pppp-poo"}},
        {"inside a branch", 5, {4, {{5, 3, 2}, {8, 1, 3}}, {1000, 1500, 2000, 2500, 200, 900, 500, 500}, "ppp-ppoo"}},
        {"after a branch's last", 6, {4, {{5, 3, 2}, {8, 1, 3}}, {1000, 1500, 2000, 2500, 200, 500, 900, 500}, "ppp-ppoo"}},
        {"after the last path's only", 7, {4, {{5, 2, 2}, {7, 2, 3}}, {1000, 1500, 2000, 2500, 200, 500, 500, 900}, "ppp-popo"}},
    };
    for (const auto& c : cases) {
        NetworkCalculation calc = closedTrunkAndTwoBranches();
        // The length is typed with a comma and read as 2.5, as checked below.
        const StepOutcome out = calc.insertSection({c.after, "900", "2,5"});
        ASSERT_TRUE(out.taken) << c.why;
        EXPECT_EQ(out.message, "") << c.why;
        EXPECT_EQ(shapeOf(calc.network()), c.shape) << c.why;
        const Network& net = calc.network();
        EXPECT_EQ(net.lastSection, 8) << c.why;
        // 7 sections plus the inserted one give 8, whichever path takes it.
        EXPECT_EQ(net.totalSections, 8) << c.why;
        // The inserted section always takes the number right after the one it follows.
        EXPECT_EQ(net.sections[c.after + 1].length, C("2.5")) << c.why;
        // The grid's rows here are the sections plus the branches plus two; the added-branch test
        // below has the same sum, 9 + 3 + 2.
        EXPECT_EQ(out.gridRowCount, 8 + 2 + 2) << c.why;
    }
}

// Each rejoin pairs a branch with the section it joins next, named by its number before the
// deletion. Example "inside the trunk": branch 2 is told old section 4, which becomes 3 once 3 is
// gone. Deleting a branch's only section removes the branch, and currentBranch drops to 1.
TEST(NetworkShape, DeletionJoinsItsBranchesWhereTheyAreTold)
{
    const struct {
        const char* why;
        int section;
        std::vector<Rejoin> rejoins;
        Shape shape;
    } cases[] = {
        // 2 takes over 3's end; branch 2 now joins old section 4, numbered 3.
        {"inside the trunk", 3, {{2, 4}}, {3, {{4, 2, 2}, {6, 1, 3}}, {1000, 1500, 2500, 200, 500, 500}, "pp-poo"}},
        // Old section 3 now begins where 2 began; both branches join it.
        {"where a branch joins", 2, {{1, 3}}, {3, {{4, 2, 2}, {6, 1, 2}}, {1000, 2000, 2500, 200, 500, 500}, "pp-poo"}},
        // Old section 2 begins the trunk now: branch 1 may no longer join it.
        {"the trunk's first", 1, {{1, 3}}, {3, {{4, 2, 2}, {6, 1, 2}}, {1500, 2000, 2500, 200, 500, 500}, "pp-poo"}},
        {"the trunk's last", 4, {}, {3, {{4, 2, 2}, {6, 1, 3}}, {1000, 1500, 2000, 200, 500, 500}, "pp-poo"}},
        {"a branch's first", 5, {}, {4, {{5, 1, 2}, {6, 1, 3}}, {1000, 1500, 2000, 2500, 500, 500}, "ppp-oo"}},
        {"a branch's last", 6, {}, {4, {{5, 1, 2}, {6, 1, 3}}, {1000, 1500, 2000, 2500, 200, 500}, "ppp-oo"}},
        {"a branch's only: the branch goes", 7, {}, {4, {{5, 2, 2}}, {1000, 1500, 2000, 2500, 200, 500}, "ppp-po"}},
    };
    for (const auto& c : cases) {
        NetworkCalculation calc = closedTrunkAndTwoBranches();
        const StepOutcome out = calc.deleteSection(c.section, c.rejoins);
        ASSERT_TRUE(out.taken) << c.why;
        EXPECT_EQ(out.message, "") << c.why;
        EXPECT_EQ(shapeOf(calc.network()), c.shape) << c.why;
        // Each deletion removes exactly one of the 7 sections.
        EXPECT_EQ(calc.network().lastSection, 6) << c.why;
        EXPECT_EQ(calc.network().totalSections, 6) << c.why;
    }
}

// Fittings are keyed by section number, so insertSectionAfter and removeSection renumber the keys
// themselves. Inserting after 2 moves 3, 6, 7 to 4, 7, 8. Removing 6 drops its grille and moves
// 7's to 6.
TEST(NetworkShape, FittingsStayWithTheirSections)
{
    // A typed grille on trunk section 3, on branch 1's last section 6 and on branch 2's only, 7.
    const auto grille = [](const char* zeta) { return SectionFitting{0, 0, {}, 1, "Решётка", C(zeta)}; };
    Network net = closedTrunkAndTwoBranches().network();
    net.sectionFittings = {{3, {grille("1.1")}}, {6, {grille("1.2")}}, {7, {grille("1.3")}}};

    Network inserted = net;
    // Called on a bare Network, with no workflow step, undo entry or refusal checks.
    insertSectionAfter(inserted, 2, C("900"), C("2.5"));
    EXPECT_EQ(inserted.sectionFittings,
              (std::map<int, std::vector<SectionFitting>>{{4, {grille("1.1")}}, {7, {grille("1.2")}}, {8, {grille("1.3")}}}));

    Network deleted = net;
    removeSection(deleted, 6, {});
    EXPECT_EQ(deleted.sectionFittings,
              (std::map<int, std::vector<SectionFitting>>{{3, {grille("1.1")}}, {6, {grille("1.3")}}}));
}

// Section 1 lists branch 1 though that branch joins section 2: once 1 is gone, 2 begins the trunk,
// and no branch may join a path's first section. Sections that no branch joins list nothing.
TEST(NetworkShape, TheBranchesToJoinAnewAreThoseAtTheSectionsStart)
{
    const NetworkCalculation calc = closedTrunkAndTwoBranches();
    const struct {
        int section;
        std::vector<int> branches;
    } cases[] = {{2, {1}}, {3, {2}}, {1, {1}}, {4, {}}, {5, {}}, {7, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(branchesToRejoin(calc.network(), c.section), c.branches) << "section " << c.section;
}

// Each refused step must leave the network equal to before and the path still closed. The step's
// message names the rule broken, and refusedInput names the input the user must retype: "flow",
// "count", "junction", "rejoin:" with the branch number, or nothing.
TEST(NetworkShape, RefusalsChangeNothing)
{
    const struct {
        const char* why;
        std::function<StepOutcome(NetworkCalculation&)> step;
        std::string message;
        // Empty when no single input is at fault, as for a section number past the last.
        std::string refusedInput;
    } cases[] = {
        {"insertion after no section", [](NetworkCalculation& c) { return c.insertSection({8, "900", "2"}); },
         "Участок №8 не рассчитан: менять можно только рассчитанные участки, с 1 по 7.", ""},
        {"a flow of nothing", [](NetworkCalculation& c) { return c.insertSection({2, "0", "2"}); },
         "Расход участка 3: «0» — нужно число больше нуля.", "flow"},
        {"a branch not told", [](NetworkCalculation& c) { return c.deleteSection(3, {}); },
         "Ветка №2: не указано, к какому участку она теперь присоединяется.", "rejoin:2"},
        {"a branch joining itself", [](NetworkCalculation& c) { return c.deleteSection(3, {{2, 7}}); },
         "Ветка №2: присоединить её можно к рассчитанному участку пути, рассчитанного раньше неё, но не к "
         "удаляемому участку и не к начальному участку пути.",
         "rejoin:2"},
        {"a branch joining a path's first", [](NetworkCalculation& c) { return c.deleteSection(3, {{2, 5}}); },
         "Ветка №2: присоединить её можно к рассчитанному участку пути, рассчитанного раньше неё, но не к "
         "удаляемому участку и не к начальному участку пути.",
         "rejoin:2"},
        {"a branch joining the trunk's new first", [](NetworkCalculation& c) { return c.deleteSection(1, {{1, 2}}); },
         "Ветка №1: присоединить её можно к рассчитанному участку пути, рассчитанного раньше неё, но не к "
         "удаляемому участку и не к начальному участку пути.",
         "rejoin:1"},
        {"a new branch at a path's first", [](NetworkCalculation& c) { return c.addBranch({"5", "2"}); },
         "Участок, следующий за ответвлением: «5» — допускается рассчитанный участок от 2 до 7, не начальный участок "
         "пути.",
         "junction"},
        {"a new branch of no sections", [](NetworkCalculation& c) { return c.addBranch({"3", "0"}); },
         "Количество участков в ответвлении: «0» — допускается от 1 до 1993.", "count"},
    };
    // Each case starts from its own fresh network, so one refusal cannot affect the next.
    for (const auto& c : cases) {
        NetworkCalculation calc = closedTrunkAndTwoBranches();
        const Network before = calc.network();
        const StepOutcome out = c.step(calc);
        EXPECT_EQ(out.message, c.message) << c.why;
        EXPECT_EQ(out.refusedInput, c.refusedInput) << c.why;
        EXPECT_TRUE(calc.network() == before) << c.why;
        EXPECT_EQ(calc.state(), WorkflowState::PathClosed) << c.why;
    }
}

TEST(NetworkShape, TheTrunksOnlySectionStays)
{
    NetworkCalculation calc;
    calc.chooseTrunk();
    calc.confirmSetup({"1", "1", "", "", "", ""});
    typeFlow(calc, "1000", "5");
    calc.confirmVelocityBand("4", "8");
    typeZeta(calc, "1", TeeSide::None);
    // A trunk of one section refuses deletion outright, even with no rejoins to check.
    EXPECT_EQ(calc.deleteSection(1, {}).message, "Участок №1 — единственный участок магистрали: его удалить нельзя.");
    EXPECT_EQ(calc.network().lastSection, 1);
}

TEST(NetworkShape, OnlyClosedPathsUnderTheCurrentRulesChangeShape)
{
    const std::string needsRules = "Вставлять и удалять участки и добавлять ветки можно только в расчёте по текущим "
                                   "правилам: пересчитайте его командой «Правка > Пересчитать по текущим правилам».";
    // Under V1 and V2, insertion, deletion and adding a branch are all refused with the same
    // message, which points to recalculating under the current rules.
    for (const RulesVersion rules : {RulesVersion::V1, RulesVersion::V2}) {
        NetworkCalculation calc(rules);
        calc.chooseTrunk();
        calc.confirmSetup({"2", "2", "", "", "", ""});
        typeFlow(calc, "1000", "5");
        typeFlow(calc, "1500", "5");
        calc.confirmVelocityBand("4", "8");
        typeZeta(calc, "1", TeeSide::Passage);
        typeZeta(calc, "1", TeeSide::None);
        EXPECT_EQ(calc.insertSection({1, "900", "2"}).message, needsRules);
        EXPECT_EQ(calc.deleteSection(1, {}).message, needsRules);
        EXPECT_EQ(calc.addBranch({"2", "1"}).message, needsRules);
        EXPECT_EQ(calc.network().lastSection, 2);
    }
    // Under the default rules, a path still in its first pass is refused for another reason: the
    // path must be closed first.
    NetworkCalculation walking;
    walking.chooseTrunk();
    walking.confirmSetup({"2", "2", "", "", "", ""});
    typeFlow(walking, "1000", "5");
    EXPECT_EQ(walking.insertSection({1, "900", "2"}).message,
              "Вставлять и удалять участки и добавлять ветки можно, когда рассчитанный путь закрыт.");
}

// Adding a branch past the 7 sections typed at the start grows both totals. The new branch's
// sections get the next free numbers, 8 and 9. The state goes back to FirstPass at section 8, so
// it is walked with the same steps as any branch.
TEST(NetworkShape, ANewBranchGrowsTheTotalAndIsWalkedAsAnyOther)
{
    NetworkCalculation calc = closedTrunkAndTwoBranches();
    // Every one of the 7 sections typed at the start is calculated.
    EXPECT_EQ(calc.chooseBranch("7").message, "Все участки сети рассчитаны.");
    // The arguments are the junction, then the count; the branch joins at the start of trunk
    // section 4.
    const StepOutcome out = calc.addBranch({"4", "2"});
    EXPECT_EQ(out.message, "");
    EXPECT_EQ(calc.state(), WorkflowState::FirstPass);
    const Network& net = calc.network();
    EXPECT_EQ(net.currentBranch, 3);
    EXPECT_EQ(net.branchFirstSection[3], 8);
    EXPECT_EQ(net.branchSectionCount[3], 2);
    EXPECT_EQ(net.branchNextSection[3], 4);
    EXPECT_EQ(net.totalSections, 9);
    EXPECT_EQ(net.lastSection, 9);
    EXPECT_EQ(net.currentSection, 8);
    EXPECT_EQ(out.gridRowCount, 9 + 3 + 2);
    // No chooseBranch or setup is needed: addBranch has already set up branch 3.
    typeFlow(calc, "200", "3");
    typeFlow(calc, "500", "3");
    calc.confirmVelocityBand("3", "5");
    typeZeta(calc, "0,5", TeeSide::Passage);
    typeZeta(calc, "0,5", TeeSide::Branch);
    EXPECT_EQ(calc.state(), WorkflowState::PathClosed);
    // A closed new branch gets its own loss, so branchLoss has grown to index 3.
    EXPECT_GT(calc.network().branchLoss[3], Currency{});
}

TEST(NetworkShape, UndoPutsTheShapeBack)
{
    NetworkCalculation calc = closedTrunkAndTwoBranches();
    const Network before = calc.network();
    // Two steps are taken, and two undos must undo both, newest first.
    calc.deleteSection(3, {{2, 4}});
    calc.insertSection({1, "900", "2"});
    ASSERT_TRUE(calc.undo());
    ASSERT_TRUE(calc.undo());
    EXPECT_TRUE(calc.network() == before);
    // Redo brings back only the deletion: section 3's 2000 m3/h is gone, and the insertion stays
    // undone.
    ASSERT_TRUE(calc.redo());
    EXPECT_EQ(shapeOf(calc.network()).flows, (std::vector<int>{1000, 1500, 2500, 200, 500, 500}));
}

// Trunk 1-2-3 (1000, 1500, 2000 m3/h; 5, 10, 4 m; band 4..8 m/s; own Σζ 1,5, 0,3 and 1,0; passages)
// and branch 1, section 4 (500 m3/h, 3 m; band 3..5; own Σζ 0,8; side "Отвод") joining section 3.
// Section 2 deleted: section 1 runs straight into old section 3, which the branch still joins.
// Figures worked out independently for the trunk 1000/2000 m3/h and the branch as it stands.
TEST(NetworkShape, FiguresAfterDeletionFollowTheNewNetwork)
{
    // No diameters are fixed by hand here, so the band sizes every section.
    NetworkCalculation calc;
    calc.chooseTrunk();
    calc.confirmSetup({"4", "3", "", "", "", ""});
    typeFlow(calc, "1000", "5");
    typeFlow(calc, "1500", "10");
    typeFlow(calc, "2000", "4");
    calc.confirmVelocityBand("4", "8");
    typeZeta(calc, "1,5", TeeSide::Passage);
    typeZeta(calc, "0,3", TeeSide::Passage);
    typeZeta(calc, "1", TeeSide::None);
    calc.chooseBranch("4");
    calc.confirmSetup({"4", "3", "1", "1", "4", "3"});
    typeFlow(calc, "500", "3");
    calc.confirmVelocityBand("3", "5");
    typeZeta(calc, "0,8", TeeSide::Branch);
    // No rejoin is needed: no branch joins at section 2's start, since branch 1 joins section 3.
    ASSERT_EQ(calc.deleteSection(2, {}).message, "");

    const Network& net = calc.network();
    // Branch 1 still flows into the same section, old 3, now numbered 2.
    EXPECT_EQ(net.branchNextSection[1], 2);
    const struct {
        int section;
        int diameter;
        const char *velocity, *specLoss, *dynPressure, *zeta, *sectionLoss, *pathLoss;
    } rows[] = {
        {1, 280, "4.5112", "0.8862", "12.2106", "1.5", "22.7469", "22.7469"},
        {2, 315, "7.1288", "1.7747", "30.4919", "1", "37.5907", "60.3376"},
        {3, 225, "3.4931", "0.7312", "7.321", "5.1902", "40.1911", "40.1911"},
    };
    // Each section's loss is the specific loss times the length, plus Σζ times the dynamic
    // pressure. Example for section 1: 0,8862·5 + 1,5·12,2106 = 22,7469. The path losses add along
    // each path: 22,7469 + 37,5907 = 60,3376 for the trunk.
    for (const auto& r : rows) {
        const SectionRecord& sec = net.sections[r.section];
        EXPECT_EQ(sec.diameter, Currency::fromInt(r.diameter)) << r.section;
        EXPECT_EQ(sec.velocity, C(r.velocity)) << r.section;
        EXPECT_EQ(sec.specLoss, C(r.specLoss)) << r.section;
        EXPECT_EQ(sec.dynPressure, C(r.dynPressure)) << r.section;
        EXPECT_EQ(sec.zetaSum, C(r.zeta)) << r.section;
        EXPECT_EQ(sec.sectionLoss, C(r.sectionLoss)) << r.section;
        EXPECT_EQ(sec.pathLoss, C(r.pathLoss)) << r.section;
    }
    // The trunk's loss is its last section's path loss; branch 1's is its single section's.
    EXPECT_EQ(net.branchLoss[0], C("60.3376"));
    EXPECT_EQ(net.branchLoss[1], C("40.1911"));
}

}  // namespace
}  // namespace norvalis::testing
