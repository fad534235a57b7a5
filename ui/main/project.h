// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "io/calculation_file_v3.h"
#include "ui/main/main_window.h"

namespace norvalis {

// The systems of a project (П1, В1 …), each a calculation of its own with its undo. The window
// shows one at a time, the current one; the others wait here as the window left them, or as
// the file gave them until they are first shown. A system's name is its properties' "Система".
class Project {
public:
    explicit Project(MainWindow& window);

    int count() const { return static_cast<int>(systems_.size()); }
    int current() const { return current_; }
    QString name(int i) const;

    // What the session is told around a change of system: whether the system shown has work
    // not saved (asked before it is put aside), and that another is shown now.
    void setCurrentChanged(std::function<bool()> changed) { currentChanged_ = std::move(changed); }
    void setShownAnew(std::function<void()> shown) { shownAnew_ = std::move(shown); }
    // Called whenever the systems or the one shown change, e.g. for a list of them.
    void addWatcher(std::function<void()> watcher) { watchers_.push_back(std::move(watcher)); }

    // The project becomes the system the window shows and the others given, in order.
    void startWith(std::vector<StoredCalculation> others);
    void switchTo(int i);
    // A system added after the last and shown: a fresh one, or the shown one copied without its undo.
    void addFresh(const QString& name);
    void addCopy(const QString& name);
    void renameCurrent(const QString& name);
    // The shown system removed and its neighbour shown; the last system stays.
    void removeCurrent();

    // Every system as its file keeps it, in order, the shown one taken from the window; savedIn
    // goes into the first, for the recovery file.
    std::vector<StoredCalculation> storedSystems() const;
    std::vector<QByteArray> contents(const QString& savedIn = {}) const;
    // A name no system has: the stem followed by the first number free.
    QString freeName(const QString& stem) const;

    // Whether systems were added, removed, renamed, or changed and put aside since the project
    // was last saved or opened; and a number that grows with every such change.
    bool changed() const { return changed_; }
    std::uint64_t revision() const { return revision_; }
    void markSaved() { changed_ = false; }
    // Changed as a whole, e.g. restored from the recovery file.
    void markChanged() { noteChange(); }

private:
    struct System {
        StoredCalculation stored;
        // Of stored, kept so that saving does not write it again; empty until a save asks.
        mutable QByteArray content;
        std::optional<MainWindow::SystemInWindow> inWindow;
    };
    void putAside();
    void show(int i);
    void noteChange();
    void tellWatchers() const;

    MainWindow& window_;
    // The window as the program starts, for a new system.
    WindowSnapshot freshWindow_;
    std::vector<System> systems_;
    int current_ = 0;
    bool changed_ = false;
    std::uint64_t revision_ = 0;
    std::function<bool()> currentChanged_;
    std::function<void()> shownAnew_;
    std::vector<std::function<void()>> watchers_;
};

}  // namespace norvalis
