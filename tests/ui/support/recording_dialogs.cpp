// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/support/recording_dialogs.h"

#include <QPrinter>

namespace norvalis::testing {

// Counts every call, accepted or not; with printToPdf unset it answers cancel and leaves the
// printer as it was.
bool RecordingDialogs::askPrinter(QPrinter& printer)
{
    ++printDialogsShown;
    if (!printToPdf)
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*printToPdf);
    return true;
}

}  // namespace norvalis::testing
