// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/menu_accelerators.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace norvalis {

namespace {

// Where the accelerator goes in a caption without one, or -1 when every letter is taken.
qsizetype freeLetterAt(const QString& caption, const QSet<QChar>& taken)
{
    // A letter or digit is free when its lower case is not yet taken; spaces and punctuation are
    // never chosen.
    auto isFree = [&](qsizetype i) { return caption[i].isLetterOrNumber() && !taken.contains(caption[i].toLower()); };
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Word starts are tried first: in "Save as" with 's' taken, the 'a' of "as" at index 5 is
        // chosen.
        const bool startsWord = i == 0 || !caption[i - 1].isLetterOrNumber();
        if (startsWord && isFree(i))
            return i;
    }
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (isFree(i))
            return i;
    return -1;
}

}  // namespace

QChar acceleratorOf(const QString& caption)
{
    // Stops one short of the end, so a trailing lone '&' marks nothing; "Fish && &Chips" skips the
    // pair and gives 'c'.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        ++i;  // "&&": a plain ampersand
    }
    return QChar();
}

void giveAccelerators(QMenu& menu)
{
    const QList<QAction*> items = menu.actions();
    QSet<QChar> taken;
    // Every hand-chosen letter is collected before any is given, so no automatic choice takes a
    // letter a later item already marks.
    for (QAction* item : items)
        if (const QChar letter = acceleratorOf(item->text()); !letter.isNull())
            taken.insert(letter);
    for (QAction* item : items) {
        if (item->isSeparator() || !acceleratorOf(item->text()).isNull())
            continue;
        QString caption = item->text();
        const qsizetype at = freeLetterAt(caption, taken);
        if (at < 0)
            continue;
        taken.insert(caption[at].toLower());
        caption.insert(at, u'&');
        item->setText(caption);
    }
}

void keepAccelerators(QMenuBar& menuBar)
{
    for (QMenu* menu : menuBar.findChildren<QMenu*>()) {
        giveAccelerators(*menu);
        // Run again before each opening so items added or renamed since get letters; items already
        // marked are left as they are.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { giveAccelerators(*menu); });
    }
}

}  // namespace norvalis
