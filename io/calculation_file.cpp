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

#include "io/file_replace.h"
#include "io/io_error.h"
#include "io/json_fields.h"
#include "io/network_json.h"
#include "io/regular_file.h"
#include "io/window_snapshot_json.h"

namespace norvalis {

namespace {

using namespace json;

const std::vector<QString> kTopFields = {QStringLiteral("format"), QStringLiteral("version"),
                                         QStringLiteral("kind"),   QStringLiteral("network"),
                                         QStringLiteral("window")};

QString kindName(NetworkKind kind)
{
    return kind == NetworkKind::Exhaust ? QStringLiteral("exhaust") : QStringLiteral("supply");
}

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
    auto refuseNetwork = [](const QString& problem) {
        refuse(QStringLiteral("рассчитываемый путь не помещается в таблицы сети: ") + problem);
    };
    if (net.trunkSections < 1 || net.trunkSections > kMaxSections || net.totalSections < net.trunkSections ||
        net.totalSections > kMaxSections)
        refuseNetwork(QStringLiteral("участков в магистрали %1, всего %2").arg(net.trunkSections).arg(net.totalSections));
    if (net.calcMode != kTrunkMode && net.calcMode != kBranchMode)
        refuseNetwork(QStringLiteral("не выбран вид расчёта"));
    const int b = net.currentBranch;
    const int first = net.branchFirstSection[b];
    if (first < 1 || net.lastSection < first || net.lastSection > net.totalSections)
        refuseNetwork(QStringLiteral("участки с %1 по %2").arg(first).arg(net.lastSection));
    if (net.calcMode == kTrunkMode) {
        if (first != 1 || net.lastSection != net.trunkSections)
            refuseNetwork(QStringLiteral("магистраль — участки с %1 по %2").arg(first).arg(net.lastSection));
        return;
    }
    const int count = net.branchSectionCount[b];
    const int junction = net.branchNextSection[b];
    if (b < 1 || count < 1 || first + count - 1 != net.lastSection)
        refuseNetwork(QStringLiteral("ответвление %1 из %2 участков с участка %3").arg(b).arg(count).arg(first));
    if (junction < 2 || junction >= first)
        refuseNetwork(QStringLiteral("ответвление %1 примыкает к участку %2 вне рассчитанных участков").arg(b).arg(junction));
}

namespace {

// Optional: files written before calculations had properties lack it.
const QString kPropertiesKey = QStringLiteral("properties");

Calculation calculationFromJson(const QJsonObject& stored)
{
    QJsonObject top = stored;
    const QJsonValue properties = top.take(kPropertiesKey);
    if (top.value(QStringLiteral("format")).toString() != QLatin1String(kCalculationFormat))
        refuse(QStringLiteral("это не файл расчёта сети"));
    const QJsonValue version = top.value(QStringLiteral("version"));
    const double number = version.toDouble();
    // Compared as a double before any conversion: a number past int's range must not be cast.
    if (!version.isDouble() || !(number >= 1 && number <= std::numeric_limits<int>::max())
        || number != std::trunc(number))
        refuse(QStringLiteral("неверный номер версии формата"));
    if (number > kCalculationVersion)
        refuse(QStringLiteral("файл записан более новой версией программы (версия формата %1, эта программа читает версию %2)")
                   .arg(static_cast<int>(number))
                   .arg(kCalculationVersion));
    requireKeys(top, kTopFields, QStringLiteral("файл"));

    Calculation calc;
    const QString kind = string(top.value(QStringLiteral("kind")), QStringLiteral("kind"));
    if (kind == kindName(NetworkKind::Supply))
        calc.kind = NetworkKind::Supply;
    else if (kind == kindName(NetworkKind::Exhaust))
        calc.kind = NetworkKind::Exhaust;
    else
        refuseField(QStringLiteral("kind"), QStringLiteral("называет неизвестный вид системы «%1»").arg(kind.left(40)));

    calc.network = networkFromJson(object(top, QStringLiteral("network"), QStringLiteral("network")));
    calc.window = windowSnapshotFromJson(object(top, QStringLiteral("window"), QStringLiteral("window")));
    if (!properties.isUndefined())
        calc.properties = documentPropertiesFromJson(properties);

    // The kind is the choice of the two system buttons; they must say the same.
    const bool exhaust = calc.window.checked.at(QStringLiteral("exhaustButton"));
    const bool supply = calc.window.checked.at(QStringLiteral("supplyButton"));
    if (supply == exhaust || exhaust != (calc.kind == NetworkKind::Exhaust))
        refuse(QStringLiteral("вид системы не совпадает с выбранным в окне"));
    if (calc.window.currentPath != calc.network.currentBranch)
        refuse(QStringLiteral("путь в окне (%1) не совпадает с путём сети (%2)")
                   .arg(calc.window.currentPath)
                   .arg(calc.network.currentBranch));
    checkPathInCalculation(calc.network, calc.window.state);
    return calc;
}

QString withFileName(const QString& fileName, const QString& action, const QString& problem)
{
    return QStringLiteral("%1 «%2»: %3.").arg(action, QDir::toNativeSeparators(fileName), problem);
}

}  // namespace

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

Calculation parseCalculation(const QByteArray& content)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError)
        refuse(QStringLiteral("файл повреждён или обрезан (ошибка разбора в позиции %1: %2)")
                   .arg(error.offset)
                   .arg(error.errorString()));
    if (!document.isObject())
        refuse(QStringLiteral("это не файл расчёта сети"));
    return calculationFromJson(document.object());
}

void saveCalculationFile(const QString& fileName, const Calculation& calc)
{
    const QString action = QStringLiteral("Не удалось сохранить расчёт в файл");
    const QByteArray content = calculationFileContent(calc);
    // What could not be opened again is not written at all.
    if (content.size() > kMaxCalculationFileBytes) {
        const QString reason = QStringLiteral("расчёт занял бы %1 байт, а файл расчёта может занимать не более %2")
                                   .arg(content.size())
                                   .arg(kMaxCalculationFileBytes);
        throw CalculationFileError(withFileName(fileName, action, reason), reason);
    }
    try {
        replaceFileContent(fileName, content);
    } catch (const InOutError& e) {
        const QString reason = systemReasonText(e.systemCode());
        throw CalculationFileError(withFileName(fileName, action, reason), reason);
    }
}

QByteArray readCalculationFileBytes(const QString& fileName)
{
    const QString action = QStringLiteral("Не удалось открыть расчёт из файла");
    auto fail = [&](const QString& reason) { throw CalculationFileError(withFileName(fileName, action, reason), reason); };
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
    while (content.size() <= kMaxCalculationFileBytes) {
        got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error = errno;
        if (got <= 0)
            break;
        content.append(block, static_cast<qsizetype>(got));
    }
    ::close(fd);
    if (error != 0)
        fail(systemReasonText(error, FileAccess::Read));
    if (content.size() > kMaxCalculationFileBytes)
        fail(QStringLiteral("файл слишком велик для файла расчёта"));
    return content;
}

CalculationFileError calculationReadError(const QString& fileName, const QString& reason)
{
    return CalculationFileError(withFileName(fileName, QStringLiteral("Не удалось открыть расчёт из файла"), reason),
                                reason);
}

CalculationFileError calculationWriteError(const QString& fileName, const QString& reason)
{
    return CalculationFileError(withFileName(fileName, QStringLiteral("Не удалось сохранить расчёт в файл"), reason),
                                reason);
}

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
