// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/network_json.h"

#include <QJsonArray>

#include "engine/tables_init.h"
#include "engine/messages.h"
#include "io/json_fields.h"

namespace norvalis {

namespace {

// The tables as the files of versions 1 and 2 hold them: 40 sections with one slot after them, the
// trunk and 40 branches. Those files were written by a program whose network never grew beyond.
constexpr int kFileMaxSections = 40;
// Section tables are 1-based, so slots 1..41 are written and read; path tables run 0..40, also 41
// entries.
constexpr int kFileSectionSlots = kFileMaxSections + 1;
constexpr int kFileMaxPathNumber = 40;


using namespace json;

const std::vector<QString> kSectionFields = {
    QStringLiteral("Flow"),        QStringLiteral("Len"),         QStringLiteral("Diameter"),
    QStringLiteral("Velocity"),    QStringLiteral("SpecLoss"),    QStringLiteral("DynPressure"),
    QStringLiteral("ZetaSum"),     QStringLiteral("SectionLoss"), QStringLiteral("PathLoss"),
    QStringLiteral("ExtraLoss"),   QStringLiteral("SectionMaterial"), QStringLiteral("SectionTeeKind"),
    QStringLiteral("SectionWidth"), QStringLiteral("SectionHeight"),
};
// The first ten names of kSectionFields are Currency members, in the same order as kRecordMembers;
// the remaining four are written one by one, so both lists must change together.
constexpr int kRecordFieldCount = 10;

const std::vector<QString> kPathFields = {
    QStringLiteral("BranchSectionCount"), QStringLiteral("BranchFirstSection"), QStringLiteral("BranchNextSection"),
    QStringLiteral("BranchLoss"),         QStringLiteral("DiaphragmDiameter"),
};

const std::vector<QString> kNetworkFields = {
    QStringLiteral("sections"),       QStringLiteral("paths"),         QStringLiteral("SectionOwnZeta"),
    QStringLiteral("LastSection"),    QStringLiteral("TotalSections"), QStringLiteral("TrunkSections"),
    QStringLiteral("CalcMode"),       QStringLiteral("CurrentBranch"), QStringLiteral("CurrentSection"),
    QStringLiteral("JunctionSection"), QStringLiteral("VelocityMin"),
    QStringLiteral("VelocityMax"),    QStringLiteral("StdDiameters"),
};

// Member pointers let one loop both write and read the ten Currency fields of a section record.
Currency SectionRecord::*const kRecordMembers[kRecordFieldCount] = {
    &SectionRecord::flow,     &SectionRecord::length,         &SectionRecord::diameter, &SectionRecord::velocity,
    &SectionRecord::specLoss, &SectionRecord::dynPressure, &SectionRecord::zetaSum,  &SectionRecord::sectionLoss,
    &SectionRecord::pathLoss, &SectionRecord::extraLoss,
};

// Absent from files written before each path kept its own band.
const QString kPathBandsKey = QStringLiteral("PathVelocityBands");

// Builds the field path used in error texts, e.g. at("sections", 3) gives network.sections[3].
QString at(const QString& table, int index)
{
    return QStringLiteral("network.%1[%2]").arg(table).arg(index);
}

}  // namespace

QJsonObject networkToJson(const Network& net)
{
    QJsonArray sections;
    // Only the slots a file of this format holds are written; any table entries past them stay out
    // of the JSON.
    for (int s = 1; s <= kFileSectionSlots; ++s) {
        QJsonObject sec;
        for (int f = 0; f < kRecordFieldCount; ++f)
            sec.insert(kSectionFields[f], currencyText(net.sections[s].*kRecordMembers[f]));
        sec.insert(QStringLiteral("SectionMaterial"), net.sectionMaterial[s]);
        sec.insert(QStringLiteral("SectionTeeKind"), teeKindText(net.sectionTeeKind[s]));
        sec.insert(QStringLiteral("SectionWidth"), net.sectionWidth[s]);
        sec.insert(QStringLiteral("SectionHeight"), net.sectionHeight[s]);
        sections.append(sec);
    }
    QJsonArray paths;
    // Path 0 is written too, so the list has kFileMaxPathNumber + 1 entries, matching what
    // networkFromJson demands.
    for (int p = 0; p <= kFileMaxPathNumber; ++p) {
        paths.append(QJsonObject{
            {QStringLiteral("BranchSectionCount"), net.branchSectionCount[p]},
            {QStringLiteral("BranchFirstSection"), net.branchFirstSection[p]},
            {QStringLiteral("BranchNextSection"), net.branchNextSection[p]},
            {QStringLiteral("BranchLoss"), currencyText(net.branchLoss[p])},
            {QStringLiteral("DiaphragmDiameter"), currencyText(net.diaphragmDiameter[p])},
        });
    }
    QJsonArray ownZeta;
    for (int s = 1; s <= kFileMaxSections; ++s)
        ownZeta.append(currencyText(net.sectionOwnZeta[s]));
    QJsonArray diameters;
    for (int i = 1; i <= kStdDiameterCount; ++i)
        diameters.append(net.stdDiameters[i]);
    QJsonArray bands;
    // Each band is a two-item list of texts, min then max, in the shortest round-trip form.
    for (int p = 0; p <= kFileMaxPathNumber; ++p)
        bands.append(QJsonArray{doubleText(net.pathVelocityBands[p].min), doubleText(net.pathVelocityBands[p].max)});

    return QJsonObject{
        {QStringLiteral("sections"), sections},
        {QStringLiteral("paths"), paths},
        {QStringLiteral("SectionOwnZeta"), ownZeta},
        {QStringLiteral("LastSection"), net.lastSection},
        {QStringLiteral("TotalSections"), net.totalSections},
        {QStringLiteral("TrunkSections"), net.trunkSections},
        {QStringLiteral("CalcMode"), net.calcMode},
        {QStringLiteral("CurrentBranch"), net.currentBranch},
        {QStringLiteral("CurrentSection"), net.currentSection},
        {QStringLiteral("JunctionSection"), net.junctionSection},
        {QStringLiteral("VelocityMin"), doubleText(net.velocityMin)},
        {QStringLiteral("VelocityMax"), doubleText(net.velocityMax)},
        {QStringLiteral("StdDiameters"), diameters},
        {kPathBandsKey, bands},
    };
}

Network networkFromJson(const QJsonObject& stored)
{
    // Files saved while one roughness served the whole network hold it; each section now takes
    // Kэ from its own material, so the value is only checked.
    QJsonObject object = stored;
    // Roughness is validated as a finite, non-negative number and then removed, so requireKeys
    // does not refuse it as unknown.
    if (object.contains(QStringLiteral("Roughness"))) {
        const double roughness = finiteDouble(object.value(QStringLiteral("Roughness")), QStringLiteral("network.Roughness"));
        if (roughness < 0.0)
            refuseField(QStringLiteral("network.Roughness"), QString::fromUtf8(message::file::kNegative));
        object.remove(QStringLiteral("Roughness"));
    }
    // Taken out before requireKeys for the same reason: kNetworkFields lacks it, and an undefined
    // value later marks an older file.
    const QJsonValue storedBands = object.take(kPathBandsKey);
    requireKeys(object, kNetworkFields, QStringLiteral("network"));
    Network net;
    // Sections past the file's tables are sheet steel, as a new network's are.
    net.sectionMaterial.fill(kSheetSteelCode);

    // The size argument makes a list of the wrong length fail here, so the at() calls below stay
    // within it.
    const QJsonArray sections = array(object, QStringLiteral("sections"), QStringLiteral("network.sections"), kFileSectionSlots);
    for (int s = 1; s <= kFileSectionSlots; ++s) {
        const QString field = at(QStringLiteral("sections"), s);
        // JSON lists are 0-based while the tables are 1-based, hence s - 1.
        const QJsonValue value = sections.at(s - 1);
        if (!value.isObject())
            refuseField(field, QString::fromUtf8(message::file::kNotAnObject));
        const QJsonObject sec = value.toObject();
        requireKeys(sec, kSectionFields, field);
        // Fills the ten Currency members through kRecordMembers, each error naming e.g.
        // network.sections[2].Flow.
        for (int f = 0; f < kRecordFieldCount; ++f)
            net.sections[s].*kRecordMembers[f] = currency(sec.value(kSectionFields[f]), field + QLatin1Char('.') + kSectionFields[f]);
        // Codes 0..8: none (after a reset or a flexible duct) and the eight materials.
        net.sectionMaterial[s] = integer(sec.value(QStringLiteral("SectionMaterial")), field + QStringLiteral(".SectionMaterial"),
                                         0, kMaterialCount - 1);
        // The value must be text first; then only an empty text or one of the allowed letters is
        // kept.
        net.sectionTeeKind[s] = teeKindFromText(string(sec.value(QStringLiteral("SectionTeeKind")), field + QStringLiteral(".SectionTeeKind")),
                                                field + QStringLiteral(".SectionTeeKind"));
        // Sizes are stored as typed; they are not section numbers.
        net.sectionWidth[s] = anyInteger(sec.value(QStringLiteral("SectionWidth")), field + QStringLiteral(".SectionWidth"));
        net.sectionHeight[s] = anyInteger(sec.value(QStringLiteral("SectionHeight")), field + QStringLiteral(".SectionHeight"));
    }

    // Paths are 0-based in both the file and the table, so no index shift is needed here.
    const QJsonArray paths = array(object, QStringLiteral("paths"), QStringLiteral("network.paths"), kFileMaxPathNumber + 1);
    for (int p = 0; p <= kFileMaxPathNumber; ++p) {
        const QString field = at(QStringLiteral("paths"), p);
        const QJsonValue value = paths.at(p);
        if (!value.isObject())
            refuseField(field, QString::fromUtf8(message::file::kNotAnObject));
        const QJsonObject path = value.toObject();
        requireKeys(path, kPathFields, field);
        // A refused set-up leaves the typed count and first section behind, so these are only
        // bounded where the path is in calculation (see checkPathInCalculation).
        net.branchSectionCount[p] = anyInteger(path.value(QStringLiteral("BranchSectionCount")), field + QStringLiteral(".BranchSectionCount"));
        net.branchFirstSection[p] = anyInteger(path.value(QStringLiteral("BranchFirstSection")), field + QStringLiteral(".BranchFirstSection"));
        // A junction is stored only once accepted: a calculated section past the first one.
        const int next = integer(path.value(QStringLiteral("BranchNextSection")), field + QStringLiteral(".BranchNextSection"), 0, kFileMaxSections);
        // Zero means no junction stored; section 1 is refused because a junction must lie past the
        // first calculated section.
        if (next == 1)
            refuseField(field + QStringLiteral(".BranchNextSection"), QString::fromUtf8(message::file::kJoinsSectionOne));
        net.branchNextSection[p] = next;
        net.branchLoss[p] = currency(path.value(QStringLiteral("BranchLoss")), field + QStringLiteral(".BranchLoss"));
        net.diaphragmDiameter[p] = currency(path.value(QStringLiteral("DiaphragmDiameter")), field + QStringLiteral(".DiaphragmDiameter"));
    }

    // Own zeta is kept for sections 1..40 only, one fewer than the section slots.
    const QJsonArray ownZeta = array(object, QStringLiteral("SectionOwnZeta"), QStringLiteral("network.SectionOwnZeta"), kFileMaxSections);
    for (int s = 1; s <= kFileMaxSections; ++s)
        net.sectionOwnZeta[s] = currency(ownZeta.at(s - 1), at(QStringLiteral("SectionOwnZeta"), s));

    // Helpers for the scalar fields: scalar reads the key and name builds the network.X path used
    // in errors.
    auto scalar = [&object](const char* name) {
        return object.value(QLatin1String(name));
    };
    auto name = [](const char* n) { return QStringLiteral("network.") + QLatin1String(n); };
    net.lastSection = anyInteger(scalar("LastSection"), name("LastSection"));
    net.totalSections = anyInteger(scalar("TotalSections"), name("TotalSections"));
    net.trunkSections = anyInteger(scalar("TrunkSections"), name("TrunkSections"));
    net.calcMode = integer(scalar("CalcMode"), name("CalcMode"), 0, kBranchMode);
    // Bounded because it indexes path tables below; CurrentSection may reach 41.
    net.currentBranch = integer(scalar("CurrentBranch"), name("CurrentBranch"), 0, kFileMaxPathNumber);
    // The walk may stand one past the last section of a path of 40.
    net.currentSection = integer(scalar("CurrentSection"), name("CurrentSection"), 0, kFileSectionSlots);
    net.junctionSection = anyInteger(scalar("JunctionSection"), name("JunctionSection"));
    net.velocityMin = finiteDouble(scalar("VelocityMin"), name("VelocityMin"));
    net.velocityMax = finiteDouble(scalar("VelocityMax"), name("VelocityMax"));
    // With no stored bands, only the current path receives VelocityMin and VelocityMax, and only
    // when its first section is inside the table and has a diameter differing from a default
    // Currency; every other band keeps the value a new Network gives it.
    if (storedBands.isUndefined()) {
        // An older file knows only the band last typed: that of the path in hand once it is sized.
        const int first = net.branchFirstSection[net.currentBranch];
        // branchFirstSection was read with no bounds, so the index is checked with the table's own
        // contains before it is used.
        if (decltype(net.sections)::contains(first) && net.sections[first].diameter != Currency{})
            net.pathVelocityBands[net.currentBranch] = {net.velocityMin, net.velocityMax};
    } else {
        // The array helper reads from a parent object, so the taken value is wrapped in a one-key
        // object to reuse its type and size checks.
        const QJsonArray bands = array(QJsonObject{{kPathBandsKey, storedBands}}, kPathBandsKey,
                                       name("PathVelocityBands"), kFileMaxPathNumber + 1);
        for (int p = 0; p <= kFileMaxPathNumber; ++p) {
            const QString field = at(kPathBandsKey, p);
            // toArray on a non-list gives an empty list, so the isArray test is what tells a wrong
            // type apart from a wrong pair size.
            const QJsonArray band = bands.at(p).toArray();
            if (!bands.at(p).isArray() || band.size() != 2)
                refuseField(field, QString::fromUtf8(message::file::kNotBandPair));
            net.pathVelocityBands[p] = {finiteDouble(band.at(0), field + QStringLiteral("[0]")),
                                        finiteDouble(band.at(1), field + QStringLiteral("[1]"))};
        }
    }

    // The standard sizes never change; other values mean a file of another program.
    Network standard;
    // A freshly initialised network supplies the expected diameters; any difference names the
    // expected value in the error.
    initNetworkTables(standard);
    const QJsonArray diameters = array(object, QStringLiteral("StdDiameters"), QStringLiteral("network.StdDiameters"), kStdDiameterCount);
    for (int i = 1; i <= kStdDiameterCount; ++i) {
        // Diameters are 1-based in the table and 0-based in the list, hence i - 1.
        const int d = anyInteger(diameters.at(i - 1), at(QStringLiteral("StdDiameters"), i));
        if (d != standard.stdDiameters[i])
            refuseField(at(QStringLiteral("StdDiameters"), i), QString::fromUtf8(message::file::kNotStandardDiameter).arg(standard.stdDiameters[i]));
        net.stdDiameters[i] = d;
    }
    return net;
}

}  // namespace norvalis
