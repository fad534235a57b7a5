#include "ui/reference/reference_window.h"

#include <cstring>
#include <stdexcept>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "engine/reference_calculators.h"
#include "ui/platform/conversions.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/panel.h"
#include "ui/reference/jpeg_decoder.h"
#include "ui/reference/kms_items.h"
#include "ui/reference/picture_box.h"
#include "ui/reference/picture_files.h"

namespace norvalis {

namespace {

const KmsItem& kmsItem(const char* name)
{
    for (const KmsItem& item : KmsItems)
        if (std::strcmp(item.name, name) == 0)
            return item;
    throw std::logic_error("no such reference item");
}

QLabel* placeLabel(QWidget* parent, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    return label;
}

void setTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

void setBold(QLabel* label, int pixelSize = 0)
{
    QFont font = label->font();
    font.setBold(true);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    label->setFont(font);
}

void setResultText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

}  // namespace

TTabl::TTabl(const Network& net, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window),
      net_(net),
      dialogs_(dialogs),
      pictureFolders_(StandardPictureFolders(QCoreApplication::applicationDirPath()))
{
    setObjectName(QStringLiteral("Tabl"));
    setWindowTitle(QStringLiteral("КМС"));

    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));

    // Created after the picture so that it lies over it.
    Panel1 = new Panel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 248, 561, 73);
    Panel1->hide();

    Label1 = placeLabel(Panel1, QStringLiteral("Текущее значение  Fo/F1 ="), 16, 16);
    Label2 = placeLabel(Panel1, QString(), 184, 16);
    Label3 = placeLabel(Panel1, QStringLiteral("Значение"), 328, 16);
    // The heading ξo: the Greek letter large and green, with a small index.
    // The labels are sized on first show (see showEvent): measuring their text now would load
    // fonts at start-up for a window that may never be shown.
    Label4 = placeLabel(Panel1, QStringLiteral("ξ"), 408, 8);
    setBold(Label4, 24);
    setTextColor(Label4, Qt::darkGreen);
    Label5 = placeLabel(Panel1, QStringLiteral("o"), 416, 24);
    QFont indexFont = Label5->font();
    indexFont.setPixelSize(10);
    Label5->setFont(indexFont);
    Label6 = placeLabel(Panel1, QString(), 293, 40);
    Label7 = placeLabel(Panel1, QString(), 408, 40);
    for (QLabel* result : {Label6, Label7}) {
        setBold(result);
        setTextColor(result, QColor(128, 0, 0));
    }
    Label8 = placeLabel(Panel1, QStringLiteral("α ="), 40, 32);
    Label9 = placeLabel(Panel1, QStringLiteral("o"), 136, 32);

    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setEditable(true);
    for (const DiffuserCurve& curve : DiffuserCurves)
        ComboBox1->addItem(QString::number(curve.angle));
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->clearEditText();
    ComboBox1->setGeometry(80, 40, 52, 22);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), Panel1);
    BitBtn1->setGeometry(168, 40, 75, 25);
    connectHandler(BitBtn1, &QPushButton::clicked, this, dialogs_, [this] { BitBtn1Click(); });
}

TTabl::~TTabl() = default;

QSize TTabl::outerSize() const
{
    return frameGeometry().size();
}

void TTabl::showEvent(QShowEvent* event)
{
    if (!labelsSized_) {
        labelsSized_ = true;
        for (QLabel* label : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9})
            label->adjustSize();
    }
    QWidget::showEvent(event);
}

void TTabl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Image1->setGeometry(rect());
}

void TTabl::setOuterSize(int width, int height)
{
    // The frame is known once the window is shown and framed; until then it counts as none.
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(width - frame.width(), height - frame.height());
}

void TTabl::showAndSize(const KmsItem& item)
{
    show();
    setOuterSize(item.width, item.height);
}

void TTabl::loadPicture(const KmsItem& item)
{
    // Decoded completely before it replaces anything, so a bad file leaves the old picture.
    Image1->setPicture(LoadJpegFile(LocatePicture(QString::fromLatin1(item.fileName), pictureFolders_)));
}

void TTabl::showPictureItem(const char* name)
{
    const KmsItem& item = kmsItem(name);
    show();
    Panel1->hide();
    setOuterSize(item.width, item.height);
    loadPicture(item);
}

std::optional<Currency> TTabl::showCurrentRatio()
{
    // Taken once, now: navigating later leaves the strip at this section's ratio.
    const std::optional<Currency> r = DiameterRatio(net_, net_.CurrentSection);
    setResultText(Label2, r ? currencyText(*r) : QString());
    return r;
}

void TTabl::N12Click() { showPictureItem("N12"); }
void TTabl::N14Click() { showPictureItem("N14"); }
void TTabl::N15Click() { showPictureItem("N15"); }
void TTabl::N17Click() { showPictureItem("N17"); }
void TTabl::N18Click() { showPictureItem("N18"); }
void TTabl::N29Click() { showPictureItem("N29"); }
void TTabl::N19Click() { showPictureItem("N19"); }
void TTabl::N26Click() { showPictureItem("N26"); }
void TTabl::N27Click() { showPictureItem("N27"); }
void TTabl::N25Click() { showPictureItem("N25"); }
void TTabl::N28Click() { showPictureItem("N28"); }

bool TTabl::refuseRatio()
{
    const std::string refusal = DiameterRatioRefusal(net_, net_.CurrentSection);
    if (refusal.empty())
        return false;
    dialogs_.showMessage(QString::fromStdString(refusal));
    return true;
}

void TTabl::N13Click()
{
    // Before any section is sized there is no ratio to work from: said, and the strip stays.
    if (refuseRatio())
        return;
    const KmsItem& item = kmsItem("N13");
    showAndSize(item);
    Panel1->show();
    Panel1->setGeometry(0, item.stripTop, 561, 73);
    loadPicture(item);

    showCurrentRatio();
    Label8->show();
    Label9->show();
    setResultText(Label6, QString());
    setResultText(Label7, QString());
    ComboBox1->show();
    BitBtn1->show();
}

void TTabl::N16Click()
{
    if (refuseRatio())
        return;
    const KmsItem& item = kmsItem("N16");
    showAndSize(item);
    Panel1->show();
    loadPicture(item);
    Panel1->setGeometry(0, item.stripTop, 513, 65);

    const std::optional<Currency> r = showCurrentRatio();
    setResultText(Label6, r ? currencyText(SuddenExpansionZeta(*r)) : QString());
    setResultText(Label7, r ? currencyText(SuddenContractionZeta(*r)) : QString());
    Label8->hide();
    Label9->hide();
    ComboBox1->hide();
    BitBtn1->hide();
}

void TTabl::BitBtn1Click()
{
    const Currency r = textToCurrency(Label2->text());
    const int alpha = textToInt(ComboBox1->currentText());
    // An angle outside the list has no curve: the result stays blank rather than guessed.
    const std::optional<Currency> xi = PyramidalDiffuserZeta(alpha, r);
    setResultText(Label7, xi ? currencyText(*xi) : QString());
}

}  // namespace norvalis

#include "moc_reference_window.cpp"
