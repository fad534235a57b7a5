// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/calculation_file.h"

#include <cerrno>
#include <cmath>
#include <limits>
#include <unistd.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "engine/messages.h"
#include "engine/path_sections.h"
#include "io/file_replace.h"
#include "io/io_error.h"
#include "io/json_fields.h"
#include "io/network_json.h"
#include "io/regular_file.h"
#include "io/window_snapshot_json.h"

namespace norvalis {

namespace {

using namespace json;

// The keys the top object must hold. "properties" is absent because calculationFromJson takes it
// out before requireKeys, so files written without it still pass.
const std::vector<QString> kTopFields = {QStringLiteral("format"), QStringLiteral("version"),
                                         QStringLiteral("kind"),   QStringLiteral("network"),
                                         QStringLiteral("window")};

// Any kind other than Exhaust is named "supply"; calculationFromJson compares against these same
// names, so writing and reading agree.
QString kindName(NetworkKind kind)
{
    return kind == NetworkKind::Exhaust ? QStringLiteral("exhaust") : QStringLiteral("supply");
}

// The four states in which checkPathInCalculation applies its checks; any other name, an unknown
// one included, passes unchecked.
bool isAcceptedPathState(const QString& state)
{
    return state == QLatin1String("firstPass") || state == QLatin1String("velocityBand") ||
           state == QLatin1String("secondPass") || state == QLatin1String("pathClosed");
}

}  // namespace

// While a path is walked, sized or corrected, its set-up was accepted: its counts lie within the
// tables and the engine walks them. Outside these states a refused set-up may have left any typed
// numbers behind, which nothing walks until the next accepted set-up replaces them.
void checkPathInCalculation(const Network& net, const QString& state)
{
    if (!isAcceptedPathState(state))
        return;
    // Each refusal starts with the kPathOutsideTables text, followed by the particular problem.
    auto refuseNetwork = [](const QString& problem) {
        refuse(QString::fromUtf8(message::file::kPathOutsideTables) + problem);
    };
    // The trunk count lies in 1..kMaxSections and the total between the trunk count and
    // kMaxSections: trunk 5 with total 3 is refused, trunk 5 with total 9 passes.
    if (net.trunkSections < 1 || net.trunkSections > kMaxSections || net.totalSections < net.trunkSections ||
        net.totalSections > kMaxSections)
        refuseNetwork(QString::fromUtf8(message::file::kTrunkAndTotalSections)
                          .arg(net.trunkSections)
                          .arg(net.totalSections));
    if (net.calcMode != kTrunkMode && net.calcMode != kBranchMode)
        refuseNetwork(QString::fromUtf8(message::file::kNoCalculationMode));
    const int b = net.currentBranch;
    const int first = net.branchFirstSection[b];
    // The path in hand starts at its branch's first section and ends at lastSection, which may not
    // pass the total: first 4, last 7, total 6 is refused.
    if (first < 1 || net.lastSection < first || net.lastSection > net.totalSections)
        refuseNetwork(QString::fromUtf8(message::file::kSectionsFromTo).arg(first).arg(net.lastSection));
    // In trunk mode the path must be exactly sections 1 to trunkSections: with 5 trunk sections,
    // first 1 and last 5.
    if (net.calcMode == kTrunkMode) {
        if (first != 1 || net.lastSection != net.trunkSections)
            refuseNetwork(QString::fromUtf8(message::file::kTrunkSectionsFromTo).arg(first).arg(net.lastSection));
        return;
    }
    const int count = net.branchSectionCount[b];
    const int junction = net.branchNextSection[b];
    // A branch is numbered from 1, path 0 being the trunk. It has at least one section, and its
    // span as spanOfPath gives it must end at lastSection.
    if (b < 1 || count < 1 || spanOfPath(net, b).last != net.lastSection)
        refuseNetwork(QString::fromUtf8(message::file::kBranchSections).arg(b).arg(count).arg(first));
    // The junction lies on an earlier section but never on section 1: a branch starting at section
    // 8 may join sections 2 to 7.
    if (junction < 2 || junction >= first)
        refuseNetwork(QString::fromUtf8(message::file::kBranchJunctionOutside).arg(b).arg(junction));
}

namespace {

// Optional: files written before calculations had properties lack it.
const QString kPropertiesKey = QStringLiteral("properties");

// Works on a copy so that "properties" can be taken out before the key check. The format mark is
// tested before the version, so a foreign JSON object is reported as not a calculation file.
Calculation calculationFromJson(const QJsonObject& stored)
{
    QJsonObject top = stored;
    const QJsonValue properties = top.take(kPropertiesKey);
    if (top.value(QStringLiteral("format")).toString() != QLatin1String(kCalculationFormat))
        refuse(QString::fromUtf8(message::file::kNotCalculationFile));
    const QJsonValue version = top.value(QStringLiteral("version"));
    const double number = version.toDouble();
    // Compared as a double before any conversion: a number past int's range must not be cast.
    if (!version.isDouble() || !(number >= 1 && number <= std::numeric_limits<int>::max())
        || number != std::trunc(number))
        refuse(QString::fromUtf8(message::file::kBadFormatVersion));
    // A later version is refused naming both numbers; the cast cannot overflow, because the check
    // above kept the number within int's range.
    if (number > kCalculationVersion)
        refuse(QString::fromUtf8(message::file::kNewerFormat)
                   .arg(static_cast<int>(number))
                   .arg(kCalculationVersion));
    // Keys are checked only after the version, so a newer file with different keys is reported as
    // newer rather than as malformed.
    requireKeys(top, kTopFields, QString::fromUtf8(message::file::kWholeFile));

    Calculation calc;
    const QString kind = string(top.value(QStringLiteral("kind")), QStringLiteral("kind"));
    // A kind other than the two names is refused, quoting at most its first 40 characters.
    if (kind == kindName(NetworkKind::Supply))
        calc.kind = NetworkKind::Supply;
    else if (kind == kindName(NetworkKind::Exhaust))
        calc.kind = NetworkKind::Exhaust;
    else
        refuseField(QStringLiteral("kind"), QString::fromUtf8(message::file::kUnknownKind).arg(kind.left(40)));

    calc.network = networkFromJson(object(top, QStringLiteral("network"), QStringLiteral("network")));
    calc.window = windowSnapshotFromJson(object(top, QStringLiteral("window"), QStringLiteral("window")));
    if (!properties.isUndefined())
        calc.properties = documentPropertiesFromJson(properties);

    // The kind is the choice of the two system buttons; they must say the same.
    const bool exhaust = calc.window.checked.at(QStringLiteral("exhaustButton"));
    const bool supply = calc.window.checked.at(QStringLiteral("supplyButton"));
    // Exactly one button must be checked, and it must match the kind. Both off, both on, or supply
    // checked with an exhaust kind are refused.
    if (supply == exhaust || exhaust != (calc.kind == NetworkKind::Exhaust))
        refuse(QString::fromUtf8(message::file::kKindDiffersFromWindow));
    // The window's path number must be the network's current branch: window path 2 with branch 3
    // is refused, naming both.
    if (calc.window.currentPath != calc.network.currentBranch)
        refuse(QString::fromUtf8(message::file::kPathDiffersFromWindow)
                   .arg(calc.window.currentPath)
                   .arg(calc.network.currentBranch));
    checkPathInCalculation(calc.network, calc.window.state);
    return calc;
}

// Native separators make the name appear as the system writes it, e.g. with backslashes on
// Windows.
QString withFileName(const QString& fileName, const QString& action, const QString& problem)
{
    return QString::fromUtf8(message::file::kActionOnFile).arg(action, QDir::toNativeSeparators(fileName), problem);
}

}  // namespace

// Always written with the current version and with properties, the optional key that older files
// lack.
QByteArray calculationFileContent(const Calculation& calc)
{
    const QJsonObject top{
        {QStringLiteral("format"), QLatin1String(kCalculationFormat)},
        {QStringLiteral("version"), kCalculationVersion},
        {QStringLiteral("kind"), kindName(calc.kind)},
        {QStringLiteral("network"), networkToJson(calc.network)},
        {QStringLiteral("window"), windowSnapshotToJson(calc.window)},
        {kPropertiesKey, documentPropertiesToJson(calc.properties)},
    };
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

// A syntax error is refused with Qt's byte offset and message. Valid JSON whose top is not an
// object, such as an array, is refused as not a calculation file.
Calculation parseCalculation(const QByteArray& content)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError)
        refuse(QString::fromUtf8(message::file::kDamaged)
                   .arg(error.offset)
                   .arg(error.errorString()));
    if (!document.isObject())
        refuse(QString::fromUtf8(message::file::kNotCalculationFile));
    return calculationFromJson(document.object());
}

void saveCalculationFile(const QString& fileName, const Calculation& calc)
{
    // This is the same limit readCalculationFileBytes applies, so nothing saved here is later
    // refused as too large. The check comes before replaceFileContent, which leaves the old file
    // untouched.
    const QByteArray content = calculationFileContent(calc);
    // What could not be opened again is not written at all.
    if (content.size() > kMaxCalculationFileBytes) {
        const QString reason = QString::fromUtf8(message::file::kCalculationTooLargeToSave)
                                   .arg(content.size())
                                   .arg(kMaxCalculationFileBytes);
        throw calculationWriteError(fileName, reason);
    }
    try {
        replaceFileContent(fileName, content);
    } catch (const InOutError& e) {
        const QString reason = systemReasonText(e.systemCode());
        throw calculationWriteError(fileName, reason);
    }
}

QByteArray readCalculationFileBytes(const QString& fileName)
{
    // fail always throws, so the code after the catches runs only with a file descriptor that was
    // opened.
    auto fail = [&](const QString& reason) { throw calculationReadError(fileName, reason); };
    int fd = -1;
    try {
        fd = openRegularFile(fileName);
    } catch (const InOutError& e) {
        fail(systemReasonText(e.systemCode(), FileAccess::Read));
    } catch (const NotRegularFileError& e) {
        fail(e.reason());
    }
    // In blocks up to one byte past the limit: asking for the limit at once would set aside
    // the whole limit for every file, however small.
    QByteArray content;
    char block[64 * 1024];
    ssize_t got = 0;
    int error = 0;
    // Stops once content passes the limit. A file of exactly the limit is read whole, and one more
    // read returning 0 lets it be accepted; one byte more makes content exceed the limit, and the
    // file is refused below. At most the limit plus one block is ever held.
    while (content.size() <= kMaxCalculationFileBytes) {
        got = ::read(fd, block, sizeof block);
        // A read interrupted by a signal is retried, not taken as an error.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        // Zero means end of file. A negative result keeps its errno for the message raised after
        // closing.
        if (got <= 0)
            break;
        content.append(block, static_cast<qsizetype>(got));
    }
    ::close(fd);
    // The descriptor is already closed here, so neither failure leaves it open.
    if (error != 0)
        fail(systemReasonText(error, FileAccess::Read));
    if (content.size() > kMaxCalculationFileBytes)
        fail(QString::fromUtf8(message::file::kFileTooLarge));
    return content;
}

// The reason is kept apart from the full text, so callers can show it without the file's name.
CalculationFileError calculationReadError(const QString& fileName, const QString& reason)
{
    return CalculationFileError(withFileName(fileName, QString::fromUtf8(message::file::kCalculationNotOpened), reason),
                                reason);
}

CalculationFileError calculationWriteError(const QString& fileName, const QString& reason)
{
    return CalculationFileError(withFileName(fileName, QString::fromUtf8(message::file::kCalculationNotSaved), reason),
                                reason);
}

// Errors from reading the bytes already name the file; only content errors are wrapped here.
Calculation readCalculationFile(const QString& fileName)
{
    const QByteArray content = readCalculationFileBytes(fileName);
    try {
        return parseCalculation(content);
    } catch (const CalculationContentError& e) {
        throw calculationReadError(fileName, e.text());
    }
}

}  // namespace norvalis
