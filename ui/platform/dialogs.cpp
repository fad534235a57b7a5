#include "ui/platform/dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace norvalis {

void QtDialogs::showMessage(const QString& text)
{
    QMessageBox::information(parent_, QCoreApplication::applicationName(), text, QMessageBox::Ok);
}

void QtDialogs::showError(const QString& text)
{
    QMessageBox::critical(parent_, QStringLiteral("Ошибка"), text, QMessageBox::Ok);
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

Dialogs::Answer QtDialogs::askQuestion(const QString& text, bool withCancel)
{
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), text, QMessageBox::NoButton, parent_);
    QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    QPushButton* cancel = withCancel ? box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole) : nullptr;
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel ? cancel : no);
    box.exec();
    if (box.clickedButton() == yes)
        return Answer::Yes;
    if (box.clickedButton() == no || !cancel)
        return Answer::No;
    return Answer::Cancel;
}

}  // namespace norvalis
