// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/window_snapshot_mapping.h"

#include <algorithm>
#include <stdexcept>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "ui/platform/handler_guard.h"
#include "ui/platform/panel.h"
#include "ui/main/results_grid.h"
#include "ui/platform/up_down.h"

namespace norvalis {

namespace {

// The names a snapshot stores for panel colours; colourName and colourOfName both walk this table,
// so a colour or name not in it makes either throw logic_error.
const std::pair<PanelColor, const char*> kColourNames[] = {
    {PanelColor::ButtonFace, "buttonFace"},
    {PanelColor::Grey, "grey"},
    {PanelColor::ApplicationWorkspace, "applicationWorkspace"},
    {PanelColor::ButtonShadow, "buttonShadow"},
};

// The window's objects by name, gathered in one walk: a snapshot looks its 59 controls up some
// 170 times (texts, choices, flags and colours), and finding each by itself walked the whole
// window as many times.
class NamedControls {
public:
    explicit NamedControls(const QWidget& window)
    {
        // findChildren walks every descendant. Objects without a name are skipped, and where two
        // share a name the first one found is kept, since contains is checked before insert.
        for (QObject* object : window.findChildren<QObject*>()) {
            const QString name = object->objectName();
            if (!name.isEmpty() && !byName_.contains(name))
                byName_.insert(name, object);
        }
    }

    // Null when the name is unknown or names something other than an action, which lets callers
    // ask whether a name is a menu item before treating it as a widget.
    QAction* action(const QString& name) const { return qobject_cast<QAction*>(byName_.value(name)); }

    template <typename T>
    T* get(const QString& name) const
    {
        // value gives null for an unknown name and qobject_cast gives null for the wrong type;
        // both end in a logic_error that names the control.
        T* found = qobject_cast<T*>(byName_.value(name));
        if (!found)
            throw std::logic_error("The main window has no control " + name.toStdString());
        return found;
    }

private:
    QHash<QString, QObject*> byName_;
};

// Tries a line edit, a combo box and a label in that order; any other widget under the name
// throws.
QString textOf(const NamedControls& controls, const QString& name)
{
    QWidget* w = controls.get<QWidget>(name);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    throw std::logic_error("No text in control " + name.toStdString());
}

void setTextOf(const NamedControls& controls, const QString& name, const QString& text)
{
    QWidget* w = controls.get<QWidget>(name);
    // The control's signals are blocked while its text is written, so handlers connected to its
    // change signals do not run on restore.
    const QSignalBlocker quiet(w);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setCurrentText(text);
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else
        throw std::logic_error("No text in control " + name.toStdString());
}

// Menu items are actions, the rest widgets; both keep their own enabled flag.
bool ownEnabled(const NamedControls& controls, const QString& name)
{
    if (QAction* action = controls.action(name))
        return action->isEnabled();
    // Only the widget's own setEnabled(false) sets WA_ForceDisabled, so a control greyed out just
    // because its parent is disabled still counts as enabled.
    return !controls.get<QWidget>(name)->testAttribute(Qt::WA_ForceDisabled);
}

// Hidden by the window's own code, as opposed to not shown yet because the window is not.
bool ownVisible(const NamedControls& controls, const QString& name)
{
    // An action always counts as visible, and setFlags restores only its enabled flag.
    if (controls.action(name))
        return true;
    const QWidget* w = controls.get<QWidget>(name);
    // Hidden counts only when an explicit show or hide call was made and left the widget hidden; a
    // widget never shown or hidden by a call counts as visible.
    return !(w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden));
}

void setFlags(const NamedControls& controls, const QString& name, bool enabled, bool visible)
{
    if (QAction* action = controls.action(name)) {
        action->setEnabled(enabled);
        return;
    }
    QWidget* w = controls.get<QWidget>(name);
    w->setEnabled(enabled);
    w->setHidden(!visible);
}

QString colourName(PanelColor colour)
{
    for (const auto& [value, name] : kColourNames)
        if (value == colour)
            return QString::fromLatin1(name);
    throw std::logic_error("A panel colour without a name");
}

PanelColor colourOfName(const QString& text)
{
    for (const auto& [value, name] : kColourNames)
        if (text == QLatin1String(name))
            return value;
    throw std::logic_error("No panel colour " + text.toStdString());
}

}  // namespace

WindowSnapshot takeWindowSnapshot(const QWidget& window)
{
    // One walk of the window serves every lookup in this snapshot. A listed control that is
    // missing or of another type makes get throw, so no snapshot is made in part.
    const NamedControls controls(window);
    WindowSnapshot s;
    for (const QString& name : kSnapshotTextControls)
        s.texts[name] = textOf(controls, name);
    for (const QString& name : kSnapshotCheckedControls)
        s.checked[name] = controls.get<QAbstractButton>(name)->isChecked();
    for (const QString& name : kSnapshotSpinners)
        s.positions[name] = controls.get<UpDown>(name)->position();
    for (const QString& name : kSnapshotFlagControls) {
        s.enabled[name] = ownEnabled(controls, name);
        s.visible[name] = ownVisible(controls, name);
    }
    for (const QString& name : kSnapshotPanels)
        s.colours[name] = colourName(controls.get<Panel>(name)->color());
    // Of all positions only the set-up panel's top is kept; applyWindowSnapshot moves the panel
    // back to it and leaves its x as the window has it.
    s.setupPanelTop = controls.get<Panel>(QStringLiteral("setupPanel"))->y();

    // The grid's texts are the calculation's, drawn from it: only its shape is the window's.
    const ResultsGrid* grid = controls.get<ResultsGrid>(QStringLiteral("resultsGrid"));
    // Only the row count and the fixed-row count are kept.
    s.gridRowCount = grid->rowCount();
    s.gridFixedRows = grid->fixedRows();
    return s;
}

void applyWindowSnapshot(QWidget& window, const WindowSnapshot& s)
{
    // The set-up panel is moved first, then flags, colours, texts, checks, spinner positions and
    // the grid's shape. Each at() throws std::out_of_range if a listed name is not in the
    // snapshot.
    const NamedControls controls(window);
    Panel* setupPanel = controls.get<Panel>(QStringLiteral("setupPanel"));
    setupPanel->move(setupPanel->x(), s.setupPanelTop);
    for (const QString& name : kSnapshotFlagControls)
        setFlags(controls, name, s.enabled.at(name), s.visible.at(name));
    for (const QString& name : kSnapshotPanels)
        controls.get<Panel>(name)->setColor(colourOfName(s.colours.at(name)));
    for (const QString& name : kSnapshotTextControls)
        setTextOf(controls, name, s.texts.at(name));

    // All unchecked first: a button of an exclusive group can only be unchecked that way.
    for (const QString& name : kSnapshotCheckedControls) {
        auto* button = controls.get<QAbstractButton>(name);
        const QSignalBlocker quiet(button);
        uncheckRadio(button);
    }
    for (const QString& name : kSnapshotCheckedControls) {
        auto* button = controls.get<QAbstractButton>(name);
        const QSignalBlocker quiet(button);
        // Only the buttons checked in the snapshot are checked again; every other one stays as the
        // loop above left it, unchecked.
        if (s.checked.at(name))
            button->setChecked(true);
    }
    for (const QString& name : kSnapshotSpinners)
        controls.get<UpDown>(name)->setPosition(s.positions.at(name));

    ResultsGrid* grid = controls.get<ResultsGrid>(QStringLiteral("resultsGrid"));
    grid->setRowCount(s.gridRowCount);
    // The fixed rows are held at least one below the grid's row count: a snapshot with 3 fixed
    // rows and a grid of 3 rows gets 2.
    grid->setFixedRows(std::min(s.gridFixedRows, grid->rowCount() - 1));
}

}  // namespace norvalis
