// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdint>
#include <functional>
#include <limits>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "engine/tables_init.h"
#include "io/calculation_file.h"
#include "tests/io/file_bytes.h"
#include "tests/io/file_size_limit.h"
#include "tests/io/network_compare.h"

namespace norvalis {
namespace {

using testing::fileBytes;
using testing::FileSizeLimit;
using testing::writeBytes;

// The tables a file of this version holds: 40 sections with the slot after them, paths 0..40.
constexpr int kFileSectionSlots = 41;
// Path tables are indexed by path number, from 0 through this value.
constexpr int kFileMaxPathNumber = 40;

// A valid calculation with a different value in every field the file holds, the extremes of the
// types included: branch 1 (sections 4 and 5, joining section 2) closed after a trunk of 3.
Calculation sampleCalculation()
{
    Calculation calc;
    calc.kind = NetworkKind::Exhaust;
    Network& net = calc.network;
    // Gives the network its starting tables. Only the fields set below are changed from them.
    initNetworkTables(net);
    // Each of the ten money fields of every slot gets its own raw value, s * 1000 + f * 10 + 1.
    // For example, section 2, field 4 (specLoss) holds 2041. A field swapped with another, or one
    // section read into the next, therefore shows up in the round trip.
    for (int s = 1; s <= kFileSectionSlots; ++s) {
        SectionRecord& r = net.sections[s];
        Currency* fields[] = {&r.flow,        &r.length,         &r.diameter,    &r.velocity, &r.specLoss,
                              &r.dynPressure, &r.zetaSum,     &r.sectionLoss, &r.pathLoss, &r.extraLoss};
        for (int f = 0; f < 10; ++f)
            *fields[f] = Currency::fromRaw(s * 1000 + f * 10 + 1);
        // s % 9 goes through the materials 0…8, the full range the UnknownMaterial case refuses to
        // leave.
        net.sectionMaterial[s] = s % 9;
        // Cycles the tee side through '\0', 'n', 'o' and 'p' by s % 4. Section 2 gets 'o', which
        // the text check finds.
        net.sectionTeeKind[s] = "\0nop"[s % 4];
        net.sectionWidth[s] = s * 10;
        net.sectionHeight[s] = -s;
        // Slot 41 keeps the own-ζ value that initNetworkTables gave it.
        if (s < kFileSectionSlots)
            net.sectionOwnZeta[s] = Currency::fromRaw(-s);
    }
    net.sections[1].flow = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    net.sections[2].length = Currency::fromRaw(std::numeric_limits<std::int64_t>::min());
    net.sections[3].diameter = Currency::fromRaw(-125000);
    for (int p = 0; p <= kFileMaxPathNumber; ++p) {
        net.branchLoss[p] = Currency::fromRaw(p * 7);
        net.diaphragmDiameter[p] = Currency::fromRaw(p * 11 + 3);
    }
    // The trunk starts at section 1. Branch 1 is two sections starting at section 4 and joins
    // section 2.
    net.branchFirstSection[0] = 1;
    net.branchSectionCount[1] = 2;
    net.branchFirstSection[1] = 4;
    net.branchNextSection[1] = 2;
    // What a refused set-up of branch 7 leaves behind.
    net.branchSectionCount[7] = -3;
    net.branchFirstSection[7] = 999;
    // Sections 1–3 form the trunk and 4–5 form branch 1. The LastSection case shows that the
    // reader checks the branch span from section 4 up to LastSection against the network.
    net.lastSection = 5;
    net.totalSections = 5;
    net.trunkSections = 3;
    net.calcMode = kBranchMode;
    net.currentBranch = 1;
    // Slot 41 is the highest slot, and the reader accepts it as the current section.
    net.currentSection = 41;
    net.junctionSection = 2;
    // 1/3 has no short decimal form, so the round trip checks that doubles come back bit for bit.
    net.velocityMin = 1.0 / 3.0;
    net.velocityMax = 8.5;
    net.pathVelocityBands[0] = {3.0, 7.25};
    net.pathVelocityBands[1] = {1.0 / 3.0, 8.5};
    // The minimum here lies above the maximum. The file keeps the band as it stands.
    net.pathVelocityBands[40] = {0.1, 1e-7};
    calc.properties = {QStringLiteral("ЖК «Север»; \"корпус\" 2"), QStringLiteral("П1"), QStringLiteral("Иванов И. И."),
                       QDate(2026, 12, 15), 12.5};

    WindowSnapshot& w = calc.window;
    w.state = QStringLiteral("pathClosed");
    w.currentPath = 1;
    int i = 0;
    // The counter i carries on from the text controls into the flag loop. The enabled and visible
    // patterns therefore shift with the number of text controls.
    for (const QString& name : kSnapshotTextControls)
        w.texts[name] = name + QStringLiteral(" текст ") + QString::number(++i);
    for (const QString& name : kSnapshotCheckedControls)
        w.checked[name] = name == QLatin1String("exhaustButton") || name == QLatin1String("flexibleDuctButton");
    // 100 and 0 are the ends of the 0…100 range that SpinnerBeyondItsRange goes past.
    w.positions = {{QStringLiteral("branchSpinner"), 100}, {QStringLiteral("sectionNumberSpinner"), 0}};
    for (const QString& name : kSnapshotFlagControls) {
        w.enabled[name] = (++i) % 2 == 0;
        w.visible[name] = i % 3 != 0;
    }
    i = 0;
    for (const QString& name : kSnapshotPanels)
        w.colours[name] = kPanelColourNames[static_cast<std::size_t>(i++) % kPanelColourNames.size()];
    w.setupPanelTop = -80;
    // The file needs fixedRows below rowCount. FixedRowsNotBelowRowCount lowers rowCount to 2 and
    // is refused with the range 0…1.
    w.gridRowCount = 3;
    w.gridFixedRows = 2;
    // Five rows kept, two of them past the row count.
    for (int r = 0; r < 5; ++r) {
        std::vector<QString> row(kGridColumnCount);
        row[1] = QString::number(r);
        // The quote, semicolon and newline in column 13 must survive JSON escaping.
        row[13] = QStringLiteral("Листовая \"сталь\";\n") + QString::number(r);
        w.gridCells.push_back(row);
    }
    w.gridCells[2][2] = QStringLiteral("  12,50  ");  // typed as is
    return calc;
}

TEST(CalculationFile, RoundTripKeepsEveryFieldExactly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("calc.json");
    const Calculation saved = sampleCalculation();
    saveCalculationFile(path, saved);

    const Calculation read = readCalculationFile(path);
    EXPECT_EQ(read.kind, NetworkKind::Exhaust);
    testing::expectSameNetwork(read.network, saved.network);
    EXPECT_TRUE(read.network.pathVelocityBands == saved.network.pathVelocityBands);
    EXPECT_EQ(read.window, saved.window);
    EXPECT_EQ(read.properties, saved.properties);
}

TEST(CalculationFile, IsReadableTextWithExactNumbers)
{
    // calculationFileContent gives the bytes that would be saved, without writing a file.
    const QByteArray text = calculationFileContent(sampleCalculation());
    for (const char* expected : {
             "\"format\": \"norvalis-calculation\"",
             "\"version\": 1",
             "\"kind\": \"exhaust\"",
             "\"Flow\": \"922337203685477.5807\"",
             "\"Len\": \"-922337203685477.5808\"",
             "\"Diameter\": \"-12.5\"",
             "\"VelocityMax\": \"8.5\"",
             "\"SectionTeeKind\": \"o\"",
             "\"state\": \"pathClosed\"",
             "\"system\": \"П1\"",
             "\"date\": \"2026-12-15\"",
         })
        EXPECT_TRUE(text.contains(expected)) << expected;
}

// Replaces the value at a path of keys and indexes ("network", "paths", 1, "BranchNextSection").
using Step = std::variant<const char*, int>;

// Rebuilds the JSON along the path from the bottom up. toObject and toArray return copies, so each
// changed level has to be stored back into its parent. A string step adds a key that is missing,
// as with "Roughness". An int step expects an index already in the array.
QJsonValue replaced(const QJsonValue& at, const std::vector<Step>& path, std::size_t depth, const QJsonValue& value)
{
    if (depth == path.size())
        return value;
    if (const char* const* key = std::get_if<const char*>(&path[depth])) {
        QJsonObject object = at.toObject();
        object[QLatin1String(*key)] = replaced(object.value(QLatin1String(*key)), path, depth + 1, value);
        return object;
    }
    QJsonArray array = at.toArray();
    const int index = std::get<int>(path[depth]);
    array[index] = replaced(array.at(index), path, depth + 1, value);
    return array;
}

// The result is re-serialised as indented JSON, so key order and layout may differ from the input,
// but the values stay the same.
QByteArray withValue(const QByteArray& content, const std::vector<Step>& path, const QJsonValue& value)
{
    const QJsonValue top = QJsonDocument::fromJson(content).object();
    return QJsonDocument(replaced(top, path, 0, value).toObject()).toJson();
}

// Removes a key from one top-level object. The inner object is a copy and has to be stored back.
QByteArray withoutKey(const QByteArray& content, const char* section, const char* key)
{
    QJsonObject top = QJsonDocument::fromJson(content).object();
    QJsonObject inner = top.value(QLatin1String(section)).toObject();
    inner.remove(QLatin1String(key));
    top[QLatin1String(section)] = inner;
    return QJsonDocument(top).toJson();
}

TEST(CalculationFile, NetworkWideRoughnessOfOlderFilesIsReadAndNotUsed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("older.json");
    const Calculation saved = sampleCalculation();
    const QByteArray current = calculationFileContent(saved);
    // Current files never write Roughness, so its presence marks the older format.
    EXPECT_FALSE(current.contains("Roughness"));
    writeBytes(path, withValue(current, {"network", "Roughness"}, "0.0001"));

    // The network must read back identical to the saved one, so the old roughness value is
    // accepted but changes nothing. The Roughness cases among the refused files show that it is
    // still checked for being finite and not negative.
    const Calculation read = readCalculationFile(path);
    testing::expectSameNetwork(read.network, saved.network);
}

// Files written before calculations had properties and paths their own bands: no properties,
// and the band last typed taken for the path in hand where that path is sized.
TEST(CalculationFile, OlderFilesWithoutPropertiesOrBandsOpen)
{
    const QByteArray current = calculationFileContent(sampleCalculation());
    QJsonObject top = QJsonDocument::fromJson(current).object();
    top.remove(QStringLiteral("properties"));
    // The older format lacks both the properties object and the per-path bands.
    const QByteArray older = withoutKey(QJsonDocument(top).toJson(), "network", "PathVelocityBands");
    struct Case {
        const char* name;
        QByteArray content;
        VelocityBand branchBand;
    };
    const Case cases[] = {
        {"branch sized", older, {1.0 / 3.0, 8.5}},
        {"branch not yet sized", withValue(older, {"network", "sections", 3, "Diameter"}, "0"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("older.json");
        writeBytes(path, c.content);
        const Calculation read = readCalculationFile(path);
        EXPECT_EQ(read.properties, DocumentProperties{});
        EXPECT_TRUE(read.network.pathVelocityBands[1] == c.branchBand);
        // Path 0, the trunk, and the other paths get no band from the typed one.
        for (int p : {0, 2, 40})
            EXPECT_TRUE(read.network.pathVelocityBands[p] == VelocityBand{}) << p;
    }
}

struct BadFile {
    const char* name;
    std::function<QByteArray(const QByteArray& valid)> content;
    const char* problem;  // a part of the message that says what is wrong
};

class CalculationFileRefused : public ::testing::TestWithParam<BadFile> {};

// Every refusal starts with the same prefix, which names the file by its native path inside
// guillemets and ends with ": ".
TEST_P(CalculationFileRefused, NamesTheFileAndTheFault)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.calc");
    // Built once and shared by every case, since each case only changes a copy of it.
    static const QByteArray valid = calculationFileContent(sampleCalculation());  // one for all cases
    writeBytes(path, GetParam().content(valid));
    try {
        readCalculationFile(path);
        ADD_FAILURE() << "accepted";
    } catch (const CalculationFileError& e) {
        const QString message = QString::fromUtf8(e.what());
        EXPECT_TRUE(message.startsWith(QStringLiteral("Не удалось открыть расчёт из файла «") +
                                       QDir::toNativeSeparators(path) + QStringLiteral("»: ")))
            << e.what();
        EXPECT_TRUE(message.contains(QString::fromUtf8(GetParam().problem))) << e.what();
    }
}

// The problem texts show that section arrays are numbered from 1 in messages (sections index 4 is
// reported as sections[5]), while path arrays keep their index (paths[3] stays paths[3]).
const BadFile kBadFiles[] = {
    {"Empty", [](const QByteArray&) { return QByteArray(); }, "файл повреждён или обрезан"},
    {"Truncated", [](const QByteArray& v) { return v.left(v.size() / 2); }, "файл повреждён или обрезан"},
    {"Binary", [](const QByteArray&) { return QByteArray("\x89PNG\r\n\x1a\n\0\0", 10); }, "файл повреждён или обрезан"},
    {"ForeignJson", [](const QByteArray&) { return QByteArray(R"({"name": "a spreadsheet", "rows": []})"); },
     "это не файл расчёта сети"},
    {"JsonArray", [](const QByteArray&) { return QByteArray("[1, 2]"); }, "это не файл расчёта сети"},
    {"NewerVersion", [](const QByteArray& v) { return withValue(v, {"version"}, 2); },
     "более новой версией программы (версия формата 2"},
    {"VersionAsText", [](const QByteArray& v) { return withValue(v, {"version"}, "1"); }, "неверный номер версии"},
    {"VersionBeyondInt", [](const QByteArray& v) { return withValue(v, {"version"}, 1e101); }, "неверный номер версии"},
    {"FractionalVersion", [](const QByteArray& v) { return withValue(v, {"version"}, 1.5); }, "неверный номер версии"},
    {"UnknownKind", [](const QByteArray& v) { return withValue(v, {"kind"}, "heating"); }, "«heating»"},
    {"KindDisagreesWithButtons", [](const QByteArray& v) { return withValue(v, {"kind"}, "supply"); },
     "вид системы не совпадает"},
    {"FortySecondSection",
     [](const QByteArray& v) {
         // Appending a copy of the first section gives 42 entries, where the file has 41 slots.
         QJsonArray sections = QJsonDocument::fromJson(v)["network"]["sections"].toArray();
         sections.append(sections.at(0));
         return withValue(v, {"network", "sections"}, sections);
     },
     "network.sections» содержит 42 элементов вместо 41"},
    {"JunctionBeyondTheTables", [](const QByteArray& v) { return withValue(v, {"network", "paths", 3, "BranchNextSection"}, 45); },
     "network.paths[3].BranchNextSection» вне допустимых пределов 0…40"},
    {"JunctionAtSectionOne", [](const QByteArray& v) { return withValue(v, {"network", "paths", 3, "BranchNextSection"}, 1); },
     "network.paths[3].BranchNextSection» указывает на участок 1"},
    {"JunctionInsideItsOwnBranch", [](const QByteArray& v) { return withValue(v, {"network", "paths", 1, "BranchNextSection"}, 4); },
     "примыкает к участку 4 вне рассчитанных участков"},
    {"NegativeCountOfTheBranchInCalculation",
     [](const QByteArray& v) { return withValue(v, {"network", "paths", 1, "BranchSectionCount"}, -2); },
     "ответвление 1 из -2 участков"},
    {"CountOfTheBranchInCalculationPastAnyInteger",
     [](const QByteArray& v) { return withValue(v, {"network", "paths", 1, "BranchSectionCount"}, 2147483647); },
     "ответвление 1 из 2147483647 участков"},
    {"TrunkBeyondForty", [](const QByteArray& v) { return withValue(v, {"network", "TrunkSections"}, 41); },
     "участков в магистрали 41"},
    {"LastSectionPastTheNetwork", [](const QByteArray& v) { return withValue(v, {"network", "LastSection"}, 6); },
     "участки с 4 по 6"},
    {"BranchNumberBeyondForty", [](const QByteArray& v) { return withValue(v, {"network", "CurrentBranch"}, 41); },
     "network.CurrentBranch» вне допустимых пределов 0…40"},
    {"CurrentSectionNegative", [](const QByteArray& v) { return withValue(v, {"network", "CurrentSection"}, -1); },
     "network.CurrentSection» вне допустимых пределов"},
    {"FractionalCount", [](const QByteArray& v) { return withValue(v, {"network", "TotalSections"}, 4.5); },
     "network.TotalSections» не является целым числом"},
    {"UnknownMaterial", [](const QByteArray& v) { return withValue(v, {"network", "sections", 0, "SectionMaterial"}, 9); },
     "network.sections[1].SectionMaterial» вне допустимых пределов 0…8"},
    {"UnknownTeeSide", [](const QByteArray& v) { return withValue(v, {"network", "sections", 0, "SectionTeeKind"}, "x"); },
     "не является стороной тройника"},
    {"FiveDecimals", [](const QByteArray& v) { return withValue(v, {"network", "sections", 4, "Flow"}, "1.23456"); },
     "network.sections[5].Flow» не является числом"},
    {"CommaDecimal", [](const QByteArray& v) { return withValue(v, {"network", "sections", 4, "Flow"}, "1,5"); },
     "network.sections[5].Flow» не является числом"},
    {"CurrencyOverflow",
     [](const QByteArray& v) { return withValue(v, {"network", "paths", 0, "BranchLoss"}, "922337203685477.5808"); },
     "network.paths[0].BranchLoss» слишком велико"},
    {"CurrencyAsNumber", [](const QByteArray& v) { return withValue(v, {"network", "SectionOwnZeta", 0}, 1.5); },
     "network.SectionOwnZeta[1]» отсутствует или не является текстом"},
    {"RoughnessNotFinite", [](const QByteArray& v) { return withValue(v, {"network", "Roughness"}, "inf"); },
     "network.Roughness» не является конечным числом"},
    {"RoughnessNegative", [](const QByteArray& v) { return withValue(v, {"network", "Roughness"}, "-0.1"); },
     "network.Roughness» отрицательна"},
    {"StandardDiameterChanged", [](const QByteArray& v) { return withValue(v, {"network", "StdDiameters", 25}, 2100); },
     "не совпадает со стандартным диаметром 2000"},
    {"MissingScalar", [](const QByteArray& v) { return withoutKey(v, "network", "JunctionSection"); },
     "network.JunctionSection» отсутствует"},
    {"UnknownKey", [](const QByteArray& v) { return withValue(v, {"network", "Temperature"}, "20"); },
     "network.Temperature» неизвестно этой программе"},
    {"UnknownState", [](const QByteArray& v) { return withValue(v, {"window", "state"}, "printing"); },
     "неизвестный шаг расчёта «printing»"},
    {"UnknownControl", [](const QByteArray& v) { return withValue(v, {"window", "texts", "temperatureEdit"}, ""); },
     "window.texts.temperatureEdit» неизвестно этой программе"},
    {"SpinnerBeyondItsRange", [](const QByteArray& v) { return withValue(v, {"window", "positions", "sectionNumberSpinner"}, 101); },
     "window.positions.sectionNumberSpinner» вне допустимых пределов 0…100"},
    {"UnknownColour", [](const QByteArray& v) { return withValue(v, {"window", "colours", "sectionEntryPanel"}, "pink"); },
     "неизвестный цвет «pink»"},
    {"GridRowOfThirteenColumns",
     [](const QByteArray& v) {
         QJsonArray row = QJsonDocument::fromJson(v)["window"]["grid"]["cells"][1].toArray();
         row.removeLast();
         return withValue(v, {"window", "grid", "cells", 1}, row);
     },
     "window.grid.cells[1]» содержит 13 столбцов вместо 14"},
    {"DateNotIsoDate", [](const QByteArray& v) { return withValue(v, {"properties", "date"}, "15.12.2026"); },
     "properties.date» не является датой «ГГГГ-ММ-ДД»: «15.12.2026»"},
    {"ToleranceBeyondTheDialogsBounds",
     [](const QByteArray& v) { return withValue(v, {"properties", "imbalanceTolerance"}, "75"); },
     "properties.imbalanceTolerance» вне пределов 0,1–50 %"},
    {"PropertiesNotAnObject", [](const QByteArray& v) { return withValue(v, {"properties"}, "П1"); },
     "properties» не является объектом"},
    {"BandNotAPair", [](const QByteArray& v) { return withValue(v, {"network", "PathVelocityBands", 2}, QJsonArray{"4"}); },
     "network.PathVelocityBands[2]» не является парой MIN, MAX"},
    {"FixedRowsNotBelowRowCount", [](const QByteArray& v) { return withValue(v, {"window", "grid", "rowCount"}, 2); },
     "window.grid.fixedRows» вне допустимых пределов 0…1"},
};

// Each test is named after the name field, so the names must be unique and valid test identifiers.
INSTANTIATE_TEST_SUITE_P(EachKind, CalculationFileRefused, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalculationFile, MissingFileIsNamed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("none.calc");
    try {
        readCalculationFile(path);
        ADD_FAILURE() << "no error";
    } catch (const CalculationFileError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QDir::toNativeSeparators(path))) << e.what();
    }
}

// The most a calculation file may hold is what the largest grid (10001 rows) can take at worst,
// 14 texts of 114 bytes and 40 more a row, plus 16 MiB for the rest: 16777216 + 10002 * 1636
// bytes. One byte more is refused before it is parsed, the limit itself is read and then found
// not to be a calculation.
TEST(CalculationFile, SizeLimitIsExact)
{
    // Worked out: 14 * 114 + 40 = 1636 bytes a row, 10002 * 1636 = 16363272, and 16777216 +
    // 16363272 = 33140488. Zero bytes are not JSON, so a file of exactly this size is read and
    // then refused as damaged.
    const std::pair<qint64, const char*> cases[] = {
        {33140489, "файл слишком велик для файла расчёта"},
        {33140488, "файл повреждён или обрезан"},
    };
    for (const auto& [size, problem] : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("large.calc");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size));  // sparse: zero bytes
        file.close();
        try {
            readCalculationFile(path);
            ADD_FAILURE() << "accepted " << size;
        } catch (const CalculationFileError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(problem))) << size << ": " << e.what();
        }
    }
}

// Only a regular file is read: a pipe would keep the program waiting for ever for a writer.
TEST(CalculationFile, OnlyRegularFilesAreOpened)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.json");
    // Nothing here opens the pipe for writing, so a reader that opened it would hang instead of
    // failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const std::pair<QString, const char*> cases[] = {
        {fifo, "это именованный канал, а не обычный файл"},
        {dir.path(), "это папка, а не обычный файл"},
        {QStringLiteral("/dev/null"), "это устройство, а не обычный файл"},
        {dir.filePath("missing.json"), "файл не найден"},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path.toStdString());
        try {
            readCalculationFile(path);
            ADD_FAILURE() << "no error";
        } catch (const CalculationFileError& e) {
            // The whole message is checked, including the trailing full stop.
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Не удалось открыть расчёт из файла «%1»: %2.")
                                                       .arg(QDir::toNativeSeparators(path), QString::fromUtf8(reason)));
        }
    }
}

TEST(CalculationFile, FailedSaveLeavesThePreviousFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("calc.json");
    writeBytes(path, "the previous calculation");
    try {
        // While this object is in scope, the save, which is larger than 1000 bytes, fails with the
        // size message.
        FileSizeLimit limit(1000);
        saveCalculationFile(path, sampleCalculation());
        ADD_FAILURE() << "no error";
    } catch (const CalculationFileError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Не удалось сохранить расчёт в файл «%1»: превышен допустимый размер файла.")
                      .arg(QDir::toNativeSeparators(path)));
    }
    EXPECT_EQ(fileBytes(path), "the previous calculation");
    // Hidden and system entries are listed too, so any temporary file left behind by the failed
    // save would show up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"calc.json"});
}

}  // namespace
}  // namespace norvalis
