// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include "tools/kms/sheet_text.h"

class QPainter;

namespace norvalis::kms {

// Whether a sketch of that name exists.
bool knownSketch(const QString& name);

// Draws the named fitting, fitted into the box and centred in it, its labels at least labelPx
// pixels high whatever the scale; the labels are added to the list when one is given.
void drawSketch(QPainter& painter, const QString& name, const QRectF& box, qreal labelPx,
                QList<SheetText>* labels = nullptr);

}  // namespace norvalis::kms
