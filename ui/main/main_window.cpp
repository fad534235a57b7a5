#include "ui/main/main_window.h"

#include <QAction>
#include <QMenu>

#include "engine/tables_init.h"
#include "ui/main/ui_main_window.h"
#include "ui/platform/keyboard.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/scroll_and_stretch.h"
#include "ui/platform/window_place.h"
#include "ui/reference/kms_items.h"

namespace norvalis {

namespace {

// Every caption is bold navy in a narrow Cyrillic face at 12 pixels, small enough to keep each
// caption whole in its control. A form stores fonts in points, which would scale with the
// screen's resolution, so the pixel size is set here once for the whole window.
QFont windowFont()
{
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

void enlarge(QWidget* glyph, int pixelSize)
{
    QFont f = glyph->font();
    f.setPixelSize(pixelSize);
    glyph->setFont(f);
}

}  // namespace

TF1::TF1(Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::MainWindowForm>()), dialogs_(dialogs)
{
    setFont(windowFont());
    ui_->setupUi(this);
    setUpForm();
    buildReferenceMenu();
    showState(WorkflowState::Start);
    connectHandlers();
    setUpMenusAndKeys();

    // Large enough to show the grid and the branch strip whole, where the screen allows;
    // otherwise the layout scrolls.
    const QSize clientSize(905, 712);
    scrollAndStretch(ui_->clientScroll, ui_->StringGrid1, clientSize);
    keepWindowPlace(this, QRect(QPoint(6, 1), clientSize + QSize(0, menuBar()->sizeHint().height())));

    FormCreate();
    startGridRows_ = ui_->StringGrid1->rowCount();
    startTotalText_ = ui_->Label19->text();
    // The first thing an engineer types is the trunk's section count.
    takeTyping(ui_->Edit1);
}

TF1::~TF1() = default;

void TF1::setUpForm()
{
    // The summation sign and the arrow are drawn larger than the captions around them.
    enlarge(ui_->zetaSumSymbol, 17);
    enlarge(ui_->teeArrow, 14);

    // Menus are named by their items, as the rest of the program refers to them.
    ui_->fileMenu->menuAction()->setObjectName(QStringLiteral("N3"));
    ui_->kindMenu->menuAction()->setObjectName(QStringLiteral("N1"));
    ui_->referenceMenu->menuAction()->setObjectName(QStringLiteral("N10"));
    ui_->helpMenu->menuAction()->setObjectName(QStringLiteral("N8"));
    const char* const separatorNames[] = {"N11", "N21", "N23"};
    int separator = 0;
    for (QAction* a : ui_->fileMenu->actions())
        if (a->isSeparator() && separator < 3)
            a->setObjectName(QLatin1String(separatorNames[separator++]));

    // Room kept for the network total; a form drops a caption made of spaces only.
    ui_->Label19->setText(QStringLiteral("    "));
    ui_->ComboBox2->hide();
    ui_->ComboBox3->hide();
    ui_->kindMenu->menuAction()->setEnabled(false);
}

void TF1::buildReferenceMenu()
{
    for (const KmsItem& item : KmsItems) {
        auto* a = new QAction(QString::fromUtf8(item.caption), ui_->referenceMenu);
        a->setObjectName(QLatin1String(item.name));
        ui_->referenceMenu->addAction(a);
    }
}

void TF1::connectHandlers()
{
    auto onClick = [this](QAbstractButton* b, void (TF1::*handler)()) {
        connectHandler(b, &QAbstractButton::clicked, this, dialogs_, [this, handler] { (this->*handler)(); });
    };
    auto onTrigger = [this](QAction* a, void (TF1::*handler)()) {
        connectHandler(a, &QAction::triggered, this, dialogs_, [this, handler] { (this->*handler)(); });
    };

    connectHandler(ui_->Edit2, &QLineEdit::textChanged, this, dialogs_, [this] { Edit2Change(); });
    connectHandler(ui_->Edit20, &QLineEdit::textChanged, this, dialogs_, [this] { Edit20Change(); });
    connectHandler(ui_->UpDown4, &UpDown::clicked, this, dialogs_, [this] { UpDown4Click(); });
    connectHandler(ui_->UpDown2, &UpDown::clicked, this, dialogs_, [this] { UpDown2Click(); });
    connectHandler(ui_->CheckBox1, &QCheckBox::toggled, this, dialogs_, [this] { CheckBox1Click(); });

    onClick(ui_->BitBtn1, &TF1::BitBtn1Click);
    onClick(ui_->BitBtn2, &TF1::BitBtn2Click);
    onClick(ui_->Button4, &TF1::Button4Click);
    onClick(ui_->Button3, &TF1::Button3Click);

    onTrigger(ui_->N2, &TF1::N2Click);
    onTrigger(ui_->N4, &TF1::N4Click);
    onTrigger(ui_->N24, &TF1::N24Click);
    onTrigger(ui_->newCalculationAction, &TF1::newCalculation);
    onTrigger(ui_->undoAction, &TF1::undo);
    onTrigger(ui_->redoAction, &TF1::redo);
    onTrigger(ui_->N5, &TF1::N5Click);
    onTrigger(ui_->N6, &TF1::N6Click);
    onTrigger(ui_->N20, &TF1::N20Click);

    connectOptionHandlers();
}

void TF1::connectOptionHandlers()
{
    auto onChecked = [this](QRadioButton* r, auto handler) { connectWhenChecked(r, this, dialogs_, handler); };
    onChecked(ui_->RadioButton5, [this] { RadioButton5Click(); });
    onChecked(ui_->RadioButton6, [this] { RadioButton6Click(); });
    onChecked(ui_->RadioButton7, [this] { RadioButton7Click(); });
    onChecked(ui_->RadioButton3, [this] { RadioButton3Click(); });
    onChecked(ui_->RadioButton4, [this] { RadioButton4Click(); });
    onChecked(ui_->RadioButton11, [this] { RadioButton11Click(); });
    // In the order of the material codes 1..8.
    QRadioButton* const materialButtons[] = {ui_->RadioButton10, ui_->RadioButton12, ui_->RadioButton13,
                                             ui_->RadioButton14, ui_->RadioButton15, ui_->RadioButton16,
                                             ui_->RadioButton17, ui_->RadioButton18};
    int code = 1;
    for (QRadioButton* materialButton : materialButtons)
        onChecked(materialButton, [this, c = code++] { MaterialClick(c); });
}

void TF1::attachWindows(TFo1& warning, Tpechka& print)
{
    Fo1_ = &warning;
    pechka_ = &print;
}

const ResultsGrid& TF1::resultsGrid() const
{
    return *ui_->StringGrid1;
}

QString TF1::networkTotalText() const
{
    return ui_->Label19->text();
}

QMenu* TF1::fileMenu() const
{
    return ui_->fileMenu;
}

QAction* TF1::printingSeparator() const
{
    return findChild<QAction*>(QStringLiteral("N11"));
}

NetworkKind TF1::networkKind() const
{
    return ui_->RadioButton2->isChecked() ? NetworkKind::Exhaust : NetworkKind::Supply;
}

int TF1::gridRow(int q) const
{
    return net_.CalcMode == kBranchMode ? q + net_.CurrentBranch + 1 : q + 1;
}

void TF1::FormCreate()
{
    // The calculation starts with its start-up tables.
    ui_->StringGrid1->writeHeadings();
    QComboBox* diameters = ui_->ComboBox1;
    diameters->clear();
    for (int i = decltype(net_.StdDiameters)::first; i <= decltype(net_.StdDiameters)::last; ++i)
        diameters->addItem(QString::number(net_.StdDiameters[i]));
    diameters->setCurrentIndex(-1);
    diameters->setEditText(QString());
    ui_->UpDown4->setPosition(1);
}

void TF1::N24Click()
{
    close();
}

}  // namespace norvalis

#include "moc_main_window.cpp"
