// The main window as the program opens it: layout, captions, start state and the About window.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "tests/ui/main/main_window_fixture.h"
#include "ui/platform/panel.h"
#include "ui/platform/string_grid.h"
#include "ui/platform/up_down.h"

namespace norvalis::testing {
namespace {

using StartState = MainWindowTest;

TEST_F(StartState, NothingCanBeCalculatedYet)
{
    EXPECT_EQ(F1().windowTitle(), QStringLiteral("Аэродинамический  расчёт"));
    EXPECT_FALSE(find<QAction>("N1")->isEnabled());
    EXPECT_FALSE(find<QAction>("N4")->isEnabled());
    EXPECT_FALSE(trigger(ui().N2)) << "the trunk item sits in the disabled submenu";
    EXPECT_FALSE(find<QPushButton>("BitBtn1")->isEnabled());
    EXPECT_EQ(find<QLineEdit>("Edit20")->text(), "1");
    EXPECT_EQ(find<UpDown>("UpDown4")->position(), 1);
    EXPECT_EQ(net().CurrentSection, 1);
    EXPECT_EQ(net().SectionMaterial[41], 1);
    EXPECT_EQ(net().StdDiameters[26], 2000);
    EXPECT_TRUE(find<QRadioButton>("RadioButton1")->isChecked());
    EXPECT_TRUE(find<QLineEdit>("Edit1")->text().isEmpty());
    EXPECT_TRUE(find<QLineEdit>("Edit2")->text().isEmpty());
    EXPECT_TRUE(find<QLineEdit>("Edit6")->text().isEmpty());
    EXPECT_EQ(find<QLineEdit>("Edit11")->text(), "0");
    EXPECT_EQ(find<QLineEdit>("Edit12")->text(), "0");
    EXPECT_FALSE(find<UpDown>("UpDown2")->isEnabled());
    EXPECT_EQ(find<QLabel>("Label19")->text(), "    ");
    for (const char* name : {"Label21", "Label23", "Label31"})
        EXPECT_TRUE(find<QLabel>(name)->text().isEmpty()) << name;
    EXPECT_EQ(find<QLabel>("Label20")->text(), QStringLiteral("Cуммарные потери в ответвлении  №"));
    EXPECT_EQ(find<QLabel>("Label18")->text(), QStringLiteral("Суммарные  потери  в  СЕТИ  :"));
    EXPECT_EQ(find<QLabel>("Label22")->text(), QStringLiteral("Невязка :"));
}

TEST_F(StartState, PanelsStartInTheirColours)
{
    struct Case {
        const char* name;
        bool enabled;
        PanelColor color;
    };
    const Case cases[] = {
        {"Panel1", true, PanelColor::ButtonFace},
        {"Panel4", false, PanelColor::ApplicationWorkspace},
        {"Panel5", false, PanelColor::ApplicationWorkspace},
        {"Panel8", false, PanelColor::ButtonShadow},
        {"Panel6", false, PanelColor::ApplicationWorkspace},
        {"Panel7", false, PanelColor::ApplicationWorkspace},
        {"Panel2", false, PanelColor::Grey},
        {"Panel3", false, PanelColor::ApplicationWorkspace},
    };
    for (const Case& c : cases) {
        Panel* p = find<Panel>(c.name);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->isEnabled(), c.enabled) << c.name;
        EXPECT_EQ(p->color(), c.color) << c.name;
    }
    EXPECT_EQ(ui().Panel2->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_NE(ui().Panel4->palette().color(QPalette::Window), ui().Panel1->palette().color(QPalette::Window));
    // A disabled panel disables what is on it.
    EXPECT_FALSE(ui().Edit18->isEnabled());
    EXPECT_FALSE(ui().Button3->isEnabled());
}

TEST_F(StartState, OptionsStartAsDesigned)
{
    struct Case {
        const char* name;
        bool checked;
    };
    const Case radios[] = {
        {"RadioButton4", true},   {"RadioButton3", false},  {"RadioButton6", true},   {"RadioButton5", false},
        {"RadioButton7", false},  {"RadioButton8", false},  {"RadioButton9", false},  {"RadioButton10", true},
        {"RadioButton11", false}, {"RadioButton12", false}, {"RadioButton18", false},
    };
    for (const Case& c : radios)
        EXPECT_EQ(find<QRadioButton>(c.name)->isChecked(), c.checked) << c.name;
    EXPECT_TRUE(find<QCheckBox>("CheckBox1")->isEnabled());
    EXPECT_FALSE(find<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_TRUE(find<QComboBox>("ComboBox2")->isHidden());
    EXPECT_TRUE(find<QComboBox>("ComboBox3")->isHidden());
    EXPECT_FALSE(find<QComboBox>("ComboBox1")->isEnabled());
    EXPECT_FALSE(find<QLineEdit>("Edit17")->isEnabled());
    // Enabled inside its disabled panel.
    EXPECT_TRUE(find<QLineEdit>("Edit15")->isEnabledTo(ui().Panel3));
    for (const char* name : {"Edit3", "Edit4", "Edit5"})
        EXPECT_TRUE(find<QLineEdit>(name)->isHidden()) << name;
    EXPECT_EQ(find<Panel>("Panel3")->toolTip(),
              QStringLiteral("Сначала  выбираем  номер  участка , а  затем  изменяем  параметры !"));
}

TEST_F(StartState, ListsHoldTheirItemsAndAcceptTypedText)
{
    auto items = [](QComboBox* c) {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    };
    QStringList diameters;
    for (int i = 1; i <= kStdDiameterCount; ++i)
        diameters << QString::number(net().StdDiameters[i]);
    EXPECT_EQ(items(find<QComboBox>("ComboBox1")), diameters);
    EXPECT_EQ(items(find<QComboBox>("ComboBox2")),
              QStringList({"100", "150", "250", "400", "500", "600", "800", "1000", "1250"}));
    EXPECT_EQ(items(find<QComboBox>("ComboBox3")),
              QStringList({"150", "250", "300", "400", "500", "600", "800", "1000", "1200", "1250", "1600"}));
    for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3"})
        EXPECT_TRUE(find<QComboBox>(name)->isEditable()) << name;
}

TEST_F(StartState, MenuItemsKeepTheirCaptionsAndOrder)
{
    struct Case {
        const char* name;
        QString caption;
    };
    const Case cases[] = {
        {"N3", QStringLiteral("Файл ")},
        {"N5", QStringLiteral("Сохранить")},
        {"N6", QStringLiteral("Открыть")},
        {"N20", QStringLiteral("Печать")},
        {"N22", QStringLiteral("Обновить")},
        {"N24", QStringLiteral("Выход")},
        {"N30", QStringLiteral("Сохранить расчёт…")},
        {"N31", QStringLiteral("Открыть расчёт…")},
        {"N32", QStringLiteral("Экспорт в PDF…")},
        {"N33", QStringLiteral("Экспорт в CSV…")},
        {"N36", QStringLiteral("Свойства расчёта…")},
        {"N1", QStringLiteral(" ВИД    РАСЧЁТА   :")},
        {"N2", QStringLiteral("               Аэродинамический  расчёт  магистрали   ")},
        {"N4", QStringLiteral("                    Увязка  и  расчет  ответвлений")},
        {"N10", QStringLiteral("Значения  КМС")},
        {"N8", QStringLiteral("Справка    ")},
        {"N9", QStringLiteral("О  программе")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(find<QAction>(c.name)->text(), c.caption) << c.name;

    QStringList fileItems;
    for (QAction* a : ui().N3->menu()->actions())
        fileItems << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    EXPECT_EQ(fileItems, QStringList({"newCalculationAction", "N5", "N6", "-", "N30", "N31", "N36", "N32", "N33", "-", "N20", "-", "N22", "-", "N24"}));

    QStringList referenceItems;
    for (QAction* a : ui().N10->menu()->actions())
        referenceItems << a->objectName();
    EXPECT_EQ(referenceItems, QStringList({"N12", "N13", "N14", "N15", "N16", "N17", "N18", "N29", "N19", "N26",
                                           "N27", "N25", "N28"}));
}

TEST_F(StartState, GridHasTwoHeadingRowsAndThreeEmptyRows)
{
    StringGrid* grid = find<StringGrid>("StringGrid1");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columnCount(), 14);
    EXPECT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(grid->fixedRows(), 2);
    const int widths[] = {5, 34, 62, 55, 58, 61, 63, 60, 47, 70, 77, 67, 82, 116};
    for (int c = 0; c < 14; ++c)
        EXPECT_EQ(grid->columnWidth(c), widths[c]) << c;
    const char* const headings[14][2] = {
        {"", ""},
        {"  №", "уч-ка"},
        {" Расход", "воздуха L"},
        {" Длина", "уч-ка l,m"},
        {"Диаметр", "D/Dэ,mm"},
        {"Скорость", "   V,m/c"},
        {"Удельное", "  соп-е  R"},
        {"Динамич.", "соп-е ,Па"},
        {" КМС ", "  "},
        {" Полное", "соп-е ,Rl+z"},
        {"Суммарное", "соп-е ,(Rl+z)"},
        {"Дополнит.", "сопр-е ,Па"},
        {" Размеры", "сечения,mm"},
        {"Материал возд-да", " на участке"},
    };
    for (int c = 0; c < 14; ++c) {
        EXPECT_EQ(cell(c, 0), QString::fromUtf8(headings[c][0])) << c;
        EXPECT_EQ(cell(c, 1), QString::fromUtf8(headings[c][1])) << c;
        for (int r = 2; r < 5; ++r)
            EXPECT_TRUE(cell(c, r).isEmpty()) << c << "," << r;
    }
}

TEST_F(StartState, UpdateChangesNothingAndExitClosesTheWindow)
{
    ASSERT_TRUE(trigger(find<QAction>("N22")));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(F1().isVisible());
    ASSERT_TRUE(trigger(find<QAction>("N24")));
    EXPECT_FALSE(F1().isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(StartState, ClosingTheMainWindowEndsTheProgramWhateverElseIsOpen)
{
    ASSERT_TRUE(trigger(ui().N9));
    Fo1().show();
    ASSERT_TRUE(windows->InFrm.isVisible());
    QTimer::singleShot(0, [this] { trigger(ui().N24); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });  // the event loop would otherwise go on
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(F1().isVisible());
}

TEST_F(StartState, EveryNamedControlHasARussianAccessibleName)
{
    int named = 0;
    for (QWidget* w : F1().findChildren<QWidget*>()) {
        const QString name = w->objectName();
        const bool designName = name.startsWith("Edit") || name.startsWith("Panel") || name.startsWith("RadioButton") ||
                                name.startsWith("ComboBox") || name.startsWith("BitBtn") || name.startsWith("Button") ||
                                name.startsWith("CheckBox") || name.startsWith("UpDown") || name == "StringGrid1" ||
                                name.startsWith("Label");
        if (!designName)
            continue;
        ++named;
        const QString accessible = w->accessibleName().isEmpty() && qobject_cast<QLabel*>(w)
                                       ? static_cast<QLabel*>(w)->text()
                                       : w->accessibleName();
        EXPECT_FALSE(accessible.trimmed().isEmpty()) << name.toStdString();
    }
    EXPECT_GE(named, 60);
}

// Every caption fits its control and every control lies inside its panel, so nothing is clipped.
TEST_F(StartState, CaptionsAreWholeAndControlsStayInsideTheirPanels)
{
    for (QAbstractButton* b : F1().findChildren<QAbstractButton*>()) {
        if (b->text().isEmpty() || b->objectName().isEmpty())
            continue;
        // Push buttons: the style's minimum width is no clipping, the text's own width is.
        const int needed = qobject_cast<QPushButton*>(b) ? b->fontMetrics().horizontalAdvance(b->text()) + 8
                                                          : b->sizeHint().width();
        EXPECT_LE(needed, b->width()) << b->objectName().toStdString();
    }
    for (Panel* p : F1().findChildren<Panel*>()) {
        for (QWidget* w : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (auto* l = qobject_cast<QLabel*>(w)) {
                EXPECT_LE(l->sizeHint().width(), l->width()) << l->text().toStdString();
            }
            EXPECT_TRUE(p->rect().contains(w->geometry()))
                << p->objectName().toStdString() << " / " << w->objectName().toStdString();
        }
    }
    // The grid and the branch strip lie whole in the layout, which scrolls when the screen is smaller.
    const QRect client = ui().StringGrid1->parentWidget()->rect();
    EXPECT_TRUE(client.contains(ui().StringGrid1->geometry()));
    EXPECT_TRUE(client.contains(ui().Label31->geometry()));
}

TEST_F(StartState, WarningDialogWaitsHidden)
{
    EXPECT_FALSE(Fo1().isVisible());
    EXPECT_EQ(Fo1().windowTitle(), QStringLiteral("ВНИМАНИЕ!"));
    QStringList lines;
    for (QLabel* l : Fo1().findChildren<QLabel*>())
        lines << l->text();
    EXPECT_EQ(lines, QStringList({QStringLiteral("На  этой  ветке  невязка  положительна  , т.е. "),
                                  QStringLiteral("магистральный  путь  выбран  неправильно !"),
                                  QStringLiteral("Будете  пересчитывать"), QStringLiteral("магистраль ?")}));
    EXPECT_EQ(Fo1().size(), QSize(400, 169));
}

TEST_F(StartState, AboutWindowNamesTheProgramVersionAndLibraries)
{
    TInFrm& about = windows->InFrm;
    EXPECT_FALSE(about.isVisible());
    ASSERT_TRUE(trigger(find<QAction>("N9")));
    EXPECT_TRUE(about.isVisible());
    EXPECT_TRUE(F1().isVisible());
    EXPECT_EQ(about.windowTitle(), QStringLiteral("О  программе  Norvalis"));
    QString all;
    for (QLabel* l : about.findChildren<QLabel*>())
        all += l->text() + "\n";
    EXPECT_TRUE(all.contains("Norvalis"));
    EXPECT_TRUE(all.contains(QRegularExpression("\\d+\\.\\d+\\.\\d+"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Qt ") + qVersion())) << all.toStdString();
    EXPECT_TRUE(all.contains("libjpeg")) << all.toStdString();
}

}  // namespace
}  // namespace norvalis::testing
