// Network set-up: the counts of the network, the calculation kind and the confirmation of each
// path, and the restart that the warning dialog's Yes asks for.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/tables_init.h"
#include "ui/main/main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/panel.h"
#include "ui/platform/string_grid.h"
#include "ui/platform/up_down.h"

namespace norvalis {

namespace {

const QString kTooManySections = QStringLiteral("Слишком много участков!   Я вам столько не посчитаю!");
const QString kTrunkRefused = QStringLiteral("ВНИМАТЕЛЬНЕЕ!   ПРОФЕССОР");
const QString kBranchRefused = QStringLiteral("ВНИМАТЕЛЬНЕЕ  вводите данные!   ПРОФЕССОР");

constexpr int kPanel1BranchTop = -80;

// Whether section j starts a path that is already set up: the section before it then belongs
// to another path, so a branch joining there would be measured against the wrong loss.
bool startsAPath(const Network& net, int j, int branchBeingSetUp)
{
    if (j == net.BranchFirstSection[0])
        return true;
    for (int p = 1; p <= kMaxPathNumber; ++p)
        if (p != branchBeingSetUp && net.BranchNextSection[p] != 0 && net.BranchFirstSection[p] == j)
            return true;
    return false;
}

}  // namespace

void TF1::Edit2Change()
{
    N1->setEnabled(!Edit1->text().isEmpty() && !Edit2->text().isEmpty());
}

void TF1::N2Click()
{
    Panel1->move(Panel1->x(), 0);
    Edit3->hide();
    Edit4->hide();
    Edit5->hide();
    Edit6->setText(QStringLiteral("M"));
    net_.CalcMode = kTrunkMode;
    BitBtn1->setEnabled(true);
    Edit18->setEnabled(true);
    Edit19->setEnabled(true);
    Panel3->switchOff();
    Panel2->switchOff();
    Panel5->switchOff();
}

void TF1::N4Click()
{
    // Paths are numbered up to 40: a 41st branch has no room in the tables.
    if (net_.CurrentBranch >= kMaxPathNumber) {
        dialogs_.showMessage(kBranchRefused);
        return;
    }
    net_.CalcMode = kBranchMode;
    Panel1->move(Panel1->x(), kPanel1BranchTop);
    Edit3->show();
    Edit4->show();
    Edit5->show();
    Edit3->setFocus();
    BitBtn1->setEnabled(true);
    net_.CurrentBranch += 1;
    UpDown2->setEnabled(true);
    N4->setEnabled(false);
    Edit6->setText(QString::number(net_.CurrentBranch));
    Edit18->setEnabled(true);
    Edit19->setEnabled(true);
    Panel4->switchOn();
    const int b = net_.CurrentBranch;
    const int headingRow = net_.LastSection - net_.BranchSectionCount[b] + 1 + b;
    if (headingRow >= 0)
        StringGrid1->setCell(5, headingRow, QStringLiteral("Ветка №") + QString::number(b));
    Panel3->switchOff();
    Panel5->switchOff();
}

void TF1::BitBtn1Click()
{
    net_.Roughness = 0.0001;
    net_.TotalSections = StrToInt(Edit2->text());
    // The grid shows at most 40 sections and their branch headings.
    if (net_.TotalSections >= 1 && net_.TotalSections <= kMaxSections)
        StringGrid1->setRowCount(net_.TotalSections + net_.CurrentBranch + 2);

    if (net_.CalcMode == kTrunkMode) {
        net_.BranchFirstSection[net_.CurrentBranch] = 1;
        net_.TrunkSections = StrToInt(Edit1->text());
        net_.LastSection = net_.TrunkSections;
        // Refused counts stay stored but must not be walked: they may lie past the tables, and
        // the section input may still be open from the path calculated before.
        if (net_.TrunkSections > kMaxSections || net_.TotalSections > kMaxSections) {
            dialogs_.showMessage(kTooManySections);
            Panel4->setEnabled(false);
        } else if (net_.TrunkSections > net_.TotalSections || net_.TrunkSections < 1) {
            dialogs_.showMessage(kTrunkRefused);
            Panel4->setEnabled(false);
        } else {
            Panel4->setEnabled(true);
        }
        BitBtn1->setEnabled(false);
        if (Panel4->isEnabled()) {
            Edit18->setFocus();
            Panel4->setColor(PanelColor::ButtonFace);
        }
        return;
    }

    if (net_.CalcMode != kBranchMode)
        return;

    const int b = StrToInt(Edit6->text());
    if (b < 1 || b > kMaxPathNumber) {
        dialogs_.showMessage(kBranchRefused);
        return;
    }
    net_.CurrentBranch = b;
    net_.BranchSectionCount[b] = StrToInt(Edit3->text());
    net_.BranchFirstSection[b] = StrToInt(Edit4->text());
    net_.JunctionSection = StrToInt(Edit5->text());

    const int n = net_.BranchSectionCount[b];
    const int f = net_.BranchFirstSection[b];
    const int j = net_.JunctionSection;
    const int total = net_.TotalSections;
    const bool refused = n > total || f < net_.TrunkSections || f > total || n > total - net_.TrunkSections
                         // Numbering the engine relies on, and the tables' size.
                         || n < 1 || f != net_.LastSection + 1 || f + n - 1 > total || f + n - 1 > kMaxSections
                         // The junction must be a section already calculated, not a path's first one.
                         || j < 2 || j > net_.LastSection || startsAPath(net_, j, b);
    if (refused) {
        dialogs_.showMessage(kBranchRefused);
        return;
    }

    net_.LastSection += n;
    net_.BranchNextSection[b] = j;
    BitBtn1->setEnabled(false);
    Panel4->setEnabled(true);
    Edit18->setFocus();
    Edit7->setText(CurrToStr(net_.Sections[j].Velocity));
    Panel4->setColor(PanelColor::ButtonFace);
    UpDown4->setPosition(f);
    net_.CurrentSection = f;
    Edit20->setText(QString::number(f));
    const TSectionRec& first = net_.Sections[f];
    Edit18->setText(CurrToStr(first.Flow));
    Edit19->setText(CurrToStr(first.Len));
    ComboBox1->setCurrentText(CurrToStr(first.Diameter));
    Edit15->setText(CurrToStr(first.Velocity));
    Edit17->setText(CurrToStr(first.ExtraLoss));
    if (!ComboBox2->isHidden()) {
        ComboBox2->setCurrentText(QString::number(net_.SectionWidth[f]));
        ComboBox3->setCurrentText(QString::number(net_.SectionHeight[f]));
    }
}

void TF1::RestartTrunk()
{
    ResetNetworkTables(net_, StringGrid1->rowCount());
    StringGrid1->clearCells(1, 13, 2);
    N2Click();
    Edit6->setText(QStringLiteral("M"));
    activateWindow();
    Edit1->setFocus();
    UpDown2->setEnabled(false);
    Label19->clear();
    Label21->clear();
    Label23->clear();
    Label31->clear();
    UpDown2->setPosition(0);
    Edit12->setText(QStringLiteral("0"));
    uncheckRadio(RadioButton8);
    uncheckRadio(RadioButton9);
    Panel6->switchOff();
}

}  // namespace norvalis
