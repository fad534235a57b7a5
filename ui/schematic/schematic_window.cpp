// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/schematic/schematic_window.h"

#include <algorithm>

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "layout/balance_list.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/handler_guard.h"
#include "ui/platform/window_place.h"
#include "ui/schematic/schematic_colours.h"
#include "ui/schematic/schematic_file.h"
#include "ui/schematic/schematic_scene.h"
#include "ui/schematic/schematic_view.h"
#include "ui/schematic/sheet_scene.h"
#include "ui/schematic/title_block_fields.h"

namespace norvalis {

namespace {

// Each pattern's suffix is one that schematicFormatOf knows.
const QString kPictureFilter = QStringLiteral("Рисунок SVG (*.svg);;Рисунок PNG (*.png);;Чертёж DXF (*.dxf)");
const QString kDxfFilter = QStringLiteral("Чертёж DXF (*.dxf)");
using namespace schematic_colours;

// Sets the object name and the accessible name and hands the widget back, so making and naming fit
// one expression.
template <typename Widget>
Widget* named(Widget* widget, const char* name, const QString& accessibleName)
{
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(accessibleName);
    return widget;
}

}  // namespace

SchematicWindow::SchematicWindow(Source source, PropertiesSource properties, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), source_(std::move(source)), properties_(std::move(properties)), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("schematic"));
    setWindowTitle(QStringLiteral("Схема сети"));

    view = named(new SchematicView(this), "view", QStringLiteral("Схема сети"));
    // The scene is a member of the window; the view only shows it.
    view->setScene(&scene_);
    fitButton = named(new QPushButton(QStringLiteral("Вписать в окно"), this), "fitButton",
                      QStringLiteral("Вписать схему в окно"));
    exportButton = named(new QPushButton(QStringLiteral("Экспорт схемы…"), this), "exportButton",
                         QStringLiteral("Экспорт схемы в SVG, PNG или DXF"));
    dxfExportButton = named(new QPushButton(QStringLiteral("Экспорт схемы в DXF…"), this), "dxfExportButton",
                            QStringLiteral("Экспорт схемы в DXF"));
    hintLabel = named(new QLabel(QStringLiteral("Ctrl+колесо или Ctrl+плюс/минус — масштаб, перетаскивание — сдвиг, "
                                                "щелчок по участку — показать его в окне расчёта"),
                                 this),
                      "hintLabel", QStringLiteral("Подсказка"));
    hintLabel->setWordWrap(true);
    QPalette hintPalette = hintLabel->palette();
    hintPalette.setColor(QPalette::WindowText, kNote);
    hintLabel->setPalette(hintPalette);
    findingsList = named(new QListWidget(this), "findingsList", QStringLiteral("Проверка расходов"));
    findingsList->setWordWrap(true);
    findingsList->setSelectionMode(QAbstractItemView::NoSelection);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(fitButton);
    buttons->addWidget(exportButton);
    buttons->addWidget(dxfExportButton);
    buttons->addWidget(hintLabel, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(view, 1);
    layout->addWidget(findingsList);

    // The buttons are connected through connectHandler with dialogs_, unlike the click and
    // shortcut connections below.
    connectHandler(fitButton, &QPushButton::clicked, this, dialogs_, [this] { view->fitAll(); });
    connectHandler(exportButton, &QPushButton::clicked, this, dialogs_, [this] { exportSchematic(); });
    connectHandler(dxfExportButton, &QPushButton::clicked, this, dialogs_, [this] { exportDxf(); });
    connect(view, &SchematicView::sectionClicked, this, &SchematicWindow::sectionChosen);

    // Ctrl+= zooms in too, as plus often needs Shift; 1.25 and 0.8 undo each other, so in then out
    // returns to the same scale unless a limit was reached.
    const std::pair<QKeySequence, double> zooms[] = {
        {QKeySequence::ZoomIn, 1.25},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1.25},
        {QKeySequence::ZoomOut, 0.8},
    };
    for (const auto& [keys, factor] : zooms)
        connect(new QShortcut(keys, this), &QShortcut::activated, this, [this, f = factor] { view->zoomBy(f); });
    // Ctrl+0 fits the picture again, and it then stays fitted as the window is resized.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated, view,
            &SchematicView::fitAll);

    keepWindowPlace(this, QRect(60, 40, 1240, 700));
}

SchematicWindow::~SchematicWindow() = default;

void SchematicWindow::refresh()
{
    // A hidden window only notes the change; the picture is rebuilt when the window is next shown
    // or an export is made.
    stale_ = true;
    if (isVisible())
        rebuild();
}

void SchematicWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (stale_)
        rebuild();
    // Every showing starts fitted, whatever zoom the window was left at.
    view->fitAll();
}

void SchematicWindow::rebuild()
{
    stale_ = false;
    // The on-screen picture uses the Figures labels; the DXF export asks for more.
    schematic_ = source_(SectionLabels::Figures);
    paintSchematic(scene_, schematic_);
    // A picture the user has zoomed keeps its zoom across rebuilds.
    if (view->isFitted())
        view->fitAll();
    showFindings();
}

void SchematicWindow::showFindings()
{
    findingsList->clear();
    // Each balance line is coloured by its tone: findings red, good ones green, the rest grey.
    for (const BalanceLine& line : balanceList(schematic_)) {
        auto* item = new QListWidgetItem(QString::fromStdString(line.text), findingsList);
        item->setForeground(line.tone == BalanceTone::Finding ? kWrong : line.tone == BalanceTone::Good ? kGood : kNote);
    }
    // As tall as its lines, up to six; the drawing keeps the rest.
    const int shown = std::clamp(findingsList->count(), 1, 6);
    // sizeHintForRow gives -1 for an empty list, so the font's height sets the least row height.
    const int row = std::max(findingsList->sizeHintForRow(0), findingsList->fontMetrics().height());
    findingsList->setFixedHeight(shown * row + 2 * findingsList->frameWidth() + 4);
}

void SchematicWindow::exportSchematic()
{
    exportAs(kPictureFilter, QStringLiteral(".svg"));
}

void SchematicWindow::exportDxf()
{
    exportAs(kDxfFilter, QStringLiteral(".dxf"));
}

void SchematicWindow::exportAs(const QString& filter, const QString& defaultSuffix)
{
    std::optional<QString> fileName = dialogs_.askSaveFileName(filter);
    // A cancelled dialog writes nothing.
    if (!fileName)
        return;
    // Only a name without a suffix gets the default: "plan" becomes plan.svg or plan.dxf by the
    // button used; "plan.txt" keeps its suffix and fails in writeSchematicFile.
    if (QFileInfo(*fileName).suffix().isEmpty())
        *fileName += defaultSuffix;
    // A stale picture is rebuilt first, even while the window is hidden, so the file shows the
    // network as it is now.
    if (stale_)
        rebuild();
    const TitleBlockFields fields = titleBlockFields(properties_());
    // The format follows the suffix, so the picture button writes DXF too when the name ends in
    // .dxf.
    if (schematicFormatOf(*fileName) == SchematicFormat::Dxf) {
        // The DXF takes a fresh schematic labelled with lengths and zeta, not the one on screen.
        const Schematic drawing = withoutCurrentSection(source_(SectionLabels::FiguresWithLengthAndZeta));
        writeSchematicDxfFile(*fileName, drawing, layOutSheet(drawing, fields));
        return;
    }
    const Schematic picture = withoutCurrentSection(schematic_);
    QGraphicsScene document;
    // Painted into a scene of its own with the sheet around it, so the window's scene is
    // untouched.
    paintSheetScene(document, picture, layOutSheet(picture, fields));
    writeSchematicFile(*fileName, document);
}

}  // namespace norvalis

#include "moc_schematic_window.cpp"
