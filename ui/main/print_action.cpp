// "Печать": the results grid, the network total and the system type on the print window.
#include <stdexcept>

#include <QLabel>

#include "ui/main/main_window.h"
#include "ui/main/ui_main_window.h"
#include "ui/print/print_window.h"

namespace norvalis {

void TF1::N20Click()
{
    if (!pechka_)
        throw std::logic_error("The print window is not attached");
    pechka_->printResults(*ui_->StringGrid1, ui_->Label19->text(), networkKind(), dialogs_);
}

}  // namespace norvalis
