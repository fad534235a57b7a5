// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDialogButtonBox;

namespace norvalis {

// Names a dialog's OK and Cancel buttons in Russian ("ОК", "Отмена": the toolkit's translation
// may be missing), gives them object and accessible names, and makes OK the default for Enter.
void nameOkCancelButtons(QDialogButtonBox& buttons);

}  // namespace norvalis
