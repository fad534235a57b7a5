#include "ui/main/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "engine/tables_init.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/panel.h"
#include "ui/platform/string_grid.h"
#include "ui/platform/up_down.h"

namespace norvalis {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kTeal(0, 128, 128);
const QColor kGreen(0, 128, 0);

// The shapes drawn beside the two cross-section options.
class ShapeMark : public QWidget {
public:
    ShapeMark(bool round, QWidget* parent) : QWidget(parent), round_(round) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kTeal);
        const QRect r = rect().adjusted(1, 1, -1, -1);
        if (round_)
            p.drawEllipse(r);
        else
            p.drawRect(r);
    }

private:
    bool round_;
};

// A material option. Its caption is the material's name, a run of spaces and the Kэ figure;
// spaces do not line figures up in a proportional font, so the figure is drawn in a column.
class MaterialOption : public QRadioButton {
public:
    MaterialOption(const QString& caption, int figureColumn, QWidget* parent)
        : QRadioButton(caption, parent), figureColumn_(figureColumn)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QString caption = opt.text;
        opt.text.clear();
        p.drawControl(QStyle::CE_RadioButton, opt);
        const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
        const int split = caption.lastIndexOf(QLatin1Char(' '));
        const QString name = split < 0 ? caption : caption.left(split).trimmed();
        const QString figure = split < 0 ? QString() : caption.mid(split + 1);
        const QRect nameRect(contents.left(), 0, figureColumn_ - contents.left(), height());
        const QRect figureRect(figureColumn_, 0, width() - figureColumn_, height());
        style()->drawItemText(&p, nameRect, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), name,
                              foregroundRole());
        style()->drawItemText(&p, figureRect, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), figure,
                              foregroundRole());
    }

private:
    int figureColumn_;
};

QLabel* label(QWidget* parent, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// A label whose text the workflow changes: it gets a fixed room so longer texts still show.
QLabel* valueLabel(QWidget* parent, const char* name, const QString& accessible, int x, int y, int w)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setAccessibleName(accessible);
    l->setGeometry(x, y, w, 16);
    return l;
}

QLineEdit* edit(QWidget* parent, const char* name, const QString& accessible, int x, int y, int w, int h = 21)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setAccessibleName(accessible);
    e->setGeometry(x, y, w, h);
    return e;
}

QRadioButton* radio(QWidget* parent, const char* name, const QString& caption, const QString& accessible, int x,
                    int y, int w, int h = 17)
{
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(QLatin1String(name));
    r->setAccessibleName(accessible);
    r->setGeometry(x, y, w, h);
    return r;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& accessible, int x,
                    int y, int w, int h)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(accessible);
    b->setGeometry(x, y, w, h);
    return b;
}

QComboBox* combo(QWidget* parent, const char* name, const QString& accessible, const QStringList& items, int x, int y,
                 int w)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setAccessibleName(accessible);
    // Items to choose from, and any text may be typed in as well.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    c->setGeometry(x, y, w, 21);
    return c;
}

Panel* panel(QWidget* parent, const char* name, const QString& accessible, int x, int y, int w, int h)
{
    auto* p = new Panel(parent);
    p->setObjectName(QLatin1String(name));
    p->setAccessibleName(accessible);
    p->setGeometry(x, y, w, h);
    return p;
}

QAction* action(QObject* parent, const char* name, const QString& caption)
{
    auto* a = new QAction(caption, parent);
    a->setObjectName(QLatin1String(name));
    return a;
}

QString spaces(int n)
{
    return QString(n, QLatin1Char(' '));
}

}  // namespace

TF1::TF1(Dialogs& dialogs, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("F1"));
    setWindowTitle(QStringLiteral("Аэродинамический  расчёт"));

    // The design's font is an 8-point bold sans serif in navy. This platform's fonts run wider,
    // so a narrow Cyrillic face at that height keeps every caption whole in its control.
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    font.setBold(true);
    setFont(font);
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText, kNavy);
        pal.setColor(group, QPalette::Text, kNavy);
        pal.setColor(group, QPalette::ButtonText, kNavy);
    }
    setPalette(pal);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    // The labels under Panel1, covered by it until branch mode moves it up.
    label(client, QStringLiteral("Количество участков в данном ответвлении :"), 8, 84);
    label(client, QStringLiteral("Номер начального участка в ответвлении :"), 8, 108);
    label(client, QStringLiteral("Номер участка МАГИСТРАЛИ/ОТВЕТВЛЕНИЯ"), 24, 128);
    label(client, QStringLiteral("следующего за данным ответвлением    :"), 24, 144);

    // Initial data.
    Panel1 = panel(client, "Panel1", QStringLiteral("Исходные данные"), 8, 0, 337, 161);
    label(Panel1, QStringLiteral("Программа позволяет рассчитать  систему"), 8, 6);
    RadioButton1 = radio(Panel1, "RadioButton1", QStringLiteral("ПРИТОЧНОЙ"), QStringLiteral("Приточная система"), 8,
                         26, 100);
    RadioButton2 = radio(Panel1, "RadioButton2", QStringLiteral("ВЫТЯЖНОЙ"), QStringLiteral("Вытяжная система"), 112,
                         26, 96);
    label(Panel1, QStringLiteral("вентиляции"), 216, 27);
    label(Panel1, QStringLiteral("Исходные данные :"), 8, 52);
    label(Panel1, QStringLiteral("Количество участков в магистрали"), 8, 78);
    Edit1 = edit(Panel1, "Edit1", QStringLiteral("Количество участков в магистрали"), 280, 75, 41);
    label(Panel1, QStringLiteral("Общее количество участков в сети"), 8, 108);
    Edit2 = edit(Panel1, "Edit2", QStringLiteral("Общее количество участков в сети"), 280, 105, 41);
    label(Panel1, QStringLiteral("* включая ответвления *"), 8, 128);

    Edit3 = edit(client, "Edit3", QStringLiteral("Количество участков в ответвлении"), 288, 80, 41);
    Edit4 = edit(client, "Edit4", QStringLiteral("Номер начального участка в ответвлении"), 288, 104, 41);
    Edit5 = edit(client, "Edit5", QStringLiteral("Участок, следующий за ответвлением"), 288, 136, 41);
    for (QLineEdit* e : {Edit3, Edit4, Edit5}) {
        e->hide();
        e->raise();
    }

    label(client, QStringLiteral("№  расчитываемого  ответвления  :"), 16, 172);
    Edit6 = edit(client, "Edit6", QStringLiteral("Номер рассчитываемого пути"), 232, 168, 33);
    BitBtn1 = button(client, "BitBtn1", QStringLiteral("OK"), QStringLiteral("Подтвердить исходные данные"), 272, 168,
                     73, 26);

    // Section input.
    Panel4 = panel(client, "Panel4", QStringLiteral("Ввод участка"), 352, 0, 233, 97);
    label(Panel4, QStringLiteral("№"), 10, 4);
    Edit20 = edit(Panel4, "Edit20", QStringLiteral("Номер участка"), 6, 22, 34);
    UpDown4 = new UpDown(Panel4);
    UpDown4->setObjectName(QStringLiteral("UpDown4"));
    UpDown4->setAccessibleName(QStringLiteral("Выбор номера участка"));
    UpDown4->setGeometry(40, 22, 16, 21);
    UpDown4->setRange(0, 100);
    label(Panel4, QStringLiteral("Расход ,м3/ч"), 62, 4);
    Edit18 = edit(Panel4, "Edit18", QStringLiteral("Расход, м3/ч"), 62, 22, 80);
    label(Panel4, QStringLiteral("Длина ,м"), 150, 4);
    Edit19 = edit(Panel4, "Edit19", QStringLiteral("Длина, м"), 150, 22, 74);
    Button4 = button(Panel4, "Button4", QStringLiteral("СЛЕДУЮЩИЙ"), QStringLiteral("Следующий участок"), 62, 56, 110,
                     30);

    // Velocity band.
    Panel5 = panel(client, "Panel5", QStringLiteral("Скорости в воздуховодах"), 592, 0, 185, 97);
    label(Panel5, QStringLiteral("Cкорости в воздуховодах :"), 8, 4);
    label(Panel5, QStringLiteral("MIN                MAX     "), 22, 22);
    Edit8 = edit(Panel5, "Edit8", QStringLiteral("Наименьшая скорость, м/с"), 8, 40, 56);
    label(Panel5, QStringLiteral("м/с"), 76, 43);
    Edit7 = edit(Panel5, "Edit7", QStringLiteral("Наибольшая скорость, м/с"), 106, 40, 56);
    BitBtn2 = button(Panel5, "BitBtn2", QStringLiteral("OK"), QStringLiteral("Подобрать диаметры"), 56, 66, 73, 26);

    // Own local resistances of the section.
    Panel8 = panel(client, "Panel8", QStringLiteral("Сумма КМС на участке"), 352, 96, 193, 41);
    {
        // The design writes these two in a symbol typeface: a summation sign and a xi.
        auto* sigma = label(Panel8, QStringLiteral("Σ ξ"), 8, 8);
        QFont f = sigma->font();
        f.setPixelSize(17);
        sigma->setFont(f);
        sigma->adjustSize();
    }
    label(Panel8, QStringLiteral("на  участке :"), 44, 13);
    Edit11 = edit(Panel8, "Edit11", QStringLiteral("Сумма КМС на участке"), 128, 10, 56);

    // Tee switch and tee panel.
    CheckBox1 = new QCheckBox(client);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setAccessibleName(QStringLiteral("Тройник на участке"));
    CheckBox1->setGeometry(358, 150, 17, 17);
    {
        auto* arrow = label(client, QStringLiteral("→"), 358, 168);
        QFont f = arrow->font();
        f.setPixelSize(14);
        arrow->setFont(f);
        arrow->adjustSize();
    }
    Panel6 = panel(client, "Panel6", QStringLiteral("Тройник"), 376, 144, 169, 49);
    label(Panel6, QStringLiteral("Тройник   на :"), 6, 4);
    Edit9 = edit(Panel6, "Edit9", QStringLiteral("КМС тройника"), 6, 22, 64);
    RadioButton8 = radio(Panel6, "RadioButton8", QStringLiteral("Отвод"), QStringLiteral("Тройник на отвод"), 82, 6, 82);
    RadioButton9 = radio(Panel6, "RadioButton9", QStringLiteral("Проход"), QStringLiteral("Тройник на проход"), 82, 26,
                         82);

    // Duct material.
    Panel7 = panel(client, "Panel7", QStringLiteral("Материал воздуховода"), 552, 104, 265, 185);
    label(Panel7, QStringLiteral("Материал воздуховода"), 8, 2);
    label(Panel7, QStringLiteral("на  участке :"), 8, 16);
    label(Panel7, QStringLiteral("Кэ ,мм"), 218, 16);
    struct MaterialChoice {
        QRadioButton** control;
        const char* name;
        QString caption;
    };
    const MaterialChoice materials[] = {
        {&RadioButton10, "RadioButton10", QStringLiteral("Листовая сталь") + spaces(41) + QStringLiteral("0,1")},
        {&RadioButton12, "RadioButton12", QStringLiteral("Винипласт") + spaces(50) + QStringLiteral("0,1")},
        {&RadioButton13, "RadioButton13",
         QStringLiteral("Асбестоцементные плиты или трубы") + spaces(5) + QStringLiteral("0,11")},
        {&RadioButton14, "RadioButton14", QStringLiteral("Фанера") + spaces(53) + QStringLiteral("0,12")},
        {&RadioButton15, "RadioButton15", QStringLiteral("Шлакоалебастровые плиты") + spaces(21) + QStringLiteral("1,0")},
        {&RadioButton16, "RadioButton16", QStringLiteral("Шлакобетонные плиты") + spaces(29) + QStringLiteral("1,5")},
        {&RadioButton17, "RadioButton17", QStringLiteral("Кирпич") + spaces(56) + QStringLiteral("4,0")},
        {&RadioButton18, "RadioButton18",
         QStringLiteral("Штукатурка (на метал. сетке)") + spaces(16) + QStringLiteral("10,0")},
    };
    int y = 32;
    for (const MaterialChoice& m : materials) {
        auto* option = new MaterialOption(m.caption, 214, Panel7);
        option->setObjectName(QLatin1String(m.name));
        option->setAccessibleName(m.caption.simplified());
        option->setGeometry(6, y, 255, 16);
        *m.control = option;
        y += 16;
    }
    RadioButton11 = radio(Panel7, "RadioButton11", QStringLiteral("Гибкий  воздуховод"),
                          QStringLiteral("Гибкий воздуховод"), 6, y + 2, 255, 17);
    {
        QPalette p = RadioButton11->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive})
            p.setColor(group, QPalette::WindowText, kGreen);
        RadioButton11->setPalette(p);
    }

    // Cross-section.
    Panel2 = panel(client, "Panel2", QStringLiteral("Сечение воздуховода"), 8, 200, 169, 89);
    label(Panel2, QStringLiteral("Сечение воздуховода :"), 6, 4);
    (new ShapeMark(false, Panel2))->setGeometry(8, 30, 15, 15);
    (new ShapeMark(true, Panel2))->setGeometry(8, 58, 16, 16);
    RadioButton3 = radio(Panel2, "RadioButton3", QString(), QStringLiteral("Прямоугольное сечение"), 28, 29, 18);
    RadioButton4 = radio(Panel2, "RadioButton4", QString(), QStringLiteral("Круглое сечение"), 28, 58, 18);
    label(Panel2, QStringLiteral("Ширина"), 54, 22);
    ComboBox2 = combo(Panel2, "ComboBox2", QStringLiteral("Ширина, мм"),
                      {"100", "150", "250", "400", "500", "600", "800", "1000", "1250"}, 100, 20, 62);
    label(Panel2, QStringLiteral("Высота"), 54, 54);
    ComboBox3 = combo(Panel2, "ComboBox3", QStringLiteral("Высота, мм"),
                      {"150", "250", "300", "400", "500", "600", "800", "1000", "1200", "1250", "1600"}, 100, 52, 62);

    // Correction.
    Panel3 = panel(client, "Panel3", QStringLiteral("Исправление участка"), 184, 200, 361, 89);
    Panel3->setToolTip(QStringLiteral("Сначала  выбираем  номер  участка , а  затем  изменяем  параметры !"));
    RadioButton5 = radio(Panel3, "RadioButton5", QStringLiteral("Диаметр :"), QStringLiteral("Изменить диаметр"), 8, 8,
                         160);
    ComboBox1 = combo(Panel3, "ComboBox1", QStringLiteral("Диаметр, мм"),
                      {"100", "125", "140", "160", "180", "200", "225", "250", "280", "315", "355", "400", "450",
                       "500", "560", "630", "710", "800", "900", "1000", "1120", "1250", "1400", "1600", "1800",
                       "2000"},
                      172, 6, 84);
    RadioButton6 = radio(Panel3, "RadioButton6", QStringLiteral("Скорость :"), QStringLiteral("Изменить скорость"), 8,
                         35, 160);
    Edit15 = edit(Panel3, "Edit15", QStringLiteral("Скорость, м/с"), 172, 33, 84);
    RadioButton7 = radio(Panel3, "RadioButton7", QStringLiteral("Дополн. сопр-я  в  Па :"),
                         QStringLiteral("Изменить дополнительное сопротивление"), 8, 62, 160);
    Edit17 = edit(Panel3, "Edit17", QStringLiteral("Дополнительное сопротивление, Па"), 172, 60, 84);
    Button3 = button(Panel3, "Button3", QStringLiteral("ИСПРАВИТЬ"), QStringLiteral("Исправить участок"), 264, 30, 90,
                     30);

    // Results grid.
    StringGrid1 = new StringGrid(14, {5, 34, 62, 55, 58, 61, 63, 60, 47, 70, 77, 67, 82, 116}, client);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setAccessibleName(QStringLiteral("Результаты расчёта"));
    StringGrid1->setGeometry(8, 295, 887, 330);
    StringGrid1->setRowHeight(15);
    StringGrid1->setRowCount(5);
    StringGrid1->setFixedRows(2);

    // Branch strip.
    Label20 = label(client, QStringLiteral("Cуммарные потери в ответвлении  №"), 56, 636);
    Label20->setObjectName(QStringLiteral("Label20"));
    Edit12 = edit(client, "Edit12", QStringLiteral("Номер ответвления"), 268, 632, 36);
    UpDown2 = new UpDown(client);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    UpDown2->setAccessibleName(QStringLiteral("Выбор ответвления"));
    UpDown2->setGeometry(304, 632, 16, 21);
    UpDown2->setRange(0, 100);
    Label21 = valueLabel(client, "Label21", QStringLiteral("Потери в ответвлении"), 328, 636, 100);
    Label22 = label(client, QStringLiteral("Невязка :"), 436, 636);
    Label22->setObjectName(QStringLiteral("Label22"));
    Label23 = valueLabel(client, "Label23", QStringLiteral("Невязка, %"), 500, 636, 120);
    Label31 = valueLabel(client, "Label31", QStringLiteral("Диафрагма"), 56, 656, 760);
    Label18 = label(client, QStringLiteral("Суммарные  потери  в  СЕТИ  :"), 56, 676);
    Label18->setObjectName(QStringLiteral("Label18"));
    Label19 = valueLabel(client, "Label19", QStringLiteral("Суммарные потери в сети"), 260, 676, 160);

    // Main menu.
    QMenuBar* bar = menuBar();
    auto* file = new QMenu(QStringLiteral("Файл "), bar);
    N3 = file->menuAction();
    N3->setObjectName(QStringLiteral("N3"));
    N5 = action(file, "N5", QStringLiteral("Сохранить"));
    N6 = action(file, "N6", QStringLiteral("Открыть"));
    N20 = action(file, "N20", QStringLiteral("Печать"));
    N22 = action(file, "N22", QStringLiteral("Обновить"));
    N24 = action(file, "N24", QStringLiteral("Выход"));
    file->addAction(N5);
    file->addAction(N6);
    file->addSeparator()->setObjectName(QStringLiteral("N11"));
    file->addAction(N20);
    file->addSeparator()->setObjectName(QStringLiteral("N21"));
    file->addAction(N22);
    file->addSeparator()->setObjectName(QStringLiteral("N23"));
    file->addAction(N24);
    bar->addMenu(file);

    auto* kind = new QMenu(QStringLiteral(" ВИД    РАСЧЁТА   :"), bar);
    N1 = kind->menuAction();
    N1->setObjectName(QStringLiteral("N1"));
    N2 = action(kind, "N2", QStringLiteral("               Аэродинамический  расчёт  магистрали   "));
    N4 = action(kind, "N4", QStringLiteral("                    Увязка  и  расчет  ответвлений"));
    kind->addAction(N2);
    kind->addAction(N4);
    bar->addMenu(kind);

    auto* reference = new QMenu(QStringLiteral("Значения  КМС"), bar);
    N10 = reference->menuAction();
    N10->setObjectName(QStringLiteral("N10"));
    N12 = action(reference, "N12", QStringLiteral("Цилиндрическая труба заделанная в стену"));
    N13 = action(reference, "N13", QStringLiteral("Диффузор пирамидальный"));
    N14 = action(reference, "N14", QStringLiteral("Диффузор конический"));
    N15 = action(reference, "N15", QStringLiteral("Конфузор "));
    N16 = action(reference, "N16", QStringLiteral("Внезапное расширение/сужение попер. сечения"));
    N17 = action(reference, "N17", QStringLiteral("Дроссель - клапан"));
    N18 = action(reference, "N18", QStringLiteral("Канал с сеткой/решёткой; первое/последнее боковые отверстия"));
    N29 = action(reference, "N29", QStringLiteral("Среднее боковое отверстие приточной сети"));
    N19 = action(reference, "N19", QStringLiteral("Среднее боковое отверстие вытяжной сети"));
    N26 = action(reference, "N26", QStringLiteral("Колено с закруглёнными кромками"));
    N27 = action(reference, "N27", QStringLiteral("Отвод гнутый или штампованный"));
    N25 = action(reference, "N25", QStringLiteral("Коллектор (барабанный,горизонтальный) ,сборник горизонтальный"));
    N28 = action(reference, "N28", QStringLiteral("Шахта с зонтом"));
    for (QAction* a : {N12, N13, N14, N15, N16, N17, N18, N29, N19, N26, N27, N25, N28})
        reference->addAction(a);
    bar->addMenu(reference);

    auto* help = new QMenu(QStringLiteral("Справка    "), bar);
    N8 = help->menuAction();
    N8->setObjectName(QStringLiteral("N8"));
    N9 = action(help, "N9", QStringLiteral("О  программе"));
    help->addAction(N9);
    bar->addMenu(help);

    applyStartState();
    connectHandlers();

    move(6, 1);
    // Large enough to show the grid and the branch strip whole.
    resize(905, 712 + bar->sizeHint().height());

    FormCreate();
}

TF1::~TF1() = default;

void TF1::applyStartState()
{
    Panel1->setColor(PanelColor::ButtonFace);
    RadioButton1->setChecked(true);
    BitBtn1->setEnabled(false);

    Panel4->setEnabled(false);
    Panel4->setColor(PanelColor::ApplicationWorkspace);
    Edit20->setText(QStringLiteral("1"));

    Panel5->setEnabled(false);
    Panel5->setColor(PanelColor::ApplicationWorkspace);

    Panel8->setEnabled(false);
    Panel8->setColor(PanelColor::ButtonShadow);
    Edit11->setText(QStringLiteral("0"));

    Panel6->setEnabled(false);
    Panel6->setColor(PanelColor::ApplicationWorkspace);

    Panel7->setEnabled(false);
    Panel7->setColor(PanelColor::ApplicationWorkspace);

    Panel2->setEnabled(false);
    Panel2->setColor(PanelColor::Grey);
    RadioButton4->setChecked(true);
    ComboBox2->hide();
    ComboBox3->hide();

    Panel3->setEnabled(false);
    Panel3->setColor(PanelColor::ApplicationWorkspace);
    RadioButton6->setChecked(true);
    ComboBox1->setEnabled(false);
    Edit17->setEnabled(false);

    Edit12->setText(QStringLiteral("0"));
    UpDown2->setEnabled(false);
    Label19->setText(QStringLiteral("    "));

    N1->setEnabled(false);
    N4->setEnabled(false);
}

void TF1::connectHandlers()
{
    auto onClick = [this](QPushButton* b, void (TF1::*handler)()) {
        connectHandler(b, &QPushButton::clicked, this, dialogs_, [this, handler] { (this->*handler)(); });
    };
    auto onTrigger = [this](QAction* a, void (TF1::*handler)()) {
        connectHandler(a, &QAction::triggered, this, dialogs_, [this, handler] { (this->*handler)(); });
    };
    auto onChecked = [this](QRadioButton* r, auto handler) { connectWhenChecked(r, this, dialogs_, handler); };

    connectHandler(Edit2, &QLineEdit::textChanged, this, dialogs_, [this] { Edit2Change(); });
    connectHandler(Edit20, &QLineEdit::textChanged, this, dialogs_, [this] { Edit20Change(); });
    connectHandler(UpDown4, &UpDown::clicked, this, dialogs_, [this] { UpDown4Click(); });
    connectHandler(UpDown2, &UpDown::clicked, this, dialogs_, [this] { UpDown2Click(); });
    connectHandler(CheckBox1, &QCheckBox::toggled, this, dialogs_, [this] { CheckBox1Click(); });

    onClick(BitBtn1, &TF1::BitBtn1Click);
    onClick(BitBtn2, &TF1::BitBtn2Click);
    onClick(Button4, &TF1::Button4Click);
    onClick(Button3, &TF1::Button3Click);

    onTrigger(N2, &TF1::N2Click);
    onTrigger(N4, &TF1::N4Click);
    onTrigger(N24, &TF1::N24Click);

    onChecked(RadioButton5, [this] { RadioButton5Click(); });
    onChecked(RadioButton6, [this] { RadioButton6Click(); });
    onChecked(RadioButton7, [this] { RadioButton7Click(); });
    onChecked(RadioButton3, [this] { RadioButton3Click(); });
    onChecked(RadioButton4, [this] { RadioButton4Click(); });
    onChecked(RadioButton11, [this] { RadioButton11Click(); });
    const std::pair<QRadioButton*, int> materialButtons[] = {
        {RadioButton10, 1}, {RadioButton12, 2}, {RadioButton13, 3}, {RadioButton14, 4},
        {RadioButton15, 5}, {RadioButton16, 6}, {RadioButton17, 7}, {RadioButton18, 8},
    };
    for (const auto& [buttonOfMaterial, code] : materialButtons)
        onChecked(buttonOfMaterial, [this, code = code] { MaterialClick(code); });
}

void TF1::attachWindows(TFo1& warning, Tpechka& print, TInFrm& about, TTabl& reference)
{
    Fo1_ = &warning;
    pechka_ = &print;
    InFrm_ = &about;
    Tabl_ = &reference;
}

NetworkKind TF1::networkKind() const
{
    return RadioButton2->isChecked() ? NetworkKind::Exhaust : NetworkKind::Supply;
}

int TF1::gridRow(int q) const
{
    return net_.CalcMode == kBranchMode ? q + net_.CurrentBranch + 1 : q + 1;
}

void TF1::FormCreate()
{
    InitNetworkTables(net_);
    static const char* const headings[13][2] = {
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
    for (int c = 1; c <= 13; ++c) {
        StringGrid1->setCell(c, 0, QString::fromUtf8(headings[c - 1][0]));
        StringGrid1->setCell(c, 1, QString::fromUtf8(headings[c - 1][1]));
    }
    UpDown4->setPosition(1);
}

void TF1::N24Click()
{
    close();
}

}  // namespace norvalis
