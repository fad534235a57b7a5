// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/calculation_log_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include "engine/fittings_text.h"
#include "engine/path_sections.h"
#include "engine/messages.h"
#include "io/figures_check.h"
#include "io/file_replace.h"
#include "io/io_error.h"
#include "io/json_fields.h"
#include "io/window_snapshot_json.h"

namespace norvalis {

namespace {

using namespace json;

// stepToJson writes exactly these four keys, and stepFromJson passes the same list to requireKeys
// before it reads any of them.
const std::vector<QString> kStepFields = {QStringLiteral("step"), QStringLiteral("separator"),
                                          QStringLiteral("inputs"), QStringLiteral("outcome")};

QString utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// The inputs go out as an array of two-element [name, value] arrays in their stored order.
// stepFromJson reads back this same shape.
QJsonObject stepToJson(const LoggedStep& step)
{
    QJsonArray inputs;
    for (const auto& [name, value] : step.inputs)
        inputs.append(QJsonArray{utf8(name), utf8(value)});
    return {{QStringLiteral("step"), utf8(step.name)},
            {QStringLiteral("separator"), utf8(step.decimalSeparator)},
            {QStringLiteral("inputs"), inputs},
            {QStringLiteral("outcome"), utf8(step.outcome)}};
}

// field names the place in the file and prefixes every refusal, as in field + ".inputs". Each of
// the four values is read through json::string under its own name.
LoggedStep stepFromJson(const QJsonObject& object, const QString& field)
{
    requireKeys(object, kStepFields, field);
    LoggedStep step;
    step.name = string(object.value(QStringLiteral("step")), field + QStringLiteral(".step")).toStdString();
    step.decimalSeparator =
        string(object.value(QStringLiteral("separator")), field + QStringLiteral(".separator")).toStdString();
    step.outcome = string(object.value(QStringLiteral("outcome")), field + QStringLiteral(".outcome")).toStdString();
    const QJsonValue inputs = object.value(QStringLiteral("inputs"));
    // inputs must be a list, and each element must be a two-element array of strings, read in
    // order into step.inputs.
    if (!inputs.isArray())
        refuseField(field + QStringLiteral(".inputs"), QString::fromUtf8(message::file::kNotListShort));
    for (const QJsonValue& pair : inputs.toArray()) {
        const QJsonArray nameAndText = pair.toArray();
        // An element such as ["flow"] or ["a", "b", "c"] is refused under .inputs before any of it
        // is read.
        if (!pair.isArray() || nameAndText.size() != 2)
            refuseField(field + QStringLiteral(".inputs"), QString::fromUtf8(message::file::kNotNameTextPair));
        step.inputs.emplace_back(string(nameAndText[0], field + QStringLiteral(".inputs")).toStdString(),
                                 string(nameAndText[1], field + QStringLiteral(".inputs")).toStdString());
    }
    return step;
}

// A syntax error is refused with where, the byte offset and Qt's error text. Valid JSON that is
// not an object, such as an array, is refused as not a calculation file.
QJsonObject parsedObject(const QByteArray& text, const QString& where)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        refuse(QString::fromUtf8(message::file::kParseErrorAt)
                   .arg(where)
                   .arg(error.offset)
                   .arg(error.errorString()));
    if (!document.isObject())
        refuse(QString::fromUtf8(message::file::kNotCalculationFile));
    return document.object();
}

// A version number as the heading holds it; refused unless a whole number 1 .. int's largest.
int versionOf(const QJsonObject& heading)
{
    // The format name is checked first, so a JSON object with another format is refused before its
    // version is looked at.
    if (heading.value(QStringLiteral("format")).toString() != QLatin1String(kCalculationFormat))
        refuse(QString::fromUtf8(message::file::kNotCalculationFile));
    const QJsonValue version = heading.value(QStringLiteral("version"));
    const double number = version.toDouble();
    // The negated range test refuses any value that fails the comparisons. For example, 2 passes,
    // 1.5 fails the trunc test, 0 and -1 fail the range, and the text "2" fails isDouble.
    if (!version.isDouble() || !(number >= 1 && number <= std::numeric_limits<int>::max()) ||
        number != std::trunc(number))
        refuse(QString::fromUtf8(message::file::kBadFormatVersion));
    // A valid whole number above kCalculationLogVersion, such as 3 while this code writes 2, is
    // reported as a newer format naming both numbers.
    if (number > kCalculationLogVersion)
        refuse(QString::fromUtf8(message::file::kNewerFormat)
                   .arg(static_cast<int>(number))
                   .arg(kCalculationLogVersion));
    return static_cast<int>(number);
}

// The whole saved Calculation is parsed, then checked to be reachable, then its grid is compared
// with its tables. Any failure throws.
Calculation checkedVersionOne(const QByteArray& content)
{
    Calculation calc = parseCalculation(content);
    checkReachable(calc);
    // The grid was saved beside the tables; a cell altered in the file would show a figure the
    // calculation never gave.
    if (const std::optional<QString> differs = firstGridCellDifference(calc.window, calc.network))
        refuse(*differs);
    return calc;
}

// These are the states in which a branch is being walked. In them checkReachable requires the
// junction held to match the current branch's.
bool isWalkedState(const QString& state)
{
    return state == QLatin1String("firstPass") || state == QLatin1String("velocityBand") ||
           state == QLatin1String("secondPass") || state == QLatin1String("pathClosed");
}

}  // namespace

// Checks run in order and the first that fails throws. Each section's material code must lie in
// 0..kMaterialCount - 1, the current section must be among the slots and path 0 must carry no
// branch counts. The remaining rules depend on the window's state.
void checkReachable(const Calculation& calc)
{
    const Network& net = calc.network;
    // Every refusal here carries the same heading text, followed by the particular problem.
    auto unreachable = [](const QString& problem) {
        refuse(QString::fromUtf8(message::file::kUnreachableState) + problem);
    };
    for (int s = decltype(net.sectionMaterial)::first; s <= decltype(net.sectionMaterial)::last; ++s) {
        if (net.sectionMaterial[s] < 0 || net.sectionMaterial[s] >= kMaterialCount)
            unreachable(QString::fromUtf8(message::file::kSectionMaterialCode).arg(s).arg(net.sectionMaterial[s]));
    }
    if (net.currentSection < 1 || net.currentSection > kSectionSlots)
        unreachable(QString::fromUtf8(message::file::kCurrentSection).arg(net.currentSection));
    // The trunk is path 0: it has no count of its own and joins nothing.
    if (net.branchSectionCount[0] != 0 || net.branchNextSection[0] != 0)
        unreachable(QString::fromUtf8(message::file::kTrunkHasBranchCounts));
    const QString& state = calc.window.state;
    // In the start state no branch may be current or set up. Nothing else is checked there, so the
    // function returns early.
    if (state == QLatin1String("start")) {
        bool anyBranch = net.currentBranch != 0;
        for (int p = 1; p <= kMaxPathNumber; ++p)
            anyBranch = anyBranch || net.branchNextSection[p] != 0;
        if (anyBranch)
            unreachable(QString::fromUtf8(message::file::kBranchesBeforeStart));
        return;
    }
    // A branch is chosen only once the trunk is set up and closed: its total loss written.
    const bool branchChosen = state == QLatin1String("branchChosen") || net.calcMode == kBranchMode || net.currentBranch > 0;
    // The trunk counts as closed when its section count is in 1..kMaxSections, it starts at
    // section 1, and its last section holds a nonzero path loss. Any sign of a chosen branch
    // (state, mode or current number) before that is refused.
    const bool trunkClosed = net.trunkSections >= 1 && net.trunkSections <= kMaxSections &&
                             net.branchFirstSection[0] == 1 && net.sections[net.trunkSections].pathLoss != Currency{};
    if (branchChosen && !trunkClosed)
        unreachable(QString::fromUtf8(message::file::kBranchBeforeTrunk));
    // Every branch accepted follows the trunk, holds its sections within those set up and joins
    // a calculated section before it that starts no path.
    for (int p = 1; p <= kMaxPathNumber; ++p) {
        // A zero junction marks path p as not accepted, so its other counts go unchecked.
        const int junction = net.branchNextSection[p];
        if (junction == 0)
            continue;
        const int first = net.branchFirstSection[p];
        const int count = net.branchSectionCount[p];
        // The branch's sections must lie after the trunk's and no further than lastSection. With a
        // trunk of 5 sections and lastSection 9, a span of 6..8 passes, while 4..6 or 8..10 is
        // refused.
        const SectionRange span = spanOfPath(net, p);
        if (span.empty() || span.first <= net.trunkSections || span.last > net.lastSection ||
            net.lastSection > kMaxSections)
            unreachable(QString::fromUtf8(message::file::kBranchSections).arg(p).arg(count).arg(first));
        // The junction may not be a section where a path starts: the trunk's first section, or the
        // first section of another accepted branch.
        bool startsPath = junction == net.branchFirstSection[0];
        for (int q = 1; q <= kMaxPathNumber; ++q)
            startsPath = startsPath || (q != p && net.branchNextSection[q] != 0 && net.branchFirstSection[q] == junction);
        // A branch starting at section 8 may join only sections 2..7, and only one of those that
        // starts no path.
        if (junction < 2 || junction >= first || startsPath)
            unreachable(QString::fromUtf8(message::file::kBranchJoins).arg(p).arg(junction));
    }
    const int b = net.currentBranch;
    // While a branch is walked, the network's junction section must equal the one recorded for
    // that branch.
    if (b > 0 && isWalkedState(state) && net.junctionSection != net.branchNextSection[b])
        unreachable(QString::fromUtf8(message::file::kWrongJunction)
                        .arg(net.junctionSection)
                        .arg(b)
                        .arg(net.branchNextSection[b]));
}

// Compact JSON escapes line ends inside strings, so each step is exactly one line and appending it
// adds one line.
QByteArray calculationStepLine(const LoggedStep& step)
{
    return QJsonDocument(stepToJson(step)).toJson(QJsonDocument::Compact) + '\n';
}

// format, version and properties are always written. start is added only when the log builds on a
// version-1 calculation, embedded as the object parsed back from that calculation's file text.
// window is added only when a snapshot is held. The steps follow, one per line.
QByteArray calculationLogContent(const CalculationLog& log)
{
    QJsonObject heading{{QStringLiteral("format"), QLatin1String(kCalculationFormat)},
                        {QStringLiteral("version"), kCalculationLogVersion},
                        {QStringLiteral("properties"), documentPropertiesToJson(log.properties)}};
    if (log.start)
        heading.insert(QStringLiteral("start"), QJsonDocument::fromJson(calculationFileContent(*log.start)).object());
    if (log.window)
        heading.insert(QStringLiteral("window"), windowSnapshotToJson(*log.window));
    QByteArray content = QJsonDocument(heading).toJson(QJsonDocument::Compact) + '\n';
    for (const LoggedStep& step : log.steps)
        content += calculationStepLine(step);
    return content;
}

namespace {

// A step this program knows, and a grid that takes no more lines of a results file than the
// file itself may have.
void checkStep(const LoggedStep& logged, const QString& where)
{
    // stepOf's errors for an unknown step or unreadable fittings text become refusals with where
    // in front.
    Step step;
    try {
        step = stepOf(logged);
    } catch (const UnknownStepError& e) {
        refuse(QStringLiteral("%1: %2").arg(where, utf8(e.what())));
    } catch (const FittingsTextError& e) {
        refuse(QStringLiteral("%1: %2").arg(where, utf8(e.what())));
    }
    // Only a step that fills the grid from a results file is checked further; every other known
    // step passes here.
    const auto* results = std::get_if<FillGridFromResultsFile>(&step);
    if (!results)
        return;
    const std::string& rows = results->lines;
    // Lines are counted as separators plus one, and an empty text counts none. Two separators give
    // three lines.
    const auto lines = std::count(rows.begin(), rows.end(), '\x1e') + (rows.empty() ? 0 : 1);
    if (lines > kMaxResultsFileLines)
        refuse(QString::fromUtf8(message::file::kStepTooManyResultsLines)
                   .arg(where)
                   .arg(lines)
                   .arg(kMaxResultsFileLines));
}

// With lost, a step line that cannot be read ends the log there, and lost says which were lost.
CalculationLog readCalculationLog(const QByteArray& content, QString* lost)
{
    // A version-1 file is one indented JSON document.
    QJsonParseError error{};
    // A version-1 file parses as a single object. A version-2 file with no steps does too, but
    // versionOf returns 2 for it and reading goes on line by line. A heading with a wrong format
    // or version is refused already here.
    const QJsonDocument whole = QJsonDocument::fromJson(content, &error);
    if (error.error == QJsonParseError::NoError && whole.isObject() && versionOf(whole.object()) == 1)
    {
        // The version-1 calculation becomes the start of a log with no steps and no window, and
        // its properties become the log's.
        CalculationLog log{checkedVersionOne(content), {}, {}, {}};
        log.properties = log.start->properties;
        return log;
    }

    // Splitting "H\nS1\nS2\n" gives H, S1, S2 and an empty last piece. Without the final line end,
    // that last piece is the torn step.
    QList<QByteArray> lines = content.split('\n');
    // What follows the last line end is a step cut off while it was written, or nothing.
    const bool cutOff = !lines.back().isEmpty();
    // The last piece is dropped in both cases, so a torn step is never parsed.
    lines.removeLast();
    // Content with no line end at all leaves nothing, and is refused.
    if (lines.isEmpty())
        refuse(QString::fromUtf8(message::file::kEmptyOrCut));
    const QJsonObject heading = parsedObject(lines.front(), QString::fromUtf8(message::file::kDamagedOrCut));
    // Only the current version is read line by line. A version-1 heading followed by further lines
    // is refused.
    if (versionOf(heading) != kCalculationLogVersion)
        refuse(QString::fromUtf8(message::file::kBadFormatVersion));
    CalculationLog log;
    // A file written before any property was set may hold an empty object.
    const QJsonValue properties = heading.value(QStringLiteral("properties"));
    // An empty properties object leaves log.properties at its defaults. Anything else, a
    // non-object included, is read and checked by documentPropertiesFromJson.
    if (!properties.isObject() || !properties.toObject().isEmpty())
        log.properties = documentPropertiesFromJson(properties);
    if (heading.contains(QStringLiteral("start"))) {
        const QJsonValue start = heading.value(QStringLiteral("start"));
        if (!start.isObject())
            refuseField(QStringLiteral("start"), QString::fromUtf8(message::file::kNotObjectShort));
        // The embedded start is written back as JSON text and goes through the same checks as a
        // version-1 file.
        log.start = checkedVersionOne(QJsonDocument(start.toObject()).toJson());
    }
    if (heading.contains(QStringLiteral("window")))
        log.window = windowSnapshotFromJson(object(heading, QStringLiteral("window"), QStringLiteral("window")));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString where = QString::fromUtf8(message::file::kLineField).arg(i + 1);
        try {
            // Each line is parsed as an object, then read and checked as a step under the name
            // where.
            log.steps.push_back(stepFromJson(parsedObject(lines[i], QString::fromUtf8(message::file::kLineDamaged).arg(where)), where));
            checkStep(log.steps.back(), where);
        } catch (const CalculationContentError& e) {
            // Without lost the refusal propagates. With lost, the message names the line, the
            // reason and the line count, and reading stops, leaving out every later line.
            if (!lost)
                throw;
            *lost = QString::fromUtf8(message::file::kRecoveryCutSteps)
                        .arg(i + 1)
                        .arg(e.text())
                        .arg(lines.size());
            break;
        }
    }
    // A torn last piece is reported only when no earlier line was lost, since a break message
    // already covers everything after it.
    if (lost && lost->isEmpty() && cutOff)
        *lost = QString::fromUtf8(message::file::kRecoveryLastCut);
    return log;
}

}  // namespace

// A null lost makes any unreadable step line a refusal of the whole file.
CalculationLog parseCalculationLog(const QByteArray& content)
{
    return readCalculationLog(content, nullptr);
}

// recovered.lost stays empty when every line was read and nothing was torn.
RecoveredLog recoverCalculationLog(const QByteArray& content)
{
    RecoveredLog recovered;
    recovered.log = readCalculationLog(content, &recovered.lost);
    return recovered;
}


// The size limit is checked on the complete content before anything is written, so a log that is
// too large leaves the existing file as it was.
void saveCalculationLog(const QString& fileName, const CalculationLog& log)
{
    const QByteArray content = calculationLogContent(log);
    if (content.size() > kMaxCalculationFileBytes)
        throw calculationWriteError(fileName, QString::fromUtf8(message::file::kCalculationTooLargeToSave)
                                                  .arg(content.size())
                                                  .arg(kMaxCalculationFileBytes));
    try {
        replaceFileContent(fileName, content);
    } catch (const InOutError& e) {
        // A write failure is reported with the file's name and the system's reason text for the
        // error code.
        throw calculationWriteError(fileName, systemReasonText(e.systemCode()));
    }
}

CalculationLog readCalculationLogFile(const QString& fileName)
{
    // Failures while reading the bytes pass through unchanged; only content errors are wrapped
    // here to name the file.
    const QByteArray content = readCalculationFileBytes(fileName);
    try {
        return parseCalculationLog(content);
    } catch (const CalculationContentError& e) {
        throw calculationReadError(fileName, e.text());
    }
}

// All step lines are built first and written together. O_APPEND places them after whatever the
// file already holds.
void appendCalculationSteps(const QString& fileName, const std::vector<LoggedStep>& steps)
{
    QByteArray lines;
    for (const LoggedStep& step : steps)
        lines += calculationStepLine(step);
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    // error holds errno from a failed open, or else writeAllBytes' result, with zero meaning
    // success. fsync runs only after a complete write, so the steps reach the disk before the
    // function returns.
    int error = fd < 0 ? errno : writeAllBytes(fd, lines.constData(), lines.size());
    if (fd >= 0) {
        if (error == 0 && ::fsync(fd) != 0)
            error = errno;
        ::close(fd);
    }
    if (error != 0)
        throw calculationWriteError(fileName, systemReasonText(error));
}

// mismatch.index counts from 0 and is shown from 1, so index 4 is reported as step 5.
CalculationFileError stepDoesNotReplay(const QString& fileName, const ReplayMismatch& mismatch)
{
    return calculationReadError(fileName, QString::fromUtf8(message::file::kStepDiffers)
                                              .arg(mismatch.index + 1)
                                              .arg(utf8(mismatch.step)));
}

}  // namespace norvalis
