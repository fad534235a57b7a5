// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/project.h"

#include <stdexcept>

#include "ui/main/window_snapshot_mapping.h"

namespace norvalis {

// The window is pictured once, at construction, for every later fresh system. Slot 0 stands for
// the system the window already shows.
Project::Project(MainWindow& window) : window_(window), freshWindow_(takeWindowSnapshot(window))
{
    systems_.resize(1);
}

QString Project::name(int i) const
{
    // The shown system's name comes from the window, because its stored copy is only refreshed
    // when it is put aside. at() throws for an index out of range.
    return i == current_ ? window_.documentProperties().system : systems_.at(static_cast<std::size_t>(i)).stored.properties.system;
}

void Project::noteChange()
{
    changed_ = true;
    ++revision_;
}

void Project::tellWatchers() const
{
    for (const auto& watcher : watchers_)
        watcher();
}

void Project::startWith(std::vector<StoredCalculation> others)
{
    // Slot 0 again stands for the window's system, and the given ones follow it in order with
    // their content written up front.
    systems_.clear();
    systems_.resize(1);
    current_ = 0;
    for (StoredCalculation& stored : others) {
        QByteArray content = calculationStateContent(stored);
        systems_.push_back({std::move(stored), std::move(content), std::nullopt});
    }
    changed_ = false;
    ++revision_;
    tellWatchers();
}

// The system shown goes into its place with the window's picture of it; its file content is
// written when a save first asks for it.
void Project::putAside()
{
    // The session is asked before the picture is taken, so unsaved work in the shown system marks
    // the project changed.
    if (currentChanged_ && currentChanged_())
        changed_ = true;
    System& system = systems_.at(static_cast<std::size_t>(current_));
    system.stored = window_.storedCalculation();
    // stored has just changed, so its old content is dropped; contents() writes it again when
    // asked.
    system.content.clear();
    system.inWindow = window_.takeSystem();
}

void Project::show(int i)
{
    current_ = i;
    System& system = systems_.at(static_cast<std::size_t>(i));
    // A system left in the window's form goes back with its undo, and the slot is emptied. One
    // never shown is built from its stored form.
    if (system.inWindow) {
        window_.showSystem(std::move(*system.inWindow));
        system.inWindow.reset();
    } else {
        window_.showStoredCalculation(system.stored);
    }
    ++revision_;
    if (shownAnew_)
        shownAnew_();
    tellWatchers();
}

void Project::switchTo(int i)
{
    // The current index and indices out of range do nothing.
    if (i == current_ || i < 0 || i >= count())
        return;
    putAside();
    show(i);
}

void Project::addFresh(const QString& name)
{
    putAside();
    const DocumentProperties& aside = systems_.at(static_cast<std::size_t>(current_)).stored.properties;
    // The new system keeps the object, engineer and date of the one put aside and takes the given
    // name.
    DocumentProperties properties{aside.object, name, aside.engineer, aside.date};
    // A new system stands as the program does at its start.
    NetworkCalculation calc;
    calc.restoreProperties(calculationPropertiesOf(properties));
    MainWindow::SystemInWindow fresh{std::move(calc), {}, {}, std::nullopt, freshWindow_};
    StoredCalculation stored;
    stored.network = fresh.calc.network();
    stored.properties = properties;
    systems_.push_back({std::move(stored), {}, std::move(fresh)});
    noteChange();
    show(count() - 1);
}

void Project::addCopy(const QString& name)
{
    putAside();
    // putAside has just refreshed stored from the window. The copy has no inWindow, so it is shown
    // from stored, without undo.
    StoredCalculation copy = systems_.at(static_cast<std::size_t>(current_)).stored;
    copy.properties.system = name;
    systems_.push_back({std::move(copy), {}, std::nullopt});
    noteChange();
    show(count() - 1);
}

void Project::renameCurrent(const QString& name)
{
    DocumentProperties properties = window_.documentProperties();
    properties.system = name;
    window_.setDocumentProperties(properties);
    noteChange();
    tellWatchers();
}

void Project::removeCurrent()
{
    if (count() < 2)
        throw std::logic_error("The last system cannot be removed");
    const int removed = current_;
    // The neighbour is shown first, so the window never stands without a system.
    const int next = removed + 1 < count() ? removed + 1 : removed - 1;
    putAside();
    show(next);
    systems_.erase(systems_.begin() + removed);
    if (current_ > removed)
        --current_;
    changed_ = true;
    tellWatchers();
}

std::vector<StoredCalculation> Project::storedSystems() const
{
    std::vector<StoredCalculation> stored;
    stored.reserve(systems_.size());
    for (int i = 0; i < count(); ++i)
        stored.push_back(i == current_ ? window_.storedCalculation() : systems_[static_cast<std::size_t>(i)].stored);
    return stored;
}

std::vector<QByteArray> Project::contents(const QString& savedIn) const
{
    std::vector<QByteArray> contents;
    contents.reserve(systems_.size());
    for (int i = 0; i < count(); ++i) {
        const System& system = systems_[static_cast<std::size_t>(i)];
        // Cached content is reused for the other systems, except system 0 when savedIn is given,
        // since savedIn has to be written into it.
        if (i != current_ && (i > 0 || savedIn.isEmpty())) {
            if (system.content.isEmpty())
                system.content = calculationStateContent(system.stored);
            contents.push_back(system.content);
            continue;
        }
        StoredCalculation stored = i == current_ ? window_.storedCalculation() : system.stored;
        if (i == 0)
            stored.savedIn = savedIn;
        contents.push_back(calculationStateContent(stored));
    }
    return contents;
}

QString Project::freeName(const QString& stem) const
{
    // The loop ends because only count() names can be taken. With names П1 and П2, the stem П
    // gives П3.
    for (int n = 1;; ++n) {
        const QString candidate = stem + QString::number(n);
        bool taken = false;
        for (int i = 0; i < count() && !taken; ++i)
            taken = name(i) == candidate;
        if (!taken)
            return candidate;
    }
}

}  // namespace norvalis
