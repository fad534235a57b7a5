#pragma once

#include <QSettings>

namespace norvalis {

// What the program keeps between runs, in the user's configuration folder: the folder of the
// last file saved or opened, the recent files and the main window's place and size. Nothing
// of a calculation is kept.
class ProgramSettings : public QSettings {
public:
    ProgramSettings() : QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Norvalis"),
                                  QStringLiteral("norvalis")) {}
};

}  // namespace norvalis
