#include "ui/main/window_snapshot_mapping.h"

#include <algorithm>
#include <stdexcept>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "ui/platform/handler_guard.h"
#include "ui/platform/panel.h"
#include "ui/platform/string_grid.h"
#include "ui/platform/up_down.h"

namespace norvalis {

namespace {

const std::pair<PanelColor, const char*> kColourNames[] = {
    {PanelColor::ButtonFace, "buttonFace"},
    {PanelColor::Grey, "grey"},
    {PanelColor::ApplicationWorkspace, "applicationWorkspace"},
    {PanelColor::ButtonShadow, "buttonShadow"},
};

template <typename T>
T* control(const QWidget& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    if (!found)
        throw std::logic_error("The main window has no control " + name.toStdString());
    return found;
}

QString textOf(const QWidget& window, const QString& name)
{
    QWidget* w = control<QWidget>(window, name);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    throw std::logic_error("No text in control " + name.toStdString());
}

void setTextOf(QWidget& window, const QString& name, const QString& text)
{
    QWidget* w = control<QWidget>(window, name);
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
bool ownEnabled(const QWidget& window, const QString& name)
{
    if (auto* action = window.findChild<QAction*>(name))
        return action->isEnabled();
    return !control<QWidget>(window, name)->testAttribute(Qt::WA_ForceDisabled);
}

// Hidden by the window's own code, as opposed to not shown yet because the window is not.
bool ownVisible(const QWidget& window, const QString& name)
{
    if (window.findChild<QAction*>(name))
        return true;
    const QWidget* w = control<QWidget>(window, name);
    return !(w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden));
}

void setFlags(QWidget& window, const QString& name, bool enabled, bool visible)
{
    if (auto* action = window.findChild<QAction*>(name)) {
        action->setEnabled(enabled);
        return;
    }
    QWidget* w = control<QWidget>(window, name);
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
    WindowSnapshot s;
    for (const QString& name : kSnapshotTextControls)
        s.texts[name] = textOf(window, name);
    for (const QString& name : kSnapshotCheckedControls)
        s.checked[name] = control<QAbstractButton>(window, name)->isChecked();
    for (const QString& name : kSnapshotSpinners)
        s.positions[name] = control<UpDown>(window, name)->position();
    for (const QString& name : kSnapshotFlagControls) {
        s.enabled[name] = ownEnabled(window, name);
        s.visible[name] = ownVisible(window, name);
    }
    for (const QString& name : kSnapshotPanels)
        s.colours[name] = colourName(control<Panel>(window, name)->color());
    s.panel1Top = control<Panel>(window, QStringLiteral("Panel1"))->y();

    const StringGrid* grid = control<StringGrid>(window, QStringLiteral("StringGrid1"));
    s.gridRowCount = grid->rowCount();
    s.gridFixedRows = grid->fixedRows();
    for (int r = 0; r < grid->storedRowCount(); ++r) {
        std::vector<QString> row;
        for (int c = 0; c < kGridColumnCount; ++c)
            row.push_back(grid->cell(c, r));
        s.gridCells.push_back(std::move(row));
    }
    // Empty rows past the row count hold nothing a later step could read.
    auto isEmptyRow = [](const std::vector<QString>& row) {
        return std::all_of(row.begin(), row.end(), [](const QString& text) { return text.isEmpty(); });
    };
    while (static_cast<int>(s.gridCells.size()) > s.gridRowCount && isEmptyRow(s.gridCells.back()))
        s.gridCells.pop_back();
    return s;
}

void applyWindowSnapshot(QWidget& window, const WindowSnapshot& s)
{
    Panel* panel1 = control<Panel>(window, QStringLiteral("Panel1"));
    panel1->move(panel1->x(), s.panel1Top);
    for (const QString& name : kSnapshotFlagControls)
        setFlags(window, name, s.enabled.at(name), s.visible.at(name));
    for (const QString& name : kSnapshotPanels)
        control<Panel>(window, name)->setColor(colourOfName(s.colours.at(name)));
    for (const QString& name : kSnapshotTextControls)
        setTextOf(window, name, s.texts.at(name));

    // All unchecked first: a button of an exclusive group can only be unchecked that way.
    for (const QString& name : kSnapshotCheckedControls) {
        auto* button = control<QAbstractButton>(window, name);
        const QSignalBlocker quiet(button);
        uncheckRadio(button);
    }
    for (const QString& name : kSnapshotCheckedControls) {
        auto* button = control<QAbstractButton>(window, name);
        const QSignalBlocker quiet(button);
        if (s.checked.at(name))
            button->setChecked(true);
    }
    for (const QString& name : kSnapshotSpinners)
        control<UpDown>(window, name)->setPosition(s.positions.at(name));

    StringGrid* grid = control<StringGrid>(window, QStringLiteral("StringGrid1"));
    grid->clearCells(0, kGridColumnCount - 1, 0);
    grid->setRowCount(s.gridRowCount);
    grid->setFixedRows(s.gridFixedRows);
    for (std::size_t r = 0; r < s.gridCells.size(); ++r)
        for (int c = 0; c < kGridColumnCount; ++c)
            grid->setCell(c, static_cast<int>(r), s.gridCells[r][static_cast<std::size_t>(c)]);
}

}  // namespace norvalis
