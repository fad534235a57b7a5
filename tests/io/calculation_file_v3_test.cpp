// SPDX-License-Identifier: GPL-3.0-or-later
#include <clocale>
#include <string>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "engine/network_calculation.h"
#include "io/calculation_file_error.h"
#include "io/calculation_file_reader.h"
#include "io/calculation_file_v3.h"
#include "io/figures_check.h"
#include "io/workflow_state_names.h"
#include "tests/io/file_bytes.h"
#include "tests/io/full_disk.h"

namespace norvalis {
namespace {

using testing::FullDisk;

// A supply trunk of three sections (500, 1000 and 2000 m3/h; 5, 4.5 and 6 m) in a network of
// five, sized in 4..8 m/s and standing at the second pass: kept as each version wrote it. The
// version-2 file typed the second length "4,50" with a decimal comma.
const QString kData = QStringLiteral(NORVALIS_TEST_DATA "/");
// The same trunk closed with own Σζ 1.5, 0.8 and 2, and branch 1 of sections 4 and 5 (200 and
// 300 m3/h; 3 and 2.5 m, sized in 3..6 m/s) joining section 2, closed.
const QString kClosedFile = kData + QStringLiteral("version3_supply_trunk_and_branch_closed.json");
// Under the third rules: trunk 1-2-3 (1000, 1500 and 2000 m3/h; 5, 10 and 4 m) sized in 4..8 m/s
// with section 3 fixed at Ø400 by hand, and branch 1 of section 4 (500 m3/h, 3 m) joining
// section 3, closed; every figure worked out from the handbook's formulas apart from the program.
const QString kFollowingFile = kData + QStringLiteral("version3_rules3_supply_trunk_and_branch_closed.json");

Currency value(const char* text)
{
    return Currency::fromValue(QByteArray(text).toDouble());  // a point whatever the locale
}

// The calculation a file of any version holds: a log is taken again.
NetworkCalculation opened(const QString& fileName)
{
    const OpenedCalculation file = readCalculationOfAnyVersion(fileName);
    // A log names no rules: it was taken under the first. A stored calculation brings its own.
    NetworkCalculation calc(RulesVersion::V1);
    if (const auto* stored = std::get_if<StoredCalculation>(&file.content)) {
        calc.restore(stored->network, stored->state, stored->gridFromResultsFile, stored->history);
        return calc;
    }
    const CalculationLog& log = std::get<CalculationLog>(file.content);
    if (log.start)
        calc.restore(log.start->network, workflowStateOfName(log.start->window.state), false);
    return NetworkCalculation::fromLog(calc, log.steps);
}

// The program's locale for the time of one test.
class InLocale {
public:
    explicit InLocale(const char* name) : saved_(std::setlocale(LC_ALL, nullptr)), qtSaved_(QLocale())
    {
        std::setlocale(LC_ALL, name);
        QLocale::setDefault(QLocale(QString::fromLatin1(name).section(QLatin1Char('.'), 0, 0)));
    }
    ~InLocale()
    {
        std::setlocale(LC_ALL, saved_.c_str());
        QLocale::setDefault(qtSaved_);
    }

private:
    std::string saved_;
    QLocale qtSaved_;
};

struct Sample {
    const char* file;
    const char* locale;
};

class KeptSample : public ::testing::TestWithParam<Sample> {};

TEST_P(KeptSample, OpensToTheSizedTrunkInEveryLocale)
{
    InLocale locale(GetParam().locale);
    const NetworkCalculation calc = opened(kData + QLatin1String(GetParam().file));
    EXPECT_EQ(calc.state(), WorkflowState::SecondPass);
    const Network& net = calc.network();
    EXPECT_EQ(net.trunkSections, 3);
    EXPECT_EQ(net.totalSections, 5);
    const struct {
        const char* flow;
        const char* length;
        const char* diameter;
        const char* velocity;
        const char* specificLoss;
        const char* dynamicPressure;
    } sections[] = {{"500", "5", "200", "4.375", "1.2761", "11.6758"},
                    {"1000", "4.5", "250", "5.6", "1.5174", "19.1296"},
                    {"2000", "6", "280", "8.9286", "3.1253", "48.6291"}};
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        const auto& e = sections[s - 1];
        EXPECT_EQ(net.sections[s].flow, value(e.flow));
        EXPECT_EQ(net.sections[s].length, value(e.length));
        EXPECT_EQ(net.sections[s].diameter, value(e.diameter));
        EXPECT_EQ(net.sections[s].velocity, value(e.velocity));
        EXPECT_EQ(net.sections[s].specLoss, value(e.specificLoss));
        EXPECT_EQ(net.sections[s].dynPressure, value(e.dynamicPressure));
    }
}

INSTANTIATE_TEST_SUITE_P(VersionsAndLocales, KeptSample,
                         ::testing::Values(Sample{"version1_supply_trunk_sized.json", "C"},
                                           Sample{"version1_supply_trunk_sized.json", "ru_RU.utf8"},
                                           Sample{"version2_supply_trunk_sized.json", "C"},
                                           Sample{"version2_supply_trunk_sized.json", "ru_RU.utf8"},
                                           Sample{"version3_supply_trunk_sized.json", "C"},
                                           Sample{"version3_supply_trunk_sized.json", "ru_RU.utf8"}));

TEST(CalculationFileV3, WritesBackWhatItRead)
{
    for (const QString& file : {kClosedFile, kFollowingFile}) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray bytes = fileBytes(file);
        EXPECT_EQ(calculationStateContent(parseCalculationState(bytes)), bytes);
    }
    const StoredCalculation following = parseCalculationState(fileBytes(kFollowingFile));
    EXPECT_EQ(following.network.rules, RulesVersion::V3);
    EXPECT_EQ(following.network.sectionSizings[3], (SectionSizing{SectionSizing::Kind::Round, 400, 0.0, false}));
    EXPECT_EQ(following.network.sectionSizings[2], SectionSizing{});
}

// The rules a file names are those its figures are taken by, and are written back.
TEST(CalculationFileV3, TheRulesNamedAreTheNetworks)
{
    const QByteArray first = fileBytes(kClosedFile);
    EXPECT_EQ(parseCalculationState(first).network.rules, RulesVersion::V1);
    QByteArray second = first;
    second.replace("\"rules\":1", "\"rules\":2");
    const StoredCalculation read = parseCalculationState(second);
    EXPECT_EQ(read.network.rules, RulesVersion::V2);
    EXPECT_EQ(calculationStateContent(read), second);
}

// Files changed by hand, or by another program, each refused with the reason it names.
struct Refusal {
    const char* name;
    QString file;
    QByteArray from;
    QByteArray to;
    QString reason;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class RefusedFile : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedFile, NamesTheFileAndTheReason)
{
    const Refusal& r = GetParam();
    QByteArray bytes = fileBytes(r.file);
    ASSERT_TRUE(bytes.contains(r.from)) << r.from.toStdString();
    bytes.replace(r.from, r.to);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("altered.json"));
    writeBytes(path, bytes);
    try {
        readCalculationOfAnyVersion(path);
        FAIL() << "opened";
    } catch (const CalculationFileError& e) {
        const QString text = QString::fromUtf8(e.what());
        EXPECT_TRUE(text.startsWith(QStringLiteral("Не удалось открыть расчёт из файла «%1»: ").arg(QDir::toNativeSeparators(path))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(r.reason)) << text.toStdString();
    }
}

const QString kSizedV1 = kData + QStringLiteral("version1_supply_trunk_sized.json");

INSTANTIATE_TEST_SUITE_P(
    Alterations, RefusedFile,
    ::testing::Values(
        // Rl+Z = R·l + Pd·Σζ = 1.5174 · 4.5 + 19.1296 · 1.1556 = 28.9345 Pa.
        Refusal{"AlteredSectionLoss", kClosedFile, "\"sectionLoss\":28.9345", "\"sectionLoss\":29.9345",
                QStringLiteral("Участок 2: потери на участке в файле 29,9345, по расчёту 28,9345")},
        Refusal{"AlteredGridCellOfVersionOne", kSizedV1, "\"4,375\"", "\"4,875\"",
                QStringLiteral("Участок 1: скорость в таблице результатов 4,875, в таблицах сети 4,375")},
        Refusal{"BranchChosenBeforeAnyTrunkInVersionOne", kSizedV1, "\"state\": \"secondPass\"", "\"state\": \"branchChosen\"",
                QStringLiteral("ответвление выбрано до расчёта магистрали")},
        Refusal{"FigureWithMoreThanFourDecimals", kClosedFile, "\"velocity\":5.6,", "\"velocity\":5.60001,",
                QStringLiteral("участок 2.figures.velocity")},
        Refusal{"MoreResultsLinesThanTheGridTakes", kClosedFile, "\"resultsLines\":0", "\"resultsLines\":10001",
                QStringLiteral("не более 10000")},
        Refusal{"SectionMissing", kClosedFile, "\"sections\":5", "\"sections\":6",
                QStringLiteral("файл обрезан: строка 9 отсутствует")},
        Refusal{"RulesOfANewerProgram", kClosedFile, "\"rules\":1", "\"rules\":4",
                QStringLiteral("правилам версии 4")},
        // Under the third rules every figure is taken again from the inputs.
        Refusal{"AlteredVelocityAloneUnderTheThirdRules", kFollowingFile, "\"velocity\":5.3466", "\"velocity\":5.3467",
                QStringLiteral("Участок 2: скорость в файле 5,3467, по расчёту 5,3466")},
        Refusal{"AlteredTeeOfTheSectionBeforeAFixedSize", kFollowingFile, "\"zetaSum\":0.3171", "\"zetaSum\":0.3444",
                QStringLiteral("Участок 2: сумма КМС в файле 0,3444, по расчёту 0,3171")},
        Refusal{"AlteredBoreOfTheBranch", kFollowingFile, "\"diaphragm\":175.6", "\"diaphragm\":180",
                QStringLiteral("Ответвление 1: диаметр диафрагмы в файле 180, по расчёту 175,6")},
        // Without its sizing section 3 is sized in the band again, Ø315, and the passage of section 2
        // meets it: Σζ 0,3444.
        Refusal{"FixedSizeLeftOut", kFollowingFile,
                ",\"sizing\":{\"diameter\":400,\"flexible\":false,\"kind\":\"round\",\"velocity\":0}", "",
                QStringLiteral("Участок 2: сумма КМС в файле 0,3171, по расчёту 0,3444")},
        Refusal{"UnknownSizing", kFollowingFile, "\"kind\":\"round\"", "\"kind\":\"oval\"",
                QStringLiteral("участок 3.sizing.kind")},
        Refusal{"FiguresOfTheFirstRulesNamedThird", kClosedFile, "\"rules\":1", "\"rules\":3",
                QStringLiteral("Участок 1: скорость в файле 4,375, по расчёту 4,421")}),
    [](const auto& info) { return std::string(info.param.name); });

// An older file that logged the lines of an opened results file: no more than the grid takes.
TEST(CalculationFileV3, ALogWithMoreResultsLinesThanTheGridTakesIsRefused)
{
    std::string rows;
    for (int line = 0; line < 10001; ++line)
        rows += (line > 0 ? "\x1e" : "") + std::string(12, '\x1f');
    const LoggedStep fill{"fillGridFromResultsFile", {{"file", "big.txt"}, {"rows", rows}}, ",", "done"};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.json"));
    writeBytes(path, calculationLogContent({std::nullopt, {fill}, std::nullopt, {}}));
    try {
        readCalculationOfAnyVersion(path);
        FAIL() << "opened";
    } catch (const CalculationFileError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("строка 2: в таблице результатов 10001 строк, а она вмещает не более 10000")))
            << e.what();
    }
}

TEST(FiguresCheck, NamesTheFirstSectionAndFigureThatDiffer)
{
    Network stored;
    stored.sections[7].velocity = value("4.875");
    stored.sections[9].diameter = value("200");
    Network computed;
    computed.sections[7].velocity = value("4.375");
    EXPECT_EQ(firstFigureDifference(stored, computed, 10, 1),
              QStringLiteral("Участок 7: скорость в файле 4,875, по расчёту 4,375"));
    stored.sections[7].velocity = value("4.375");
    stored.sections[9].diameter = Currency{};
    stored.diaphragmDiameter[2] = value("155.7011");
    EXPECT_EQ(firstFigureDifference(stored, computed, 10, 3),
              QStringLiteral("Ответвление 2: диаметр диафрагмы в файле 155,7011, по расчёту 0"));
    EXPECT_EQ(firstFigureDifference(stored, computed, 10, 2), std::nullopt);
}

// Recovery of a file damaged at its end: what comes before the damage, and what was lost.
struct Tear {
    const char* name;
    QByteArray content;
    int keptSteps;        // a log: the steps restored
    int keptLastSection;  // a calculation: the last section restored
    QString lost;
};

void PrintTo(const Tear& t, std::ostream* os) { *os << t.name; }

class TornRecovery : public ::testing::TestWithParam<Tear> {};

TEST_P(TornRecovery, RestoresWhatComesBeforeTheTear)
{
    const Tear& t = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recovery.json"));
    writeBytes(path, t.content);
    const OpenedCalculation recovered = recoverCalculationOfAnyVersion(path);
    EXPECT_TRUE(recovered.lost.contains(t.lost)) << recovered.lost.toStdString();
    if (const auto* log = std::get_if<CalculationLog>(&recovered.content)) {
        EXPECT_EQ(static_cast<int>(log->steps.size()), t.keptSteps);
        return;
    }
    const StoredCalculation& calc = std::get<StoredCalculation>(recovered.content);
    EXPECT_EQ(calc.state, WorkflowState::PathClosed);
    EXPECT_EQ(calc.network.lastSection, t.keptLastSection);
    EXPECT_EQ(calc.network.currentBranch, 0);
    EXPECT_EQ(calc.network.sections[3].pathLoss, value("172.8528"));
    EXPECT_EQ(calc.network.sections[4], SectionRecord{});
    EXPECT_EQ(calc.network.branchNextSection[1], 0);
}

QByteArray firstLines(const QString& file, int count)
{
    const QList<QByteArray> lines = fileBytes(file).split('\n');
    QByteArray kept;
    for (int i = 0; i < count; ++i)
        kept += lines[i] + '\n';
    return kept;
}

const QString kLogFile = kData + QStringLiteral("version2_supply_trunk_sized.json");

INSTANTIATE_TEST_SUITE_P(
    Files, TornRecovery,
    ::testing::Values(
        // Heading, two paths, three trunk sections, and half of section 4's line.
        Tear{"CalculationTornInTheBranch", firstLines(kClosedFile, 6) + "{\"figures\":{\"diam", 0, 3,
             QStringLiteral("участки с 4 по 5")},
        // A full disk cut step 4's append; one more step was appended once space was back.
        Tear{"LogTornByAFullDisk",
             firstLines(kLogFile, 4) + "{\"inputs\":[[\"flow\",\"10\n" + fileBytes(kLogFile).split('\n')[5] + '\n', 3, 0,
             QStringLiteral("строке 5")}),
    [](const auto& info) { return std::string(info.param.name); });

// A save that cannot make its temporary file beside the old one leaves the old one as it was.
TEST(CalculationFileV3, NoRoomForATemporaryFileLeavesTheOldFileByteIdentical)
{
    FullDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "no right to mount a small file system";
    const QString path = disk.filePath(QStringLiteral("calc.json"));
    const QByteArray old = fileBytes(kClosedFile);
    writeBytes(path, old);
    disk.fill();
    const StoredCalculation calc = parseCalculationState(fileBytes(kData + QStringLiteral("version3_supply_trunk_sized.json")));
    EXPECT_THROW(saveCalculationState(path, calc), CalculationFileError);
    EXPECT_EQ(fileBytes(path), old);
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file left";
}

// Files made before the tolerance was kept judge their branches by 10 %.
TEST(CalculationFileV3, AFileWithoutAToleranceReadsTenPercent)
{
    const StoredCalculation calc = parseCalculationState(fileBytes(kClosedFile));
    ASSERT_FALSE(fileBytes(kClosedFile).contains("imbalanceTolerance"));
    EXPECT_EQ(calc.properties.imbalanceTolerance, 10.0);
}

}  // namespace
}  // namespace norvalis

namespace norvalis {
namespace {

// The closed sample with section 1's own Σζ 1,5 built from fittings: two bent elbows R0/D0 = 1,
// α = 90° (ζ 0,21 each in the handbook's table) and a typed 1,08.
StoredCalculation withFittings()
{
    StoredCalculation calc = parseCalculationState(fileBytes(kClosedFile));
    SectionFitting bend;
    bend.item = 11;
    bend.parameters = {Currency::fromInt(1), Currency::fromInt(90)};
    bend.count = 2;
    SectionFitting typed;
    typed.name = "Воздухораспределитель «ВР-1»";
    typed.typedZeta = Currency::fromRaw(10800);
    calc.network.sectionFittings[1] = {bend, typed};
    return calc;
}

const QByteArray kFittingsOfSectionOne =
    R"("fittings":[{"count":2,"item":11,"name":"","parameters":[1,90],"variant":0,"zeta":0},)"
    R"({"count":1,"item":0,"name":"Воздухораспределитель «ВР-1»","parameters":[],"variant":0,"zeta":1.08}])";

TEST(CalculationFileV3, KeepsEachSectionsFittings)
{
    const StoredCalculation calc = withFittings();
    const QByteArray bytes = calculationStateContent(calc);
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_GT(lines.size(), 4);
    // Section 1's line, after the heading and the two paths'.
    EXPECT_TRUE(lines[3].contains(kFittingsOfSectionOne)) << lines[3].toStdString();
    EXPECT_FALSE(lines[4].contains("fittings")) << lines[4].toStdString();
    EXPECT_EQ(parseCalculationState(bytes), calc);
    // A file without the key has none.
    EXPECT_TRUE(parseCalculationState(fileBytes(kClosedFile)).network.sectionFittings.empty());
}

TEST(CalculationFileV3, FittingsThatDoNotAddUpToTheSectionsSigmaZetaAreRefused)
{
    const struct {
        const char* name;
        QByteArray from;
        QByteArray to;
        QString reason;
    } cases[] = {
        // 2 × 0,21 + 1,18 = 1,6
        {"TypedZetaAltered", "\"zeta\":1.08", "\"zeta\":1.18",
         QStringLiteral("Участок 1: сумма местных сопротивлений 1,6 не равна собственной Σζ участка в файле 1,5")},
        {"ParameterBeyondItsTable", "\"parameters\":[1,90]", "\"parameters\":[0.3,90]",
         QStringLiteral("Участок 1: местное сопротивление не вычисляется по правилам файла: Относительный радиус "
                        "поворота 0,3 вне диапазона таблицы 0,5–6")},
        {"EmptyList", kFittingsOfSectionOne, "\"fittings\":[]", QStringLiteral("участок 1.fittings")},
        {"NoCount", R"({"count":2,"item":11,)", R"({"item":11,)", QStringLiteral("участок 1.fittings[0].count")},
    };
    const QByteArray bytes = calculationStateContent(withFittings());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray altered = bytes;
        ASSERT_TRUE(altered.contains(c.from));
        altered.replace(c.from, c.to);
        try {
            parseCalculationState(altered);
            FAIL() << "opened";
        } catch (const CalculationContentError& e) {
            EXPECT_TRUE(e.text().contains(c.reason)) << e.text().toStdString();
        }
    }
}

}  // namespace
}  // namespace norvalis
