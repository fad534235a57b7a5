// "СЛЕДУЮЩИЙ": one section of the current path per click. The first pass takes flows and
// lengths, the second the own coefficients and tees and closes the path at its last section.

#include <optional>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "engine/losses.h"
#include "engine/tee.h"
#include "ui/main/calculation_steps.h"
#include "ui/main/main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/panel.h"
#include "ui/platform/string_grid.h"
#include "ui/platform/up_down.h"

namespace norvalis {

namespace {

const QString kNoMoreSections = QStringLiteral("ЭТО  ВСЁ! - УЧАСТКИ ЗАКОНЧИЛИСЬ!");

Currency typedNumber(const QLineEdit* edit)
{
    return Currency::fromValue(StrToFloat(edit->text()));
}

// The spinner moves on by one; writing the section field refills the editor for it.
void advance(TF1& w)
{
    w.UpDown4->setPosition(w.UpDown4->position() + 1);
    w.Edit20->setText(QString::number(w.UpDown4->position()));
    w.network().CurrentSection = StrToInt(w.Edit20->text());
}

// A section without a tee side shows its stored flow and length and the tee panel closes.
void closingRefresh(TF1& w)
{
    const Network& net = w.network();
    const int c = net.CurrentSection;
    const char side = net.SectionTeeKind[c];
    if (side == 'o' || side == 'p')
        return;
    w.Edit18->setText(CurrToStr(net.Sections[c].Flow));
    w.Edit19->setText(CurrToStr(net.Sections[c].Len));
    uncheckRadio(w.RadioButton8);
    uncheckRadio(w.RadioButton9);
    w.Panel6->switchOff();
    w.CheckBox1->setChecked(false);
}

void firstPassStep(TF1& w)
{
    Network& net = w.network();
    const int s = net.CurrentSection;
    const int row = w.gridRow(s);
    w.StringGrid1->setCell(1, row, QString::number(s));
    w.StringGrid1->setCell(2, row, w.Edit18->text());
    w.StringGrid1->setCell(3, row, w.Edit19->text());

    // The flow is stored before the length is read: a bad length leaves the new flow.
    net.Sections[s].Flow = typedNumber(w.Edit18);
    net.Sections[s].Len = typedNumber(w.Edit19);

    w.Edit18->clear();
    w.Edit19->clear();
    w.Edit18->setFocus();

    if (s == net.LastSection) {
        w.Panel4->switchOff();
        w.Panel5->switchOn();
    } else {
        advance(w);
        calc::teeButtonsFromTable(w, net.SectionTeeKind[net.CurrentSection]);
    }
    closingRefresh(w);
}

void closePath(TF1& w)
{
    Network& net = w.network();
    PathTotals(net);
    DiaphragmBore(net);

    w.N4->setEnabled(true);

    const int first = net.BranchFirstSection[net.CurrentBranch];
    for (int q = first; q <= net.LastSection; ++q) {
        const TSectionRec& rec = net.Sections[q];
        const int row = w.gridRow(q);
        w.StringGrid1->setCell(9, row, CurrToStr(rec.SectionLoss));
        w.StringGrid1->setCell(10, row, CurrToStr(rec.PathLoss));
        w.StringGrid1->setCell(11, row, CurrToStr(rec.ExtraLoss));
        w.StringGrid1->setCell(12, row, calc::sizeText(net.SectionWidth[q], net.SectionHeight[q]));
    }
    // The network total is the trunk's, also when a branch was closed.
    w.Label19->setText(CurrToStr(net.Sections[net.TrunkSections].PathLoss));

    w.Panel3->switchOn();
    w.Panel7->switchOn();

    w.UpDown4->setPosition(first);
    net.CurrentSection = first;
    w.Edit20->setText(QString::number(first));
}

void secondPassStep(TF1& w)
{
    Network& net = w.network();
    const int s = net.CurrentSection;

    if (s == net.TrunkSections) {
        // The trunk's last section has no tee.
        const Currency own = typedNumber(w.Edit11);
        net.Sections[s].ZetaSum = own;
        net.SectionOwnZeta[s] = own;
    } else {
        std::optional<Currency> tee;
        if (w.RadioButton8->isChecked()) {
            net.SectionTeeKind[s] = 'o';
            tee = TeeZeta(net, s, 'o', w.networkKind());
        } else if (w.RadioButton9->isChecked()) {
            net.SectionTeeKind[s] = 'p';
            tee = TeeZeta(net, s, 'p', w.networkKind());
        }
        const Currency own = typedNumber(w.Edit11);
        if (tee)
            net.Sections[s].ZetaSum = *tee + own;
        else if (own != net.SectionOwnZeta[s])
            // Without a new tee coefficient only the own part of the sum changes.
            net.Sections[s].ZetaSum = net.Sections[s].ZetaSum - net.SectionOwnZeta[s] + own;
        net.SectionOwnZeta[s] = own;
    }
    w.StringGrid1->setCell(8, w.gridRow(s), CurrToStr(net.Sections[s].ZetaSum));

    if (s == net.LastSection)
        closePath(w);

    advance(w);

    const int c = net.CurrentSection;
    const TSectionRec& rec = net.Sections[c];
    const Currency own = calc::ownZetaOf(net, c);
    w.Edit9->setText(CurrToStr(rec.ZetaSum - own));
    w.ComboBox1->setCurrentText(CurrToStr(rec.Diameter));
    w.Edit15->setText(CurrToStr(rec.Velocity));
    w.Edit17->setText(CurrToStr(rec.ExtraLoss));
    w.Edit11->setText(CurrToStr(own));

    if (c == net.TrunkSections) {
        uncheckRadio(w.RadioButton8);
        uncheckRadio(w.RadioButton9);
        w.Panel6->setEnabled(false);
    } else {
        calc::teeButtonsFromTable(w, net.SectionTeeKind[c]);
    }
    w.Edit11->setFocus();
    closingRefresh(w);
}

}  // namespace

void TF1::Button4Click()
{
    if (net_.CurrentSection > net_.LastSection) {
        dialogs_.showMessage(kNoMoreSections);
        closingRefresh(*this);
        return;
    }
    if (calc::ownEnabled(Edit18))
        firstPassStep(*this);
    else
        secondPassStep(*this);
}

}  // namespace norvalis
