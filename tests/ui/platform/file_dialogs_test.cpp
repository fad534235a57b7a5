// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own save and open dialogs, driven from the keyboard as a user would.
#include <functional>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "tests/io/file_bytes.h"
#include "tests/io/file_size_limit.h"
#include "ui/platform/dialogs.h"
#include "ui/platform/program_settings.h"

namespace norvalis {
namespace {

class FileDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settingsFolder_.isValid() && folder.isValid() && otherFolder.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
        ProgramSettings().clear();
    }

    // Answers the next file dialog: notes the folder it starts in, puts the name into its name
    // field and presses Enter; with no name, presses Escape.
    void answerNextDialog(const QString& typed)
    {
        QTimer::singleShot(0, [this, typed] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            startedIn = dialog->directory().absolutePath();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            if (typed.isEmpty()) {
                QTest::keyClick(name, Qt::Key_Escape);
                return;
            }
            // Typed in one go: the test keyboard has Latin keys only.
            name->setText(typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
    }

    static void touch(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir folder;
    QTemporaryDir otherFolder;
    QString startedIn;

private:
    QTemporaryDir settingsFolder_;
};

TEST_F(FileDialogsTest, SaveAddsTheFiltersExtensionOnlyWhenTheNameHasNone)
{
    const struct {
        const char* typed;
        const char* chosen;
    } cases[] = {
        {"сеть 1", "сеть 1.txt"},
        {"сеть 2.txt", "сеть 2.txt"},
        {"сеть 3.dat", "сеть 3.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QtDialogs dialogs;
        answerNextDialog(QDir(folder.path()).filePath(QString::fromUtf8(c.typed)));
        const std::optional<QString> chosen = dialogs.askSaveFileName(QStringLiteral("TXTFiles (*.txt)"));
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, QDir(folder.path()).filePath(QString::fromUtf8(c.chosen)));
    }
}

// Replacing a file destroys it: the question answers Нет to Enter, and the dialog stays for
// another name (cancelled here).
TEST_F(FileDialogsTest, OverwriteQuestionAnswersNoToEnter)
{
    const QString existing = QDir(folder.path()).filePath(QStringLiteral("сеть.txt"));
    touch(existing);
    QString asked;
    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(existing);
        // The question comes up inside the dialog's own Enter.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            asked = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::keyClick(name, Qt::Key_Return);
        stayedOpen = dialog->isVisible();
        QTest::keyClick(name, Qt::Key_Escape);
    });
    QtDialogs dialogs;
    EXPECT_FALSE(dialogs.askSaveFileName(QStringLiteral("TXTFiles (*.txt)")).has_value());
    EXPECT_TRUE(asked.contains(QStringLiteral("сеть.txt"))) << asked.toStdString();
    EXPECT_TRUE(stayedOpen);
}

TEST_F(FileDialogsTest, BothDialogsStartInTheFolderLastUsedAlsoInTheNextRun)
{
    touch(QDir(otherFolder.path()).filePath(QStringLiteral("старая.txt")));
    {
        QtDialogs dialogs;
        answerNextDialog(QDir(folder.path()).filePath(QStringLiteral("новая")));
        ASSERT_TRUE(dialogs.askSaveFileName(QStringLiteral("TXTFiles (*.txt)")).has_value());

        answerNextDialog(QString());
        EXPECT_FALSE(dialogs.askOpenFileName(QStringLiteral("TXT_Files (*.txt)")).has_value());
        EXPECT_EQ(startedIn, folder.path());
    }
    {
        // The next run: opening a file elsewhere moves the start there, for saving too.
        QtDialogs dialogs;
        answerNextDialog(QDir(otherFolder.path()).filePath(QStringLiteral("старая.txt")));
        const std::optional<QString> opened = dialogs.askOpenFileName(QStringLiteral("TXT_Files (*.txt)"));
        EXPECT_EQ(startedIn, folder.path());
        ASSERT_TRUE(opened.has_value());
        EXPECT_EQ(*opened, QDir(otherFolder.path()).filePath(QStringLiteral("старая.txt")));
    }
    {
        QtDialogs dialogs;
        answerNextDialog(QDir(otherFolder.path()).filePath(QStringLiteral("ещё")));
        ASSERT_TRUE(dialogs.askSaveFileName(QStringLiteral("TXTFiles (*.txt)")).has_value());
        EXPECT_EQ(startedIn, otherFolder.path());
    }
}

// A settings file that cannot be written whole keeps its old bytes, and the failure is told once
// a run, naming the file and the reason.
TEST_F(FileDialogsTest, SettingsThatCannotBeWrittenKeepTheOldFileAndAreToldOnce)
{
    QStringList told;
    setSettingsFailureHandler([&told](const QString& message) { told.append(message); });
    storeProgramSetting(QStringLiteral("files/folder"), folder.path());
    const QString fileName = ProgramSettings().fileName();
    const QByteArray before = testing::fileBytes(fileName);
    ASSERT_FALSE(before.isEmpty());
    {
        testing::FileSizeLimit limit(2048);
        storeProgramSetting(QStringLiteral("files/folder"), otherFolder.path());
        storeProgramSetting(QStringLiteral("window/geometry"), QByteArray(100, 'g'));
    }
    setSettingsFailureHandler(nullptr);

    EXPECT_EQ(told, QStringList{QStringLiteral("Не удалось сохранить настройки программы в файл «%1»: превышен "
                                               "допустимый размер файла.")
                                    .arg(QDir::toNativeSeparators(fileName))});
    EXPECT_EQ(testing::fileBytes(fileName), before);
    EXPECT_EQ(ProgramSettings().value("files/folder").toString(), folder.path());
}

}  // namespace
}  // namespace norvalis
