// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

#include "ui/platform/message_box.h"
#include "ui/platform/program_settings.h"

namespace norvalis {

namespace {

constexpr char kFolderKey[] = "files/folder";

// Whichever window was active before a modal dialog takes the keyboard back after it, also when
// the window manager activates none: a box shown over a dialog gives the keyboard back to that
// dialog, not to the main window.
class KeyboardComesBack {
public:
    KeyboardComesBack() : window_(QApplication::activeWindow()) {}
    ~KeyboardComesBack()
    {
        if (window_ && window_->isVisible())
            window_->activateWindow();
    }
    KeyboardComesBack(const KeyboardComesBack&) = delete;
    KeyboardComesBack& operator=(const KeyboardComesBack&) = delete;

private:
    QPointer<QWidget> window_;
};

// Where the file dialogs start: the folder of the last file saved or opened, else the user's
// documents, never the folder the program happens to run in.
QString startFolder()
{
    const QString last = ProgramSettings().value(kFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The extension of the filter's first pattern, "txt" for "TXTFiles (*.txt)"; empty when the
// filter names none.
QString firstExtension(const QString& filter)
{
    const qsizetype star = filter.indexOf(QStringLiteral("*."));
    if (star < 0)
        return QString();
    qsizetype end = star + 2;
    while (end < filter.size() && (filter[end].isLetterOrNumber() || filter[end] == u'_'))
        ++end;
    return filter.mid(star + 2, end - star - 2);
}

std::optional<QString> runFileDialog(QWidget* parent, QFileDialog::AcceptMode mode, const QString& filter)
{
    const KeyboardComesBack back;
    QFileDialog dialog(parent, QString(), startFolder(), filter);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptSave) {
        // A name typed without an extension gets the filter's, so the file shows up in the
        // open dialog's list later.
        dialog.setDefaultSuffix(firstExtension(filter));
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString name = dialog.selectedFiles().constFirst();
    storeProgramSetting(QString::fromLatin1(kFolderKey), QFileInfo(name).absolutePath());
    return name;
}

}  // namespace

void QtDialogs::showMessage(const QString& text)
{
    const KeyboardComesBack back;
    makeMessageBox(parent_, QMessageBox::Information, QCoreApplication::applicationName(), text)->exec();
}

void QtDialogs::showError(const QString& text)
{
    const KeyboardComesBack back;
    makeMessageBox(parent_, QMessageBox::Critical, QStringLiteral("Ошибка"), text)->exec();
}

std::optional<QString> QtDialogs::askSaveFileName(const QString& filter)
{
    return runFileDialog(parent_, QFileDialog::AcceptSave, filter);
}

std::optional<QString> QtDialogs::askOpenFileName(const QString& filter)
{
    return runFileDialog(parent_, QFileDialog::AcceptOpen, filter);
}

bool QtDialogs::askPrinter(QPrinter& printer)
{
    const KeyboardComesBack back;
    QPrintDialog dialog(&printer, parent_);
    return dialog.exec() == QDialog::Accepted;
}

Dialogs::Answer QtDialogs::askQuestion(const QString& text, bool withCancel)
{
    const KeyboardComesBack back;
    const auto box = makeMessageBox(parent_, QMessageBox::Question, QCoreApplication::applicationName(), text,
                                    QMessageBox::NoButton);
    QPushButton* yes = box->addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* no = box->addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    QPushButton* cancel = withCancel ? box->addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole) : nullptr;
    box->setDefaultButton(yes);
    box->setEscapeButton(cancel ? cancel : no);
    box->exec();
    if (box->clickedButton() == yes)
        return Answer::Yes;
    if (box->clickedButton() == no || !cancel)
        return Answer::No;
    return Answer::Cancel;
}

Dialogs::Answer QtDialogs::askDestructiveQuestion(const QString& text)
{
    const KeyboardComesBack back;
    const auto box = makeMessageBox(parent_, QMessageBox::Question, QCoreApplication::applicationName(), text,
                                    QMessageBox::NoButton);
    QPushButton* yes = box->addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* no = box->addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    box->setDefaultButton(no);
    box->setEscapeButton(no);
    box->exec();
    return box->clickedButton() == yes ? Answer::Yes : Answer::No;
}

std::optional<QString> QtDialogs::askText(const QString& label, const QString& text)
{
    const KeyboardComesBack back;
    bool accepted = false;
    const QString typed = QInputDialog::getText(parent_, QCoreApplication::applicationName(), label, QLineEdit::Normal,
                                                text, &accepted);
    if (!accepted)
        return std::nullopt;
    return typed;
}

}  // namespace norvalis
