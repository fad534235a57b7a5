// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reference/reference_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "engine/fitting_catalogue.h"
#include "engine/handbook_tables.h"
#include "engine/messages.h"
#include "engine/reference_calculators.h"
#include "ui/platform/conversions.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/panel.h"
#include "ui/reference/jpeg_decoder.h"
#include "engine/kms_items.h"
#include "ui/reference/picture_box.h"
#include "ui/reference/picture_files.h"

namespace norvalis {

namespace {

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

ReferenceWindow::ReferenceWindow(const Network& net, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window),
      net_(net),
      dialogs_(dialogs),
      pictureFolders_(standardPictureFolders(QCoreApplication::applicationDirPath()))
{
    setObjectName(QStringLiteral("referenceWindow"));
    setWindowTitle(QStringLiteral("КМС"));

    pictureBox = new PictureBox(this);
    pictureBox->setObjectName(QStringLiteral("pictureBox"));

    // Created after the picture so that it lies over it.
    calculatorStrip = new Panel(this);
    calculatorStrip->setObjectName(QStringLiteral("calculatorStrip"));
    calculatorStrip->setGeometry(0, 248, 561, 73);
    calculatorStrip->hide();

    ratioCaption = placeLabel(calculatorStrip, QStringLiteral("Текущее значение  Fo/F1 ="), 16, 16);
    ratioLabel = placeLabel(calculatorStrip, QString(), 184, 16);
    valueCaption = placeLabel(calculatorStrip, QStringLiteral("Значение"), 328, 16);
    // The heading ξo: the Greek letter large and green, with a small index.
    // The labels are sized on first show (see showEvent): measuring their text now would load
    // fonts at start-up for a window that may never be shown.
    zetaSymbol = placeLabel(calculatorStrip, QStringLiteral("ξ"), 408, 8);
    setBold(zetaSymbol, 24);
    setTextColor(zetaSymbol, Qt::darkGreen);
    zetaIndex = placeLabel(calculatorStrip, QStringLiteral("o"), 416, 24);
    QFont indexFont = zetaIndex->font();
    indexFont.setPixelSize(10);
    zetaIndex->setFont(indexFont);
    expansionZetaLabel = placeLabel(calculatorStrip, QString(), 293, 40);
    zetaLabel = placeLabel(calculatorStrip, QString(), 408, 40);
    for (QLabel* result : {expansionZetaLabel, zetaLabel}) {
        setBold(result);
        setTextColor(result, QColor(128, 0, 0));
    }
    angleCaption = placeLabel(calculatorStrip, QStringLiteral("α ="), 40, 32);
    degreeSign = placeLabel(calculatorStrip, QStringLiteral("o"), 136, 32);

    angleCombo = new QComboBox(calculatorStrip);
    angleCombo->setEditable(true);
    // The table's angles; one between them is interpolated.
    for (long double angle : handbook::PyramidalDiffuserColumns)
        angleCombo->addItem(QString::number(static_cast<int>(angle)));
    angleCombo->setCurrentIndex(-1);
    angleCombo->clearEditText();
    angleCombo->setGeometry(80, 40, 52, 22);

    calculateButton = new QPushButton(QStringLiteral("OK"), calculatorStrip);
    calculateButton->setGeometry(168, 40, 75, 25);
    connectHandler(calculateButton, &QPushButton::clicked, this, dialogs_, [this] { calculate(); });
}

ReferenceWindow::~ReferenceWindow() = default;

QSize ReferenceWindow::outerSize() const
{
    return frameGeometry().size();
}

void ReferenceWindow::showEvent(QShowEvent* event)
{
    if (!labelsSized_) {
        labelsSized_ = true;
        for (QLabel* label : {ratioCaption, ratioLabel, valueCaption, zetaSymbol, zetaIndex, expansionZetaLabel, zetaLabel, angleCaption, degreeSign})
            label->adjustSize();
    }
    QWidget::showEvent(event);
}

void ReferenceWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    pictureBox->setGeometry(rect());
}

void ReferenceWindow::setOuterSize(int width, int height)
{
    // The frame is known once the window is shown and framed; until then it counts as none.
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(width - frame.width(), height - frame.height());
}

void ReferenceWindow::showAndSize(const KmsItem& item)
{
    show();
    setOuterSize(item.width, item.height);
}

void ReferenceWindow::loadPicture(const KmsItem& item)
{
    // Decoded completely before it replaces anything, so a bad file leaves the old picture.
    pictureBox->setPicture(loadJpegFile(locatePicture(QString::fromLatin1(item.fileName), pictureFolders_)));
}

void ReferenceWindow::showItem(const KmsItem& item)
{
    switch (item.calculator) {
    case KmsCalculator::None: showPictureItem(item); break;
    case KmsCalculator::PyramidDiffuser: showPyramidDiffuser(item); break;
    case KmsCalculator::SuddenChange: showSuddenChange(item); break;
    }
}

void ReferenceWindow::showPictureItem(const KmsItem& item)
{
    show();
    calculatorStrip->hide();
    setOuterSize(item.width, item.height);
    loadPicture(item);
}

std::optional<Currency> ReferenceWindow::showCurrentRatio()
{
    // Taken once, now: navigating later leaves the strip at this section's ratio.
    const std::optional<Currency> r = areaRatio(net_, net_.currentSection);
    setResultText(ratioLabel, r ? currencyText(*r) : QString());
    return r;
}

bool ReferenceWindow::refuseRatio()
{
    const std::string refusal = diameterRatioRefusal(net_, net_.currentSection);
    if (refusal.empty())
        return false;
    dialogs_.showMessage(QString::fromStdString(refusal));
    return true;
}

void ReferenceWindow::showPyramidDiffuser(const KmsItem& item)
{
    // Before any section is sized there is no ratio to work from: said, and the strip stays.
    if (refuseRatio())
        return;
    showAndSize(item);
    calculatorStrip->show();
    calculatorStrip->setGeometry(0, item.stripTop, 561, 73);
    loadPicture(item);

    showCurrentRatio();
    angleCaption->show();
    degreeSign->show();
    setResultText(expansionZetaLabel, QString());
    setResultText(zetaLabel, QString());
    angleCombo->show();
    calculateButton->show();
}

void ReferenceWindow::showSuddenChange(const KmsItem& item)
{
    if (refuseRatio())
        return;
    showAndSize(item);
    calculatorStrip->show();
    loadPicture(item);
    calculatorStrip->setGeometry(0, item.stripTop, 513, 65);

    // The smaller area over the larger lies within the table: both always have a value.
    const std::optional<Currency> r = showCurrentRatio();
    setResultText(expansionZetaLabel, r ? zetaText(5, 0, {*r}) : QString());
    setResultText(zetaLabel, r ? zetaText(5, 1, {*r}) : QString());
    angleCaption->hide();
    degreeSign->hide();
    angleCombo->hide();
    calculateButton->hide();
}

void ReferenceWindow::calculate()
{
    const Currency r = textToCurrency(ratioLabel->text());
    const Currency alpha = fieldCurrency(message::field::kAngle, angleCombo->currentText().toStdString());
    setResultText(zetaLabel, zetaText(2, 0, {r, alpha}));
}

QString ReferenceWindow::zetaText(int item, int variant, const std::vector<Currency>& parameters)
{
    // Beyond the table the result stays blank rather than guessed, and the reason is said.
    const FittingZeta zeta = zetaOfFitting(item, variant, parameters, kCurrentRules, localeDecimalSeparator().toLatin1());
    if (!zeta.zeta) {
        dialogs_.showMessage(QString::fromStdString(zeta.refusal));
        return {};
    }
    return currencyText(*zeta.zeta);
}

}  // namespace norvalis

#include "moc_reference_window.cpp"
