// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "io/calculation_file_error.h"
#include "io/calculation_file_reader.h"
#include "io/calculation_file_v3.h"
#include "io/project_file.h"
#include "tests/io/file_bytes.h"

namespace norvalis {
namespace project_file_test {

const QString kData = QStringLiteral(NORVALIS_TEST_DATA "/");
// A supply trunk and branch, both closed (8 lines), and a trunk sized at the second pass (5 lines).
const QString kClosedFile = kData + QStringLiteral("version3_supply_trunk_and_branch_closed.json");
const QString kSizedFile = kData + QStringLiteral("version3_supply_trunk_sized.json");

struct TwoSystems {
    StoredCalculation first;
    StoredCalculation second;
    QByteArray content;
};

// П1 the sized trunk, П2 the closed trunk and branch.
TwoSystems twoSystems()
{
    TwoSystems two;
    two.first = parseCalculationState(testing::fileBytes(kSizedFile));
    two.first.properties.system = QStringLiteral("П1");
    two.second = parseCalculationState(testing::fileBytes(kClosedFile));
    two.second.properties.system = QStringLiteral("П2");
    two.content = projectContent({calculationStateContent(two.first), calculationStateContent(two.second)});
    return two;
}

// Where the n-th line (from 1) of the content starts.
qsizetype lineStart(const QByteArray& content, int n)
{
    qsizetype at = 0;
    for (int i = 1; i < n; ++i)
        at = content.indexOf('\n', at) + 1;
    return at;
}

TEST(ProjectFile, SeveralSystemsReadBackEachWithItsOwnBlock)
{
    const TwoSystems two = twoSystems();
    const QList<QByteArray> lines = two.content.split('\n');
    EXPECT_EQ(lines.at(0), QByteArray(R"({"format":"norvalis-calculation","lines":5,"system":1,"systems":2,"version":3})"));
    EXPECT_EQ(lines.at(6), QByteArray(R"({"format":"norvalis-calculation","lines":8,"system":2,"systems":2,"version":3})"));
    EXPECT_EQ(lines.size(), 16);  // 1 + 5 + 1 + 8 lines, and nothing after the last line end
    const std::vector<StoredCalculation> read = parseProject(two.content);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], two.first);
    EXPECT_EQ(read[1], two.second);
}

TEST(ProjectFile, OneSystemIsTheCalculationFileItself)
{
    const QByteArray file = testing::fileBytes(kClosedFile);
    EXPECT_EQ(projectContent({file}), file);
    EXPECT_FALSE(isProjectContent(file));
    const std::vector<StoredCalculation> read = parseProject(file);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0], parseCalculationState(file));
}

TEST(ProjectFile, ReaderOfAnyVersionGivesTheOtherSystemsBesideTheFirst)
{
    const TwoSystems two = twoSystems();
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("project.json"));
    saveProject(name, {calculationStateContent(two.first), calculationStateContent(two.second)});
    const OpenedCalculation opened = readCalculationOfAnyVersion(name);
    EXPECT_EQ(std::get<StoredCalculation>(opened.content), two.first);
    ASSERT_EQ(opened.otherSystems.size(), 1u);
    EXPECT_EQ(opened.otherSystems[0], two.second);
}

struct Tear {
    const char* what;
    int cutAtLine;        // the content up to the start of this line (from 1), plus
    int keepChars;        // this many characters of it
    std::size_t systems;  // restored
    const char* lostSays;
};

class TornProject : public ::testing::TestWithParam<Tear> {};

// Lines: 1 heading of П1, 2–6 its block (heading, trunk, 3 sections), 7 heading of П2, 8–15 its
// block (heading, trunk, branch, 3 trunk sections, 2 branch sections).
TEST_P(TornProject, RestoresWhatComesBeforeTheTear)
{
    const Tear& tear = GetParam();
    const TwoSystems two = twoSystems();
    const QByteArray torn = two.content.left(lineStart(two.content, tear.cutAtLine) + tear.keepChars);
    EXPECT_THROW(parseProject(torn), CalculationContentError) << tear.what;
    const RecoveredProject recovered = recoverProject(torn);
    ASSERT_EQ(recovered.systems.size(), tear.systems) << tear.what;
    EXPECT_EQ(recovered.systems[0], two.first) << tear.what;
    EXPECT_TRUE(recovered.lost.contains(QString::fromUtf8(tear.lostSays))) << recovered.lost.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, TornProject,
    ::testing::Values(Tear{"before the second heading", 7, 0, 1, "системы с 2-й по 2-ю потеряны"},
                      Tear{"inside the second heading", 7, 20, 1, "системы с 2-й по 2-ю потеряны"},
                      Tear{"inside the second block's heading", 8, 30, 1, "Файл восстановления повреждён в системе 2"},
                      Tear{"inside the second block's last section", 15, 40, 2, "Система 2: "}));

TEST(TornProject, CutInTheFirstSystemIsRefused)
{
    const TwoSystems two = twoSystems();
    EXPECT_THROW(recoverProject(two.content.left(lineStart(two.content, 4) + 10)), CalculationContentError);
}

TEST(ProjectFile, RefusesSystemsOutOfPlaceOrLinesLeftOver)
{
    const TwoSystems two = twoSystems();
    QByteArray swapped = two.content;
    swapped.replace(R"("system":2,)", R"("system":3,)");
    QByteArray extra = two.content + two.content.left(lineStart(two.content, 2));
    QByteArray fewer = two.content;
    fewer.replace(R"("lines":5,)", R"("lines":4,)");
    for (const QByteArray& content : {swapped, extra, fewer})
        EXPECT_THROW(parseProject(content), CalculationContentError);
}

}  // namespace project_file_test
}  // namespace norvalis

#include "io/project_summary.h"

namespace norvalis {
namespace project_summary_test {

// П1 the closed trunk (2000 m³/h at the fan, 172.8528 Pa) with branch 1 at −0.64 % against
// section 1's 27.9083 Pa; П2 the trunk sized but not closed: its flow is known, its duty not.
TEST(ProjectSummary, WrittenAsItsOwnCsvWithDecimalComma)
{
    StoredCalculation closed = parseCalculationState(testing::fileBytes(
        QStringLiteral(NORVALIS_TEST_DATA "/version3_supply_trunk_and_branch_closed.json")));
    closed.properties.system = QStringLiteral("П1");
    StoredCalculation sized =
        parseCalculationState(testing::fileBytes(QStringLiteral(NORVALIS_TEST_DATA "/version3_supply_trunk_sized.json")));
    sized.properties.system = QStringLiteral("П2");
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("сводка.csv"));
    saveSummaryCsv(name, projectSummary({closed, sized}));
    EXPECT_EQ(testing::fileBytes(name),
              "\xEF\xBB\xBF" + QStringLiteral("Система;Вид;Расход, м³/ч;Напор вентилятора, Па;Путь;Участков;Неувязанных ветвей\r\n"
                             "П1;приточная;2000;172,8528;Магистраль, уч. 1–3;5;0\r\n"
                             "П2;приточная;2000;—;—;5;0\r\n").toUtf8());
}

// A duty whose path starts in a branch names the branch and its runs of sections to the fan.
TEST(ProjectSummary, DutyOverABranchNamesItsPath)
{
    SummaryLine line{QStringLiteral("В1"), NetworkKind::Exhaust, {}};
    line.figures.totalFlow = Currency::fromInt(1500);
    line.figures.duty = {Currency::fromRaw(888800), {6, 7, 2, 3}, 2, Currency::fromRaw(717200)};
    line.figures.sections = 7;
    line.figures.unbalancedBranches = 2;
    EXPECT_EQ(summaryTexts({line}, '.').at(0),
              (QStringList{QStringLiteral("В1"), QStringLiteral("вытяжная"), QStringLiteral("1500"),
                           QStringLiteral("88.88"), QStringLiteral("Ветка №2, уч. 6–7, 2–3"), QStringLiteral("7"),
                           QStringLiteral("2")}));
}

}  // namespace project_summary_test
}  // namespace norvalis
