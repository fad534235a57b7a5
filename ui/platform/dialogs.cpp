#include "ui/platform/dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/platform/message_box.h"

namespace norvalis {

void QtDialogs::showMessage(const QString& text)
{
    makeMessageBox(parent_, QMessageBox::Information, QCoreApplication::applicationName(), text)->exec();
}

void QtDialogs::showError(const QString& text)
{
    makeMessageBox(parent_, QMessageBox::Critical, QStringLiteral("Ошибка"), text)->exec();
}

std::optional<QString> QtDialogs::askSaveFileName(const QString& filter)
{
    const QString name = QFileDialog::getSaveFileName(parent_, QString(), QString(), filter);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> QtDialogs::askOpenFileName(const QString& filter)
{
    const QString name = QFileDialog::getOpenFileName(parent_, QString(), QString(), filter);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

bool QtDialogs::askPrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent_);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace norvalis
