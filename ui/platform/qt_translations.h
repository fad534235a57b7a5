// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;
class QTranslator;

namespace norvalis {

// Loads the toolkit's own Russian texts (standard buttons, file and print dialogs) into the
// application, whatever the desktop's language: the program speaks Russian only. Returns the
// installed translator, owned by the application, or nullptr when the system has no Russian
// catalogue; the standard dialogs then stay in English.
QTranslator* installQtTranslations(QCoreApplication& app);

}  // namespace norvalis
