// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation on the desktop: Ctrl+S into its own file, the title naming the file and the
// network, the recent files and a file named on the command line.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>

#include "io/calculation_file_v3.h"
#include "tests/io/file_bytes.h"
#include "tests/ui/main/calculation_driver.h"
#include "ui/main/calculation_session.h"
#include "ui/platform/program_settings.h"

namespace norvalis::testing {
namespace {

class DesktopTest : public CalculationTest {
protected:
    DesktopTest()
    {
        ProgramSettings().remove(QStringLiteral("files"));
        mainWindow().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    }

    CalculationSession& session() { return windows->session; }
    QString title() const { return windows->mainWindow.windowTitle(); }

    // Ctrl+S (or Ctrl+Shift+S) pressed in the flow field, the dialog answering with path.
    void pressSave(const QString& path, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        dialogs.lastSaveFilter.clear();
        dialogs.saveAnswer = path;
        ui().totalSectionCountEdit->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, modifiers);
    }

    QTemporaryDir dir;
};

TEST_F(DesktopTest, CtrlSAsksForANameOnlyTheFirstTime)
{
    EXPECT_EQ(title(), QStringLiteral("Без имени[*] — Приточная сеть — Norvalis"));
    setupTrunk(2, 3);
    EXPECT_TRUE(mainWindow().isWindowModified()) << "a step not in any file";

    const QString first = dir.filePath("П1.json");
    pressSave(first);
    EXPECT_FALSE(dialogs.lastSaveFilter.isEmpty()) << "asked the first time";
    EXPECT_EQ(parseCalculationState(fileBytes(first)).state, WorkflowState::FirstPass);
    EXPECT_EQ(title(), QStringLiteral("П1.json[*] — Приточная сеть — Norvalis"));
    EXPECT_FALSE(mainWindow().isWindowModified());

    walkFirstPass({{"500", "5"}});
    EXPECT_TRUE(mainWindow().isWindowModified());
    pressSave(dir.filePath("never.json"));
    EXPECT_TRUE(dialogs.lastSaveFilter.isEmpty()) << "no question the second time";
    EXPECT_EQ(parseCalculationState(fileBytes(first)).network.sections[1].flow, Currency::fromInt(500));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("never.json")));
    EXPECT_FALSE(mainWindow().isWindowModified());

    // Ctrl+Shift+S asks again and goes on in the new file.
    const QString second = dir.filePath("П1-вариант.json");
    pressSave(second, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(dialogs.lastSaveFilter.isEmpty());
    EXPECT_EQ(title(), QStringLiteral("П1-вариант.json[*] — Приточная сеть — Norvalis"));
    EXPECT_EQ(session().fileName(), second);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

// "Новый расчёт" leaves the file it came from: the title is "Без имени", Ctrl+S asks for a name,
// and the old file stays byte for byte as it was.
TEST_F(DesktopTest, ANewCalculationAsksForANameAndLeavesTheOldFile)
{
    setupTrunk(2, 3);
    const QString old = dir.filePath("A.json");
    pressSave(old);
    const QByteArray oldBytes = fileBytes(old);
    dialogs.answers = {Dialogs::Answer::Yes};  // close the calculation in hand
    ASSERT_TRUE(trigger(find<QAction>("newCalculationAction")));
    EXPECT_EQ(title(), QStringLiteral("Без имени[*] — Приточная сеть — Norvalis"));
    EXPECT_TRUE(session().fileName().isEmpty());

    dialogs.saveAnswer = std::nullopt;  // the name asked for is not given
    ui().totalSectionCountEdit->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(dialogs.lastSaveFilter.isEmpty()) << "asked for a name";
    EXPECT_EQ(fileBytes(old), oldBytes);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

TEST_F(DesktopTest, TheTitleFollowsTheNetworksKind)
{
    click(ui().exhaustButton);
    EXPECT_EQ(title(), QStringLiteral("Без имени[*] — Вытяжная сеть — Norvalis"));
    click(ui().supplyButton);
    EXPECT_EQ(title(), QStringLiteral("Без имени[*] — Приточная сеть — Norvalis"));
}

TEST_F(DesktopTest, RecentCalculationsListTheLastEightLatestFirst)
{
    setupTrunk(2, 3);
    QStringList saved;
    for (int i = 1; i <= 9; ++i) {
        saved.prepend(dir.filePath(QStringLiteral("расчёт%1.json").arg(i)));
        pressSave(saved.front(), Qt::ControlModifier | Qt::ShiftModifier);
    }
    // Saved again, the seventh stays one entry and comes first.
    pressSave(saved[2], Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList expected{saved[2], saved[0], saved[1], saved[3], saved[4], saved[5], saved[6], saved[7]};
    EXPECT_EQ(recentCalculations(), expected);

    QMenu* recent = session().recentMenu();
    emit recent->aboutToShow();
    const QList<QAction*> items = recent->actions();
    ASSERT_EQ(items.size(), 8);
    EXPECT_EQ(items[0]->text(), QStringLiteral("&1 расчёт7.json   (%1)").arg(QDir::toNativeSeparators(dir.path())));

    // Chosen, the file opens: the first, with what it holds.
    walkFirstPass({{"500", "5"}});
    pressSave(saved[2]);  // into расчёт7.json, which now has the walk
    trigger(find<QAction>("newCalculationAction"));  // saved: no question
    dialogs.answers = {Dialogs::Answer::No};  // "Сохранить расчёт?": the new one is dropped
    emit recent->aboutToShow();
    ASSERT_TRUE(trigger(recent->actions()[0]));
    EXPECT_EQ(session().fileName(), saved[2]);
    EXPECT_EQ(net().sections[1].flow, Currency::fromInt(500));
    EXPECT_EQ(title(), QStringLiteral("расчёт7.json[*] — Приточная сеть — Norvalis"));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

// The recent files' menu follows each save and open at once, not only from the next start.
TEST_F(DesktopTest, RecentCalculationsFollowEverySaveAndOpen)
{
    restartProgram();
    mainWindow().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    QMenu* recent = session().recentMenu();
    ASSERT_FALSE(recent->menuAction()->isEnabled()) << "no calculation saved yet";
    auto listed = [recent] {
        QStringList files;
        for (QAction* item : recent->actions())
            files << item->data().toString();
        return files;
    };
    const QString first = dir.filePath(QStringLiteral("первый.json"));
    const QString second = dir.filePath(QStringLiteral("второй.json"));
    setupTrunk(2, 3);

    pressSave(first);
    EXPECT_TRUE(recent->menuAction()->isEnabled());
    EXPECT_EQ(listed(), QStringList{first});

    pressSave(second, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(listed(), QStringList({second, first}));

    session().openCalculationFile(first);
    EXPECT_EQ(listed(), QStringList({first, second}));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

TEST_F(DesktopTest, AFileNamedOnTheCommandLineIsOpened)
{
    setupTrunk(2, 3);
    walkFirstPass({{"750", "4"}});
    const QString path = dir.filePath("сеть.json");
    pressSave(path);
    restartProgram();
    ASSERT_EQ(net().sections[1].flow, Currency{});

    windows->openFromCommandLine({QStringLiteral("norvalis"), path});
    EXPECT_EQ(net().sections[1].flow, Currency::fromInt(750));
    EXPECT_EQ(title(), QStringLiteral("сеть.json[*] — Приточная сеть — Norvalis"));
    EXPECT_FALSE(mainWindow().isWindowModified());

    // A name that is no calculation is told, and the window stays as it was.
    windows->openFromCommandLine({QStringLiteral("norvalis"), dir.filePath("нет.json")});
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].startsWith(QStringLiteral("Не удалось открыть расчёт из файла"))) << dialogs.errors[0].toStdString();
    EXPECT_EQ(net().sections[1].flow, Currency::fromInt(750));

    // Started without a file: nothing is opened.
    dialogs.clear();
    windows->openFromCommandLine({QStringLiteral("norvalis")});
    EXPECT_TRUE(dialogs.errors.isEmpty());
}

}  // namespace
}  // namespace norvalis::testing
