// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsView>
#include <QPoint>

namespace norvalis {

// The drawing's view: fitted to the window until the user zooms (Ctrl+wheel, or the window's
// keys), dragged to pan, and a click that did not drag tells which section was hit.
class SchematicView : public QGraphicsView {
    Q_OBJECT
public:
    explicit SchematicView(QWidget* parent = nullptr);

    // The whole picture in the window; it stays so as the window is resized.
    void fitAll();
    // Zooms by the factor about the middle of the view.
    void zoomBy(double factor);
    bool isFitted() const { return fitted_; }

signals:
    void sectionClicked(int section);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The least zoom: a fixed one, or less where the whole picture needs it to fit.
    double minScale() const;
    bool fitted_ = true;
    QPoint pressedAt_;
};

}  // namespace norvalis
