#pragma once

// Small steps shared by the walk, the sizing hand-over and the correction.

#include <QRadioButton>
#include <QString>

#include "engine/network.h"
#include "ui/main/main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/string_grid.h"

namespace norvalis::calc {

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
