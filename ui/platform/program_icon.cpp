// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/program_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "program_icon_svg.h"

namespace norvalis {

QIcon programIcon()
{
    // One size is drawn; the title bar and the task bar scale it down as they need.
    constexpr int kSide = 64;
    QSvgRenderer renderer{QByteArray(kProgramIconSvg)};
    QPixmap picture(kSide, kSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    painter.end();
    return QIcon(picture);
}

}  // namespace norvalis
