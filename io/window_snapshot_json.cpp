// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/window_snapshot_json.h"

#include <algorithm>

#include <QJsonArray>

#include "engine/messages.h"
#include "io/former_object_names.h"
#include "io/json_fields.h"

namespace norvalis {

namespace {

using namespace json;

// The keys the "window" object must hold; "panel1Top" is the file's name for setupPanelTop.
const std::vector<QString> kWindowFields = {
    QStringLiteral("state"),   QStringLiteral("currentPath"), QStringLiteral("texts"),
    QStringLiteral("checked"), QStringLiteral("positions"),   QStringLiteral("enabled"),
    QStringLiteral("visible"), QStringLiteral("colours"),     QStringLiteral("panel1Top"),
    QStringLiteral("grid"),
};
// The grid keys that must be present. The optional fromResultsFile mark is removed before the
// check, so it does not count as an unknown key.
const std::vector<QString> kGridFields = {QStringLiteral("rowCount"), QStringLiteral("fixedRows"),
                                          QStringLiteral("cells")};
const QString kGridFromResultsFile = QStringLiteral("fromResultsFile");

// Writes every entry of the map under its control name, with convert making the JSON value.
template <typename T, typename Convert>
QJsonObject mapToJson(const std::map<QString, T>& values, Convert convert)
{
    QJsonObject object;
    for (const auto& [name, value] : values)
        object.insert(name, convert(value));
    return object;
}

// Reading happens in three steps: stored keys are renamed through currentObjectName, the renamed
// object must then hold exactly the names in the list, and each value is read with read under a
// field such as "window.texts.velocityEdit".
template <typename T, typename Read>
std::map<QString, T> mapFromJson(const QJsonObject& window, const QString& key, const std::vector<QString>& names,
                                 Read read)
{
    const QString field = QStringLiteral("window.") + key;
    // Files saved before the controls were named by their role store the former names.
    QJsonObject object;
    const QJsonObject stored = json::object(window, key, field);
    for (auto it = stored.begin(); it != stored.end(); ++it)
        object.insert(currentObjectName(it.key()), it.value());
    // The check runs on the renamed object, so a file holding a former name passes as if it held
    // the current one.
    requireKeys(object, names, field);
    std::map<QString, T> values;
    for (const QString& name : names)
        values[name] = read(object.value(name), field + QLatin1Char('.') + name);
    return values;
}

// A linear search, which is enough for lists of a few dozen names.
bool isOneOf(const QString& text, const std::vector<QString>& names)
{
    return std::find(names.begin(), names.end(), text) != names.end();
}

}  // namespace

QJsonObject windowSnapshotToJson(const WindowSnapshot& s)
{
    // Every map value (QString, bool or int) converts straight to a QJsonValue.
    auto same = [](const auto& v) { return QJsonValue(v); };
    // One JSON array per stored row; an empty gridCells writes "cells": [].
    QJsonArray cells;
    for (const std::vector<QString>& row : s.gridCells) {
        QJsonArray texts;
        for (const QString& text : row)
            texts.append(text);
        cells.append(texts);
    }
    QJsonObject grid{{QStringLiteral("rowCount"), s.gridRowCount},
                     {QStringLiteral("fixedRows"), s.gridFixedRows},
                     {QStringLiteral("cells"), cells}};
    // Only when set, so that every other file stays readable by the versions before the mark.
    if (s.gridFromResultsFile)
        grid.insert(kGridFromResultsFile, true);
    return QJsonObject{
        {QStringLiteral("state"), s.state},
        {QStringLiteral("currentPath"), s.currentPath},
        {QStringLiteral("texts"), mapToJson(s.texts, same)},
        {QStringLiteral("checked"), mapToJson(s.checked, same)},
        {QStringLiteral("positions"), mapToJson(s.positions, same)},
        {QStringLiteral("enabled"), mapToJson(s.enabled, same)},
        {QStringLiteral("visible"), mapToJson(s.visible, same)},
        {QStringLiteral("colours"), mapToJson(s.colours, same)},
        {QStringLiteral("panel1Top"), s.setupPanelTop},
        {QStringLiteral("grid"), grid},
    };
}

WindowSnapshot windowSnapshotFromJson(const QJsonObject& window)
{
    requireKeys(window, kWindowFields, QStringLiteral("window"));
    WindowSnapshot s;
    s.state = string(window.value(QStringLiteral("state")), QStringLiteral("window.state"));
    // Only the first 40 characters of an unknown state go into the message, so a long string
    // cannot swamp it.
    if (!isOneOf(s.state, kWorkflowStateNames))
        refuseField(QStringLiteral("window.state"), QString::fromUtf8(message::file::kUnknownStep).arg(s.state.left(40)));
    // The current path must lie in 0..40.
    s.currentPath = integer(window.value(QStringLiteral("currentPath")), QStringLiteral("window.currentPath"), 0, 40);

    s.texts = mapFromJson<QString>(window, QStringLiteral("texts"), kSnapshotTextControls, string);
    s.checked = mapFromJson<bool>(window, QStringLiteral("checked"), kSnapshotCheckedControls, boolean);
    s.positions = mapFromJson<int>(window, QStringLiteral("positions"), kSnapshotSpinners,
                                   [](const QJsonValue& v, const QString& f) { return integer(v, f, 0, 100); });
    s.enabled = mapFromJson<bool>(window, QStringLiteral("enabled"), kSnapshotFlagControls, boolean);
    s.visible = mapFromJson<bool>(window, QStringLiteral("visible"), kSnapshotFlagControls, boolean);
    s.colours = mapFromJson<QString>(window, QStringLiteral("colours"), kSnapshotPanels,
                                     [](const QJsonValue& v, const QString& f) {
                                         const QString colour = string(v, f);
                                         if (!isOneOf(colour, kPanelColourNames))
                                             refuseField(f, QString::fromUtf8(message::file::kUnknownColour).arg(colour.left(40)));
                                         return colour;
                                     });
    // Two checks are needed. The range -80..0 comes first, and then the value must be one of
    // kSetupPanelTops, so -40 is within range and still refused.
    s.setupPanelTop = integer(window.value(QStringLiteral("panel1Top")), QStringLiteral("window.panel1Top"), -80, 0);
    if (std::find(std::begin(kSetupPanelTops), std::end(kSetupPanelTops), s.setupPanelTop) == std::end(kSetupPanelTops))
        refuseField(QStringLiteral("window.panel1Top"), QString::fromUtf8(message::file::kNotPanelOffset));

    const QJsonObject grid = object(window, QStringLiteral("grid"), QStringLiteral("window.grid"));
    // The optional mark is taken from a copy, so the required-key check sees only the three grid
    // fields. The reads below use grid, which still has all of its keys.
    QJsonObject gridFields = grid;
    if (gridFields.contains(kGridFromResultsFile)) {
        s.gridFromResultsFile = boolean(gridFields.take(kGridFromResultsFile), QStringLiteral("window.grid.fromResultsFile"));
    }
    requireKeys(gridFields, kGridFields, QStringLiteral("window.grid"));
    s.gridRowCount = integer(grid.value(QStringLiteral("rowCount")), QStringLiteral("window.grid.rowCount"), 1, kMaxGridRows);
    // The grid keeps at least one row below its fixed rows.
    s.gridFixedRows = integer(grid.value(QStringLiteral("fixedRows")), QStringLiteral("window.grid.fixedRows"), 0,
                              std::min(2, s.gridRowCount - 1));
    const QJsonArray rows = array(grid, QStringLiteral("cells"), QStringLiteral("window.grid.cells"), -1);
    // The cells are checked on their own, not against rowCount, because an older file's cells may
    // run past the row count. The limit is kMaxGridRows + 1 rows, which is 10002.
    if (rows.size() > kMaxGridRows + 1)
        refuseField(QStringLiteral("window.grid.cells"), QString::fromUtf8(message::file::kTooManyRows).arg(rows.size()));
    s.gridCells.reserve(static_cast<std::size_t>(rows.size()));
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QString field = QStringLiteral("window.grid.cells[%1]").arg(r);
        if (!rows.at(r).isArray())
            refuseField(field, QString::fromUtf8(message::file::kNotAList));
        const QJsonArray texts = rows.at(r).toArray();
        // Each row must hold exactly kGridColumnCount texts; a short or long row is refused with
        // both counts.
        if (texts.size() != kGridColumnCount)
            refuseField(field, QString::fromUtf8(message::file::kWrongColumnCount).arg(texts.size()).arg(kGridColumnCount));
        std::vector<QString> row;
        row.reserve(kGridColumnCount);
        for (qsizetype c = 0; c < texts.size(); ++c)
            row.push_back(string(texts.at(c), field + QStringLiteral("[%1]").arg(c)));
        s.gridCells.push_back(std::move(row));
    }
    return s;
}

}  // namespace norvalis
