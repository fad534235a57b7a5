// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QGraphicsScene>
#include <QWidget>

#include "io/document_properties.h"
#include "layout/schematic_layout.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace norvalis {

class Dialogs;
class SchematicView;

// "Схема сети": the network drawn as a tree, redrawn after every step while it is shown, the
// flow balance's findings listed under the drawing. A click on a section asks for that section
// to be shown in the navigator. Hidden when closed. Its files carry the calculation's title
// block and the flow check.
class SchematicWindow : public QWidget {
    Q_OBJECT
public:
    // The picture of the calculation as it stands now, its labels as asked.
    using Source = std::function<Schematic(SectionLabels)>;
    // The calculation's properties for the title block.
    using PropertiesSource = std::function<DocumentProperties()>;

    SchematicWindow(Source source, PropertiesSource properties, Dialogs& dialogs, QWidget* parent = nullptr);
    ~SchematicWindow() override;

    // Draws the network afresh when shown; otherwise it is drawn when next shown.
    void refresh();
    const Schematic& schematic() const { return schematic_; }
    QGraphicsScene& scene() { return scene_; }

    // "Экспорт схемы…": SVG, PNG or DXF by the extension chosen, SVG without one.
    void exportSchematic();
    // "Экспорт схемы в DXF…": the drawing for CAD, its labels with the sections' lengths and Σζ.
    void exportDxf();

signals:
    void sectionChosen(int section);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void showFindings();
    // Asks for the file's name, adding the extension when none is given, and writes it.
    void exportAs(const QString& filter, const QString& defaultSuffix);

    Source source_;
    PropertiesSource properties_;
    Dialogs& dialogs_;
    QGraphicsScene scene_;
    Schematic schematic_;
    bool stale_ = true;

    SchematicView* view = nullptr;
    QPushButton* fitButton = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* dxfExportButton = nullptr;
    QLabel* hintLabel = nullptr;
    QListWidget* findingsList = nullptr;
};

}  // namespace norvalis
