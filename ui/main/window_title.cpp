// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/window_title.h"

#include <QFileInfo>

namespace norvalis {

QString calculationWindowTitle(const QString& fileName, NetworkKind kind)
{
    // An empty name means the calculation has no file yet; otherwise only the file's name is
    // shown, without its folders.
    const QString name = fileName.isEmpty() ? QStringLiteral("Без имени") : QFileInfo(fileName).fileName();
    // Any kind other than Exhaust reads as a supply network.
    const QString network = kind == NetworkKind::Exhaust ? QStringLiteral("Вытяжная сеть") : QStringLiteral("Приточная сеть");
    return name + QStringLiteral("[*] — ") + network + QStringLiteral(" — Norvalis");
}

}  // namespace norvalis
