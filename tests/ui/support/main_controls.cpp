#include "tests/ui/support/main_controls.h"

#include <gtest/gtest.h>

namespace norvalis::testing {

namespace {

template <typename T>
T* named(QObject& window, const char* name)
{
    T* found = window.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << "no control " << name;
    return found;
}

}  // namespace

MainControls::MainControls(QObject& window)
    : BitBtn1(named<QPushButton>(window, "BitBtn1")),
      BitBtn2(named<QPushButton>(window, "BitBtn2")),
      Button3(named<QPushButton>(window, "Button3")),
      Button4(named<QPushButton>(window, "Button4")),
      CheckBox1(named<QCheckBox>(window, "CheckBox1")),
      ComboBox1(named<QComboBox>(window, "ComboBox1")),
      ComboBox2(named<QComboBox>(window, "ComboBox2")),
      ComboBox3(named<QComboBox>(window, "ComboBox3")),
      Edit1(named<QLineEdit>(window, "Edit1")),
      Edit2(named<QLineEdit>(window, "Edit2")),
      Edit3(named<QLineEdit>(window, "Edit3")),
      Edit4(named<QLineEdit>(window, "Edit4")),
      Edit5(named<QLineEdit>(window, "Edit5")),
      Edit6(named<QLineEdit>(window, "Edit6")),
      Edit7(named<QLineEdit>(window, "Edit7")),
      Edit8(named<QLineEdit>(window, "Edit8")),
      Edit9(named<QLineEdit>(window, "Edit9")),
      Edit11(named<QLineEdit>(window, "Edit11")),
      Edit12(named<QLineEdit>(window, "Edit12")),
      Edit15(named<QLineEdit>(window, "Edit15")),
      Edit17(named<QLineEdit>(window, "Edit17")),
      Edit18(named<QLineEdit>(window, "Edit18")),
      Edit19(named<QLineEdit>(window, "Edit19")),
      Edit20(named<QLineEdit>(window, "Edit20")),
      Label18(named<QLabel>(window, "Label18")),
      Label19(named<QLabel>(window, "Label19")),
      Label20(named<QLabel>(window, "Label20")),
      Label21(named<QLabel>(window, "Label21")),
      Label22(named<QLabel>(window, "Label22")),
      Label23(named<QLabel>(window, "Label23")),
      Label31(named<QLabel>(window, "Label31")),
      N1(named<QAction>(window, "N1")),
      N2(named<QAction>(window, "N2")),
      N3(named<QAction>(window, "N3")),
      N4(named<QAction>(window, "N4")),
      N5(named<QAction>(window, "N5")),
      N6(named<QAction>(window, "N6")),
      N8(named<QAction>(window, "N8")),
      N9(named<QAction>(window, "N9")),
      N10(named<QAction>(window, "N10")),
      N12(named<QAction>(window, "N12")),
      N13(named<QAction>(window, "N13")),
      N14(named<QAction>(window, "N14")),
      N15(named<QAction>(window, "N15")),
      N16(named<QAction>(window, "N16")),
      N17(named<QAction>(window, "N17")),
      N18(named<QAction>(window, "N18")),
      N19(named<QAction>(window, "N19")),
      N20(named<QAction>(window, "N20")),
      N22(named<QAction>(window, "N22")),
      N24(named<QAction>(window, "N24")),
      N25(named<QAction>(window, "N25")),
      N26(named<QAction>(window, "N26")),
      N27(named<QAction>(window, "N27")),
      N28(named<QAction>(window, "N28")),
      N29(named<QAction>(window, "N29")),
      Panel1(named<Panel>(window, "Panel1")),
      Panel2(named<Panel>(window, "Panel2")),
      Panel3(named<Panel>(window, "Panel3")),
      Panel4(named<Panel>(window, "Panel4")),
      Panel5(named<Panel>(window, "Panel5")),
      Panel6(named<Panel>(window, "Panel6")),
      Panel7(named<Panel>(window, "Panel7")),
      Panel8(named<Panel>(window, "Panel8")),
      RadioButton1(named<QRadioButton>(window, "RadioButton1")),
      RadioButton2(named<QRadioButton>(window, "RadioButton2")),
      RadioButton3(named<QRadioButton>(window, "RadioButton3")),
      RadioButton4(named<QRadioButton>(window, "RadioButton4")),
      RadioButton5(named<QRadioButton>(window, "RadioButton5")),
      RadioButton6(named<QRadioButton>(window, "RadioButton6")),
      RadioButton7(named<QRadioButton>(window, "RadioButton7")),
      RadioButton8(named<QRadioButton>(window, "RadioButton8")),
      RadioButton9(named<QRadioButton>(window, "RadioButton9")),
      RadioButton10(named<QRadioButton>(window, "RadioButton10")),
      RadioButton11(named<QRadioButton>(window, "RadioButton11")),
      RadioButton12(named<QRadioButton>(window, "RadioButton12")),
      RadioButton13(named<QRadioButton>(window, "RadioButton13")),
      RadioButton14(named<QRadioButton>(window, "RadioButton14")),
      RadioButton15(named<QRadioButton>(window, "RadioButton15")),
      RadioButton16(named<QRadioButton>(window, "RadioButton16")),
      RadioButton17(named<QRadioButton>(window, "RadioButton17")),
      RadioButton18(named<QRadioButton>(window, "RadioButton18")),
      StringGrid1(named<ResultsGrid>(window, "StringGrid1")),
      UpDown2(named<UpDown>(window, "UpDown2")),
      UpDown4(named<UpDown>(window, "UpDown4"))
{
}

}  // namespace norvalis::testing
