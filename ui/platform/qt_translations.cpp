// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace norvalis {

QTranslator* installQtTranslations(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    // If the catalogue does not load from the toolkit's translations folder, or cannot be
    // installed, the translator is deleted at once instead of staying as a child of the
    // application.
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

}  // namespace norvalis
