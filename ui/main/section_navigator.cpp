// The section navigator: the section number field and its spinner choose the current section
// and fill the section editor with what the tables hold for it.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/main/main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/up_down.h"

namespace norvalis {

namespace {

// Numbers the navigator shows; anything else gets the placeholders, like "0".
bool isShownSection(int s)
{
    return s >= 1 && s <= kMaxSections;
}

}  // namespace

void TF1::showSectionPlaceholders()
{
    Edit18->setText(QStringLiteral("*****"));
    Edit19->setText(QStringLiteral("***"));
}

void TF1::refillSectionEditor(int s, bool fromSpinner)
{
    if (!isShownSection(s))
        return;
    const TSectionRec& rec = net_.Sections[s];
    const Currency own = net_.SectionOwnZeta[s];
    Edit18->setText(CurrToStr(rec.Flow));
    Edit19->setText(CurrToStr(rec.Len));
    Edit9->setText(CurrToStr(rec.ZetaSum - own));
    Edit11->setText(CurrToStr(own));
    ComboBox1->setCurrentText(CurrToStr(rec.Diameter));
    Edit15->setText(CurrToStr(rec.Velocity));
    Edit17->setText(CurrToStr(rec.ExtraLoss));

    if (fromSpinner) {
        QRadioButton* const byCode[] = {nullptr,       RadioButton10, RadioButton12, RadioButton13, RadioButton14,
                                        RadioButton15, RadioButton16, RadioButton17, RadioButton18};
        const int code = net_.SectionMaterial[s];
        // Checking a button that was not checked runs its handler, which sets the roughness.
        if (code >= 1 && code <= 8)
            byCode[code]->setChecked(true);
    }

    const char tee = net_.SectionTeeKind[s];
    if (tee == 'o') {
        RadioButton8->setChecked(true);
    } else if (tee == 'p' || !fromSpinner) {
        RadioButton9->setChecked(true);
    } else {
        uncheckRadio(RadioButton8);
        uncheckRadio(RadioButton9);
    }

    if (!ComboBox2->isHidden()) {
        ComboBox2->setCurrentText(QString::number(net_.SectionWidth[s]));
        ComboBox3->setCurrentText(QString::number(net_.SectionHeight[s]));
    }
}

void TF1::UpDown4Click()
{
    // Runs Edit20Change first when the text changes.
    Edit20->setText(QString::number(UpDown4->position()));
    if (Edit20->text() == QLatin1String("0")) {
        showSectionPlaceholders();
        return;
    }
    const int s = StrToInt(Edit20->text());
    if (!isShownSection(s)) {
        showSectionPlaceholders();
        return;
    }
    net_.CurrentSection = s;
    refillSectionEditor(s, true);
}

void TF1::Edit20Change()
{
    const int v = StrToInt(Edit20->text());
    UpDown4->setPosition(v);
    if (Edit20->text() == QLatin1String("0") || !isShownSection(v)) {
        showSectionPlaceholders();
        return;
    }
    net_.CurrentSection = v;
    refillSectionEditor(v, false);
}

}  // namespace norvalis
