// The velocity band's OK: sizes the current path and opens the second pass of the walk.

#include <QLineEdit>

#include "engine/sizing.h"
#include "ui/main/calculation_steps.h"
#include "ui/main/main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/panel.h"
#include "ui/platform/string_grid.h"
#include "ui/platform/up_down.h"

namespace norvalis {

namespace {

void writeSizedRow(TF1& w, int s)
{
    const TSectionRec& rec = w.network().Sections[s];
    const int row = w.gridRow(s);
    w.StringGrid1->setCell(4, row, CurrToStr(rec.Diameter));
    w.StringGrid1->setCell(5, row, CurrToStr(rec.Velocity));
    w.StringGrid1->setCell(6, row, CurrToStr(rec.SpecLoss));
    w.StringGrid1->setCell(7, row, CurrToStr(rec.DynPressure));
}

}  // namespace

void TF1::BitBtn2Click()
{
    // MIN is taken before MAX is read: a bad MAX leaves the new MIN stored.
    net_.VelocityMin = static_cast<double>(StrToFloat(Edit8->text()));
    net_.VelocityMax = static_cast<double>(StrToFloat(Edit7->text()));

    // Rows are written as each section is sized, so a fault further down keeps them.
    SizePath(net_, [this](int s) { writeSizedRow(*this, s); });

    Panel8->switchOn();
    Panel4->setColor(PanelColor::ButtonFace);
    Panel4->setEnabled(true);
    // The disabled flow field is what puts the walk into its second pass.
    Edit18->setEnabled(false);
    Edit19->setEnabled(false);

    UpDown4->setPosition(net_.BranchFirstSection[net_.CurrentBranch]);
    net_.CurrentSection = UpDown4->position();
    Edit20->setText(QString::number(net_.CurrentSection));

    // The navigator's refill without a material button (which would reset the roughness), and
    // the tee side three ways: neither button for a section without one.
    refillSectionEditor(net_.CurrentSection, false);
    calc::teeButtonsFromTable(*this, net_.SectionTeeKind[net_.CurrentSection]);

    Panel5->switchOff();
}

}  // namespace norvalis
