#pragma once

#include <QWidget>

#include "engine/network.h"

class QLabel;
class QPainter;
class QPrinter;

namespace norvalis {

class Dialogs;
class StringGrid;

// The print window: a report page with the title naming the system type, a copy of the results
// grid and the network total. Shown only while a print runs.
class Tpechka : public QWidget {
    Q_OBJECT
public:
    // The title word is set from the network kind chosen when the window is created.
    explicit Tpechka(NetworkKind kindAtStart, QWidget* parent = nullptr);
    ~Tpechka() override;

    // Asks for a printer; unless cancelled, copies the grid, the total and the kind into the
    // window, prints it and hides it again. Errors escape to the caller's guard, leaving the
    // window shown.
    void printResults(const StringGrid& results, const QString& networkTotal, NetworkKind kind, Dialogs& dialogs);

    // Paints the same pages onto a painter already begun on the printer, with no dialog, so
    // that more pages can follow them; the printer's page is left on the last one painted.
    void paintResults(QPainter& painter, QPrinter& printer, const StringGrid& results, const QString& networkTotal,
                      NetworkKind kind);

    // The grid rows below the two heading rows that the print grid shows whole: one page's worth.
    int rowsPerPage() const;

    QLabel* Label1 = nullptr;  // "Аэродинамический    расчёт  "
    QLabel* Label2 = nullptr;  // the system type word
    QLabel* Label3 = nullptr;  // "системы   вентиляции"
    StringGrid* StringGrid1 = nullptr;
    QLabel* Label4 = nullptr;  // "Суммарные   потери  в  СЕТИ :"
    QLabel* Label5 = nullptr;  // the network total
    QLabel* Label6 = nullptr;  // "Па"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setKind(NetworkKind kind);
    void fill(const StringGrid& results, const QString& networkTotal, NetworkKind kind);
    void printPages(QPrinter& printer);
    void paintPages(QPainter& painter, QPrinter& printer);
    // Shows only the grid rows of the given page; the total only on the last page.
    void showPage(int page, int pageCount);
    void showWholeGrid();

    // Everything that is printed, laid out from the window's client origin.
    QWidget* page_ = nullptr;
    bool pageLaidOut_ = false;
};

}  // namespace norvalis
