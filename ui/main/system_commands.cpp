// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/system_commands.h"

#include <stdexcept>

#include <QAction>
#include <QListWidget>
#include <QSignalBlocker>

#include "engine/messages.h"
#include "ui/main/main_window.h"
#include "ui/main/project.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/step_signal.h"

namespace norvalis {

namespace {

// Shown in the list and in the delete question for a system whose name is empty; the project's own
// name stays empty.
const QString kUnnamed = QStringLiteral("(без имени)");

// Looks a child of the window up by object name and throws std::logic_error when it is absent, so
// every pointer kept here is non-null.
template <typename T>
T* control(MainWindow& window, const char* name)
{
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found)
        throw std::logic_error(std::string("The main window has no ") + name);
    return found;
}

// New systems are named by their kind's mark: П for supply, В for exhaust.
QString markOf(NetworkKind kind)
{
    return kind == NetworkKind::Exhaust ? QStringLiteral("В") : QStringLiteral("П");
}

}  // namespace

SystemCommands::SystemCommands(MainWindow& window, Project& project, Dialogs& dialogs)
    : window_(window), project_(project), dialogs_(dialogs)
{
    list_ = control<QListWidget>(window_, "systemList");
    deleteItem_ = control<QAction>(window_, "deleteSystemAction");
    const std::pair<const char*, void (SystemCommands::*)()> items[] = {
        {"newSystemAction", &SystemCommands::newSystem},
        {"copySystemAction", &SystemCommands::copySystem},
        {"renameSystemAction", &SystemCommands::renameSystem},
        {"deleteSystemAction", &SystemCommands::deleteSystem},
    };
    // Each action's triggered signal calls its member handler through connectHandler, which also
    // gets dialogs_.
    for (const auto& [name, handler] : items)
        connectHandler(control<QAction>(window_, name), &QAction::triggered, this, dialogs_,
                       [this, handler = handler] { (this->*handler)(); });
    connectHandler(list_, &QListWidget::currentRowChanged, this, dialogs_, [this] { chooseFromList(); });
    // The shown system's name follows its properties; opening a file changes the whole list.
    connect(&stepSignal(), &StepSignal::stepEnded, this, [this] { showProject(); });
    project_.addWatcher([this] { showProject(); });
    // Fills the list once at construction, before any signal or watcher has run.
    showProject();
}

// Brings the list in line with the project without rebuilding it: surplus rows are deleted from
// the end, missing ones appended and changed names rewritten. The blocker keeps setCurrentRow from
// emitting currentRowChanged, which would run chooseFromList and switchTo again.
void SystemCommands::showProject()
{
    const QSignalBlocker quiet(list_);
    while (list_->count() > project_.count())
        delete list_->takeItem(list_->count() - 1);
    for (int i = 0; i < project_.count(); ++i) {
        const QString name = project_.name(i).isEmpty() ? kUnnamed : project_.name(i);
        if (i >= list_->count())
            list_->addItem(name);
        else if (list_->item(i)->text() != name)
            list_->item(i)->setText(name);
    }
    list_->setCurrentRow(project_.current());
    // Delete is offered only with two or more systems; deleteSystem still checks the count itself.
    deleteItem_->setEnabled(project_.count() > 1);
}

void SystemCommands::chooseFromList()
{
    // The list row serves as the project index; showProject then redraws names and selection from
    // the project.
    project_.switchTo(list_->currentRow());
    showProject();
}

void SystemCommands::newSystem()
{
    // A new system always takes the supply mark; a copy takes the mark of the window's current
    // kind.
    project_.addFresh(project_.freeName(markOf(NetworkKind::Supply)));
    showProject();
}

void SystemCommands::copySystem()
{
    project_.addCopy(project_.freeName(markOf(window_.networkKind())));
    showProject();
}

void SystemCommands::renameSystem()
{
    const std::optional<QString> typed =
        dialogs_.askText(QString::fromUtf8(message::window::kNewSystemName), project_.name(project_.current()));
    if (!typed)
        return;
    // Spaces at either end are dropped before the checks, so a name of spaces alone counts as
    // empty.
    const QString name = typed->trimmed();
    if (name.isEmpty()) {
        dialogs_.showMessage(QString::fromUtf8(message::window::kSystemNameEmpty));
        return;
    }
    // Names stay unique, though the current system may keep its own name unchanged.
    for (int i = 0; i < project_.count(); ++i)
        if (i != project_.current() && project_.name(i) == name) {
            dialogs_.showMessage(QString::fromUtf8(message::window::kSystemNameTaken).arg(name));
            return;
        }
    project_.renameCurrent(name);
    showProject();
}

void SystemCommands::deleteSystem()
{
    if (project_.count() < 2) {
        dialogs_.showMessage(QString::fromUtf8(message::window::kLastSystem));
        return;
    }
    const QString name = project_.name(project_.current());
    const QString question = QString::fromUtf8(message::window::kDeleteSystemQuestion).arg(name.isEmpty() ? kUnnamed : name);
    // Any answer but Yes leaves the project as it was.
    if (dialogs_.askDestructiveQuestion(question) != Dialogs::Answer::Yes)
        return;
    project_.removeCurrent();
    showProject();
}

}  // namespace norvalis

#include "moc_system_commands.cpp"
