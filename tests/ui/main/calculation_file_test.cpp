// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLockFile>
#include <QTemporaryDir>

#include "io/calculation_file.h"
#include "io/calculation_file_reader.h"
#include "io/calculation_file_v3.h"
#include "engine/typed_numbers.h"
#include "io/calculation_log_file.h"
#include "tests/io/file_bytes.h"
#include "tests/io/full_disk.h"
#include "tests/io/network_compare.h"
#include "tests/ui/main/calculation_driver.h"
#include "tests/ui/print/pdf_text.h"

namespace norvalis::testing {
namespace {

// The steps of a calculation, public so that a table of scenarios can name them.
class CalculationFileTest : public CalculationTest {
public:
    using CalculationTest::chooseExhaust;
    using CalculationTest::click;
    using CalculationTest::confirmBand;
    using CalculationTest::selectSection;
    using CalculationTest::setupBranch;
    using CalculationTest::setupTrunk;
    using CalculationTest::supplyBranchClosed;
    using CalculationTest::supplyTrunkClosed;
    using CalculationTest::supplyTrunkSized;
    using CalculationTest::typeInto;
    using CalculationTest::typeIntoCombo;
    using CalculationTest::typed;
    using CalculationTest::ui;
    using CalculationTest::walkFirstPass;
    using CalculationTest::walkSecondPass;

    CalculationSession& session() { return windows->session; }

    void saveTo(const QString& path)
    {
        dialogs.saveAnswer = path;
        ASSERT_TRUE(trigger(session().saveAsItem()));
    }

    void openFrom(const QString& path)
    {
        dialogs.openAnswer = path;
        ASSERT_TRUE(trigger(session().openItem()));
    }

    // Everything a later step can read, and the grid, the tables and the labels for readable
    // failures.
    struct Outcome {
        QByteArray content;
        QStringList grid;
        QStringList labels;
        Network network;
    };

    Outcome outcome()
    {
        QStringList labels;
        for (QLabel* label : {ui().networkLossLabel, ui().branchLossLabel, ui().imbalanceLabel, ui().diaphragmLabel})
            labels.append(label->text());
        return {stateContent(), gridTexts(), labels, net()};
    }

    // The calculation itself, as its file holds it.
    QByteArray stateContent() { return calculationStateContent(mainWindow().storedCalculation()); }

    // The window's calculation as a version-2 file held it: its log of steps.
    void saveAsLog(const QString& path)
    {
        saveCalculationLog(path, {mainWindow().logStart(), mainWindow().networkCalculation().log(),
                                  mainWindow().calculation().window, mainWindow().documentProperties()});
    }

    void correctExtraLoss(int s, const char* pascals)
    {
        selectSection(s);
        click(ui().correctResistanceButton);
        typeInto(ui().additionalResistanceEdit, typed(pascals));
        click(ui().correctSectionButton);
    }

    void reviewBranch(int b)
    {
        while (ui().branchSpinner->position() < b)
            clickUp(ui().branchSpinner);
    }

    WarningDialog& warning() { return warningDialog(); }
};

using Step = std::function<void(CalculationFileTest&)>;

struct RoundTrip {
    const char* name;
    std::vector<Step> steps;
    // The steps done before saving, the rest after opening: between steps the calculation takes,
    // for what was typed but not yet taken is not part of the file.
    std::size_t saveAfter;
};

void PrintTo(const RoundTrip& trip, std::ostream* os) { *os << trip.name; }

// Each cell with a number as the locale shows it: "4.50" typed reads "4,5".
QStringList shownAsNumbers(QStringList cells)
{
    for (QString& cell : cells) {
        try {
            cell = QString::fromStdString(fieldCurrency("", cell.toStdString()).text(','));
        } catch (const ConversionError&) {
        }
    }
    return cells;
}

// The grids cell by cell, so that a failure names the cells that differ, readably. The material's
// name is written by a correction; the file keeps the section's material, not that it was corrected.
void expectSameGrid(const QStringList& actual, const QStringList& expected)
{
    EXPECT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
        if (i % (kGridColumnCount - 1) + 1 != kGridColumnCount - 1)
            EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString())
            << "row " << i / (kGridColumnCount - 1) << ", column " << i % (kGridColumnCount - 1) + 1;
}

class CalculationFileRoundTrip : public CalculationFileTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(CalculationFileRoundTrip, OpeningGoesOnAsIfNeverClosed)
{
    const RoundTrip& trip = GetParam();
    for (const Step& step : trip.steps)
        step(*this);
    const Outcome whole = outcome();
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();

    restartProgram();
    QTemporaryDir dir;
    const QString path = dir.filePath("calc.json");
    for (std::size_t i = 0; i < trip.saveAfter; ++i)
        trip.steps[i](*this);
    saveTo(path);
    restartProgram();
    openFrom(path);
    for (std::size_t i = trip.saveAfter; i < trip.steps.size(); ++i)
        trip.steps[i](*this);
    const Outcome resumed = outcome();

    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    // An opened calculation's grid shows its numbers in the locale's form, not as they were typed.
    expectSameGrid(shownAsNumbers(resumed.grid), shownAsNumbers(whole.grid));
    EXPECT_EQ(resumed.labels, whole.labels);
    expectSameNetwork(resumed.network, whole.network);
    EXPECT_EQ(resumed.content, whole.content);
}

const RoundTrip kRoundTrips[] = {
    {"SupplyTrunkOnly",
     {[](auto& t) { t.supplyTrunkSized(); },
      [](auto& t) { t.walkSecondPass({{"1.5", 'p'}, {"0.8", 'p'}, {"2", 0}}); }},
     1},
    {"ExhaustTrunkAndBranch",
     {[](auto& t) { t.chooseExhaust(); },
      [](auto& t) { t.supplyTrunkClosed(); },
      [](auto& t) { t.setupBranch(2, 4, 2); },
      [](auto& t) { t.walkFirstPass({{"200", "3.0"}, {"500", "2.5"}}); },
      [](auto& t) { t.confirmBand("4", nullptr); },
      [](auto& t) { t.walkSecondPass({{"1", 'p'}, {"0.5", 'o'}}); },
      [](auto& t) { t.reviewBranch(1); }},
     5},
    {"AfterCorrections",
     {[](auto& t) { t.supplyTrunkClosed(); },
      [](auto& t) { t.supplyBranchClosed(); },
      [](auto& t) { t.correctExtraLoss(4, "12.5"); },
      [](auto& t) { t.reviewBranch(1); },
      [](auto& t) { t.correctExtraLoss(5, "3"); },
      [](auto& t) { t.reviewBranch(1); }},
     4},
    {"FlexibleDuct",
     {[](auto& t) { t.supplyTrunkClosed(); },
      [](auto& t) {
          t.selectSection(1);
          t.click(t.ui().flexibleDuctButton);
      },
      [](auto& t) {
          t.typeInto(t.ui().velocityEdit, t.typed("5"));
          t.click(t.ui().correctSectionButton);
      }},
     1},
    {"RectangularSection",
     {[](auto& t) { t.supplyTrunkClosed(); },
      [](auto& t) {
          t.selectSection(2);
          t.click(t.ui().correctDiameterButton);
          t.click(t.ui().rectangularButton);
          t.typeIntoCombo(t.ui().widthCombo, QStringLiteral("250"));
      },
      [](auto& t) {
          t.typeIntoCombo(t.ui().heightCombo, QStringLiteral("400"));
          t.click(t.ui().correctSectionButton);
      }},
     1},
    {"RestartedTrunk",
     {[](auto& t) { t.supplyTrunkClosed(); },
      [](auto& t) { t.supplyBranchClosed(); },
      [](auto& t) { t.warning().answerYes(); },
      [](auto& t) { t.setupTrunk(2, 2); },
      [](auto& t) { t.walkFirstPass({{"800", "4"}, {"1600", "7"}}); },
      [](auto& t) { t.confirmBand("3", "6"); },
      [](auto& t) { t.walkSecondPass({{"0.7", 'p'}, {"1", 0}}); }},
     3},
};

INSTANTIATE_TEST_SUITE_P(Scenarios, CalculationFileRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalculationFileTest, DamagedFileIsRefusedAndTheWindowStaysAsItWas)
{
    supplyTrunkSized();
    const QByteArray before = calculationFileContent(mainWindow().calculation());
    QTemporaryDir dir;
    const QString path = dir.filePath("damaged.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(calculationFileContent(mainWindow().calculation()).left(500));
    file.close();
    dialogs.answers = {Dialogs::Answer::No};  // drop the unsaved work
    openFrom(path);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].startsWith(QStringLiteral("Не удалось открыть расчёт из файла «") +
                                             QDir::toNativeSeparators(path) + QStringLiteral("»: файл повреждён")))
        << dialogs.errors[0].toStdString();
    EXPECT_EQ(calculationFileContent(mainWindow().calculation()), before);
}

// Saved and opened in a fresh program: undo starts from the calculation opened, for the undo
// history is not part of the file. A step taken after opening is undone back to it and redone,
// the window standing as each point left it.
TEST_F(CalculationFileTest, UndoAfterOpeningStartsFromTheCalculationOpened)
{
    supplyTrunkClosed();
    supplyBranchClosed();
    const Outcome whole = outcome();

    QTemporaryDir dir;
    const QString path = dir.filePath("calc.json");
    saveTo(path);
    restartProgram();
    openFrom(path);
    EXPECT_EQ(outcome().content, whole.content);
    EXPECT_EQ(outcome().labels, whole.labels);
    // The opened grid names every closed section's material, as the walk that closed it did.
    EXPECT_EQ(cell(col(ResultsColumn::Material), 2), QStringLiteral("Листовая сталь"));
    EXPECT_EQ(cell(col(ResultsColumn::Material), 6), QStringLiteral("Листовая сталь"));

    QAction* undo = find<QAction>("undoAction");
    QAction* redo = find<QAction>("redoAction");
    trigger(undo);
    const Outcome opened = outcome();
    EXPECT_EQ(opened.content, whole.content);
    expectSameGrid(shownAsNumbers(opened.grid), shownAsNumbers(whole.grid));
    expectSameNetwork(opened.network, whole.network);

    // Two steps: the section chosen in the navigator, then corrected.
    correctExtraLoss(4, "12.5");
    const Outcome corrected = outcome();
    ASSERT_NE(corrected.grid, opened.grid);
    ASSERT_TRUE(trigger(undo));
    ASSERT_TRUE(trigger(undo));
    EXPECT_EQ(outcome().grid, opened.grid);
    EXPECT_EQ(outcome().labels, opened.labels);
    expectSameNetwork(outcome().network, opened.network);
    ASSERT_TRUE(trigger(redo));
    ASSERT_TRUE(trigger(redo));
    EXPECT_EQ(outcome().grid, corrected.grid);
    EXPECT_EQ(outcome().labels, corrected.labels);
    expectSameNetwork(outcome().network, corrected.network);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

TEST_F(CalculationFileTest, ASectionEditIsKeptInTheFile)
{
    supplyTrunkClosed();
    supplyBranchClosed();
    selectSection(2);
    const Outcome walked = outcome();
    ASSERT_TRUE(trigger(find<QAction>("editSectionAction")));
    auto* dialog = mainWindow().findChild<QDialog*>(QStringLiteral("sectionEditDialog"));
    ASSERT_TRUE(dialog && dialog->isVisible());
    typeInto(dialog->findChild<QLineEdit*>(QStringLiteral("lengthEdit")), "9");
    QTest::keyClick(dialog, Qt::Key_Return);
    const Outcome edited = outcome();
    ASSERT_NE(edited.grid, walked.grid);

    QTemporaryDir dir;
    const QString path = dir.filePath("calc.json");
    saveTo(path);
    restartProgram();
    openFrom(path);
    expectSameGrid(shownAsNumbers(outcome().grid), shownAsNumbers(edited.grid));
    expectSameNetwork(outcome().network, edited.network);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

// A step whose recorded outcome the calculation does not reach again: the file is refused, naming
// it and the step, and the window keeps what it showed.
TEST_F(CalculationFileTest, AFileWhoseStepDoesNotReplayIsRefusedNamingTheStep)
{
    supplyTrunkSized();
    QTemporaryDir dir;
    const QString path = dir.filePath("edited.json");
    saveAsLog(path);
    QByteArray bytes = fileBytes(path);
    // The band's step renamed to a branch choice, which the state then refuses.
    bytes.replace("\"step\":\"confirmVelocityBand\"", "\"step\":\"chooseBranch\"");
    writeBytes(path, bytes);
    const QByteArray before = calculationFileContent(mainWindow().calculation());

    dialogs.answers = {Dialogs::Answer::No};  // drop the unsaved work
    openFrom(path);
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].startsWith(QStringLiteral("Не удалось открыть расчёт из файла «%1»: шаг ")
                                                 .arg(QDir::toNativeSeparators(path))))
        << dialogs.errors[0].toStdString();
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("(«chooseBranch») не приводит к записанному в файле результату")))
        << dialogs.errors[0].toStdString();
    EXPECT_EQ(calculationFileContent(mainWindow().calculation()), before);
}

// A file saved before the fields were named: English conversion errors, a point refused under
// the comma, a zero flow taken. It opens, replays as it was taken, and saves so.
TEST_F(CalculationFileTest, AFileOfTheFormerMessagesOpensAsItWasTaken)
{
    auto walk = [](const char* flow, const char* length, const char* outcome) {
        return LoggedStep{"walkSection",
                          {{"flow", flow}, {"length", length}, {"ownZeta", ""}, {"tee", "none"}, {"kind", "supply"}},
                          ",",
                          outcome};
    };
    const std::vector<LoggedStep> steps{
        {"chooseTrunk", {}, ",", "done"},
        {"confirmSetup",
         {{"total", "2"}, {"trunk", "2"}, {"branch", "M"}, {"count", ""}, {"first", ""}, {"junction", ""}},
         ",",
         "done"},
        walk("700", "5x", "error: '5x' is not a valid floating point value"),
        walk("1.5", "3", "error: '1.5' is not a valid floating point value"),
        walk("0", "4", "done"),
        walk("800", "3", "done"),
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("former.json");
    writeBytes(path, calculationLogContent({std::nullopt, steps, std::nullopt, {}}));

    openFrom(path);

    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_EQ(net().sections[1].flow, Currency{});
    EXPECT_EQ(net().sections[1].length, Currency::fromInt(4));
    EXPECT_EQ(net().sections[2].flow, Currency::fromInt(800));
    EXPECT_EQ(mainWindow().networkCalculation().state(), WorkflowState::VelocityBand);
    EXPECT_EQ(mainWindow().networkCalculation().log(), steps);

    // Saved again, it is the calculation itself that is kept, and it opens as it stood.
    const Network replayed = net();
    const QString again = dir.filePath("again.json");
    saveTo(again);
    restartProgram();
    openFrom(again);
    expectSameNetwork(net(), replayed);
    EXPECT_EQ(mainWindow().networkCalculation().state(), WorkflowState::VelocityBand);
}

// The document's properties of an opened file go back into every file saved from it.
TEST_F(CalculationFileTest, DocumentPropertiesPassThroughOpenAndSave)
{
    supplyTrunkSized();
    QTemporaryDir dir;
    const QString path = dir.filePath("calc.json");
    saveTo(path);
    StoredCalculation stored = parseCalculationState(fileBytes(path));
    stored.properties = {QStringLiteral("Цех № 2"), QStringLiteral("П1"), QStringLiteral("Петров"), QDate(2026, 12, 15)};
    saveCalculationState(path, stored);

    restartProgram();
    openFrom(path);
    EXPECT_EQ(mainWindow().documentProperties(), stored.properties);
    typeInto(ui().zetaSumEdit, typed("0.7"));
    click(ui().nextSectionButton);
    const QString again = dir.filePath("again.json");
    saveTo(again);
    EXPECT_EQ(parseCalculationState(fileBytes(again)).properties, stored.properties);
}

// A file names the kind its figures were taken for, the network's, not the one the buttons show
// since: the supply trunk's tees, saved after "вытяжная" was chosen, open as they were taken.
TEST_F(CalculationFileTest, AFileNamesTheKindItsFiguresWereTakenFor)
{
    supplyTrunkClosed();
    const Network taken = net();
    click(ui().exhaustButton);
    QTemporaryDir dir;
    const QString path = dir.filePath("calc.json");
    saveTo(path);
    EXPECT_EQ(parseCalculationState(fileBytes(path)).kind, NetworkKind::Supply);

    restartProgram();
    openFrom(path);
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_TRUE(ui().supplyButton->isChecked());
    expectSameNetwork(net(), taken);
}

// Recovery writes the whole calculation after each step, never an append a full disk could tear.
TEST_F(CalculationFileTest, RecoveryWritesTheWholeCalculationAfterEachStep)
{
    QTemporaryDir dir;
    const QString recovery = dir.filePath("recovery.json");
    session().enableRecovery(recovery);
    supplyTrunkSized();
    typeInto(ui().zetaSumEdit, typed("0.7"));
    click(ui().nextSectionButton);
    const StoredCalculation kept = parseCalculationState(fileBytes(recovery));
    EXPECT_EQ(kept.state, WorkflowState::SecondPass);
    EXPECT_EQ(kept.network.sectionOwnZeta[1], Currency::fromRaw(7000));
    EXPECT_EQ(fileBytes(recovery), stateContent());
    session().endCleanly();
}

struct CloseCase {
    const char* name;
    bool changed;
    QList<Dialogs::Answer> answers;
    bool saveDialogAnswered;
    bool closed;
    bool saved;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class UnsavedWork : public CalculationFileTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(UnsavedWork, ExitAsksBeforeDroppingIt)
{
    const CloseCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("calc.json");
    if (c.changed)
        setupTrunk(3, 5);
    dialogs.answers = c.answers;
    if (c.saveDialogAnswered)
        dialogs.saveAnswer = path;
    ASSERT_TRUE(trigger(find<QAction>("exitAction")));
    EXPECT_EQ(dialogs.questions, c.changed ? QStringList{QStringLiteral("Сохранить расчёт?")} : QStringList{});
    EXPECT_EQ(mainWindow().isVisible(), !c.closed);
    EXPECT_EQ(QFile::exists(path), c.saved);
    if (c.saved) {
        EXPECT_EQ(parseCalculationState(fileBytes(path)).network.trunkSections, 3);
    }
}

const CloseCase kCloseCases[] = {
    {"NothingChanged", false, {}, false, true, false},
    {"No", true, {Dialogs::Answer::No}, false, true, false},
    {"Cancel", true, {Dialogs::Answer::Cancel}, false, false, false},
    {"YesSaves", true, {Dialogs::Answer::Yes}, true, true, true},
    {"YesButSaveDialogCancelled", true, {Dialogs::Answer::Yes}, false, false, false},
};

INSTANTIATE_TEST_SUITE_P(Answers, UnsavedWork, ::testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalculationFileTest, SavedWorkClosesWithoutAQuestion)
{
    QTemporaryDir dir;
    supplyTrunkSized();
    saveTo(dir.filePath("calc.json"));
    ASSERT_TRUE(trigger(find<QAction>("exitAction")));
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_FALSE(mainWindow().isVisible());
}

TEST_F(CalculationFileTest, RecoveryAfterACrashRestoresTheLastStep)
{
    QTemporaryDir dir;
    const QString recovery = dir.filePath("data/recovery.json");
    session().enableRecovery(recovery);
    supplyTrunkClosed();
    const QByteArray lastStep = stateContent();
    EXPECT_TRUE(QFile::exists(recovery));

    // The program ends without its clean exit, as a crash ends it.
    restartProgram();
    session().enableRecovery(recovery);
    dialogs.answers = {Dialogs::Answer::Yes};
    session().offerRecovery();
    EXPECT_EQ(dialogs.questions.size(), 1);
    EXPECT_EQ(stateContent(), lastStep);
    // Restored work is not saved anywhere yet.
    EXPECT_TRUE(session().hasUnsavedChanges());

    // Once saved, there is nothing left to recover.
    saveTo(dir.filePath("calc.json"));
    EXPECT_FALSE(QFile::exists(recovery));
    typeInto(ui().zetaSumEdit, typed("0.7"));
    click(ui().nextSectionButton);
    EXPECT_TRUE(QFile::exists(recovery));

    session().endCleanly();
    EXPECT_FALSE(QFile::exists(recovery));
    restartProgram();
    session().enableRecovery(recovery);
    session().offerRecovery();
    EXPECT_TRUE(dialogs.questions.isEmpty()) << "nothing to offer after a clean end";
}

// Work recovered after a crash goes on under the name of the file it came from, still unsaved.
TEST_F(CalculationFileTest, ARecoveredCalculationKeepsTheNameOfItsFile)
{
    QTemporaryDir dir;
    const QString recovery = dir.filePath("data/recovery.json");
    const QString file = dir.filePath("A.json");
    session().enableRecovery(recovery);
    supplyTrunkSized();
    saveTo(file);
    typeInto(ui().zetaSumEdit, typed("0.7"));
    click(ui().nextSectionButton);

    restartProgram();
    session().enableRecovery(recovery);
    dialogs.answers = {Dialogs::Answer::Yes};
    session().offerRecovery();
    EXPECT_EQ(session().fileName(), file);
    EXPECT_TRUE(session().hasUnsavedChanges());
    EXPECT_EQ(net().sectionOwnZeta[1], Currency::fromRaw(7000));
    session().endCleanly();
}

// The files in the folder but the recovery file's own lock.
QStringList filesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral("recovery.json.lock"));
    return names;
}

TEST_F(CalculationFileTest, DeclinedRecoveryIsSetAsideWithItsDate)
{
    QTemporaryDir dir;
    const QString recovery = dir.filePath("recovery.json");
    session().enableRecovery(recovery);
    supplyTrunkSized();
    const QByteArray lastStep = fileBytes(recovery);
    restartProgram();
    const QByteArray fresh = calculationFileContent(mainWindow().calculation());
    const QString aside =
        dir.filePath("recovery-" + QFileInfo(recovery).lastModified().toString("yyyy-MM-dd_HH-mm-ss") + ".json");
    session().enableRecovery(recovery);
    dialogs.answers = {Dialogs::Answer::No};
    session().offerRecovery();

    EXPECT_EQ(calculationFileContent(mainWindow().calculation()), fresh);
    EXPECT_EQ(filesIn(dir.path()), QStringList{QFileInfo(aside).fileName()});
    EXPECT_EQ(fileBytes(aside), lastStep);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Несохранённый расчёт не восстановлен и сохранён в файле «%1»; "
                                                           "его можно открыть командой «Открыть расчёт…».")
                                                .arg(QDir::toNativeSeparators(aside))});
    session().endCleanly();
    EXPECT_TRUE(QFile::exists(aside));
}

// A recovery file this program cannot read may be the only copy of someone's work: it is set
// aside, and a clean end does not delete it.
TEST_F(CalculationFileTest, UnreadableRecoveryIsSetAsideNeverDeleted)
{
    const std::pair<const char*, QByteArray> cases[] = {
        {"damaged", "{\"format\": \"norvalis-calculation\", "},
        {"newer version", "{\"format\": \"norvalis-calculation\", \"version\": 3}"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const QString recovery = dir.filePath("recovery.json");
        writeBytes(recovery, bytes);
        restartProgram();
        session().enableRecovery(recovery);
        dialogs.answers = {Dialogs::Answer::Yes};
        session().offerRecovery();
        session().endCleanly();

        const QStringList left = filesIn(dir.path());
        ASSERT_EQ(left.size(), 1);
        EXPECT_TRUE(left[0].startsWith("recovery-")) << left[0].toStdString();
        EXPECT_EQ(fileBytes(dir.filePath(left[0])), bytes);
        ASSERT_EQ(dialogs.errors.size(), 1);
        EXPECT_TRUE(dialogs.errors[0].startsWith(QStringLiteral("Не удалось открыть расчёт из файла «%1»: ")
                                                     .arg(QDir::toNativeSeparators(recovery))));
        EXPECT_TRUE(dialogs.errors[0].endsWith(QStringLiteral("\nРасчёт не восстановлен и сохранён в файле «%1»; его можно "
                                                              "открыть командой «Открыть расчёт…».")
                                                   .arg(QDir::toNativeSeparators(dir.filePath(left[0])))));
    }
}

// A lock file left empty, or written on another computer whose process cannot be looked for,
// belongs to no running copy: the recovery question is asked and recovery goes on.
TEST_F(CalculationFileTest, AbandonedLockLeavesRecoveryWorking)
{
    const std::pair<const char*, QByteArray> locks[] = {
        {"empty", ""},
        {"another computer", "4242\nnorvalis\nsomewhere-else.example\n0123456789abcdef\nfedcba9876543210\n"},
    };
    for (const auto& [name, lock] : locks) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const QString recovery = dir.filePath("recovery.json");
        restartProgram();
        session().enableRecovery(recovery);
        supplyTrunkSized();
        const QByteArray lastStep = stateContent();
        restartProgram();
        writeBytes(recovery + ".lock", lock);

        session().enableRecovery(recovery);
        dialogs.answers = {Dialogs::Answer::Yes};
        session().offerRecovery();
        EXPECT_EQ(dialogs.questions.size(), 1);
        EXPECT_EQ(stateContent(), lastStep);
        typeInto(ui().zetaSumEdit, typed("0.7"));
        click(ui().nextSectionButton);
        EXPECT_NE(fileBytes(recovery), lastStep) << "the next step is kept";
        EXPECT_EQ(dialogs.messages, QStringList());
        EXPECT_EQ(dialogs.errors, QStringList());
    }
}

TEST_F(CalculationFileTest, SecondRunningCopyIsToldOnceAndOffersNothing)
{
    QTemporaryDir dir;
    const QString recovery = dir.filePath("recovery.json");
    writeBytes(recovery, "the first copy's work");
    QLockFile firstCopy(recovery + ".lock");
    ASSERT_TRUE(firstCopy.tryLock(0));

    session().enableRecovery(recovery);
    session().offerRecovery();
    supplyTrunkSized();

    EXPECT_EQ(dialogs.questions, QStringList());
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Автосохранение для восстановления не работает: программа уже запущена, и "
                                         "несохранённый расчёт для восстановления записывает первая её копия. "
                                         "Сохраняйте расчёт вручную.")});
    EXPECT_EQ(fileBytes(recovery), "the first copy's work");
}

// A data folder with no room, at the start or later, is told once; the work goes on.
TEST_F(CalculationFileTest, FullDataFolderIsToldOnce)
{
    FullDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "this machine does not allow mounting a small file system";
    const QString recovery = disk.filePath("recovery.json");
    const QString folder = QDir::toNativeSeparators(QFileInfo(recovery).absolutePath());

    session().enableRecovery(recovery);
    disk.fill();
    supplyTrunkSized();
    typeInto(ui().zetaSumEdit, typed("0.7"));
    click(ui().nextSectionButton);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Автосохранение для восстановления не работает: недостаточно "
                                                           "места на диске (файл «%1»). Сохраняйте расчёт вручную.")
                                                .arg(QDir::toNativeSeparators(recovery))});

    restartProgram();
    disk.fill();  // the room the last run's lock took
    session().enableRecovery(recovery);
    session().offerRecovery();
    supplyTrunkSized();
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Автосохранение для восстановления не работает: недостаточно "
                                                           "места на диске (папка «%1»). Сохраняйте расчёт вручную.")
                                                .arg(folder)});
    EXPECT_EQ(dialogs.errors, QStringList());
    restartProgram();  // its lock goes while the disk is still there
}

// After a results file replaced the grid, the tables no longer describe what it shows: the PDF
// says so instead of printing their record, also once the calculation is saved and opened again.
TEST_F(CalculationFileTest, PdfOfAGridFromAResultsFileHasNoRecord)
{
    QTemporaryDir dir;
    supplyTrunkClosed();
    const QString results = dir.filePath("net.txt");
    dialogs.saveAnswer = results;
    ASSERT_TRUE(trigger(find<QAction>("saveResultsAction")));
    dialogs.openAnswer = results;
    dialogs.answers = {Dialogs::Answer::No};
    ASSERT_TRUE(trigger(find<QAction>("openResultsAction")));
    ASSERT_EQ(dialogs.questions, QStringList{QStringLiteral("Сохранить расчёт?")});
    saveTo(dir.filePath("calc.json"));
    restartProgram();
    openFrom(dir.filePath("calc.json"));

    const QString path = dir.filePath("calc.pdf");
    dialogs.saveAnswer = path;
    ASSERT_TRUE(trigger(session().pdfItem()));
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    const QString all = pdfPages(path).join('\n').simplified();
    EXPECT_TRUE(all.contains(QStringLiteral("Запись расчёта недоступна: таблица результатов открыта из файла")))
        << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("Участок №")));
}

TEST_F(CalculationFileTest, PdfShowsEverySectionsRowAndRecord)
{
    supplyTrunkClosed();
    supplyBranchClosed();
    QTemporaryDir dir;
    const QString path = dir.filePath("calc.pdf");
    dialogs.saveAnswer = path;
    ASSERT_TRUE(trigger(session().pdfItem()));
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    const QStringList pages = pdfPages(path);
    ASSERT_GE(pages.size(), 2);
    const QString all = pages.join('\n');
    for (int s = 1; s <= 5; ++s) {
        const int row = s <= 3 ? s + 1 : s + 2;
        // The printout's row: the section's path loss, then its record.
        EXPECT_TRUE(pages[0].contains(cell(10, row))) << "row of section " << s;
        EXPECT_TRUE(all.contains(QStringLiteral("Участок № %1 (").arg(s))) << "record of section " << s;
    }
    EXPECT_TRUE(all.contains(QStringLiteral("Ответвление № 1: участки 4–5, примыкает к участку № 2")));
}

TEST(WorkflowStateNames, EveryStateHasTheNameTheFileKnows)
{
    for (const QString& name : kWorkflowStateNames)
        EXPECT_EQ(workflowStateName(workflowStateOfName(name)), name);
    EXPECT_EQ(kWorkflowStateNames.size(), 8u);
}

}  // namespace
}  // namespace norvalis::testing
