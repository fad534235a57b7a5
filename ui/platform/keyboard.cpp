// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace norvalis {

namespace {

// True only for a key press of Return or the keypad's Enter with no other modifier; the keypad
// flag is masked out because keypad Enter carries it, so Shift+Enter or Ctrl+Return do not count.
bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
           && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The line edit holding a field's typed text: the field itself, an editable combo box's inner edit
// (null for a non-editable one), or null for any other widget.
QLineEdit* textOf(QWidget* field)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        return edit;
    if (auto* list = qobject_cast<QComboBox*>(field))
        return list->lineEdit();
    return nullptr;
}

// Installed only on line edits, so the watched object is cast without a check; it never consumes
// the event, so the edit still handles its own focus change.
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // A click places the cursor after the focus arrives; selecting once the click is
            // over keeps the selection.
            QPointer<QLineEdit> edit = static_cast<QLineEdit*>(watched);
            // The zero-delay timer runs after pending events, including the click that moves the
            // cursor; the QPointer context and the check skip selecting if the edit was destroyed
            // or lost the focus meanwhile.
            QTimer::singleShot(0, edit, [edit] {
                if (edit && edit->hasFocus())
                    edit->selectAll();
            });
        }
        return false;
    }
};

// Keeps the text fields from taking the keys of the window's own shortcuts for themselves.
class KeysLeftToShortcuts : public QObject {
public:
    KeysLeftToShortcuts(QObject* parent, QList<QKeySequence> keys) : QObject(parent), keys_(std::move(keys)) {}

protected:
    // Qt sends ShortcutOverride before the key press, and a line edit accepts it for keys it edits
    // with, which would stop the window's shortcut from running.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The pressed key as one sequence, for example Ctrl+Z from ControlModifier and Key_Z,
        // compared whole with each listed sequence.
        const QKeySequence pressed(key->modifiers() | key->key());
        for (const QKeySequence& sequence : keys_)
            if (sequence == pressed) {
                // Not accepted: the shortcut runs instead of the field's own editing.
                event->ignore();
                // Returning true keeps the override from reaching the edit, which would otherwise
                // accept it again.
                return true;
            }
        return false;
    }

private:
    QList<QKeySequence> keys_;
};

// Consumes every Enter on the field even when the button is disabled or destroyed, so Enter never
// reaches the field or its dialog.
class EnterPresses : public QObject {
public:
    EnterPresses(QObject* parent, QAbstractButton* button) : QObject(parent), button_(button) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!isEnter(event))
            return false;
        if (button_ && button_->isEnabled())
            button_->click();
        return true;
    }

private:
    QPointer<QAbstractButton> button_;
};

// Installed only on buttons; the watched button is the focused one, because key presses go to the
// focus widget.
class EnterPressesFocused : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isEnter(event))
            return false;
        static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

// Shift is not excluded, so 'A' and 'a' both match the lower-case letters; a key with no text or
// with several characters is typed as usual.
class LetterKeys : public QObject {
public:
    LetterKeys(QObject* parent, QString letters, std::function<void(QChar)> handler)
        : QObject(parent), letters_(std::move(letters)), handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const QString text = key->text().toLower();
        if (text.size() != 1 || !letters_.contains(text.front()))
            return false;
        handler_(text.front());
        return true;
    }

private:
    QString letters_;
    std::function<void(QChar)> handler_;
};

// Installed on the whole application, so it sees key and mouse events of every widget; those
// outside the menu bar's window pass untouched.
class MenuKeys : public QObject {
public:
    explicit MenuKeys(QMenuBar* menuBar) : QObject(menuBar), menuBar_(menuBar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != menuBar_->window()) {
            return false;
        }
        if (type == QEvent::MouseButtonPress) {
            // A click while Alt is held, as in Alt+drag, cancels opening the menu on Alt's
            // release.
            altAlone_ = false;
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat())
            return false;
        if (type == QEvent::KeyPress) {
            // The same press comes here once for each widget it travels up through.
            altAlone_ = key->key() == Qt::Key_Alt;
            if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
                openFirstMenu();
                return true;
            }
            return false;
        }
        // Only a release of Alt with no other key or click since its press opens the menu;
        // auto-repeats were skipped above so holding Alt keeps the flag.
        if (key->key() == Qt::Key_Alt && altAlone_) {
            altAlone_ = false;
            openFirstMenu();
            return true;
        }
        return false;
    }

private:
    // Opens the first visible, non-separator menu of the bar; a bar with none is left as it is.
    void openFirstMenu()
    {
        for (QAction* menu : menuBar_->actions()) {
            if (menu->isVisible() && !menu->isSeparator()) {
                menuBar_->setFocus(Qt::ShortcutFocusReason);
                menuBar_->setActiveAction(menu);
                // A menu opens on the item last used, which may be a submenu that then opens
                // too: from the keyboard it starts at its first item.
                if (QMenu* popup = menu->menu())
                    for (QAction* item : popup->actions())
                        if (item->isVisible() && item->isEnabled() && !item->isSeparator() && !item->menu()) {
                            popup->setActiveAction(item);
                            break;
                        }
                return;
            }
        }
    }

    QMenuBar* menuBar_;
    bool altAlone_ = false;
};

}  // namespace

// One filter, owned by root, serves every line edit under root at this moment, editable combo
// boxes' edits included; fields added later get none.
void selectTextOnFocus(QWidget* root)
{
    auto* filter = new SelectOnFocus(root);
    for (QLineEdit* edit : root->findChildren<QLineEdit*>())
        edit->installEventFilter(filter);
}

// Same pattern as selectTextOnFocus: one filter owned by root, installed on the line edits present
// now.
void leaveKeysToShortcuts(QWidget* root, const QList<QKeySequence>& keys)
{
    auto* filter = new KeysLeftToShortcuts(root, keys);
    for (QLineEdit* edit : root->findChildren<QLineEdit*>())
        edit->installEventFilter(filter);
}

// The selection is made here directly, because setFocus on a field that already has the focus
// sends no FocusIn for the filter to act on.
void takeTyping(QWidget* field)
{
    field->setFocus(Qt::OtherFocusReason);
    if (QLineEdit* edit = textOf(field))
        edit->selectAll();
}

// The filter is owned by the field; for an editable combo box it is also installed on the inner
// edit, which is where key presses arrive.
void pressOnEnter(QWidget* field, QAbstractButton* button)
{
    auto* filter = new EnterPresses(field, button);
    field->installEventFilter(filter);
    if (QLineEdit* edit = textOf(field); edit && edit != field)
        edit->installEventFilter(filter);
}

// The letters are lowered once here and the typed text in the filter, so callers may pass either
// case.
void takeLetters(QWidget* field, const QString& letters, std::function<void(QChar)> handler)
{
    field->installEventFilter(new LetterKeys(field, letters.toLower(), std::move(handler)));
}

// One filter owned by root covers the buttons under root at this moment.
void pressFocusedButtonOnEnter(QWidget* root)
{
    auto* filter = new EnterPressesFocused(root);
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        button->installEventFilter(filter);
}

// The window is the connection's context, so the connection ends with the window; neither object
// is owned here.
void keyboardReturnsAfter(QDialog& dialog, QWidget& window)
{
    QObject::connect(&dialog, &QDialog::finished, &window, [&window] {
        if (window.isVisible())
            window.activateWindow();
    });
}

// The filter is owned by the menu bar, so it leaves the application when the bar is destroyed.
void openMenuFromKeyboard(QMenuBar* menuBar)
{
    // The keys go to whichever control has the focus, so the whole application is watched.
    qApp->installEventFilter(new MenuKeys(menuBar));
}

}  // namespace norvalis
