// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/qt_translations.h"

#include <memory>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace norvalis {
namespace {

// Takes the translator out again, so the other tests of this program see the untranslated toolkit.
struct TranslatorRemover {
    // The translator is removed from the application before it is deleted, so the application
    // keeps no pointer to a destroyed translator.
    void operator()(QTranslator* t) const
    {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
};

TEST(QtTranslations, StandardButtonsAndDialogsSpeakRussian)
{
    // The owning pointer removes the translator even when an ASSERT ends the test early.
    const std::unique_ptr<QTranslator, TranslatorRemover> translator(installQtTranslations(*qApp));
    ASSERT_NE(translator, nullptr) << "the toolkit's Russian catalogue is not installed";

    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes
                             | QDialogButtonBox::No | QDialogButtonBox::Save);
    const struct {
        QDialogButtonBox::StandardButton which;
        const char* text;
    } cases[] = {
        {QDialogButtonBox::Cancel, "Отмена"},
        {QDialogButtonBox::Yes, "Да"},
        {QDialogButtonBox::No, "Нет"},
        {QDialogButtonBox::Save, "Сохранить"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The ampersand of the keyboard mnemonic is stripped before the comparison, wherever the
        // translation puts it.
        EXPECT_EQ(buttons.button(c.which)->text().remove(u'&'), QString::fromUtf8(c.text));
    }

    // The toolkit's own file dialog, as the save and open commands show it.
    QFileDialog dialog;
    // Only the toolkit's own dialog is built from widgets, so its labels can be found as QLabel
    // children.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text().remove(u'&');
    // The labels are joined with a bar in the failure message, so a wrong translation shows in
    // full.
    for (const char* expected : {"Перейти к:", "Имя файла:"}) {
        EXPECT_TRUE(labels.contains(QString::fromUtf8(expected))) << labels.join(u'|').toStdString();
    }
}

}  // namespace
}  // namespace norvalis
