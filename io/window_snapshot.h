// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <map>
#include <vector>

#include <QString>

namespace norvalis {

// The main window's part of a calculation: the texts, choices and flags of the controls that the
// next steps read, keyed by the controls' object names, and the results grid's shape (its texts
// are the calculation's, drawn from it; only older files hold them). It holds no widgets, so the
// calculation file can be written and read without a window.
struct WindowSnapshot {
    // The workflow state by name (one of kWorkflowStateNames) and the path being worked on.
    QString state;
    int currentPath = 0;

    std::map<QString, QString> texts;     // edit boxes, editable lists and the strip's labels
    std::map<QString, bool> checked;      // option buttons and the tee switch
    std::map<QString, int> positions;     // spinners, 0..100
    std::map<QString, bool> enabled;      // each control's own flag, whatever its panel says
    std::map<QString, bool> visible;      // each control's own flag, whatever its parent says
    std::map<QString, QString> colours;   // panels: one of kPanelColourNames
    int setupPanelTop = 0;                    // 0, or raised to show the branch fields

    int gridRowCount = 5;
    int gridFixedRows = 2;
    // The texts of every row an older file's grid kept, also past its row count; each row
    // has kGridColumnCount texts. Empty in the window's own pictures.
    std::vector<std::vector<QString>> gridCells;
    // The grid holds lines of an opened results file, which the tables did not produce.
    bool gridFromResultsFile = false;

    friend bool operator==(const WindowSnapshot&, const WindowSnapshot&) = default;
};

inline constexpr int kGridColumnCount = 14;
// The grid grows with every line of an opened results file, so opening refuses a file of more
// lines than this (the program's own files have fewer than a hundred). The grid then has one row
// more than the file has lines, which bounds what a calculation file may claim.
inline constexpr int kMaxResultsFileLines = 10000;
inline constexpr int kMaxGridRows = kMaxResultsFileLines + 1;
// A grid text is at most a results file's field long, or one of the program's own short texts.
inline constexpr int kMaxGridTextLength = 15;
inline constexpr int kSetupPanelTops[] = {0, -80};

// The names a snapshot must hold, in each of its maps. A file with any other name, or without one
// of these, is not a calculation of this program.
extern const std::vector<QString> kWorkflowStateNames;
extern const std::vector<QString> kPanelColourNames;
extern const std::vector<QString> kSnapshotTextControls;
extern const std::vector<QString> kSnapshotCheckedControls;
extern const std::vector<QString> kSnapshotSpinners;
extern const std::vector<QString> kSnapshotFlagControls;  // enabled and visible
extern const std::vector<QString> kSnapshotPanels;

}  // namespace norvalis
