// SPDX-License-Identifier: GPL-3.0-or-later
// Setting up the trunk and the branches, and the restart that the warning dialog's Yes runs.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "tests/ui/main/main_window_fixture.h"
#include "ui/platform/panel.h"
#include "ui/platform/string_grid.h"
#include "ui/platform/up_down.h"

namespace norvalis::testing {
namespace {

// The heading of the message for counts beyond the tables; every expectation joins it to a detail
// line with "\n", so the recorded list holds both lines as one entry.
const QString kTooMany = QStringLiteral("Слишком много участков!   Я вам столько не посчитаю!");
// The detail line that goes under kTooMany. It is a plain char string, and operator+ with the
// QString heading makes the joined text.
const char* const kSectionLimit = "В одном расчёте может быть не больше 2000 участков.";
// The heading of a refused trunk set-up. The detail under it changes from case to case.
const QString kTrunkRefused = QStringLiteral("ВНИМАТЕЛЬНЕЕ!   ПРОФЕССОР");
// The heading of a refused branch set-up. Its wording differs from the trunk's heading, so a test
// can tell which check refused.
const QString kBranchRefused = QStringLiteral("ВНИМАТЕЛЬНЕЕ  вводите данные!   ПРОФЕССОР");

using NetworkSetup = MainWindowTest;

// All steps run on one window, in order, so each expectation depends on the typing before it. Only
// a step on the total field can change the menu's state; a step on the trunk field must leave the
// state the previous step gave. For example, total 5 turns the menu off, trunk 3 keeps it off, and
// total 6 turns it on.
TEST_F(NetworkSetup, KindMenuFollowsTheTotalField)
{
    // One text typed into one field, with the kind menu's enabled state expected right after it.
    struct Step {
        const char* field;
        const char* text;
        bool kindMenuEnabled;
    };
    // Only a change of the total re-evaluates the menu.
    const Step steps[] = {
        {"totalSectionCountEdit", "5", false}, {"trunkSectionCountEdit", "3", false}, {"totalSectionCountEdit", "6", true},
        {"trunkSectionCountEdit", "", true},   {"totalSectionCountEdit", "7", false}, {"trunkSectionCountEdit", "2", false},
        {"totalSectionCountEdit", "", false},  {"totalSectionCountEdit", "9", true},
    };
    for (const Step& s : steps) {
        // Every text is ASCII digits or empty, so Latin-1 is enough. Typing an empty text just
        // clears the field.
        typeInto(find<QLineEdit>(s.field), QString::fromLatin1(s.text));
        EXPECT_EQ(ui().kindMenuAction->isEnabled(), s.kindMenuEnabled) << s.field << "=" << s.text;
    }
}

// The trunk item is chosen after the counts are typed but before OK. The test checks what this
// choice alone prepares.
TEST_F(NetworkSetup, TrunkItemPreparesTheTrunk)
{
    typeInto(ui().trunkSectionCountEdit, "3");
    typeInto(ui().totalSectionCountEdit, "5");
    ASSERT_TRUE(trigger(ui().trunkCalculationAction));
    // calcMode 1 together with the path number "M" marks the trunk. The branch item gives calcMode
    // 2 and the branch's number instead.
    EXPECT_EQ(net().calcMode, 1);
    EXPECT_EQ(ui().pathNumberEdit->text(), "M");
    EXPECT_TRUE(ui().confirmSetupButton->isEnabled());
    // isEnabledTo ignores whether the panel itself is enabled. The fields are ready, but the panel
    // stays off until OK accepts the counts.
    EXPECT_TRUE(ui().sectionFlowEdit->isEnabledTo(ui().sectionEntryPanel));
    EXPECT_TRUE(ui().sectionLengthEdit->isEnabledTo(ui().sectionEntryPanel));
    // The correction, shape and velocity-band panels stay off and grey at this stage.
    for (Panel* p : {ui().correctionPanel, ui().shapePanel, ui().velocityBandPanel}) {
        EXPECT_FALSE(p->isEnabled()) << p->objectName().toStdString();
        EXPECT_EQ(p->color(), PanelColor::Grey) << p->objectName().toStdString();
    }
    // The entry panel keeps the workspace colour before OK; once the counts are accepted it turns
    // ButtonFace.
    EXPECT_EQ(ui().sectionEntryPanel->color(), PanelColor::ApplicationWorkspace);
    // The set-up panel sits at y 0 for the trunk. Choosing the branch item moves it to -80 to show
    // the branch fields.
    EXPECT_EQ(ui().setupPanel->y(), 0);
}

// The cases include both bounds, 2000 of 2000 and 1 of 1. Each case starts from a freshly
// restarted program.
TEST_F(NetworkSetup, TrunkAccepted)
{
    struct Case {
        int trunk, total;
    };
    for (const Case c : {Case{3, 5}, Case{2000, 2000}, Case{1, 1}}) {
        restartProgram();
        setupTrunk(c.trunk, c.total);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << c.trunk << "/" << c.total;
        EXPECT_TRUE(ui().sectionEntryPanel->isEnabled());
        EXPECT_EQ(ui().sectionEntryPanel->color(), PanelColor::ButtonFace);
        EXPECT_FALSE(ui().confirmSetupButton->isEnabled());
        // After acceptance the last section is the trunk's last one, and the trunk is recorded as
        // starting at section 1.
        EXPECT_EQ(net().trunkSections, c.trunk);
        EXPECT_EQ(net().lastSection, c.trunk);
        EXPECT_EQ(net().totalSections, c.total);
        EXPECT_EQ(net().branchFirstSection[0], 1);
        // The grid holds two rows more than the total: 5 sections give 7 rows, and 2000 give 2002.
        EXPECT_EQ(ui().resultsGrid->rowCount(), c.total + 2);
    }
}

// Each refusal must record exactly one message. The OK button must stay off until the trunk item
// is chosen again.
TEST_F(NetworkSetup, TrunkRefusedKeepsWhatWasReadAndTheOkButtonOff)
{
    struct Case {
        const char* trunk;
        const char* total;
        QString message;
        const char* detail;  // the line under the program's own message
        // The row count depends on whether the total passed its own check. "2001"/"2000" gives
        // 2002 = 2000 + 2, and "0"/"5" gives 7, because the grid is resized before the trunk is
        // judged. A refused total leaves the 5 rows the grid has at start.
        int rows;            // the grid's row count afterwards
    };
    const char* const networkOutOfRange = "В сети может быть от 1 до 2000 участков.";
    const char* const trunkOutOfRange = "В магистрали может быть от 1 до 2000 участков.";
    // "2001"/"2000" is refused for the trunk's count alone: the total of 2000 is within the limit
    // and already sized the grid.
    const Case cases[] = {
        {"2001", "2001", kTooMany, kSectionLimit, 5},
        {"3", "2001", kTooMany, kSectionLimit, 5},
        {"2001", "2000", kTooMany, kSectionLimit, 2002},
        {"5", "3", kTrunkRefused,
         "Количество участков в магистрали: «5» — допускается не больше общего количества участков в сети, 3.", 5},
        {"0", "5", kTrunkRefused, trunkOutOfRange, 7},
        {"-2", "5", kTrunkRefused, trunkOutOfRange, 7},
        {"0", "0", kTrunkRefused, networkOutOfRange, 5},
        {"3", "-1", kTrunkRefused, networkOutOfRange, 5},
    };
    for (const Case& c : cases) {
        restartProgram();
        typeInto(ui().trunkSectionCountEdit, c.trunk);
        typeInto(ui().totalSectionCountEdit, c.total);
        ASSERT_TRUE(trigger(ui().trunkCalculationAction));
        click(ui().confirmSetupButton);
        const std::string label = std::string(c.trunk) + "/" + c.total;
        // The heading and its detail arrive as one message joined by a newline, not as two
        // entries.
        EXPECT_EQ(dialogs.messages, QStringList{c.message + "\n" + QString::fromUtf8(c.detail)}) << label;
        EXPECT_FALSE(ui().confirmSetupButton->isEnabled()) << label;
        EXPECT_FALSE(ui().sectionEntryPanel->isEnabled()) << label;
        EXPECT_EQ(ui().sectionEntryPanel->color(), PanelColor::ApplicationWorkspace) << label;
        // The typed trunk count is stored even when it is refused, so the expectation is the typed
        // text as a number: "-2" gives -2 and "0" gives 0.
        EXPECT_EQ(net().trunkSections, QString(c.trunk).toInt()) << label;
        EXPECT_EQ(net().lastSection, QString(c.trunk).toInt()) << label;
        EXPECT_EQ(ui().resultsGrid->rowCount(), c.rows) << label;
    }
    // Choosing the trunk again gives the OK button back.
    ASSERT_TRUE(trigger(ui().trunkCalculationAction));
    EXPECT_TRUE(ui().confirmSetupButton->isEnabled());
}

// A trunk set up again while the section input is still open from the path before: refused
// counts must not open a walk over sections the tables do not have.
TEST_F(NetworkSetup, TrunkRefusedAfterAnEarlierPathClosesTheSectionInput)
{
    // An accepted trunk leaves the section input open, so the refusal that follows starts from
    // that state.
    setupTrunk(3, 5);
    ASSERT_TRUE(ui().sectionEntryPanel->isEnabled());
    typeInto(ui().trunkSectionCountEdit, QStringLiteral("2001"));
    typeInto(ui().totalSectionCountEdit, QStringLiteral("2001"));
    ASSERT_TRUE(trigger(ui().trunkCalculationAction));
    click(ui().confirmSetupButton);
    EXPECT_EQ(dialogs.messages, QStringList{kTooMany + "\n" + kSectionLimit});
    // The refused count of 2001 is still stored as the last section. The entry panel and the Next
    // button must be off, so that no walk starts over 2001 sections.
    EXPECT_EQ(net().lastSection, 2001);
    EXPECT_FALSE(ui().sectionEntryPanel->isEnabled());
    EXPECT_FALSE(ui().nextSectionButton->isEnabled());
    // The panel keeps the ButtonFace colour from the earlier acceptance. A refusal on a fresh
    // start leaves the workspace colour instead.
    EXPECT_EQ(ui().sectionEntryPanel->color(), PanelColor::ButtonFace);
}

// A count that is no integer goes to the error dialog, not to the message list. Nothing is resized
// and OK stays on, so the user can correct the field and confirm again.
TEST_F(NetworkSetup, CountThatIsNoIntegerStopsAtThatField)
{
    typeInto(ui().trunkSectionCountEdit, "3");
    typeInto(ui().totalSectionCountEdit, "5x");
    ASSERT_TRUE(trigger(ui().trunkCalculationAction));
    click(ui().confirmSetupButton);
    EXPECT_EQ(dialogs.errors, QStringList{"Общее количество участков в сети: «5x» — не целое число."});
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // The grid keeps its 5 starting rows because the total was never read.
    EXPECT_EQ(ui().resultsGrid->rowCount(), 5);
    EXPECT_TRUE(ui().confirmSetupButton->isEnabled());
    EXPECT_FALSE(ui().sectionEntryPanel->isEnabled());

    // Clearing the recorded dialogs leaves only this second attempt in the expectations.
    dialogs.clear();
    typeInto(ui().totalSectionCountEdit, "6");
    // The second attempt clears the trunk field and clicks OK without choosing the trunk item
    // again, since OK stayed enabled.
    typeInto(ui().trunkSectionCountEdit, "");
    click(ui().confirmSetupButton);
    EXPECT_EQ(dialogs.errors, QStringList{"Количество участков в магистрали: «» — не целое число."});
    EXPECT_EQ(net().totalSections, 6);
    EXPECT_EQ(ui().resultsGrid->rowCount(), 8) << "the row count was set before the trunk's count was read";
    // An empty field stores 0 as the trunk count, while the total of 6 read before it is kept.
    EXPECT_EQ(net().trunkSections, 0);
    EXPECT_TRUE(ui().confirmSetupButton->isEnabled());
}

// A closed path enables the branch item, and choosing it starts branch 1.
TEST_F(NetworkSetup, BranchItemOpensTheBranchFields)
{
    setupTrunk(3, 5);
    markPathClosed();
    ASSERT_TRUE(trigger(ui().branchCalculationAction));
    EXPECT_EQ(net().calcMode, 2);
    EXPECT_EQ(net().currentBranch, 1);
    // The set-up panel moves up by 80 so that the three branch fields show in its place.
    EXPECT_EQ(ui().setupPanel->y(), -80);
    for (QLineEdit* e : {ui().branchSectionCountEdit, ui().branchFirstSectionEdit, ui().junctionSectionEdit})
        EXPECT_TRUE(e->isVisible()) << e->objectName().toStdString();
    EXPECT_EQ(ui().pathNumberEdit->text(), "1");
    EXPECT_TRUE(ui().confirmSetupButton->isEnabled());
    EXPECT_TRUE(ui().branchSpinner->isEnabled());
    EXPECT_FALSE(ui().branchCalculationAction->isEnabled());
    // The trunk item stays on while a branch is being set up.
    EXPECT_TRUE(ui().trunkCalculationAction->isEnabled()) << "the trunk starts a new calculation after a question";
    // The section input waits for the branch's set-up to be accepted.
    EXPECT_FALSE(ui().sectionEntryPanel->isEnabled());
    EXPECT_EQ(ui().correctionPanel->color(), PanelColor::Grey);
    EXPECT_EQ(ui().velocityBandPanel->color(), PanelColor::Grey);
    // The heading of branch 1 is written into the grid as soon as the branch item is chosen,
    // before OK.
    EXPECT_EQ(cell(5, 5), QStringLiteral("Ветка №1"));
}

// The stored figures are set straight into the network's tables before the set-up. This shows that
// accepting the branch loads its first section, 4, into the entry fields.
TEST_F(NetworkSetup, BranchAcceptedShowsItsFirstSection)
{
    setupTrunk(3, 5);
    markPathClosed();
    // Section 2's velocity becomes the branch's upper bound, because section 2 is the junction
    // given to setupBranch. It shows as "7,25" with the locale's decimal comma.
    net().sections[2].velocity = Currency::fromValue(7.25L);
    net().sections[4].flow = Currency::fromValue(120.5L);
    net().sections[4].length = Currency::fromInt(12);
    net().sections[4].diameter = Currency::fromInt(200);
    setupBranch(2, 4, 2);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("|").toStdString();
    // The last section becomes 5 = 3 trunk sections + 2 branch sections. The grid grows to 8 rows:
    // 5 sections, 2 extra rows, and the branch's heading row.
    EXPECT_EQ(net().lastSection, 5);
    EXPECT_EQ(net().branchSectionCount[1], 2);
    EXPECT_EQ(net().branchFirstSection[1], 4);
    // The junction section is stored per branch, at index 1 for branch 1.
    EXPECT_EQ(net().branchNextSection[1], 2);
    EXPECT_EQ(net().currentSection, 4);
    EXPECT_EQ(ui().resultsGrid->rowCount(), 8);
    EXPECT_EQ(cell(5, 5), QStringLiteral("Ветка №1"));
    EXPECT_EQ(ui().maxVelocityEdit->text(), "7,25");
    EXPECT_EQ(ui().sectionNumberEdit->text(), "4");
    EXPECT_EQ(ui().sectionNumberSpinner->position(), 4);
    EXPECT_EQ(ui().sectionFlowEdit->text(), "120,5");
    EXPECT_EQ(ui().sectionLengthEdit->text(), "12");
    EXPECT_EQ(ui().diameterCombo->currentText(), "200");
    EXPECT_FALSE(ui().confirmSetupButton->isEnabled());
    EXPECT_EQ(ui().sectionEntryPanel->color(), PanelColor::ButtonFace);
}

// Trunk 1..3 in a network of 6; the branch set-up of branch 1 with each fault.
TEST_F(NetworkSetup, BranchRefused)
{
    struct Case {
        const char* why;
        int count, first, junction;
        std::optional<int> number;
        const char* detail;  // the line under the program's own message
    };
    // The %1 in each detail is filled with the typed value through QString::arg.
    const char* const firstSection =
        "Номер начального участка в ответвлении: «%1» — допускается только следующий свободный номер, 4.";
    const char* const count =
        "Количество участков в ответвлении: «%1» — допускается от 1 до 3, по числу участков сети, ещё не вошедших в расчёт.";
    const char* const junction =
        "Участок, следующий за ответвлением: «%1» — допускается рассчитанный участок от 2 до 3, не начальный участок пути.";
    const char* const number = "Номер ветки: «%1» — допускается от 1 до 1999.";
    // With 3 sections in the trunk and 6 in all, sections 4 to 6 are free. A count of 4 is too
    // many, the first section must be 4, junction 1 is the start of the trunk, and junction 4 is
    // not yet calculated.
    const Case cases[] = {
        {"more sections than the branches have", 4, 4, 2, {}, count},
        {"first section inside the trunk", 2, 2, 2, {}, firstSection},
        {"first section is the trunk's last", 2, 3, 2, {}, firstSection},
        {"first section beyond the network", 1, 7, 2, {}, firstSection},
        {"first section leaves a gap", 1, 5, 2, {}, firstSection},
        {"no sections", 0, 4, 2, {}, count},
        {"negative count", -1, 4, 2, {}, count},
        {"junction on the first section", 2, 4, 1, {}, junction},
        {"junction zero", 2, 4, 0, {}, junction},
        {"junction not yet calculated", 2, 4, 4, {}, junction},
        {"branch number zero", 2, 4, 2, 0, number},
        {"branch number past the tables", 2, 4, 2, 2000, number},
    };
    for (const Case& c : cases) {
        restartProgram();
        setupTrunk(3, 6);
        markPathClosed();
        dialogs.clear();
        setupBranch(c.count, c.first, c.junction, c.number);
        // The cases share the detail pointers, so comparing pointers tells which value the detail
        // quotes. The fall-back 1 is never used, because every number case sets a number.
        const int typed = c.detail == firstSection ? c.first
                          : c.detail == count      ? c.count
                          : c.detail == junction   ? c.junction
                                                   : c.number.value_or(1);
        EXPECT_EQ(dialogs.messages, QStringList{kBranchRefused + "\n" + QString::fromUtf8(c.detail).arg(typed)}) << c.why;
        EXPECT_TRUE(dialogs.errors.isEmpty()) << c.why;
        // A refused branch leaves the network as the trunk closed it: no section added, no
        // junction stored, OK still on, and section 1 still shown.
        EXPECT_EQ(net().lastSection, 3) << c.why;
        EXPECT_EQ(net().branchNextSection[1], 0) << c.why;
        EXPECT_TRUE(ui().confirmSetupButton->isEnabled()) << c.why;
        EXPECT_EQ(ui().sectionNumberEdit->text(), "1") << c.why;
    }
}

// The network has 8 sections: trunk 1..3 and branch 1 = sections 4, 5 joined to 2. Branch 2 starts
// at the next free number, 6, and at most 3 sections remain for it.
TEST_F(NetworkSetup, LaterBranchJoinsACalculatedSectionThatStartsNoPath)
{
    setupTrunk(3, 8);
    markPathClosed();
    setupBranch(2, 4, 2);
    ASSERT_TRUE(dialogs.messages.isEmpty());
    markPathClosed();

    struct Case {
        const char* why;
        int count, junction;
        bool accepted;
    };
    // The cases run in order on one window, so the accepted case must come last. Junction 4 begins
    // branch 1's path, and count 4 from section 6 would reach 9 in a network of 8.
    const Case cases[] = {
        {"joins branch 1's first section", 2, 4, false},
        {"ends past the network", 4, 5, false},
        {"joins branch 1's second section", 3, 5, true},
    };
    for (const Case& c : cases) {
        dialogs.clear();
        trigger(ui().branchCalculationAction);  // a refused set-up leaves the branch item off and the branch open
        typeInto(ui().pathNumberEdit, "2");
        typeInto(ui().branchSectionCountEdit, QString::number(c.count));
        typeInto(ui().branchFirstSectionEdit, "6");
        typeInto(ui().junctionSectionEdit, QString::number(c.junction));
        click(ui().confirmSetupButton);
        EXPECT_EQ(dialogs.messages.isEmpty(), c.accepted) << c.why;
    }
    // The accepted branch 2 ends at 3 + 2 + 3 = 8. The grid holds 8 sections, 2 extra rows and 2
    // branch headings.
    EXPECT_EQ(net().lastSection, 8);
    EXPECT_EQ(net().branchNextSection[2], 5);
    EXPECT_EQ(ui().resultsGrid->rowCount(), 8 + 2 + 2);
    EXPECT_EQ(cell(5, 8), QStringLiteral("Ветка №2"));
}

// A branch always starts at the next free number: the set-up fills it in, so that the count and
// the junction are all there is to type before Enter.
TEST_F(NetworkSetup, TheBranchsFirstSectionIsTheNextFreeNumber)
{
    // With the trunk at 3, the set-up fills in section 4 as the branch's first section. Only the
    // count and the junction are typed, and Enter in the junction field confirms.
    setupTrunk(3, 6);
    markPathClosed();
    ASSERT_TRUE(trigger(ui().branchCalculationAction));
    EXPECT_EQ(ui().branchFirstSectionEdit->text(), "4");
    typeInto(ui().branchSectionCountEdit, "2");
    typeInto(ui().junctionSectionEdit, "2");
    QTest::keyClick(ui().junctionSectionEdit, Qt::Key_Return);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(net().lastSection, 5);
    EXPECT_EQ(net().branchFirstSection[1], 4);

    // Branch 1 took sections 4 and 5, so the next set-up offers 6.
    markPathClosed();
    ASSERT_TRUE(trigger(ui().branchCalculationAction));
    EXPECT_EQ(ui().branchFirstSectionEdit->text(), "6");
}

// Setting currentBranch by hand puts the network at the last branch number the tables allow.
TEST_F(NetworkSetup, NoBranchPastPath1999)
{
    setupTrunk(3, 5);
    net().currentBranch = 1999;
    markPathClosed();
    ASSERT_TRUE(trigger(ui().branchCalculationAction));
    EXPECT_EQ(dialogs.messages, QStringList{kBranchRefused + "\nВетвей может быть не больше 1999."});
    // The refusal changes nothing: the branch number stays and calcMode stays at the trunk's 1.
    EXPECT_EQ(net().currentBranch, 1999);
    EXPECT_EQ(net().calcMode, 1);
}

// The network and the window are dirtied by hand: labels, spinner, tee buttons and one tee kind.
// The test can then show that Yes resets each of them.
TEST_F(NetworkSetup, WarningYesClearsTheNetworkAndRestartsTheTrunk)
{
    setupTrunk(3, 5);
    markPathClosed();
    setupBranch(2, 4, 2);
    ASSERT_TRUE(dialogs.messages.isEmpty());
    ASSERT_EQ(cell(5, 5), QStringLiteral("Ветка №1"));
    ui().networkLossLabel->setText("55");
    ui().branchLossLabel->setText("40");
    ui().imbalanceLabel->setText("-20");
    ui().diaphragmLabel->setText("diaphragm");
    ui().branchSpinner->setPosition(3);
    ui().teeCheckBox->setChecked(true);
    ui().teePassageButton->setChecked(true);
    net().sectionTeeKind[2] = 'o';
    warningDialog().show();

    // The warning dialog's Yes runs the restart, which clears the network and prepares the trunk
    // again.
    click(warningDialog().yesButton);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join("|").toStdString();
    EXPECT_FALSE(warningDialog().isVisible()) << "answered, the box closes";
    // The grid goes back to 8 rows, which is total 5 + 2 + the heading row that branch 1 added.
    // Its data cells are blanked but the rows are not removed.
    EXPECT_EQ(ui().resultsGrid->rowCount(), 8);
    // Every cell from row 2 to row 12 and from column 1 to column 13 must be empty.
    for (int r = 2; r < 13; ++r)
        for (int c = 1; c <= 13; ++c)
            EXPECT_TRUE(cell(c, r).isEmpty()) << c << "," << r;
    // Row 0 keeps the grid's column heading.
    EXPECT_EQ(cell(1, 0), "  №");
    EXPECT_EQ(net().currentBranch, 0);
    EXPECT_EQ(net().lastSection, 0);
    EXPECT_EQ(net().calcMode, 1);
    // The tee kind is reset to 'n' and the material of section 4 to 1.
    EXPECT_EQ(net().sectionTeeKind[2], 'n');
    EXPECT_EQ(net().sectionMaterial[4], 1);
    EXPECT_EQ(net().branchNextSection[1], 0);
    EXPECT_EQ(ui().pathNumberEdit->text(), "M");
    EXPECT_EQ(ui().setupPanel->y(), 0);
    EXPECT_TRUE(ui().branchSectionCountEdit->isHidden());
    EXPECT_TRUE(ui().confirmSetupButton->isEnabled());
    EXPECT_FALSE(ui().branchSpinner->isEnabled());
    EXPECT_EQ(ui().branchSpinner->position(), 0);
    EXPECT_EQ(ui().branchNumberEdit->text(), "0");
    for (QLabel* l : {ui().networkLossLabel, ui().branchLossLabel, ui().imbalanceLabel, ui().diaphragmLabel})
        EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString();
    EXPECT_FALSE(ui().teeSideBranchButton->isChecked());
    EXPECT_FALSE(ui().teePassageButton->isChecked());
    EXPECT_FALSE(ui().teePanel->isEnabled());
    EXPECT_EQ(ui().teePanel->color(), PanelColor::Grey);
    EXPECT_EQ(ui().trunkSectionCountEdit->text(), "3") << "the counts stay";

    // The next trunk confirmation numbers from section 1 again.
    typeInto(ui().trunkSectionCountEdit, "4");
    // OK is clicked without choosing the trunk item, because the restart left calcMode 1 and OK
    // enabled. Only the trunk's count is retyped; the kept total 5 gives 7 rows.
    click(ui().confirmSetupButton);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(net().lastSection, 4);
    EXPECT_EQ(net().branchFirstSection[0], 1);
    EXPECT_EQ(ui().resultsGrid->rowCount(), 7);
}

// No only hides the box. calcMode stays 0, since nothing was set up on this fresh start.
TEST_F(NetworkSetup, WarningNoHidesTheDialog)
{
    warningDialog().show();
    click(warningDialog().noButton);
    EXPECT_FALSE(warningDialog().isVisible());
    EXPECT_EQ(net().calcMode, 0);
}

}  // namespace
}  // namespace norvalis::testing
