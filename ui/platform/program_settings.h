// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace norvalis {

// What the program keeps between runs, in the user's configuration folder: the folder of the
// last file saved or opened, the recent files and the main window's place and size. Nothing
// of a calculation is kept. Read through this class; written through storeProgramSetting.
class ProgramSettings : public QSettings {
public:
    ProgramSettings() : QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Norvalis"),
                                  QStringLiteral("norvalis")) {}
};

// Stores one value. The toolkit replaces the settings file without noticing a failed write of a
// small content, so room for the file is tried first: where there is none, nothing is written,
// the old file stays, and the failure is told once a run through the handler set below.
void storeProgramSetting(const QString& key, const QVariant& value);

// The calculation files last saved or opened, the latest first, at most this many.
inline constexpr int kMaxRecentCalculations = 8;
QStringList recentCalculations();
// Puts the file first in the list (once), dropping the oldest beyond the limit.
void rememberRecentCalculation(const QString& fileName);

using SettingsFailureHandler = std::function<void(const QString& message)>;
void setSettingsFailureHandler(SettingsFailureHandler handler);

}  // namespace norvalis
