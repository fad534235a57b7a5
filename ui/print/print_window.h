#pragma once

#include <QWidget>

#include "engine/network.h"

namespace norvalis {

class Dialogs;
class StringGrid;

// The print window: a report page with the title naming the system type, a copy of the
// results grid and the network total. Shown only while a print runs.
class Tpechka : public QWidget {
    Q_OBJECT
public:
    // The title word is set from the network kind chosen when the window is created.
    explicit Tpechka(NetworkKind kindAtStart, QWidget* parent = nullptr);
    ~Tpechka() override;

    // Asks for a printer; unless cancelled, copies the grid, the total and the kind into the
    // window, prints it and hides it again. Errors escape to the caller's guard.
    void printResults(const StringGrid& results, const QString& networkTotal, NetworkKind kind, Dialogs& dialogs);
};

}  // namespace norvalis
