#include "io/window_snapshot.h"

namespace norvalis {

const std::vector<QString> kWorkflowStateNames = {
    QStringLiteral("start"),     QStringLiteral("trunkChosen"),  QStringLiteral("branchChosen"),
    QStringLiteral("setupRefused"), QStringLiteral("firstPass"), QStringLiteral("velocityBand"),
    QStringLiteral("secondPass"), QStringLiteral("pathClosed"),
};

const std::vector<QString> kPanelColourNames = {
    QStringLiteral("buttonFace"),
    QStringLiteral("grey"),
    QStringLiteral("applicationWorkspace"),
    QStringLiteral("buttonShadow"),
};

const std::vector<QString> kSnapshotTextControls = {
    QStringLiteral("Edit1"),     QStringLiteral("Edit2"),     QStringLiteral("Edit3"),     QStringLiteral("Edit4"),
    QStringLiteral("Edit5"),     QStringLiteral("Edit6"),     QStringLiteral("Edit7"),     QStringLiteral("Edit8"),
    QStringLiteral("Edit9"),     QStringLiteral("Edit11"),    QStringLiteral("Edit12"),    QStringLiteral("Edit15"),
    QStringLiteral("Edit17"),    QStringLiteral("Edit18"),    QStringLiteral("Edit19"),    QStringLiteral("Edit20"),
    QStringLiteral("ComboBox1"), QStringLiteral("ComboBox2"), QStringLiteral("ComboBox3"), QStringLiteral("Label19"),
    QStringLiteral("Label21"),   QStringLiteral("Label23"),   QStringLiteral("Label31"),
};

const std::vector<QString> kSnapshotCheckedControls = {
    QStringLiteral("RadioButton1"),  QStringLiteral("RadioButton2"),  QStringLiteral("RadioButton3"),
    QStringLiteral("RadioButton4"),  QStringLiteral("RadioButton5"),  QStringLiteral("RadioButton6"),
    QStringLiteral("RadioButton7"),  QStringLiteral("RadioButton8"),  QStringLiteral("RadioButton9"),
    QStringLiteral("RadioButton10"), QStringLiteral("RadioButton11"), QStringLiteral("RadioButton12"),
    QStringLiteral("RadioButton13"), QStringLiteral("RadioButton14"), QStringLiteral("RadioButton15"),
    QStringLiteral("RadioButton16"), QStringLiteral("RadioButton17"), QStringLiteral("RadioButton18"),
    QStringLiteral("CheckBox1"),
};

const std::vector<QString> kSnapshotSpinners = {QStringLiteral("UpDown2"), QStringLiteral("UpDown4")};

const std::vector<QString> kSnapshotPanels = {
    QStringLiteral("Panel1"), QStringLiteral("Panel2"), QStringLiteral("Panel3"), QStringLiteral("Panel4"),
    QStringLiteral("Panel5"), QStringLiteral("Panel6"), QStringLiteral("Panel7"), QStringLiteral("Panel8"),
};

const std::vector<QString> kSnapshotFlagControls = [] {
    std::vector<QString> names = kSnapshotPanels;
    for (const auto* list : {&kSnapshotTextControls, &kSnapshotCheckedControls, &kSnapshotSpinners})
        names.insert(names.end(), list->begin(), list->end());
    for (const char* name : {"BitBtn1", "BitBtn2", "Button3", "Button4", "N1", "N2", "N4"})
        names.push_back(QString::fromLatin1(name));
    return names;
}();

}  // namespace norvalis
