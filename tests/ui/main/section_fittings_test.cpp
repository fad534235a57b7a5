// SPDX-License-Identifier: GPL-3.0-or-later
// "Местные сопротивления участка…": fittings added from the reference with their parameters or
// typed with a name, removed, their sum shown and put into the own-Σζ field that opened them.
#include <functional>
#include <memory>

#include <QApplication>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QTemporaryDir>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "engine/calculation_record.h"
#include "tests/ui/main/calculation_driver.h"
#include "ui/export/record_text.h"
#include "ui/main/calculation_session.h"
#include "ui/main/section_fittings_dialog.h"

namespace norvalis::testing {
namespace {

// The dialog's controls, found by object name.
struct FittingsControls {
    // Each control is looked up once by object name. A name the dialog lacks leaves that pointer
    // null, so a renamed widget fails where it is first used. The pointers do not own the widgets,
    // so the dialog must outlive this struct.
    explicit FittingsControls(QWidget* d)
        : dialog(d),
          table(d->findChild<QTableWidget*>(QStringLiteral("fittingsTable"))),
          itemCombo(d->findChild<QComboBox*>(QStringLiteral("itemCombo"))),
          variantCombo(d->findChild<QComboBox*>(QStringLiteral("variantCombo"))),
          parameter1(d->findChild<QLineEdit*>(QStringLiteral("parameterEdit1"))),
          parameter2(d->findChild<QLineEdit*>(QStringLiteral("parameterEdit2"))),
          countSpin(d->findChild<QSpinBox*>(QStringLiteral("countSpin"))),
          zetaLabel(d->findChild<QLabel*>(QStringLiteral("zetaLabel"))),
          addItemButton(d->findChild<QPushButton*>(QStringLiteral("addItemButton"))),
          typedNameEdit(d->findChild<QLineEdit*>(QStringLiteral("typedNameEdit"))),
          typedZetaEdit(d->findChild<QLineEdit*>(QStringLiteral("typedZetaEdit"))),
          addTypedButton(d->findChild<QPushButton*>(QStringLiteral("addTypedButton"))),
          removeButton(d->findChild<QPushButton*>(QStringLiteral("removeButton"))),
          sumLabel(d->findChild<QLabel*>(QStringLiteral("sumLabel"))),
          buttonBox(d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
    {
    }

    // findText gives -1 for a name not in the reference, and setCurrentIndex(-1) clears the choice
    // rather than failing. A misspelt item therefore shows up only in the later checks of ζ or
    // rows.
    void chooseItem(const char* name) { itemCombo->setCurrentIndex(itemCombo->findText(QString::fromUtf8(name))); }
    void type(QLineEdit* field, const QString& text)
    {
        // Focusing and selecting all first makes the typed text replace what the field held. For
        // example, "0,375" overwrites an earlier "0,7" instead of being appended to it.
        field->setFocus();
        field->selectAll();
        // The test library types Latin letters and digits only; anything else goes in as pasted.
        bool ascii = true;
        // A single code point of 128 or above, such as a Cyrillic letter in a fitting's name,
        // sends the whole text through insert. That insert still replaces the selection made
        // above.
        for (QChar c : text)
            ascii = ascii && c.unicode() < 128;
        if (ascii)
            QTest::keyClicks(field, text);
        else
            field->insert(text);
    }
    // Reads the texts of the row's cells in column order. This assumes every cell holds an item.
    // The tests compare the result with five texts: name, parameters, count, ζ of one fitting, and
    // that ζ times the count.
    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << table->item(r, c)->text();
        return cells;
    }

    // Non-owning; the widgets belong to the dialog.
    QWidget* dialog;
    QTableWidget* table;
    QComboBox* itemCombo;
    QComboBox* variantCombo;
    QLineEdit* parameter1;
    QLineEdit* parameter2;
    QSpinBox* countSpin;
    QLabel* zetaLabel;
    QPushButton* addItemButton;
    QLineEdit* typedNameEdit;
    QLineEdit* typedZetaEdit;
    QPushButton* addTypedButton;
    QPushButton* removeButton;
    QLabel* sumLabel;
    QDialogButtonBox* buttonBox;
};

// The Russian locale gives the comma decimal separator that every expected text relies on. The
// destructor restores the C locale so later tests format numbers as before.
class SectionFittingsDialogTest : public ::testing::Test {
protected:
    SectionFittingsDialogTest() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    ~SectionFittingsDialogTest() override { QLocale::setDefault(QLocale::c()); }

    // Declaration order matters: dialogs is built before the dialog that takes a reference to it,
    // and f is built last, once the dialog's children exist.
    RecordingDialogs dialogs;
    SectionFittingsDialog dialog{dialogs, RulesVersion::V2};
    FittingsControls f{&dialog};
};

TEST_F(SectionFittingsDialogTest, FittingsAddedFromTheReferenceAndTypedMakeTheSum)
{
    // Section 4 goes into the window title, and the empty list starts the table and the sum at
    // nothing.
    dialog.setFittings(4, {});
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Местные сопротивления участка №4"));
    EXPECT_EQ(f.itemCombo->count(), 13);

    // Two sudden contractions at F0/F1 = 0.7: 0.5·0.3^0.75 = 0.2027 each.
    f.chooseItem("Внезапное расширение/сужение попер. сечения");
    f.variantCombo->setCurrentIndex(f.variantCombo->findText(QStringLiteral("Внезапное сужение")));
    f.type(f.parameter1, QStringLiteral("0,7"));
    // ζ is worked out and shown as the parameter is typed, before anything is added.
    EXPECT_EQ(f.zetaLabel->text(), QStringLiteral("ζ = 0,2027"));
    // Two of them make the row's total: 2 × 0,2027 = 0,4054.
    f.countSpin->setValue(2);
    QTest::mouseClick(f.addItemButton, Qt::LeftButton);
    ASSERT_EQ(f.table->rowCount(), 1);
    EXPECT_EQ(f.row(0), (QStringList{QStringLiteral("Внезапное расширение/сужение попер. сечения — Внезапное сужение"),
                                     QStringLiteral("F0/F1 = 0,7"), "2", "0,2027", "0,4054"}));

    // A pyramidal diffuser between the table's cells: F0/F1 = 0.375, 12.5° gives 0.185.
    f.chooseItem("Диффузор пирамидальный");
    EXPECT_FALSE(f.variantCombo->isVisible()) << "one variant: nothing to choose";
    f.type(f.parameter1, QStringLiteral("0,375"));
    // Typed with a point, yet the row shows "12,5°", so the dialog takes either separator here.
    f.type(f.parameter2, QStringLiteral("12.5"));
    f.countSpin->setValue(1);
    QTest::mouseClick(f.addItemButton, Qt::LeftButton);

    f.type(f.typedNameEdit, QStringLiteral("Воздухораспределитель"));
    f.type(f.typedZetaEdit, QStringLiteral("1,15"));
    QTest::mouseClick(f.addTypedButton, Qt::LeftButton);

    ASSERT_EQ(f.table->rowCount(), 3);
    EXPECT_EQ(f.row(1), (QStringList{QStringLiteral("Диффузор пирамидальный"), QStringLiteral("F0/F1 = 0,375; α = 12,5°"), "1",
                                     "0,185", "0,185"}));
    // A typed fitting has no parameters, a count of 1 and its ζ as its total.
    EXPECT_EQ(f.row(2), (QStringList{QStringLiteral("Воздухораспределитель"), QString(), "1", "1,15", "1,15"}));
    // 0.4054 + 0.185 + 1.15
    EXPECT_EQ(f.sumLabel->text(), QStringLiteral("1,7404"));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    f.table->selectRow(0);
    QTest::mouseClick(f.removeButton, Qt::LeftButton);
    EXPECT_EQ(f.table->rowCount(), 2);
    // After removing the contraction's 0,4054, the sum is 0,185 + 1,15 = 1,335.
    EXPECT_EQ(f.sumLabel->text(), QStringLiteral("1,335"));
    ASSERT_EQ(dialog.fittings().size(), 2u);
    // Entries from the reference are kept by item number and typed ones by name.
    EXPECT_EQ(dialog.fittings()[0].item, 2);
    EXPECT_EQ(dialog.fittings()[1].name, "Воздухораспределитель");
}

TEST_F(SectionFittingsDialogTest, AValueBeyondTheTableIsSaidAndNotAdded)
{
    dialog.setFittings(2, {});
    dialog.show();
    f.chooseItem("Диффузор пирамидальный");
    f.type(f.parameter1, QStringLiteral("0,7"));
    f.type(f.parameter2, QStringLiteral("12"));
    const QString refusal = QStringLiteral("Отношение площадей 0,7 вне диапазона таблицы 0,06–0,5");
    // An out-of-range parameter puts the refusal into the ζ label in place of a value.
    EXPECT_EQ(f.zetaLabel->text(), refusal);

    // Focus is put on the second parameter, so the check below shows the refusal moves focus to
    // the field the message names, not the one last used.
    f.parameter2->setFocus();
    QTest::mouseClick(f.addItemButton, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages, QStringList{refusal});
    EXPECT_EQ(f.table->rowCount(), 0);
    // An empty table shows the sum as "0".
    EXPECT_EQ(f.sumLabel->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.focusWidget(), f.parameter1) << "the field the message names";

    // The item with no published coefficients cannot be added; a typed ζ needs a name.
    dialogs.clear();
    f.chooseItem("Коллектор (барабанный, горизонтальный), сборник горизонтальный");
    // Adding from the reference is disabled for this entry, whatever is typed.
    EXPECT_FALSE(f.addItemButton->isEnabled());
    f.type(f.typedZetaEdit, QStringLiteral("2"));
    QTest::mouseClick(f.addTypedButton, Qt::LeftButton);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Введите название сопротивления.")});
    EXPECT_EQ(dialog.focusWidget(), f.typedNameEdit);
    EXPECT_EQ(f.table->rowCount(), 0);
}

// The walk's own-Σζ field: F3 opens the section's fittings, OK puts their sum into the field and
// the walk takes it as typed.
class SectionFittingsFieldTest : public CalculationTest {
protected:
    SectionFittingsFieldTest()
    {
        // Shortcuts such as F3 only reach the active window, so the fixture waits until it is
        // active.
        mainWindow().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    }

    // Runs `inDialog` on the fittings dialog once it is up, then presses OK or Cancel; gives up
    // (and fails) when no dialog comes within a second.
    void whenTheDialogOpens(std::function<void(FittingsControls&)> inDialog, bool ok)
    {
        // The fittings dialog runs modally, so the key press or click that opens it does not
        // return until it closes. This timer fires inside that modal loop instead, and it must be
        // started before the opening call.
        auto* poll = new QTimer(&mainWindow());
        // The lambda is not mutable, so the try counter is shared through a pointer. Every 10 ms
        // for 100 tries gives the one second before giving up.
        auto tries = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, tries, inDialog, ok] {
            auto* d = qobject_cast<SectionFittingsDialog*>(QApplication::activeModalWidget());
            if (!d && ++*tries < 100)
                return;
            poll->deleteLater();
            // The timer is stopped before the assertion, because a failing ASSERT only returns
            // from this lambda and would otherwise leave the timer firing.
            poll->stop();
            ASSERT_NE(d, nullptr) << "no fittings dialog";
            FittingsControls f(d);
            inDialog(f);
            // OK or Cancel ends the modal loop, and control goes back to the call that opened the
            // dialog.
            f.buttonBox->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        });
        poll->start(10);
    }
};

TEST_F(SectionFittingsFieldTest, F3OpensTheFittingsAndTheirSumLandsInTheField)
{
    setupTrunk(2, 2);
    walkFirstPass({{"1000", "5"}, {"1500", "10"}});
    confirmBand("4", "8");
    ASSERT_TRUE(ui().zetaSumEdit->isEnabled());
    ui().zetaSumEdit->setFocus();
    // The value is typed with a point and shown with the locale's comma.
    typeInto(ui().zetaSumEdit, typed("0.5"));
    ASSERT_EQ(ui().zetaSumEdit->text(), QStringLiteral("0,5"));

    bool opened = false;
    // This must be registered before F3, since the key press blocks until the dialog closes.
    whenTheDialogOpens(
        [&](FittingsControls& f) {
            opened = true;
            // The typed value stands as one entry of its own.
            EXPECT_EQ(f.row(0), (QStringList{QStringLiteral("Σζ, введённая вручную"), QString(), "1", "0,5", "0,5"}));
            f.table->selectRow(0);
            QTest::mouseClick(f.removeButton, Qt::LeftButton);
            f.chooseItem("Отвод гнутый или штампованный");
            f.type(f.parameter1, QStringLiteral("1,5"));
            f.type(f.parameter2, QStringLiteral("45"));
            f.countSpin->setValue(2);
            QTest::mouseClick(f.addItemButton, Qt::LeftButton);
        },
        true);
    QTest::keyClick(ui().zetaSumEdit, Qt::Key_F3);
    // Checks that the callback really ran, rather than the dialog never appearing.
    ASSERT_TRUE(opened);
    // Two bends of 45° at R0/D0 = 1.5: 2 × 0.60·0.21/√1.5 = 2 × 0.1029.
    EXPECT_EQ(ui().zetaSumEdit->text(), QStringLiteral("0,2058"));
    // After OK, focus comes back to the field that opened the dialog.
    EXPECT_EQ(mainWindow().focusWidget(), ui().zetaSumEdit);

    // Cancel leaves the field; opened again, the list is the one chosen.
    whenTheDialogOpens(
        [](FittingsControls& f) {
            ASSERT_EQ(f.table->rowCount(), 1);
            EXPECT_EQ(f.row(0)[1], QStringLiteral("R0/D0 = 1,5; α = 45°"));
            f.table->selectRow(0);
            QTest::mouseClick(f.removeButton, Qt::LeftButton);
        },
        false);
    QTest::mouseClick(find<QToolButton>("zetaFittingsButton"), Qt::LeftButton);
    // Cancel leaves the field as it was, even though a row was removed in the dialog.
    EXPECT_EQ(ui().zetaSumEdit->text(), QStringLiteral("0,2058"));

    click(ui().nextSectionButton);
    // The sum is taken only when the step is confirmed with the next-section button.
    EXPECT_EQ(net().sectionOwnZeta[1], Currency::fromValue(0.2058L));
}

// "Изменение участка": its "…" beside the own Σζ opens the same fittings, and OK of the edit takes
// their sum as the section's own Σζ.
TEST_F(SectionFittingsFieldTest, TheSectionEditsButtonOpensTheFittingsForItsOwnSum)
{
    setupTrunk(2, 2);
    walkFirstPass({{"1000", "5"}, {"1500", "10"}});
    confirmBand("4", "8");
    walkSecondPass({{"0.5", 'p'}, {"1", 0}});
    selectSection(1);
    ASSERT_TRUE(trigger(find<QAction>("editSectionAction")));
    auto* edit = mainWindow().findChild<QDialog*>(QStringLiteral("sectionEditDialog"));
    ASSERT_TRUE(edit && edit->isVisible());
    auto* own = edit->findChild<QLineEdit*>(QStringLiteral("ownZetaEdit"));
    auto* button = edit->findChild<QToolButton*>(QStringLiteral("ownZetaFittingsButton"));
    ASSERT_TRUE(own && button);
    ASSERT_TRUE(button->isEnabled());

    whenTheDialogOpens(
        [](FittingsControls& f) {
            // Whatever entry the dialog lists first is removed, leaving only the bend added below.
            f.table->selectRow(0);
            QTest::mouseClick(f.removeButton, Qt::LeftButton);
            f.chooseItem("Отвод гнутый или штампованный");
            f.type(f.parameter1, QStringLiteral("1,5"));
            f.type(f.parameter2, QStringLiteral("45"));
            QTest::mouseClick(f.addItemButton, Qt::LeftButton);
        },
        true);
    QTest::mouseClick(button, Qt::LeftButton);
    // One bend of 45° at R0/D0 = 1.5: 0.60·0.21/√1.5.
    EXPECT_EQ(own->text(), QStringLiteral("0,1029"));
    // Return accepts the edit dialog, and this is what writes the section's own Σζ.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(net().sectionOwnZeta[1], Currency::fromValue(0.1029L));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

// Builds the value the dialog stores for the elbow typed in addBendsAndDiffuser. The tests compare
// whole SectionFitting values, so the item number and parameters must match it exactly.
SectionFitting bend(int count)
{
    SectionFitting f;
    f.item = 11;
    f.parameters = {Currency::fromInt(1), Currency::fromInt(90)};
    f.count = count;
    return f;
}

// The count is left at its default. This relies on that default equalling the single diffuser the
// dialog adds.
SectionFitting diffuser()
{
    SectionFitting f;
    f.item = 3;
    // fromRaw(2500) is the typed 0,25, on the same scale as fromRaw(6500) for the 0,65 sum below.
    f.parameters = {Currency::fromRaw(2500), Currency::fromInt(22)};
    return f;
}

// Adds the fittings of bend and diffuser through the dialog: two bent elbows R0/D0 = 1, α = 90°
// (0,21 each in the handbook's table) and a conical diffuser at F0/F1 = 0,25, α = 22°, halfway
// between the table's 0,20 at 20° and 0,26 at 24°: 0,23. Σζ 0,65. Both are the handbook's under
// either rules.
void addBendsAndDiffuser(FittingsControls& f)
{
    f.chooseItem("Отвод гнутый или штампованный");
    f.type(f.parameter1, QStringLiteral("1"));
    f.type(f.parameter2, QStringLiteral("90"));
    // The spin box keeps its last value between additions, so the diffuser resets it to 1 below.
    f.countSpin->setValue(2);
    QTest::mouseClick(f.addItemButton, Qt::LeftButton);
    f.chooseItem("Диффузор конический");
    f.type(f.parameter1, QStringLiteral("0,25"));
    f.type(f.parameter2, QStringLiteral("22"));
    f.countSpin->setValue(1);
    QTest::mouseClick(f.addItemButton, Qt::LeftButton);
}

QString recordText(const Network& net)
{
    // Builds the record of a supply network and joins its lines, so tests can look for a whole
    // block with contains().
    return calculationRecordText(makeCalculationRecord(net, NetworkKind::Supply)).join(QLatin1Char('\n'));
}

const QString kListedInRecord = QStringLiteral(
    "Местные сопротивления участка:\n"
    "— Отвод гнутый или штампованный (R0/D0 = 1; α = 90°), 2 шт. × ζ 0,21 = 0,42\n"
    "— Диффузор конический (F0/F1 = 0,25; α = 22°), 1 шт. × ζ 0,23 = 0,23\n"
    "Собственные КМС Σζ = 0,65 (сумма перечня)");

// The fittings chosen for the walk's field go with the step into the calculation: its record
// lists them, undo and redo take them back and forth, and the section edit offers them again.
TEST_F(SectionFittingsFieldTest, TheWalkTakesTheChosenFittingsIntoTheCalculation)
{
    setupTrunk(2, 2);
    walkFirstPass({{"1000", "5"}, {"1500", "10"}});
    confirmBand("4", "8");
    whenTheDialogOpens(
        [](FittingsControls& f) {
            // The calculation's rules are the first: their curve for a sudden contraction at
            // F0/F1 = 0,7 gives 0,5·(1 − 0,7) = 0,15 (the handbook's formula 0,2027).
            f.chooseItem("Внезапное расширение/сужение попер. сечения");
            // The variant is chosen by its position rather than by its text.
            f.variantCombo->setCurrentIndex(1);
            f.type(f.parameter1, QStringLiteral("0,7"));
            EXPECT_EQ(f.zetaLabel->text(), QStringLiteral("ζ = 0,15"));
            // The contraction is only previewed and never added. The field therefore gets 0,42 +
            // 0,23 = 0,65 from the bends and the diffuser alone.
            addBendsAndDiffuser(f);
        },
        true);
    QTest::keyClick(ui().zetaSumEdit, Qt::Key_F3);
    EXPECT_EQ(ui().zetaSumEdit->text(), QStringLiteral("0,65")) << dialogs.messages.join('\n').toStdString();
    click(ui().nextSectionButton);
    const std::vector<SectionFitting> chosen{bend(2), diffuser()};
    ASSERT_EQ(net().sectionFittings.count(1), 1u);
    EXPECT_EQ(net().sectionFittings.at(1), chosen);
    // The field's 0,65 becomes raw 6500, matching the sum of the chosen list.
    EXPECT_EQ(net().sectionOwnZeta[1], Currency::fromRaw(6500));
    // Section 2's fittings chosen, then another Σζ typed over their sum: the list is dropped.
    whenTheDialogOpens([](FittingsControls& f) { addBendsAndDiffuser(f); }, true);
    QTest::mouseClick(find<QToolButton>("zetaFittingsButton"), Qt::LeftButton);
    EXPECT_EQ(ui().zetaSumEdit->text(), QStringLiteral("0,65"));
    // Typing another value over the dialog's sum unlinks the list, so section 2 keeps only the
    // number 1.
    typeInto(ui().zetaSumEdit, typed("1"));
    click(ui().nextSectionButton);
    EXPECT_EQ(net().sectionFittings.count(2), 0u);
    EXPECT_EQ(net().sectionOwnZeta[2], Currency::fromInt(1));
    EXPECT_TRUE(recordText(net()).contains(kListedInRecord)) << recordText(net()).toStdString();

    ASSERT_TRUE(trigger(find<QAction>("undoAction")));
    ASSERT_TRUE(trigger(find<QAction>("undoAction")));
    // Two undos take back both walk steps, and with them section 1's list.
    EXPECT_TRUE(net().sectionFittings.empty());
    ASSERT_TRUE(trigger(find<QAction>("redoAction")));
    ASSERT_TRUE(trigger(find<QAction>("redoAction")));
    EXPECT_EQ(net().sectionFittings.at(1), chosen);

    // The section edit opens the section's own list, and a list chosen there replaces it.
    selectSection(1);
    ASSERT_TRUE(trigger(find<QAction>("editSectionAction")));
    auto* edit = mainWindow().findChild<QDialog*>(QStringLiteral("sectionEditDialog"));
    ASSERT_TRUE(edit && edit->isVisible());
    auto* own = edit->findChild<QLineEdit*>(QStringLiteral("ownZetaEdit"));
    EXPECT_EQ(own->text(), QStringLiteral("0,65"));
    whenTheDialogOpens(
        [](FittingsControls& f) {
            ASSERT_EQ(f.table->rowCount(), 2);
            EXPECT_EQ(f.row(0)[1], QStringLiteral("R0/D0 = 1; α = 90°"));
            EXPECT_EQ(f.row(1)[1], QStringLiteral("F0/F1 = 0,25; α = 22°"));
            // Removing the diffuser leaves only the two bends, 2 × 0,21 = 0,42.
            f.table->selectRow(1);
            QTest::mouseClick(f.removeButton, Qt::LeftButton);
        },
        true);
    QTest::mouseClick(edit->findChild<QToolButton*>(QStringLiteral("ownZetaFittingsButton")), Qt::LeftButton);
    EXPECT_EQ(own->text(), QStringLiteral("0,42"));
    QTest::keyClick(edit, Qt::Key_Return);
    // OK of the edit replaces the section's list as well as its Σζ.
    EXPECT_EQ(net().sectionFittings.at(1), std::vector<SectionFitting>{bend(2)});
    EXPECT_EQ(net().sectionOwnZeta[1], Currency::fromRaw(4200));

    // Saved and opened again, the section keeps its list.
    QTemporaryDir dir;
    // The recording dialogs answer the save prompt with this path. The temporary folder is removed
    // when the test ends.
    dialogs.saveAnswer = dir.filePath(QStringLiteral("расчёт.json"));
    ASSERT_TRUE(trigger(windows->session.saveAsItem()));
    // A fresh program reads the file back, so the list must come from the saved file and not from
    // memory.
    restartProgram();
    dialogs.openAnswer = dir.filePath(QStringLiteral("расчёт.json"));
    ASSERT_TRUE(trigger(windows->session.openItem()));
    ASSERT_EQ(net().sectionFittings.count(1), 1u);
    EXPECT_EQ(net().sectionFittings.at(1), std::vector<SectionFitting>{bend(2)});
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

// Each system of a project keeps its own sections' fittings: switching shows each its own.
TEST_F(SectionFittingsFieldTest, SwitchingSystemsKeepsEachSystemsFittings)
{
    // Walks a one-section trunk and chooses its fittings through the field's button before
    // confirming the step.
    auto walkTrunkWithList = [this](std::function<void(FittingsControls&)> choose) {
        setupTrunk(1, 1);
        walkFirstPass({{"1000", "5"}});
        confirmBand("4", "8");
        whenTheDialogOpens(std::move(choose), true);
        QTest::mouseClick(find<QToolButton>("zetaFittingsButton"), Qt::LeftButton);
        click(ui().nextSectionButton);
    };
    walkTrunkWithList([](FittingsControls& f) { addBendsAndDiffuser(f); });
    // A second system starts its own walk, so its section 1 is independent of the first.
    ASSERT_TRUE(trigger(find<QAction>("newSystemAction")));
    walkTrunkWithList([](FittingsControls& f) {
        f.type(f.typedNameEdit, QStringLiteral("Решётка"));
        f.type(f.typedZetaEdit, QStringLiteral("2,2"));
        QTest::mouseClick(f.addTypedButton, Qt::LeftButton);
    });
    const std::vector<SectionFitting> first{bend(2), diffuser()};
    SectionFitting grille;
    grille.name = "Решётка";
    // The typed 2,2 is held as raw 22000, on the same scale as the sums above.
    grille.typedZeta = Currency::fromRaw(22000);
    ASSERT_EQ(net().sectionFittings.count(1), 1u);
    EXPECT_EQ(net().sectionFittings.at(1), std::vector<SectionFitting>{grille});

    auto* systems = find<QListWidget>("systemList");
    // net() follows the chosen system, so each switch must bring back that system's own list and
    // record.
    systems->setCurrentRow(0);
    ASSERT_EQ(net().sectionFittings.count(1), 1u);
    EXPECT_EQ(net().sectionFittings.at(1), first);
    EXPECT_TRUE(recordText(net()).contains(kListedInRecord)) << recordText(net()).toStdString();
    systems->setCurrentRow(1);
    ASSERT_EQ(net().sectionFittings.count(1), 1u);
    EXPECT_EQ(net().sectionFittings.at(1), std::vector<SectionFitting>{grille});
    EXPECT_TRUE(recordText(net()).contains(QStringLiteral("— Решётка (ζ введён вручную), 1 шт. × ζ 2,2 = 2,2")));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

}  // namespace
}  // namespace norvalis::testing
