#pragma once

// Small steps shared by the walk, the sizing hand-over, the correction and the branch review.

#include <QButtonGroup>
#include <QRadioButton>
#include <QString>

#include "engine/network.h"
#include "ui/main/main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/string_grid.h"

namespace norvalis::calc {

// Qt keeps an auto-exclusive radio button checked when it is unchecked alone; the workflow
// needs "neither side" on the tee panel, so exclusivity is lifted for the moment of the change.
// Unchecking raises no click handler, as the workflow expects.
inline void uncheckRadio(QRadioButton* button)
{
    if (!button->isChecked())
        return;
    QButtonGroup* group = button->group();
    const bool groupExclusive = group && group->exclusive();
    if (groupExclusive)
        group->setExclusive(false);
    const bool autoExclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(autoExclusive);
    if (groupExclusive)
        group->setExclusive(true);
}

// The control's own enabled flag, whatever its panel's state: the walk tells its passes apart by
// the flow field's flag alone.
inline bool ownEnabled(const QWidget* widget) { return !widget->testAttribute(Qt::WA_ForceDisabled); }

// The user's own coefficients of section c; sections past the table's end have none.
inline Currency ownZetaOf(const Network& net, int c)
{
    return net.SectionOwnZeta.contains(c) ? net.SectionOwnZeta[c] : Currency{};
}

// 'o' checks "Отвод", 'p' checks "Проход", anything else leaves neither checked.
inline void teeButtonsFromTable(TF1& w, char side)
{
    if (side == 'o') {
        w.RadioButton8->setChecked(true);
    } else if (side == 'p') {
        w.RadioButton9->setChecked(true);
    } else {
        uncheckRadio(w.RadioButton8);
        uncheckRadio(w.RadioButton9);
    }
}

inline QString sizeText(int width, int height)
{
    return QString::number(width) + QStringLiteral(" * ") + QString::number(height);
}

}  // namespace norvalis::calc
