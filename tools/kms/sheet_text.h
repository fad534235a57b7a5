// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

namespace norvalis::kms {

// One text as it stands on a sheet: what the renderer wrote, and where.
struct SheetText {
    enum class Role { Title, Basis, Caption, Cell, Note, Consult, Source, Label };
    Role role;
    QString text;
    QRectF extent;  // where its letters go
    QRectF frame;   // the rectangle it was set in: a table cell, a note's column
    QFont font;
};

}  // namespace norvalis::kms
