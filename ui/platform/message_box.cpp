// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QSpacerItem>

#include "ui/platform/program_icon.h"

namespace norvalis {

namespace {

// Room a title bar takes besides its text: close, maximise and minimise buttons, the window
// icon and the margins, in the larger of the usual themes.
constexpr int kTitleBarFurniture = 150;

// Title bars are drawn in a bold face, often larger than the toolkit's own window font.
int titleWidth(const QString& title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    return QFontMetrics(font).horizontalAdvance(title);
}

}  // namespace

void giveProgramLook(QMessageBox& box)
{
    box.setWindowIcon(programIcon());
    // The box sizes itself from its layout on every show; a spacer across the whole grid makes
    // the title's room part of that size.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(titleWidth(box.windowTitle()) + kTitleBarFurniture, 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                            const QString& text, QMessageBox::StandardButtons buttons)
{
    auto box = std::make_unique<QMessageBox>(icon, title, text, buttons, parent);
    giveProgramLook(*box);
    return box;
}

}  // namespace norvalis
