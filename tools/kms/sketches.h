#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace norvalis::kms {

// Whether a sketch of that name exists.
bool knownSketch(const QString& name);

// Draws the named fitting, fitted into the box and centred in it, its labels about labelPx
// pixels high whatever the scale.
void drawSketch(QPainter& painter, const QString& name, const QRectF& box, qreal labelPx);

}  // namespace norvalis::kms
