// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation file of version 2 (the log of steps) and version-1 files opened through it.
#include <functional>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "io/calculation_log_file.h"
#include "tests/engine/support.h"
#include "tests/io/file_bytes.h"

namespace norvalis {
namespace {

using testing::C;
using testing::fileBytes;
using testing::writeBytes;

// Saved by the program before its files held steps: a supply trunk of three sections (500, 1000
// and 2000 m3/h; 5, 4.5 and 6 m) in a network of five, sized in 4..8 m/s, the second pass at
// section 1.
const QString kVersionOneFile = QStringLiteral(NORVALIS_TEST_DATA "/version1_supply_trunk_sized.json");

// Builds a four-step log by driving a fresh calculation: choosing the trunk, confirming the
// set-up, then walking two sections. The second walk's length "7x" is not a number, so that step
// is kept in the log with an error outcome instead of a thrown exception, as the saved line
// checked below shows.
std::vector<LoggedStep> trunkSteps()
{
    NetworkCalculation calc;
    calc.chooseTrunk();
    calc.confirmSetup({"2", "2", "M", "", "", ""});
    calc.walkSection({"800", "4", "", TeeSide::None}, NetworkKind::Supply);
    calc.walkSection({"1600", "7x", "", TeeSide::None}, NetworkKind::Supply);
    return calc.log();
}

// A version-1 file holds no steps, so the reader puts its whole saved state into the log's start
// and leaves the step list empty.
TEST(CalculationLogFileTest, AVersionOneFileOpensAsTheStartOfALog)
{
    const CalculationLog log = readCalculationLogFile(kVersionOneFile);
    ASSERT_TRUE(log.start.has_value());
    EXPECT_TRUE(log.steps.empty());
    const Calculation& calc = *log.start;
    EXPECT_EQ(calc.window.state, "secondPass");
    EXPECT_EQ(calc.kind, NetworkKind::Supply);
    const Network& net = calc.network;
    EXPECT_EQ(net.trunkSections, 3);
    EXPECT_EQ(net.totalSections, 5);
    EXPECT_EQ(net.currentSection, 1);
    // Expected figures for the three sized trunk sections, written as decimal text and turned into
    // Currency values through C before comparing.
    const struct {
        int section;
        const char* diameter;
        const char* velocity;
        const char* specificLoss;
        const char* dynamicPressure;
    } sized[] = {{1, "200", "4.375", "1.2761", "11.6758"},
                 {2, "250", "5.6", "1.5174", "19.1296"},
                 {3, "280", "8.9286", "3.1253", "48.6291"}};
    for (const auto& s : sized) {
        SCOPED_TRACE(s.section);
        EXPECT_EQ(net.sections[s.section].diameter, C(s.diameter));
        EXPECT_EQ(net.sections[s.section].velocity, C(s.velocity));
        EXPECT_EQ(net.sections[s.section].specLoss, C(s.specificLoss));
        EXPECT_EQ(net.sections[s.section].dynPressure, C(s.dynamicPressure));
    }
}

// Hand edits of a version-1 file that describe states the window never reaches.
struct Unreachable {
    const char* name;
    std::function<void(Calculation&)> edit;
    const char* problem;
};

TEST(CalculationLogFileTest, VersionOneStatesTheWindowCannotReachAreRefused)
{
    // Each case below edits its own copy of this state, so every refusal comes from a single
    // change to an otherwise readable file.
    const Calculation saved = *readCalculationLogFile(kVersionOneFile).start;
    // A branch 1 of section 4 joining section 2, as an accepted set-up leaves it once the trunk
    // is closed.
    auto withBranch = [](Calculation& c) {
        Network& net = c.network;
        net.sections[3].pathLoss = Currency::fromInt(100);
        net.calcMode = kBranchMode;
        net.currentBranch = 1;
        c.window.currentPath = 1;
        net.branchFirstSection[1] = 4;
        net.branchSectionCount[1] = 1;
        net.branchNextSection[1] = 2;
        net.junctionSection = 2;
        net.lastSection = 4;
        net.currentSection = 4;
        c.window.state = "firstPass";
    };
    const std::vector<Unreachable> cases{
        {"a path count on the trunk", [](Calculation& c) { c.network.branchSectionCount[0] = 2; }, "у магистрали"},
        {"a walk at section 0", [](Calculation& c) { c.network.currentSection = 0; }, "текущий участок 0"},
        {"a material code out of range", [](Calculation& c) { c.network.sectionMaterial[2] = 9; },
         "SectionMaterial» вне допустимых пределов 0…8: 9"},
        {"a junction contradicting the branch",
         [&](Calculation& c) {
             withBranch(c);
             c.network.junctionSection = 3;
         },
         "участок примыкания 3"},
        {"a branch starting inside the trunk",
         [&](Calculation& c) {
             withBranch(c);
             c.network.branchFirstSection[1] = 3;
             c.network.branchSectionCount[1] = 2;
         },
         "ответвление 1 из 2 участков с участка 3"},
        {"a junction after the branch's start",
         [&](Calculation& c) {
             withBranch(c);
             c.network.branchNextSection[1] = 4;
             c.network.junctionSection = 4;
         },
         "ответвление 1 примыкает к участку 4"},
        {"branches in the start state",
         [&](Calculation& c) {
             withBranch(c);
             c.window.state = "start";
         },
         "ответвления до начала расчёта"},
    };
    // One directory and one file name serve every case, because writeBytes truncates the file
    // before writing.
    QTemporaryDir dir;
    for (const Unreachable& u : cases) {
        SCOPED_TRACE(u.name);
        Calculation edited = saved;
        u.edit(edited);
        const QString path = dir.filePath("edited.json");
        // The edited state is written back as a version-1 file, so the reader's checks have to
        // refuse the state itself, not the bytes.
        writeBytes(path, calculationFileContent(edited));
        try {
            readCalculationLogFile(path);
            // ADD_FAILURE rather than FAIL, so a case that opens by mistake does not stop the
            // remaining cases from running.
            ADD_FAILURE() << "opened";
        } catch (const CalculationFileError& e) {
            const QString text = QString::fromUtf8(e.what());
            EXPECT_TRUE(text.startsWith(QStringLiteral("Не удалось открыть расчёт из файла «%1»: ").arg(path)))
                << e.what();
            EXPECT_TRUE(text.contains(QString::fromUtf8(u.problem))) << e.what();
        }
    }
}

TEST(CalculationLogFileTest, TheLogTheStartAndThePropertiesComeBackAsSaved)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("calc.json");
    CalculationLog log;
    log.start = *readCalculationLogFile(kVersionOneFile).start;
    log.steps = trunkSteps();
    log.properties = {QStringLiteral("Цех № 2"), QStringLiteral("П1"), QStringLiteral("Петров"), QDate(2026, 12, 15)};
    saveCalculationLog(path, log);
    // Checks the whole log at once: start, steps and properties together.
    EXPECT_TRUE(readCalculationLogFile(path) == log);
    // The steps, one per line after the heading, with the texts exactly as typed.
    const QList<QByteArray> lines = fileBytes(path).split('\n');
    // Six parts: the heading, the four step lines, and the empty part after the last newline. So
    // the start and the properties travel in the heading.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[4], R"({"inputs":[["flow","1600"],["length","7x"],["ownZeta",""],["tee","none"],["kind","supply"]],)"
                        R"("outcome":"error: Длина участка 2: «7x» — не число.","separator":",","step":"walkSection"})");
}

TEST(CalculationLogFileTest, AppendedStepsFollowTheSavedOnesAndACutOffStepIsLeftOut)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("recovery.json");
    const std::vector<LoggedStep> steps = trunkSteps();
    // Saves the first two steps, then appends the other two. The saved bytes must stay a prefix,
    // so appending never rewrites what is already there.
    saveCalculationLog(path, {std::nullopt, {steps.begin(), steps.begin() + 2}, std::nullopt, {}});
    const QByteArray before = fileBytes(path);
    appendCalculationSteps(path, {steps.begin() + 2, steps.end()});
    EXPECT_TRUE(fileBytes(path).startsWith(before));
    EXPECT_EQ(readCalculationLogFile(path).steps, steps);

    // Killed while the last line was written: the steps before it are all there.
    writeBytes(path, fileBytes(path).chopped(10));
    const std::vector<LoggedStep> kept(steps.begin(), steps.end() - 1);
    EXPECT_EQ(readCalculationLogFile(path).steps, kept);
}

TEST(CalculationLogFileTest, AStepThatDoesNotReplayIsNamedWithTheFile)
{
    std::vector<LoggedStep> steps = trunkSteps();
    // steps[3] is the walk with length "7x". Recording it as taken makes the replay disagree with
    // the log, so fromLog throws ReplayMismatch. The message counts steps from 1, giving "шаг 4".
    steps[3].outcome = "done";  // the bad length recorded as taken
    try {
        NetworkCalculation::fromLog(steps);
        FAIL() << "replayed";
    } catch (const ReplayMismatch& mismatch) {
        EXPECT_EQ(QString::fromUtf8(stepDoesNotReplay(QStringLiteral("/tmp/calc.json"), mismatch).what()),
                  QStringLiteral("Не удалось открыть расчёт из файла «/tmp/calc.json»: шаг 4 («walkSection») не "
                                 "приводит к записанному в файле результату."));
    }
}

TEST(CalculationLogFileTest, LaterVersionsAndBrokenStepLinesAreRefused)
{
    // Each file is refused as a whole: a newer version 3, a foreign format, a step line that is
    // not JSON, and a step without its outcome.
    const std::pair<const char*, QByteArray> cases[] = {
        {"later version", R"({"format":"norvalis-calculation","version":3,"properties":{}})" "\n"},
        {"not a calculation", R"({"format":"other","version":2,"properties":{}})" "\n"},
        {"a step line that is not JSON", R"({"format":"norvalis-calculation","version":2,"properties":{}})" "\n{\"step\"\n"},
        {"a step without its outcome",
         R"({"format":"norvalis-calculation","version":2,"properties":{}})" "\n"
         R"({"inputs":[],"separator":",","step":"chooseTrunk"})" "\n"},
    };
    QTemporaryDir dir;
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath("bad.json");
        writeBytes(path, bytes);
        EXPECT_THROW(readCalculationLogFile(path), CalculationFileError);
    }
}

TEST(CalculationLogFileTest, AStepOfANameNoStepHasIsRefusedNamingItsLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("calc.json");
    writeBytes(path, R"({"format":"norvalis-calculation","version":2,"properties":{}})" "\n"
                     R"({"inputs":[],"outcome":"done","separator":",","step":"chooseTrunk"})" "\n"
                     R"({"inputs":[],"outcome":"done","separator":",","step":"printGrid"})" "\n");
    try {
        readCalculationLogFile(path);
        FAIL() << "opened";
    } catch (const CalculationFileError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Не удалось открыть расчёт из файла «%1»: строка 3: неизвестный шаг «printGrid».")
                      .arg(path));
    }
}

}  // namespace
}  // namespace norvalis
