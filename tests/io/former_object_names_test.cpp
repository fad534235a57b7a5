// SPDX-License-Identifier: GPL-3.0-or-later
#include <set>

#include <QJsonObject>
#include <gtest/gtest.h>

#include "io/former_object_names.h"
#include "io/window_snapshot_json.h"

namespace norvalis {
namespace {

// The maps of a snapshot's JSON that are keyed by control name; withFormerNames renames the keys
// in each of them, and it copies every other member unchanged.
const char* const kNameMaps[] = {"texts", "checked", "positions", "enabled", "visible", "colours"};

// Scans kFormerObjectNames for an entry whose second name equals current and returns its first
// name. A name with no entry comes back unchanged, which is how the first test finds controls that
// have no former name.
QString formerName(const QString& current)
{
    for (const auto& [former, now] : kFormerObjectNames)
        if (current == QLatin1String(now))
            return QString::fromLatin1(former);
    return current;
}

// A snapshot whose every control has a value of its own.
WindowSnapshot sampleSnapshot()
{
    WindowSnapshot s;
    s.state = QStringLiteral("firstPass");
    s.currentPath = 0;
    // One counter runs through every loop, so no two controls get the same value, and a key read
    // back under the wrong control shows up as a difference. For example, the first text control
    // gets "1" and the next gets "2".
    int n = 0;
    for (const QString& name : kSnapshotTextControls)
        s.texts[name] = QString::number(++n);
    for (const QString& name : kSnapshotCheckedControls)
        s.checked[name] = ++n % 2 == 0;
    for (const QString& name : kSnapshotSpinners)
        s.positions[name] = ++n;
    for (const QString& name : kSnapshotFlagControls) {
        s.enabled[name] = ++n % 2 == 0;
        // visible reuses the n that enabled has just taken, so the two flags of one control come
        // from the same number: n = 6 gives true and true, while n = 4 gives true and false.
        s.visible[name] = n % 3 == 0;
    }
    for (const QString& name : kSnapshotPanels)
        s.colours[name] = kPanelColourNames[static_cast<std::size_t>(++n) % kPanelColourNames.size()];
    // Five grid rows of empty strings with a value in one cell, so the grid also goes through the
    // round trip.
    s.gridCells.assign(5, std::vector<QString>(kGridColumnCount));
    s.gridCells[2][2] = QStringLiteral("1500");
    return s;
}

// The window's part as a file saved before the controls were named by their role holds it.
QJsonObject withFormerNames(const QJsonObject& window)
{
    // The result starts as a copy, so members outside kNameMaps pass through as they are; each
    // name map is then replaced as a whole.
    QJsonObject result = window;
    for (const char* map : kNameMaps) {
        // A map that is absent reads as an empty object, and an empty map is written back in its
        // place.
        const QJsonObject current = window.value(QLatin1String(map)).toObject();
        QJsonObject former;
        for (auto it = current.begin(); it != current.end(); ++it)
            former.insert(formerName(it.key()), it.value());
        result.insert(QLatin1String(map), former);
    }
    return result;
}

TEST(FormerObjectNames, EveryStoredControlHasItsFormerName)
{
    // Every flag control and checked control must have a former name of its own. The set merges
    // the two lists, so a control that appears in both is tested once.
    std::set<QString> stored(kSnapshotFlagControls.begin(), kSnapshotFlagControls.end());
    stored.insert(kSnapshotCheckedControls.begin(), kSnapshotCheckedControls.end());
    for (const QString& name : stored)
        EXPECT_NE(formerName(name), name) << name.toStdString();
    std::set<QString> formers;
    // insert reports false for a name it already holds, so a former name listed twice fails here.
    for (const auto& [former, now] : kFormerObjectNames)
        EXPECT_TRUE(formers.insert(QString::fromLatin1(former)).second) << former << " twice";
}

TEST(FormerObjectNames, AFileWithTheFormerNamesOpensAsItWasSaved)
{
    WindowSnapshot saved = sampleSnapshot();
    saved.texts[QStringLiteral("sectionFlowEdit")] = QStringLiteral("1500");
    saved.enabled[QStringLiteral("kindMenuAction")] = false;
    const QJsonObject former = withFormerNames(windowSnapshotToJson(saved));
    // Confirms the keys really were renamed: if sectionFlowEdit had no former name, the test would
    // pass without reading any former name back.
    ASSERT_FALSE(former.value(QStringLiteral("texts")).toObject().contains(QStringLiteral("sectionFlowEdit")));
    const WindowSnapshot opened = windowSnapshotFromJson(former);
    EXPECT_EQ(opened.texts.at(QStringLiteral("sectionFlowEdit")), QStringLiteral("1500"));
    EXPECT_FALSE(opened.enabled.at(QStringLiteral("kindMenuAction")));
    EXPECT_EQ(opened, saved);
}

TEST(FormerObjectNames, CurrentNamesPassUnchanged)
{
    // currentObjectName returns both a current name and an unknown name unchanged, so a file saved
    // with current names reads back as it was.
    EXPECT_EQ(currentObjectName(QStringLiteral("sectionFlowEdit")), QStringLiteral("sectionFlowEdit"));
    EXPECT_EQ(currentObjectName(QStringLiteral("unknownControl")), QStringLiteral("unknownControl"));
    const WindowSnapshot saved = sampleSnapshot();
    EXPECT_EQ(windowSnapshotFromJson(windowSnapshotToJson(saved)), saved);
}

}  // namespace
}  // namespace norvalis
