// SPDX-License-Identifier: GPL-3.0-or-later
// The menus' look and everything the keyboard does in the main window, in one place: the menu
// keys, the file commands' shortcuts, what Enter presses and copying the grid.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>

#include "ui/main/main_window.h"
#include "ui/main/results_grid.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/cells_clipboard.h"
#include "ui/platform/keyboard.h"
#include "ui/platform/menu_accelerators.h"

namespace norvalis {

void MainWindow::setUpMenusAndKeys()
{
    Ui::MainWindowForm& ui = *ui_;

    // Pop-up menus are windows of their own and would otherwise come up in the system's plain
    // black font instead of the window's navy bold.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        menu->setFont(font());
        menu->setPalette(palette());
    }

    // Shortcuts are shown beside the captions, which keep their text. Ctrl+S and Ctrl+O are the
    // calculation file's (the session's items), not the results text's.
    const std::pair<QAction*, QKeySequence::StandardKey> fileCommands[] = {
        {ui.newCalculationAction, QKeySequence::New},
        {ui.printAction, QKeySequence::Print},
        {ui.exitAction, QKeySequence::Quit},
    };
    for (const auto& [command, key] : fileCommands)
        command->setShortcut(key);
    ui.undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    ui.redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Not every desktop defines a quit key; this program always has one.
    if (ui.exitAction->shortcut().isEmpty())
        ui.exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    // Undo and redo are the calculation's steps', also from a field; its own text undo gives way.
    QList<QKeySequence> undoRedoKeys = ui.undoAction->shortcuts();
    undoRedoKeys += ui.redoAction->shortcuts();
    leaveKeysToShortcuts(this, undoRedoKeys);
    openMenuFromKeyboard(menuBar());
    keepAccelerators(*menuBar());
    // The grid's cells go to a spreadsheet with their headings; column 0 is only a margin.
    const ResultsGrid* grid = ui.resultsGrid;
    copyCellsWithHeadings(*grid->bodyView(), [grid](int column) {
        return (grid->cell(column, 0) + QLatin1Char(' ') + grid->cell(column, 1)).simplified();
    }, col(ResultsColumn::Section));
    pressFocusedButtonOnEnter(this);
    selectTextOnFocus(this);

    // Enter in a field does what its panel's button does.
    for (QWidget* field : {static_cast<QWidget*>(ui.sectionFlowEdit), static_cast<QWidget*>(ui.sectionLengthEdit),
                           static_cast<QWidget*>(ui.zetaSumEdit)})
        pressOnEnter(field, ui.nextSectionButton);
    // The walk's second pass: О, П and Н choose the tee side (отвод, проход, нет) without the mouse.
    takeLetters(ui.zetaSumEdit, QStringLiteral("опн"), [this](QChar letter) {
        runGuarded(dialogs_, [this, letter] {
            chooseTeeSide(letter == QChar(0x043E) ? TeeSide::Branch : letter == QChar(0x043F) ? TeeSide::Passage : TeeSide::None);
        });
    });
    for (QWidget* field : {ui.minVelocityEdit, ui.maxVelocityEdit})
        pressOnEnter(field, ui.sizeDiametersButton);
    // The set-up's counts, the trunk's and a branch's alike, are confirmed from any of them.
    for (QWidget* field : {ui.trunkSectionCountEdit, ui.totalSectionCountEdit, ui.pathNumberEdit, ui.branchSectionCountEdit, ui.branchFirstSectionEdit, ui.junctionSectionEdit})
        pressOnEnter(field, ui.confirmSetupButton);
}

}  // namespace norvalis
