#pragma once

#include <QWidget>

#include "engine/network.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace norvalis {

class Dialogs;
class Panel;

// The local-resistance reference window: a picture of a coefficient table, loaded by bare file
// name from the working directory, and for two items a calculator strip under it. Hidden when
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
};

}  // namespace norvalis
