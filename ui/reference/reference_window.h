#pragma once

#include <optional>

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
// calculator strip under it. Hidden when
// closed; it only reads the network.
class TTabl : public QWidget {
    Q_OBJECT
public:
    TTabl(const Network& net, Dialogs& dialogs, QWidget* parent = nullptr);
    ~TTabl() override;

    // The thirteen items of the "Значения  КМС" menu, in menu order. Errors (a missing or
    // corrupt picture, a failed division) escape to the caller's guard.
    void N12Click();
    void N13Click();
    void N14Click();
    void N15Click();
    void N16Click();
    void N17Click();
    void N18Click();
    void N29Click();
    void N19Click();
    void N26Click();
    void N27Click();
    void N25Click();
    void N28Click();

    // The calculator's OK.
    void BitBtn1Click();

    // The folders searched after the working directory; at first those beside and under the
    // program (see StandardPictureFolders).
    void setPictureFolders(const QStringList& folders) { pictureFolders_ = folders; }

    // The window's outer size, frame included, as the menu items set it.
    QSize outerSize() const;

    PictureBox* Image1 = nullptr;
    Panel* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showPictureItem(const char* name);
    void showAndSize(const KmsItem& item);
    void setOuterSize(int width, int height);
    void loadPicture(const KmsItem& item);
    // Label2 := the ratio of the current section's diameter to the next one's; empty, and
    // so returned, when the current section has no next one in the table.
    std::optional<Currency> showCurrentRatio();
    // A message instead of the calculator when the current section has no ratio yet; true then.
    bool refuseRatio();

    const Network& net_;
    Dialogs& dialogs_;
    QStringList pictureFolders_;
    bool labelsSized_ = false;
};

}  // namespace norvalis
