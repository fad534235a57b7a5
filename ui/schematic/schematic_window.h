#pragma once

#include <functional>

#include <QGraphicsScene>
#include <QWidget>

#include "layout/schematic_layout.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace norvalis {

class Dialogs;
class SchematicView;

// "Схема сети": the network drawn as a tree, redrawn after every step while it is shown, the
// flow balance's findings listed under the drawing. A click on a section asks for that section
// to be shown in the navigator. Hidden when closed.
class SchematicWindow : public QWidget {
    Q_OBJECT
public:
    // The picture of the calculation as it stands now.
    using Source = std::function<Schematic()>;

    SchematicWindow(Source source, Dialogs& dialogs, QWidget* parent = nullptr);
    ~SchematicWindow() override;

    // Draws the network afresh when shown; otherwise it is drawn when next shown.
    void refresh();
    const Schematic& schematic() const { return schematic_; }
    QGraphicsScene& scene() { return scene_; }

    // "Экспорт схемы…": SVG or PNG by the extension chosen.
    void exportSchematic();

signals:
    void sectionChosen(int section);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void showFindings();

    Source source_;
    Dialogs& dialogs_;
    QGraphicsScene scene_;
    Schematic schematic_;
    bool stale_ = true;

    SchematicView* view = nullptr;
    QPushButton* fitButton = nullptr;
    QPushButton* exportButton = nullptr;
    QLabel* hintLabel = nullptr;
    QListWidget* findingsList = nullptr;
};

}  // namespace norvalis
