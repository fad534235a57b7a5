#pragma once

#include <QMainWindow>

#include "engine/network.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace norvalis {

class Dialogs;
class Panel;
class StringGrid;
class UpDown;
class TFo1;
class Tpechka;
class TInFrm;
class TTabl;

// The main window: every input panel, the results grid, the branch strip and the main menu.
// It owns the network tables. Handlers are named after their control and event; each runs
// through the application's guard, so an error escaping it is shown in the error box.
class TF1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TF1(Dialogs& dialogs, QWidget* parent = nullptr);
    ~TF1() override;

    // The secondary windows, created after this one at start-up.
    void attachWindows(TFo1& warning, Tpechka& print, TInFrm& about, TTabl& reference);

    Network& network() { return net_; }
    const Network& network() const { return net_; }
    Dialogs& dialogs() { return dialogs_; }
    NetworkKind networkKind() const;
    // Grid row of section q of the current path: q + 1 in trunk mode, q + CurrentBranch + 1 in branch mode.
    int gridRow(int q) const;

    // Start-up and menu (main window).
    void FormCreate();
    void N24Click();

    // Network set-up and calculation modes.
    void Edit2Change();
    void N2Click();
    void N4Click();
    void BitBtn1Click();
    // The warning dialog's Yes: clear the network and start the trunk again.
    void RestartTrunk();

    // Velocity band OK: sizing of the current path.
    void BitBtn2Click();

    // Section walk.
    void Button4Click();

    // Section correction.
    void Button3Click();

    // Section navigator.
    void UpDown4Click();
    void Edit20Change();

    // Branch review.
    void UpDown2Click();

    // Section options.
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void MaterialClick(int code);  // RadioButton10Click, RadioButton12Click .. RadioButton18Click
    void RadioButton11Click();
    void CheckBox1Click();

    // Results file and printout.
    void N5Click();
    void N6Click();
    void N20Click();

    // Controls, named as in the design. Public so the handlers' parts and the tests reach them.
    Panel* Panel1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // "ПРИТОЧНОЙ"
    QRadioButton* RadioButton2 = nullptr;  // "ВЫТЯЖНОЙ"
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    Panel* Panel4 = nullptr;
    QLineEdit* Edit20 = nullptr;
    UpDown* UpDown4 = nullptr;
    QLineEdit* Edit18 = nullptr;
    QLineEdit* Edit19 = nullptr;
    QPushButton* Button4 = nullptr;

    Panel* Panel5 = nullptr;
    QLineEdit* Edit8 = nullptr;  // MIN
    QLineEdit* Edit7 = nullptr;  // MAX
    QPushButton* BitBtn2 = nullptr;

    Panel* Panel8 = nullptr;
    QLineEdit* Edit11 = nullptr;

    QCheckBox* CheckBox1 = nullptr;
    Panel* Panel6 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QRadioButton* RadioButton8 = nullptr;  // "Отвод"
    QRadioButton* RadioButton9 = nullptr;  // "Проход"

    Panel* Panel7 = nullptr;
    QRadioButton* RadioButton10 = nullptr;
    QRadioButton* RadioButton12 = nullptr;
    QRadioButton* RadioButton13 = nullptr;
    QRadioButton* RadioButton14 = nullptr;
    QRadioButton* RadioButton15 = nullptr;
    QRadioButton* RadioButton16 = nullptr;
    QRadioButton* RadioButton17 = nullptr;
    QRadioButton* RadioButton18 = nullptr;
    QRadioButton* RadioButton11 = nullptr;  // "Гибкий  воздуховод"

    Panel* Panel2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;  // rectangular
    QRadioButton* RadioButton4 = nullptr;  // round
    QComboBox* ComboBox2 = nullptr;        // width
    QComboBox* ComboBox3 = nullptr;        // height

    Panel* Panel3 = nullptr;
    QRadioButton* RadioButton5 = nullptr;  // "Диаметр :"
    QComboBox* ComboBox1 = nullptr;
    QRadioButton* RadioButton6 = nullptr;  // "Скорость :"
    QLineEdit* Edit15 = nullptr;
    QRadioButton* RadioButton7 = nullptr;  // "Дополн. сопр-я  в  Па :"
    QLineEdit* Edit17 = nullptr;
    QPushButton* Button3 = nullptr;        // "ИСПРАВИТЬ"

    StringGrid* StringGrid1 = nullptr;

    QLabel* Label20 = nullptr;
    QLineEdit* Edit12 = nullptr;
    UpDown* UpDown2 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label31 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;

    QAction* N3 = nullptr;   // "Файл "
    QAction* N5 = nullptr;   // "Сохранить"
    QAction* N6 = nullptr;   // "Открыть"
    QAction* N20 = nullptr;  // "Печать"
    QAction* N22 = nullptr;  // "Обновить"
    QAction* N24 = nullptr;  // "Выход"
    QAction* N1 = nullptr;   // " ВИД    РАСЧЁТА   :"
    QAction* N2 = nullptr;   // trunk
    QAction* N4 = nullptr;   // branches
    QAction* N10 = nullptr;  // "Значения  КМС"
    QAction* N12 = nullptr;
    QAction* N13 = nullptr;
    QAction* N14 = nullptr;
    QAction* N15 = nullptr;
    QAction* N16 = nullptr;
    QAction* N17 = nullptr;
    QAction* N18 = nullptr;
    QAction* N29 = nullptr;
    QAction* N19 = nullptr;
    QAction* N26 = nullptr;
    QAction* N27 = nullptr;
    QAction* N25 = nullptr;
    QAction* N28 = nullptr;
    QAction* N8 = nullptr;   // "Справка    "
    QAction* N9 = nullptr;   // "О  программе"

    // Fills the section editor from the tables for section s (1..40): flow, length, tee
    // coefficient, own resistances, diameter, velocity, additional resistance, the tee side and,
    // with the rectangular shape chosen, width and height. fromSpinner adds the material button
    // and makes the tee side three-way (neither button for no side) as the spinner's click does;
    // otherwise no side shows "Проход", as typing the number does.
    void refillSectionEditor(int s, bool fromSpinner);

private:
    void applyStartState();
    void connectHandlers();
    void showSectionPlaceholders();

    Network net_;
    Dialogs& dialogs_;
    TFo1* Fo1_ = nullptr;
    Tpechka* pechka_ = nullptr;
    TInFrm* InFrm_ = nullptr;
    TTabl* Tabl_ = nullptr;
};

}  // namespace norvalis
