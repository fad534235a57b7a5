// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/project_file.h"

#include <limits>

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "io/calculation_file.h"
#include "io/calculation_file_error.h"
#include "io/calculation_file_v3.h"
#include "io/json_fields.h"

namespace norvalis {

namespace {

using namespace json;

// The keys of a system's heading line; systemLine writes all five and readSystemLine requires each
// of them, so both must use the same set.
const QString kFormatKey = QStringLiteral("format");
const QString kVersionKey = QStringLiteral("version");
const QString kSystemKey = QStringLiteral("system");
const QString kSystemsKey = QStringLiteral("systems");
const QString kLinesKey = QStringLiteral("lines");

// The project's systems hold at most this many; far beyond any building's.
constexpr int kMaxProjectSystems = 1000;

// Builds the heading written before a system's block, for example system 2 of 3 with a 40-line
// block. It is a single JSON object, compact and ended by '\n', so splitLines gives it a line of
// its own.
QByteArray systemLine(int number, int count, qsizetype lines)
{
    const QJsonObject line{{kFormatKey, QLatin1String(kCalculationFormat)},
                           {kVersionKey, kCalculationStateVersion},
                           {kSystemKey, number},
                           {kSystemsKey, count},
                           {kLinesKey, static_cast<qint64>(lines)}};
    // Indented output would spread the heading over several lines, and the reader takes exactly
    // one line as the heading.
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

// The content split into whole lines, each with its line end; what follows the last line end
// was cut off while it was written.
struct Lines {
    std::vector<QByteArray> whole;
    bool cutOff = false;
};

// Each entry keeps its '\n', so joining the entries gives the text back byte for byte. For example
// "a\nb\nc" gives "a\n" and "b\n" with cutOff true for "c". Empty content gives no lines and
// cutOff false.
Lines splitLines(const QByteArray& content)
{
    Lines lines;
    qsizetype from = 0;
    for (qsizetype end = content.indexOf('\n'); end >= 0; end = content.indexOf('\n', from)) {
        lines.whole.push_back(content.mid(from, end + 1 - from));
        from = end + 1;
    }
    lines.cutOff = from < content.size();
    return lines;
}

struct SystemHeading {
    int count = 0;
    int lines = 0;
};

// Checks that the heading belongs at place number: same format and version, and system equal to
// number. Any fault throws through refuse or refuseField. systems must be from 2 to
// kMaxProjectSystems because a single system is written without headings. lines must be at least
// 1. lineNumber counts from 1 and is used only in the message.
SystemHeading readSystemLine(const QByteArray& line, int number, int lineNumber)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        refuse(QStringLiteral("строка %1, заголовок системы %2, повреждена").arg(lineNumber).arg(number));
    const QJsonObject object = document.object();
    const QString field = QStringLiteral("система %1").arg(number);
    requireKeys(object, {kFormatKey, kVersionKey, kSystemKey, kSystemsKey, kLinesKey}, field);
    if (object.value(kFormatKey).toString() != QLatin1String(kCalculationFormat) ||
        integer(object.value(kVersionKey), field + QStringLiteral(".version"), 0, 1000) != kCalculationStateVersion)
        refuseField(field + QStringLiteral(".format"), QStringLiteral("не заголовок системы этой версии файла"));
    if (integer(object.value(kSystemKey), field + QStringLiteral(".system"), 1, kMaxProjectSystems) != number)
        refuseField(field + QStringLiteral(".system"), QStringLiteral("стоит не на своём месте"));
    SystemHeading heading;
    heading.count = integer(object.value(kSystemsKey), field + QStringLiteral(".systems"), 2, kMaxProjectSystems);
    heading.lines = integer(object.value(kLinesKey), field + QStringLiteral(".lines"), 1, std::numeric_limits<int>::max());
    return heading;
}

// Stops at the vector's end, so a block cut short by the file's end gives what remains, possibly
// nothing.
QByteArray joined(const std::vector<QByteArray>& lines, std::size_t from, std::size_t count)
{
    QByteArray block;
    for (std::size_t i = from; i < from + count && i < lines.size(); ++i)
        block += lines[i];
    return block;
}

// A system's error says which system and where its block starts.
[[noreturn]] void refuseInSystem(int number, std::size_t firstLine, const QString& text)
{
    refuse(QStringLiteral("система %1 (с строки %2): %3").arg(number).arg(firstLine + 1).arg(text));
}

// Reads the systems; with lenient, the system whose block is cut short is recovered as far as it
// goes and the reading ends there, lost saying what went.
RecoveredProject readProject(const QByteArray& content, bool lenient)
{
    const Lines lines = splitLines(content);
    RecoveredProject project;
    std::size_t at = 0;
    // Starts at 1 so the loop reads the first heading; the first heading's systems value then sets
    // how many passes follow.
    int count = 1;
    for (int number = 1; number <= count; ++number) {
        SystemHeading heading;
        try {
            if (at >= lines.whole.size())
                refuse(QStringLiteral("файл обрезан: нет заголовка системы %1 из %2").arg(number).arg(count));
            heading = readSystemLine(lines.whole[at], number, static_cast<int>(at + 1));
            // Each later heading must repeat the first one's count, so that a heading cannot
            // lengthen or shorten the loop partway through.
            if (number > 1 && heading.count != count)
                refuseField(QStringLiteral("система %1.systems").arg(number), QStringLiteral("не совпадает с первой"));
            count = heading.count;
        } catch (const CalculationContentError& e) {
            // A damaged first heading, or any damage in strict mode, is fatal. Otherwise the
            // systems before it stand and the rest are reported lost: with 5 systems and heading 3
            // damaged, systems 1–2 are kept and 3–5 are lost.
            if (!lenient || number == 1)
                throw;
            project.lost = QStringLiteral("Файл восстановления повреждён (%1). Восстановлены системы с 1-й по %2-ю; "
                                          "системы с %3-й по %4-ю потеряны.")
                               .arg(e.text()).arg(number - 1).arg(number).arg(count);
            return project;
        }
        const std::size_t first = at + 1;
        // True when all heading.lines lines of the block exist; at may move past the end of the
        // file, and the next pass then reports the missing heading.
        const bool blockWhole = first + static_cast<std::size_t>(heading.lines) <= lines.whole.size();
        const QByteArray block = joined(lines.whole, first, static_cast<std::size_t>(heading.lines));
        at = first + static_cast<std::size_t>(heading.lines);
        // In strict mode a block cut short is still given to the strict parser, whose error is
        // reported with the system's number and first line.
        if (blockWhole || !lenient) {
            try {
                project.systems.push_back(parseCalculationState(block));
            } catch (const CalculationContentError& e) {
                refuseInSystem(number, first, e.text());
            }
            continue;
        }
        // The block the file ends in: what it still holds, or nothing of it.
        int firstLost = number;
        try {
            RecoveredCalculation recovered = recoverCalculationState(block);
            project.systems.push_back(std::move(recovered.calculation));
            project.lost = QStringLiteral("Система %1: %2").arg(number).arg(recovered.lost);
            firstLost = number + 1;
        } catch (const CalculationContentError& e) {
            // Nothing has been restored yet for the first system, so its failure is an error
            // rather than a partial recovery.
            if (number == 1)
                refuseInSystem(number, first, e.text());
            project.lost = QStringLiteral("Файл восстановления повреждён в системе %1 (%2).").arg(number).arg(e.text());
        }
        // When the damaged system was the last one and part of it was restored, firstLost is count
        // + 1: with 3 systems and system 3 partly restored, firstLost is 4 and no sentence is
        // added.
        if (firstLost <= count)
            project.lost += QStringLiteral(" Системы с %1-й по %2-ю потеряны.").arg(firstLost).arg(count);
        return project;
    }
    // Any whole line left after the last block is extra. A trailing fragment without '\n' is
    // refused only in strict mode; lenient reading ignores it.
    if (at < lines.whole.size() || (lines.cutOff && !lenient))
        refuse(QStringLiteral("строка %1 лишняя").arg(at + 1));
    return project;
}

}  // namespace

// A single system is returned as its own content without a heading, so isProjectContent is false
// for it and it reads back as a plain calculation file. An empty vector gives empty content.
QByteArray projectContent(const std::vector<QByteArray>& systemContents)
{
    if (systemContents.size() == 1)
        return systemContents.front();
    QByteArray content;
    const int count = static_cast<int>(systemContents.size());
    for (int i = 0; i < count; ++i) {
        const QByteArray& block = systemContents[static_cast<std::size_t>(i)];
        // The block's line count is its number of '\n' bytes, the same way splitLines cuts lines,
        // so the reader takes exactly this block.
        content += systemLine(i + 1, count, block.count('\n'));
        content += block;
    }
    return content;
}

bool isProjectContent(const QByteArray& content)
{
    // Only the first line is parsed, or the whole content when it has no '\n'. A single system's
    // file has no heading, so this check relies on the "system" key.
    const qsizetype end = content.indexOf('\n');
    QJsonParseError error{};
    const QJsonDocument heading = QJsonDocument::fromJson(end < 0 ? content : content.left(end), &error);
    return error.error == QJsonParseError::NoError && heading.isObject() &&
           heading.object().value(kFormatKey).toString() == QLatin1String(kCalculationFormat) &&
           heading.object().contains(kSystemKey);
}

std::vector<StoredCalculation> parseProject(const QByteArray& content)
{
    // Content without a project heading is read as one calculation; otherwise every system is read
    // strictly.
    if (!isProjectContent(content))
        return {parseCalculationState(content)};
    return readProject(content, false).systems;
}

RecoveredProject recoverProject(const QByteArray& content)
{
    // A single calculation is recovered by itself, and its lost text becomes the project's.
    if (!isProjectContent(content)) {
        RecoveredCalculation recovered = recoverCalculationState(content);
        return {{std::move(recovered.calculation)}, recovered.lost};
    }
    return readProject(content, true);
}

void saveProject(const QString& fileName, const std::vector<QByteArray>& systemContents)
{
    // The whole content is built in memory first and then handed to replaceCalculationFile in one
    // step.
    replaceCalculationFile(fileName, projectContent(systemContents));
}

}  // namespace norvalis
