#pragma once

#include <QWidget>

namespace norvalis {

// The About window: the program's title, its version and the libraries it stands on.
class TInFrm : public QWidget {
    Q_OBJECT
public:
    explicit TInFrm(QWidget* parent = nullptr);
};

}  // namespace norvalis
