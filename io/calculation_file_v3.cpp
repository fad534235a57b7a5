// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/calculation_file_v3.h"

#include <cmath>
#include <limits>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "engine/tables_init.h"
#include "engine/path_sections.h"
#include "engine/messages.h"
#include "io/calculation_file.h"
#include "io/calculation_log_file.h"
#include "io/figures_check.h"
#include "io/file_replace.h"
#include "io/io_error.h"
#include "io/json_fields.h"
#include "io/section_fittings_json.h"
#include "io/window_snapshot.h"
#include "io/workflow_state_names.h"

namespace norvalis {

namespace {

using namespace json;

const QString kFormat = QStringLiteral("format");
const QString kVersion = QStringLiteral("version");

// Every key a heading must hold. "savedIn" is not among them, because readHeading takes it out
// first: only recovery files carry it.
const std::vector<QString> kHeadingKeys = {
    kFormat, kVersion, QStringLiteral("rules"), QStringLiteral("kind"), QStringLiteral("state"),
    QStringLiteral("history"), QStringLiteral("walk"), QStringLiteral("blank"), QStringLiteral("paths"),
    QStringLiteral("sections"), QStringLiteral("gridFromResultsFile"), QStringLiteral("resultsLines"),
    QStringLiteral("properties"),
};
const QString kSavedIn = QStringLiteral("savedIn");  // recovery files only
const std::vector<QString> kHistoryKeys = {QStringLiteral("pathSized"), QStringLiteral("pathClosed"),
                                           QStringLiteral("lastWalk")};
const std::vector<QString> kWalkKeys = {
    QStringLiteral("calcMode"),     QStringLiteral("currentBranch"), QStringLiteral("currentSection"),
    QStringLiteral("lastSection"),  QStringLiteral("totalSections"), QStringLiteral("trunkSections"),
    QStringLiteral("junctionSection"), QStringLiteral("velocityMin"), QStringLiteral("velocityMax"),
};
const std::vector<QString> kBlankKeys = {QStringLiteral("material"), QStringLiteral("tee")};
const std::vector<QString> kPathKeys = {QStringLiteral("path"),     QStringLiteral("first"), QStringLiteral("count"),
                                        QStringLiteral("junction"), QStringLiteral("band"),  QStringLiteral("figures")};
const std::vector<QString> kPathFigureKeys = {QStringLiteral("loss"), QStringLiteral("diaphragm")};
// A section line's required keys. The optional "sizing" and "fittings" are taken off the line
// before requireKeys sees it.
const std::vector<QString> kSectionKeys = {
    QStringLiteral("section"),  QStringLiteral("flow"),  QStringLiteral("length"), QStringLiteral("ownZeta"),
    QStringLiteral("tee"),      QStringLiteral("material"), QStringLiteral("width"), QStringLiteral("height"),
    QStringLiteral("figures"),
};
const QString kResultsLineKey = QStringLiteral("resultsLine");
// A section whose size is fixed by hand, or a flexible duct; absent for one sized in its band.
const QString kSizingKey = QStringLiteral("sizing");
const std::vector<QString> kSizingKeys = {QStringLiteral("kind"), QStringLiteral("diameter"),
                                          QStringLiteral("velocity"), QStringLiteral("flexible")};

struct SizingKindName {
    SectionSizing::Kind kind;
    const char* name;
};
// One table serves both directions: sizingObject writes these names, and readSizing accepts only
// them.
constexpr SizingKindName kSizingKindNames[] = {
    {SectionSizing::Kind::Band, "band"},
    {SectionSizing::Kind::Round, "round"},
    {SectionSizing::Kind::Rectangular, "rectangular"},
    {SectionSizing::Kind::Velocity, "velocity"},
};

QJsonObject sizingObject(const SectionSizing& sizing)
{
    QString kind;
    for (const SizingKindName& k : kSizingKindNames)
        if (k.kind == sizing.kind)
            kind = QLatin1String(k.name);
    return {{QStringLiteral("kind"), kind},
            {QStringLiteral("diameter"), sizing.diameter},
            {QStringLiteral("velocity"), sizing.velocity},
            {QStringLiteral("flexible"), sizing.flexible}};
}
// On a section's line only when its own Σζ was built from fittings; a file without it has none.
const QString kFittingsKey = QStringLiteral("fittings");

struct FileSectionFigure {
    const char* key;
    Currency SectionRecord::*member;
};
// Pointers to the record's eight computed figures, each with its key. sectionLine and readSection
// walk this same list, so a figure added here is written and required together.
constexpr FileSectionFigure kFileSectionFigures[] = {
    {"diameter", &SectionRecord::diameter},       {"velocity", &SectionRecord::velocity},
    {"specLoss", &SectionRecord::specLoss},       {"dynPressure", &SectionRecord::dynPressure},
    {"zetaSum", &SectionRecord::zetaSum},         {"sectionLoss", &SectionRecord::sectionLoss},
    {"pathLoss", &SectionRecord::pathLoss},       {"extraLoss", &SectionRecord::extraLoss},
};

// The same names as kindName in calculation_file.cpp; any kind but Exhaust is "supply".
QString kindKey(NetworkKind kind)
{
    return kind == NetworkKind::Exhaust ? QStringLiteral("exhaust") : QStringLiteral("supply");
}

// A Currency as a JSON number in its own units; beyond the magnitude a double keeps exact to four
// decimals it is not written at all.
QJsonValue number(Currency value)
{
    // Checked against kMaxStoredMagnitude before the conversion to double. A larger value is
    // refused, quoted with a point as its decimal separator.
    const long double v = value.value();
    if (std::fabs(v) > kMaxStoredMagnitude)
        refuse(QString::fromUtf8(message::file::kNumberTooLargeForFile).arg(QString::fromStdString(value.text('.'))));
    return static_cast<double>(v);
}

Currency currencyNumber(const QJsonValue& value, const QString& field)
{
    if (!value.isDouble())
        refuseField(field, QString::fromUtf8(message::file::kNotNumber));
    const double d = value.toDouble();
    if (!std::isfinite(d) || std::fabs(d) > kMaxStoredMagnitude)
        refuseField(field, QString::fromUtf8(message::file::kOutOfMagnitude).arg(kMaxStoredMagnitude, 0, 'g', 12));
    // The value is scaled to ten-thousandths and rounded, and the tolerance absorbs the double's
    // own error. So 0.1, held as 0.1000000000000000055, scales to about 1000.00000000000006 and
    // becomes raw 1000. But 0.12345 scales to about 1234.5, half a unit from any whole number, and
    // is refused.
    const long double scaled = static_cast<long double>(d) * 10000.0L;
    const long double whole = std::nearbyint(scaled);
    // The double nearest a four-decimal number lies within a few units of its last place of it.
    if (std::fabs(scaled - whole) > 1e-6L + std::fabs(scaled) * 4e-16L)
        refuseField(field, QString::fromUtf8(message::file::kMoreThanFourDecimals));
    return Currency::fromRaw(static_cast<std::int64_t>(whole));
}

// Any finite double is accepted, with no limit on its size or its decimals.
double realNumber(const QJsonValue& value, const QString& field)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        refuseField(field, QString::fromUtf8(message::file::kNotFiniteNumber));
    return value.toDouble();
}

// Each line holds one JSON object; anything else is refused, naming the line.
QJsonObject lineObject(const QByteArray& line, const QString& where)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        refuse(QString::fromUtf8(message::file::kLineDamaged).arg(where));
    return document.object();
}

// Compact JSON holds no line ends, so each object takes exactly one line, and readLines can split
// the file on '\n'.
QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// What a section is where nothing is listed: the table's values past the last section listed.
struct BlankSection {
    int material = 0;
    char tee = '\0';
};

// The blank is read back from the tables' slot kSectionSlots, which readHeading fills along with
// every other slot.
BlankSection blankOf(const Network& net)
{
    return {net.sectionMaterial[kSectionSlots], net.sectionTeeKind[kSectionSlots]};
}

// A section is blank when every input and figure equals the default, it has no fittings and no
// size, and its material and tee equal the blank's. A section outside sectionOwnZeta's range
// counts as having zero own Σζ.
bool isBlank(const Network& net, int s, const BlankSection& blank)
{
    const Currency ownZeta = decltype(net.sectionOwnZeta)::contains(s) ? net.sectionOwnZeta[s] : Currency{};
    return net.sections[s] == SectionRecord{} && ownZeta == Currency{} && net.sectionSizings[s] == SectionSizing{} &&
           !net.sectionFittings.contains(s) &&
           net.sectionWidth[s] == 0 &&
           net.sectionHeight[s] == 0 && net.sectionMaterial[s] == blank.material && net.sectionTeeKind[s] == blank.tee;
}

// The sections listed: every one up to the last that differs from the blank, at least to the
// last of the path in hand.
int listedSections(const Network& net)
{
    const BlankSection blank = blankOf(net);
    int last = kSectionSlots;
    // Scans down from the last slot past blank sections; last reaches 0 when every section is
    // blank.
    while (last > 0 && isBlank(net, last, blank))
        --last;
    // Never fewer than the path in hand reaches, with lastSection clamped to 0..kSectionSlots
    // first: with sections 1 to 7 non-blank and lastSection 9, nine sections are listed.
    return std::max(last, std::clamp(net.lastSection, 0, kSectionSlots));
}

int listedPaths(const Network& net)
{
    // Drops trailing paths above the current branch whose every field is zero or default. The
    // count includes path 0, so with branch 2 and nothing above it, three paths are listed.
    int last = kMaxPathNumber;
    while (last > net.currentBranch && net.branchSectionCount[last] == 0 && net.branchFirstSection[last] == 0 &&
           net.branchNextSection[last] == 0 && net.branchLoss[last] == Currency{} &&
           net.diaphragmDiameter[last] == Currency{} && net.pathVelocityBands[last] == VelocityBand{})
        --last;
    return last + 1;
}

// The heading carries the count of each kind of line that follows. savedIn is added only when set,
// and readHeading reads it only when present.
QJsonObject headingOf(const StoredCalculation& calc, int paths, int sections)
{
    const Network& net = calc.network;
    const BlankSection blank = blankOf(net);
    QJsonObject heading{
        {kFormat, QLatin1String(kCalculationFormat)},
        {kVersion, kCalculationStateVersion},
        {QStringLiteral("rules"), calc.rulesVersion},
        {QStringLiteral("kind"), kindKey(calc.kind)},
        {QStringLiteral("state"), workflowStateName(calc.state)},
        {QStringLiteral("history"),
         QJsonObject{{QStringLiteral("pathSized"), calc.history.pathSized},
                     {QStringLiteral("pathClosed"), calc.history.pathClosed},
                     {QStringLiteral("lastWalk"), workflowStateName(calc.history.lastWalk)}}},
        {QStringLiteral("walk"),
         QJsonObject{{QStringLiteral("calcMode"), net.calcMode},
                     {QStringLiteral("currentBranch"), net.currentBranch},
                     {QStringLiteral("currentSection"), net.currentSection},
                     {QStringLiteral("lastSection"), net.lastSection},
                     {QStringLiteral("totalSections"), net.totalSections},
                     {QStringLiteral("trunkSections"), net.trunkSections},
                     {QStringLiteral("junctionSection"), net.junctionSection},
                     {QStringLiteral("velocityMin"), net.velocityMin},
                     {QStringLiteral("velocityMax"), net.velocityMax}}},
        {QStringLiteral("blank"),
         QJsonObject{{QStringLiteral("material"), blank.material}, {QStringLiteral("tee"), teeKindText(blank.tee)}}},
        {QStringLiteral("paths"), paths},
        {QStringLiteral("sections"), sections},
        {QStringLiteral("gridFromResultsFile"), calc.gridFromResultsFile},
        {QStringLiteral("resultsLines"), static_cast<qint64>(calc.resultsLines.size())},
        {QStringLiteral("properties"), documentPropertiesToJson(calc.properties)},
    };
    if (!calc.savedIn.isEmpty())
        heading.insert(kSavedIn, calc.savedIn);
    return heading;
}

QJsonObject pathLine(const Network& net, int p)
{
    const VelocityBand band = net.pathVelocityBands[p];
    // The band is written as the two-element array [min, max], the form readPath requires.
    return {{QStringLiteral("path"), p},
            {QStringLiteral("first"), net.branchFirstSection[p]},
            {QStringLiteral("count"), net.branchSectionCount[p]},
            {QStringLiteral("junction"), net.branchNextSection[p]},
            {QStringLiteral("band"), QJsonArray{band.min, band.max}},
            {QStringLiteral("figures"), QJsonObject{{QStringLiteral("loss"), number(net.branchLoss[p])},
                                                    {QStringLiteral("diaphragm"), number(net.diaphragmDiameter[p])}}}};
}

QJsonObject sectionLine(const Network& net, int s)
{
    const SectionRecord& rec = net.sections[s];
    QJsonObject figures;
    for (const FileSectionFigure& figure : kFileSectionFigures)
        figures.insert(QLatin1String(figure.key), number(rec.*figure.member));
    // The own Σζ of a section outside sectionOwnZeta's range is written as zero, and readSection
    // requires zero for such a section.
    const Currency ownZeta = decltype(net.sectionOwnZeta)::contains(s) ? net.sectionOwnZeta[s] : Currency{};
    QJsonObject line{{QStringLiteral("section"), s},
                     {QStringLiteral("flow"), number(rec.flow)},
                     {QStringLiteral("length"), number(rec.length)},
                     {QStringLiteral("ownZeta"), number(ownZeta)},
                     {QStringLiteral("tee"), teeKindText(net.sectionTeeKind[s])},
                     {QStringLiteral("material"), net.sectionMaterial[s]},
                     {QStringLiteral("width"), net.sectionWidth[s]},
                     {QStringLiteral("height"), net.sectionHeight[s]},
                     {QStringLiteral("figures"), figures}};
    // Fittings and sizing are written only when present, so an ordinary section's line holds just
    // the required keys.
    if (const auto listed = net.sectionFittings.find(s); listed != net.sectionFittings.end())
        line.insert(kFittingsKey, sectionFittingsJson(listed->second));
    if (net.sectionSizings[s] != SectionSizing{})
        line.insert(kSizingKey, sizingObject(net.sectionSizings[s]));
    return line;
}
// All four keys are required. The kind must be one of the table's names, and the diameter must not
// be negative.
SectionSizing readSizing(const QJsonObject& line, const QString& field)
{
    const QJsonObject sizing = json::object(line, kSizingKey, field);
    requireKeys(sizing, kSizingKeys, field);
    SectionSizing read;
    const QString kind = string(sizing.value(QStringLiteral("kind")), field + QStringLiteral(".kind"));
    bool known = false;
    for (const SizingKindName& k : kSizingKindNames)
        if (kind == QLatin1String(k.name)) {
            read.kind = k.kind;
            known = true;
        }
    if (!known)
        refuseField(field + QStringLiteral(".kind"), QString::fromUtf8(message::file::kUnknownSizing).arg(kind.left(40)));
    read.diameter = integer(sizing.value(QStringLiteral("diameter")), field + QStringLiteral(".diameter"), 0,
                            std::numeric_limits<int>::max());
    read.velocity = realNumber(sizing.value(QStringLiteral("velocity")), field + QStringLiteral(".velocity"));
    read.flexible = boolean(sizing.value(QStringLiteral("flexible")), field + QStringLiteral(".flexible"));
    return read;
}

// The file as read so far; damage names the first line that could not be taken.
struct ReadFile {
    StoredCalculation calc;
    // The counts the heading promises; readLines checks the lines it finds against them.
    int paths = 0;
    int sections = 0;
    int resultsLines = 0;
    // How many path and section lines were read whole, counted from the start. Recovery keeps only
    // what these cover.
    int pathsRead = 0;
    int sectionsRead = 0;
    QString damage;     // empty: every line whole
    int damagedLine = 0;
};

void readHeading(const QJsonObject& stored, ReadFile& file)
{
    // A copy, so that savedIn can be taken out before the key check, which does not list it.
    QJsonObject heading = stored;
    StoredCalculation& calc = file.calc;
    if (heading.contains(kSavedIn))
        calc.savedIn = string(heading.take(kSavedIn), kSavedIn);
    requireKeys(heading, kHeadingKeys, QString::fromUtf8(message::file::kHeadingField));
    calc.rulesVersion = integer(heading.value(QStringLiteral("rules")), QStringLiteral("rules"), kFirstRulesVersion,
                                std::numeric_limits<int>::max());
    // Rules versions are accepted from kFirstRulesVersion up to this program's own. A later one is
    // refused, naming both numbers.
    if (calc.rulesVersion > kCurrentRulesVersion)
        refuse(QString::fromUtf8(message::file::kNewerRules)
                   .arg(calc.rulesVersion)
                   .arg(kCurrentRulesVersion));
    const QString kind = string(heading.value(QStringLiteral("kind")), QStringLiteral("kind"));
    if (kind != kindKey(NetworkKind::Supply) && kind != kindKey(NetworkKind::Exhaust))
        refuseField(QStringLiteral("kind"), QString::fromUtf8(message::file::kUnknownKind).arg(kind.left(40)));
    calc.kind = kind == kindKey(NetworkKind::Exhaust) ? NetworkKind::Exhaust : NetworkKind::Supply;
    // The tees of the figures in the file were taken for this kind.
    calc.network.kind = calc.kind;
    // A state name this program does not know is refused for the field it came from.
    auto state = [](const QJsonValue& value, const QString& field) {
        const std::optional<WorkflowState> found = findWorkflowState(string(value, field));
        if (!found)
            refuseField(field, QString::fromUtf8(message::file::kUnknownState));
        return *found;
    };
    calc.state = state(heading.value(QStringLiteral("state")), QStringLiteral("state"));
    const QJsonObject history = object(heading, QStringLiteral("history"), QStringLiteral("history"));
    requireKeys(history, kHistoryKeys, QStringLiteral("history"));
    calc.history.pathSized = boolean(history.value(QStringLiteral("pathSized")), QStringLiteral("history.pathSized"));
    calc.history.pathClosed = boolean(history.value(QStringLiteral("pathClosed")), QStringLiteral("history.pathClosed"));
    calc.history.lastWalk = state(history.value(QStringLiteral("lastWalk")), QStringLiteral("history.lastWalk"));

    Network& net = calc.network;
    // The tables are set up before anything is read into them, and rules are set after, so the
    // file's version replaces whatever initNetworkTables left.
    initNetworkTables(net);
    // Checked above to be a version this program knows: the figures are taken by its rules.
    net.rules = static_cast<RulesVersion>(calc.rulesVersion);
    const QJsonObject walk = object(heading, QStringLiteral("walk"), QStringLiteral("walk"));
    requireKeys(walk, kWalkKeys, QStringLiteral("walk"));
    auto walkInt = [&walk](const char* key, int low, int high) {
        return integer(walk.value(QLatin1String(key)), QStringLiteral("walk.") + QLatin1String(key), low, high);
    };
    // Counts a refused set-up leaves behind are stored as typed; the reachable check bounds the ones in use.
    constexpr int kAny = std::numeric_limits<int>::max();
    // The mode, branch and section in hand are bounded here. lastSection and the three counts take
    // any int; checkPathInCalculation judges them when the state walks them.
    net.calcMode = walkInt("calcMode", 0, kBranchMode);
    net.currentBranch = walkInt("currentBranch", 0, kMaxPathNumber);
    net.currentSection = walkInt("currentSection", 0, kSectionSlots);
    net.lastSection = walkInt("lastSection", -kAny, kAny);
    net.totalSections = walkInt("totalSections", -kAny, kAny);
    net.trunkSections = walkInt("trunkSections", -kAny, kAny);
    net.junctionSection = walkInt("junctionSection", -kAny, kAny);
    net.velocityMin = realNumber(walk.value(QStringLiteral("velocityMin")), QStringLiteral("walk.velocityMin"));
    net.velocityMax = realNumber(walk.value(QStringLiteral("velocityMax")), QStringLiteral("walk.velocityMax"));

    const QJsonObject blank = object(heading, QStringLiteral("blank"), QStringLiteral("blank"));
    requireKeys(blank, kBlankKeys, QStringLiteral("blank"));
    // Whole tables are filled with the blank material and tee, so every section without a line
    // holds them, and so does the slot blankOf reads. Each section line read later overwrites its
    // own entry.
    net.sectionMaterial.fill(integer(blank.value(QStringLiteral("material")), QStringLiteral("blank.material"), 0,
                                     kMaterialCount - 1));
    net.sectionTeeKind.fill(teeKindFromText(string(blank.value(QStringLiteral("tee")), QStringLiteral("blank.tee")),
                                      QStringLiteral("blank.tee")));

    // At least one path, the trunk, and at most one per path number; zero sections are allowed.
    file.paths = integer(heading.value(QStringLiteral("paths")), QStringLiteral("paths"), 1, kMaxPathNumber + 1);
    file.sections = integer(heading.value(QStringLiteral("sections")), QStringLiteral("sections"), 0, kSectionSlots);
    calc.gridFromResultsFile = boolean(heading.value(QStringLiteral("gridFromResultsFile")),
                                       QStringLiteral("gridFromResultsFile"));
    // The grid takes no more lines than a results file may have, whatever file they came from.
    const QJsonValue lines = heading.value(QStringLiteral("resultsLines"));
    // Tested as a double first, so that a count too large is refused with its value and the limit
    // before integer reads it.
    if (lines.isDouble() && lines.toDouble() > kMaxResultsFileLines)
        refuse(QString::fromUtf8(message::file::kTooManyResultsLines)
                   .arg(lines.toDouble(), 0, 'f', 0)
                   .arg(kMaxResultsFileLines));
    file.resultsLines = integer(lines, QStringLiteral("resultsLines"), 0, kMaxResultsFileLines);
    calc.properties = documentPropertiesFromJson(heading.value(QStringLiteral("properties")));
}

void readPath(const QJsonObject& line, int p, Network& net)
{
    const QString field = QString::fromUtf8(message::file::kPathField).arg(p);
    requireKeys(line, kPathKeys, field);
    // A path line must carry its own place number: the third path line must say path 2.
    if (integer(line.value(QStringLiteral("path")), field + QStringLiteral(".path"), 0, kMaxPathNumber) != p)
        refuseField(field + QStringLiteral(".path"), QString::fromUtf8(message::file::kOutOfPlace));
    constexpr int kAny = std::numeric_limits<int>::max();
    // first and count take any int, as a refused set-up may have left them.
    net.branchFirstSection[p] = integer(line.value(QStringLiteral("first")), field + QStringLiteral(".first"), -kAny, kAny);
    net.branchSectionCount[p] = integer(line.value(QStringLiteral("count")), field + QStringLiteral(".count"), -kAny, kAny);
    const int junction = integer(line.value(QStringLiteral("junction")), field + QStringLiteral(".junction"), 0, kMaxSections);
    // Junction 0 and junctions 2..kMaxSections are accepted; 1 is refused with its own message.
    if (junction == 1)
        refuseField(field + QStringLiteral(".junction"), QString::fromUtf8(message::file::kJoinsSectionOne));
    net.branchNextSection[p] = junction;
    // The band must be an array of exactly two finite numbers.
    const QJsonArray band = line.value(QStringLiteral("band")).toArray();
    if (!line.value(QStringLiteral("band")).isArray() || band.size() != 2)
        refuseField(field + QStringLiteral(".band"), QString::fromUtf8(message::file::kNotBandPair));
    net.pathVelocityBands[p] = {realNumber(band.at(0), field + QStringLiteral(".band")),
                                realNumber(band.at(1), field + QStringLiteral(".band"))};
    const QJsonObject figures = object(line, QStringLiteral("figures"), field + QStringLiteral(".figures"));
    requireKeys(figures, kPathFigureKeys, field + QStringLiteral(".figures"));
    net.branchLoss[p] = currencyNumber(figures.value(QStringLiteral("loss")), field + QStringLiteral(".figures.loss"));
    net.diaphragmDiameter[p] =
        currencyNumber(figures.value(QStringLiteral("diaphragm")), field + QStringLiteral(".figures.diaphragm"));
}

void readSection(const QJsonObject& stored, int s, Network& net)
{
    const QString field = QString::fromUtf8(message::file::kSectionField).arg(s);
    // Sizing and fittings are read and then removed from a copy, since requireKeys does not list
    // them. Fittings are refused for a section outside sectionOwnZeta's range.
    QJsonObject line = stored;
    if (line.contains(kSizingKey)) {
        net.sectionSizings[s] = readSizing(line, field + QStringLiteral(".sizing"));
        line.remove(kSizingKey);
    }
    if (line.contains(kFittingsKey)) {
        if (!decltype(net.sectionOwnZeta)::contains(s))
            refuseField(field + QStringLiteral(".fittings"), QString::fromUtf8(message::file::kFittingsPastLast));
        net.sectionFittings[s] = sectionFittingsOfJson(line.take(kFittingsKey), field + QStringLiteral(".fittings"));
    }
    requireKeys(line, kSectionKeys, field);
    // The section number must equal the line's place, counted from 1.
    if (integer(line.value(QStringLiteral("section")), field + QStringLiteral(".section"), 1, kSectionSlots) != s)
        refuseField(field + QStringLiteral(".section"), QString::fromUtf8(message::file::kOutOfPlace));
    SectionRecord rec;
    rec.flow = currencyNumber(line.value(QStringLiteral("flow")), field + QStringLiteral(".flow"));
    rec.length = currencyNumber(line.value(QStringLiteral("length")), field + QStringLiteral(".length"));
    const QJsonObject figures = object(line, QStringLiteral("figures"), field + QStringLiteral(".figures"));
    // The figure keys come from kFileSectionFigures, the same list sectionLine writes.
    std::vector<QString> figureKeys;
    for (const FileSectionFigure& figure : kFileSectionFigures)
        figureKeys.push_back(QLatin1String(figure.key));
    requireKeys(figures, figureKeys, field + QStringLiteral(".figures"));
    for (const FileSectionFigure& figure : kFileSectionFigures)
        rec.*figure.member = currencyNumber(figures.value(QLatin1String(figure.key)),
                                            field + QStringLiteral(".figures.") + QLatin1String(figure.key));
    const Currency ownZeta = currencyNumber(line.value(QStringLiteral("ownZeta")), field + QStringLiteral(".ownZeta"));
    // Inside sectionOwnZeta's range the own Σζ is stored. Outside it only zero is accepted, since
    // the table has no entry to keep another value.
    if (decltype(net.sectionOwnZeta)::contains(s))
        net.sectionOwnZeta[s] = ownZeta;
    else if (ownZeta != Currency{})
        refuseField(field + QStringLiteral(".ownZeta"), QString::fromUtf8(message::file::kOwnZetaPastLast));
    net.sections[s] = rec;
    net.sectionTeeKind[s] = teeKindFromText(string(line.value(QStringLiteral("tee")), field + QStringLiteral(".tee")),
                                      field + QStringLiteral(".tee"));
    net.sectionMaterial[s] = integer(line.value(QStringLiteral("material")), field + QStringLiteral(".material"), 0,
                                     kMaterialCount - 1);
    constexpr int kAny = std::numeric_limits<int>::max();
    net.sectionWidth[s] = integer(line.value(QStringLiteral("width")), field + QStringLiteral(".width"), -kAny, kAny);
    net.sectionHeight[s] = integer(line.value(QStringLiteral("height")), field + QStringLiteral(".height"), -kAny, kAny);
}

// The line holds only the resultsLine key. Its first kResultsFieldCount texts are taken, each at
// most kResultsFieldWidth characters long, and messages number the lines from 1.
ResultsRow readResultsLine(const QJsonObject& line, int i)
{
    const QString field = QString::fromUtf8(message::file::kResultsLineField).arg(i + 1);
    requireKeys(line, {kResultsLineKey}, field);
    const QJsonArray texts = array(line, kResultsLineKey, field, kResultsFieldCount);
    ResultsRow row;
    for (int c = 0; c < kResultsFieldCount; ++c) {
        row[c] = string(texts.at(c), field);
        if (row[c].size() > kResultsFieldWidth)
            refuseField(field, QString::fromUtf8(message::file::kLongerThan).arg(kResultsFieldWidth));
    }
    return row;
}

// Reads the lines; with lenient, a line that cannot be taken ends the reading instead of the file.
ReadFile readLines(const QByteArray& content, bool lenient)
{
    // "a\nb\n" splits into a, b and an empty last piece. "a\nb" splits into a and b, the last
    // piece being the cut-off b.
    QList<QByteArray> lines = content.split('\n');
    // What follows the last line end is a line cut off while it was written, or nothing.
    const bool cutOff = !lines.back().isEmpty();
    // The last piece is always removed: it is empty for a whole file, a fragment otherwise. Empty
    // content leaves no lines and is refused.
    lines.removeLast();
    if (lines.isEmpty())
        refuse(QString::fromUtf8(message::file::kEmptyOrCut));
    ReadFile file;
    readHeading(lineObject(lines.front(), QString::fromUtf8(message::file::kLineField).arg(1)), file);
    // Lines follow the heading in this order: paths, then sections, then results lines. The i-th
    // of them is file line i + 2.
    const int expected = file.paths + file.sections + file.resultsLines;
    int i = 0;
    try {
        for (; i < expected; ++i) {
            const QString where = QString::fromUtf8(message::file::kLineField).arg(i + 2);
            // Fewer lines than the heading promises are refused, naming the first missing line.
            if (i + 1 >= lines.size())
                refuse(QString::fromUtf8(message::file::kCutMissing).arg(where));
            const QJsonObject line = lineObject(lines[i + 1], where);
            if (i < file.paths) {
                readPath(line, i, file.calc.network);
                file.pathsRead = i + 1;
            } else if (i < file.paths + file.sections) {
                readSection(line, i - file.paths + 1, file.calc.network);
                file.sectionsRead = i - file.paths + 1;
            } else {
                file.calc.resultsLines.push_back(readResultsLine(line, i - file.paths - file.sections));
            }
        }
        // Once every expected line is read, any further line or an unfinished fragment is refused
        // at line expected + 2.
        if (lines.size() > expected + 1 || cutOff)
            refuse(QString::fromUtf8(message::file::kExtraLine).arg(expected + 2));
    } catch (const CalculationContentError& e) {
        // Lenient reading keeps only damage inside the expected lines. An extra line at the end,
        // where i equals expected, still refuses the file. The progress counters stay at the last
        // line read whole.
        if (!lenient || i >= expected)
            throw;
        file.damage = e.text();
        file.damagedLine = i + 2;
    }
    return file;
}

// What a torn file still holds: the paths whose sections were all read and closed; the one among
// them that ends last becomes the path in hand, closed.
QString keepWholePaths(ReadFile& file)
{
    StoredCalculation& calc = file.calc;
    Network& net = calc.network;
    const int k = file.sectionsRead;
    int kept = -1;
    int keptLast = 0;
    for (int p = 0; p < file.pathsRead; ++p) {
        // The trunk counts as accepted when it has a trunk count, and a branch when it has a
        // junction.
        const bool accepted = p == 0 ? net.trunkSections >= 1 : net.branchNextSection[p] != 0;
        // A refused set-up may have left any typed numbers behind: those give no sections.
        const SectionRange span = spanOfPath(net, p);
        const bool closed = p != net.currentBranch || calc.state == WorkflowState::PathClosed;
        // A path is kept when it is accepted and closed, its span is non-empty and within the
        // sections read, it ends no earlier than the last path kept, and the trunk is kept before
        // any branch. With 12 sections read, trunk 1–8, branch 1 at 9–12 and branch 2 at 13–15,
        // branch 1 is kept, ending at 12.
        if (accepted && closed && !span.empty() && span.last <= k && span.last >= keptLast && (p == 0 || kept >= 0)) {
            kept = p;
            keptLast = span.last;
        }
    }
    // Refused when not even the trunk is whole, naming the damaged line and its problem.
    if (kept < 0)
        refuse(QString::fromUtf8(message::file::kDamageReachesTrunk).arg(file.damagedLine).arg(file.damage));
    // Branches read whole, joined and ending by keptLast stay. Every other branch below the
    // heading's path count is zeroed, including any never read.
    for (int p = 1; p <= kMaxPathNumber && p < file.paths; ++p) {
        const SectionRange span = spanOfPath(net, p);
        if (p < file.pathsRead && net.branchNextSection[p] != 0 && !span.empty() && span.last <= keptLast)
            continue;
        net.branchFirstSection[p] = net.branchSectionCount[p] = net.branchNextSection[p] = 0;
        net.branchLoss[p] = net.diaphragmDiameter[p] = Currency{};
        net.pathVelocityBands[p] = {};
    }
    // Sections past keptLast that were read go back to the blank held in slot kSectionSlots. Those
    // never read already hold the blank fill.
    for (int s = keptLast + 1; s <= k; ++s) {
        net.sections[s] = SectionRecord{};
        net.sectionOwnZeta[s] = Currency{};
        net.sectionSizings[s] = SectionSizing{};
        net.sectionFittings.erase(s);
        net.sectionWidth[s] = net.sectionHeight[s] = 0;
        net.sectionTeeKind[s] = net.sectionTeeKind[kSectionSlots];
        net.sectionMaterial[s] = net.sectionMaterial[kSectionSlots];
    }
    // The last path kept becomes the path in hand: trunk mode for path 0, branch mode otherwise,
    // with its band and junction taken from its own line.
    net.currentBranch = kept;
    net.calcMode = kept == 0 ? kTrunkMode : kBranchMode;
    net.lastSection = keptLast;
    net.currentSection = kept == 0 ? 1 : net.branchFirstSection[kept];
    net.junctionSection = net.branchNextSection[kept];
    net.velocityMin = net.pathVelocityBands[kept].min;
    net.velocityMax = net.pathVelocityBands[kept].max;
    // Recovery always leaves the path closed and drops the results lines, together with the flag
    // saying the grid came from a results file.
    calc.state = WorkflowState::PathClosed;
    calc.history = afterEntering(calc.history, WorkflowState::PathClosed);
    calc.resultsLines.clear();
    calc.gridFromResultsFile = false;
    // The message arguments are the damaged line, its problem, the last section kept, the first
    // section dropped and the heading's section count.
    return QString::fromUtf8(message::file::kRecoveryCutSections)
        .arg(file.damagedLine)
        .arg(file.damage)
        .arg(keptLast)
        .arg(keptLast + 1)
        .arg(file.sections);
}

void checkHistory(const StoredCalculation& calc)
{
    const WalkHistory& h = calc.history;
    // Relies on WorkflowState's order: every state from FirstPass on is a walk state.
    const bool walkState = calc.state >= WorkflowState::FirstPass;
    // A closed path must have been sized, and the last walk is Start or a walk state. In Start the
    // history is empty. In a walk state, entering that state again must leave the history
    // unchanged.
    const bool consistent = (!h.pathClosed || h.pathSized) &&
                            (h.lastWalk == WorkflowState::Start || h.lastWalk >= WorkflowState::FirstPass) &&
                            (calc.state != WorkflowState::Start || h == WalkHistory{}) &&
                            (!walkState || afterEntering(h, calc.state) == h);
    if (!consistent)
        refuse(QString::fromUtf8(message::file::kUnreachableState) + QString::fromUtf8(message::file::kHistoryDisagrees));
}

// The state reachable, then every figure as the inputs give it.
void checkCalculation(const ReadFile& file)
{
    const StoredCalculation& calc = file.calc;
    checkHistory(calc);
    // A Calculation built as the window would hold it, so checkPathInCalculation and
    // checkReachable can take it.
    Calculation asWindow;
    asWindow.kind = calc.kind;
    asWindow.network = calc.network;
    asWindow.window.state = workflowStateName(calc.state);
    asWindow.window.currentPath = calc.network.currentBranch;
    checkPathInCalculation(asWindow.network, asWindow.window.state);
    checkReachable(asWindow);
    // Results lines are accepted only when gridFromResultsFile is set.
    if (!calc.gridFromResultsFile && !calc.resultsLines.empty())
        refuse(QString::fromUtf8(message::file::kResultsLinesWithCalculation));
    checkSectionFittingSums(calc.network);
    Network computed;
    // Any exception from recomputing is refused, with its text, as figures that do not follow from
    // the inputs.
    try {
        computed = figuresFromInputs(calc.network, calc.kind, calc.state);
    } catch (const std::exception& e) {
        refuse(QString::fromUtf8(message::file::kFiguresNotFromInputs).arg(QString::fromUtf8(e.what())));
    }
    // Each stored figure over the listed sections and paths must equal its recomputed value; the
    // first difference is refused with its own text.
    if (const std::optional<QString> differs = firstFigureDifference(calc.network, computed, file.sections, file.paths))
        refuse(*differs);
}

void requireVersionThree(const QByteArray& content)
{
    // Only the first line is parsed.
    const qsizetype end = content.indexOf('\n');
    const QJsonObject heading = lineObject(end < 0 ? content : content.left(end), QString::fromUtf8(message::file::kLineField).arg(1));
    if (heading.value(kFormat).toString() != QLatin1String(kCalculationFormat))
        refuse(QString::fromUtf8(message::file::kNotCalculationFile));
    const double version = heading.value(kVersion).toDouble();
    // Accepts exactly kCalculationStateVersion. isCalculationStateContent takes any version from
    // it upward, so a later file reaches this point and is refused as newer. A missing version
    // reads as 0.
    if (version != kCalculationStateVersion)
        refuse(QString::fromUtf8(message::file::kNewerFormat)
                   .arg(version, 0, 'g', 10)
                   .arg(kCalculationStateVersion));
}

}  // namespace

QByteArray calculationStateContent(const StoredCalculation& calc)
{
    // The same limit the reader applies, checked before anything is built.
    if (calc.resultsLines.size() > static_cast<std::size_t>(kMaxResultsFileLines))
        refuse(QString::fromUtf8(message::file::kTooManyResultsLines)
                   .arg(calc.resultsLines.size())
                   .arg(kMaxResultsFileLines));
    const Network& net = calc.network;
    // The line order and counts here are what readLines expects: the heading, paths 0 to paths −
    // 1, sections 1 to sections, then the results lines.
    const int paths = listedPaths(net);
    const int sections = listedSections(net);
    QByteArray content = compact(headingOf(calc, paths, sections));
    for (int p = 0; p < paths; ++p)
        content += compact(pathLine(net, p));
    for (int s = 1; s <= sections; ++s)
        content += compact(sectionLine(net, s));
    for (const ResultsRow& row : calc.resultsLines) {
        QJsonArray texts;
        for (const QString& text : row)
            texts.append(text);
        content += compact(QJsonObject{{kResultsLineKey, texts}});
    }
    return content;
}

// Decides only which reader a file goes to and never refuses. It is true when the first line is an
// object with the format mark and a numeric version of kCalculationStateVersion or higher.
bool isCalculationStateContent(const QByteArray& content)
{
    const qsizetype end = content.indexOf('\n');
    QJsonParseError error{};
    const QJsonDocument heading = QJsonDocument::fromJson(end < 0 ? content : content.left(end), &error);
    if (error.error != QJsonParseError::NoError || !heading.isObject())
        return false;
    const QJsonObject object = heading.object();
    return object.value(kFormat).toString() == QLatin1String(kCalculationFormat) &&
           object.value(kVersion).isDouble() && object.value(kVersion).toDouble() >= kCalculationStateVersion;
}

StoredCalculation parseCalculationState(const QByteArray& content)
{
    // Strict reading: any damage refuses the file, and a whole file must still pass every check.
    requireVersionThree(content);
    const ReadFile file = readLines(content, false);
    checkCalculation(file);
    return file.calc;
}

RecoveredCalculation recoverCalculationState(const QByteArray& content)
{
    requireVersionThree(content);
    ReadFile file = readLines(content, true);
    QString lost;
    // When every path and section line was read, the damage lies in the results lines. The
    // calculation stays whole, and the lost lines are counted from the first unread one (size + 1)
    // up to the heading's count.
    if (!file.damage.isEmpty() && file.sectionsRead == file.sections && file.pathsRead == file.paths) {
        lost = QString::fromUtf8(message::file::kRecoveryCutResultsLines)
                   .arg(file.damagedLine)
                   .arg(file.damage)
                   .arg(file.calc.resultsLines.size() + 1)
                   .arg(file.resultsLines);
    } else if (!file.damage.isEmpty()) {
        // Otherwise the calculation is cut back to its whole paths.
        lost = keepWholePaths(file);
    }
    // What is recovered must still pass every check a whole file passes.
    checkCalculation(file);
    return {std::move(file.calc), lost};
}

void saveCalculationState(const QString& fileName, const StoredCalculation& calc)
{
    QByteArray content;
    try {
        // Content errors, such as too many results lines or a number too large to store, become
        // write errors naming the file before the file is touched.
        content = calculationStateContent(calc);
    } catch (const CalculationContentError& e) {
        throw calculationWriteError(fileName, e.text());
    }
    replaceCalculationFile(fileName, content);
}

void replaceCalculationFile(const QString& fileName, const QByteArray& content)
{
    // A missing temporary file gets its own text around the system's reason; other input-output
    // failures give the reason alone.
    try {
        replaceFileContent(fileName, content);
    } catch (const NoTemporaryFileError& e) {
        throw calculationWriteError(fileName, QString::fromUtf8(message::file::kNoTemporaryFile)
                                                  .arg(systemReasonText(e.systemCode())));
    } catch (const InOutError& e) {
        throw calculationWriteError(fileName, systemReasonText(e.systemCode()));
    }
}

}  // namespace norvalis
