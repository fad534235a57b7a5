// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/scroll_and_stretch.h"

#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <vector>

namespace norvalis {

namespace {

// Created with the client widget as its QObject parent, so it lives exactly as long as the widget
// whose resizes it follows.
class Stretcher : public QObject {
public:
    Stretcher(QWidget* client, QWidget* stretch, QSize designSize)
        : QObject(client), client_(client), stretch_(stretch), designSize_(designSize), designRect_(stretch->geometry())
    {
        for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child == stretch)
                continue;
            const QRect r = child->geometry();
            // Only direct children present at construction are recorded. A child counts as below
            // when its top is at or past the stretch widget's bottom, and as right when its left
            // is at or past its right edge. A child can be both.
            const bool below = r.top() >= designRect_.bottom();
            const bool right = r.left() >= designRect_.right();
            if (below || right)
                followers_.push_back({child, r.topLeft(), below, right});
        }
        client->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            follow();
        // Returning false lets the resize go on to the widget itself.
        return false;
    }

private:
    struct Follower {
        // Guarded, so a control deleted after construction is skipped instead of moved.
        QPointer<QWidget> widget;
        QPoint designPos;
        bool below;
        bool right;
    };

    void follow()
    {
        // The room beyond the design size, zero in any direction where the window is smaller. For
        // example, a design of 800×600 and a client of 1000×550 give 200×0: the stretch widget
        // widens by 200 and right-hand controls move 200 to the right.
        const QSize extra = (client_->size() - designSize_).expandedTo(QSize(0, 0));
        stretch_->setGeometry(QRect(designRect_.topLeft(), designRect_.size() + extra));
        for (const Follower& f : followers_) {
            if (!f.widget)
                continue;
            // Only the distance from the stretching edge is kept; the code may move a control
            // along that edge, so its other coordinate is left as it is.
            f.widget->move(f.right ? f.designPos.x() + extra.width() : f.widget->x(),
                           f.below ? f.designPos.y() + extra.height() : f.widget->y());
        }
    }

    QWidget* client_;
    QPointer<QWidget> stretch_;
    QSize designSize_;
    QRect designRect_;
    std::vector<Follower> followers_;
};

}  // namespace

void scrollAndStretch(QScrollArea* area, QWidget* stretch, QSize designSize)
{
    QWidget* client = area->widget();
    client->setMinimumSize(designSize);
    // Not kept: the client widget owns the stretcher and deletes it with itself.
    new Stretcher(client, stretch, designSize);
}

}  // namespace norvalis
