// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include <QStringList>
#include <QWidget>

#include "engine/network.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace norvalis {

class Dialogs;
class Panel;
class PictureBox;
struct KmsItem;

// The local-resistance reference window: a picture of a coefficient table, loaded by file name
// from the working directory or else from the program's picture folders, and for two items a
// calculator strip under it, working from F0/F1 of the current section and the next by today's
// rules. Hidden when closed; it only reads the network.
class ReferenceWindow : public QWidget {
    Q_OBJECT
public:
    ReferenceWindow(const Network& net, Dialogs& dialogs, QWidget* parent = nullptr);
    ~ReferenceWindow() override;

    // Any of the thirteen items of the "Значения  КМС" menu: its picture, and for two of them the
    // calculator strip. Errors (a missing or corrupt picture, a failed division) escape to the
    // caller's guard.
    void showItem(const KmsItem& item);

    // The calculator's OK.
    void calculate();

    // The folders searched after the working directory; at first those beside and under the
    // program (see standardPictureFolders).
    void setPictureFolders(const QStringList& folders) { pictureFolders_ = folders; }

    // The window's outer size, frame included, as the menu items set it.
    QSize outerSize() const;

    PictureBox* pictureBox = nullptr;
    Panel* calculatorStrip = nullptr;
    QLabel* ratioCaption = nullptr;
    QLabel* ratioLabel = nullptr;
    QLabel* valueCaption = nullptr;
    QLabel* zetaSymbol = nullptr;
    QLabel* zetaIndex = nullptr;
    QLabel* expansionZetaLabel = nullptr;
    QLabel* zetaLabel = nullptr;
    QLabel* angleCaption = nullptr;
    QLabel* degreeSign = nullptr;
    QComboBox* angleCombo = nullptr;
    QPushButton* calculateButton = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showPictureItem(const KmsItem& item);
    void showPyramidDiffuser(const KmsItem& item);
    void showSuddenChange(const KmsItem& item);
    void showAndSize(const KmsItem& item);
    void setOuterSize(int width, int height);
    void loadPicture(const KmsItem& item);
    // ratioLabel := F0/F1 of the current section and the next one (smaller area over larger); empty, and
    // so returned, when the current section has no next one in the table.
    std::optional<Currency> showCurrentRatio();
    // ζ of a reference item by today's rules; empty, with the refusal said, beyond its table.
    QString zetaText(int item, int variant, const std::vector<Currency>& parameters);
    // A message instead of the calculator when the current section has no ratio yet; true then.
    bool refuseRatio();

    const Network& net_;
    Dialogs& dialogs_;
    QStringList pictureFolders_;
    bool labelsSized_ = false;
};

}  // namespace norvalis
