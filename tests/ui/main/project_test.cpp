// SPDX-License-Identifier: GPL-3.0-or-later
// A project of several systems in one window: made, switched, undone each on its own, saved,
// opened and deleted through the "Система" menu and the list beside the grid.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QListWidget>
#include <QTemporaryDir>

#include "tests/ui/main/calculation_driver.h"
#include "tests/ui/print/pdf_text.h"
#include "ui/main/window_snapshot_mapping.h"
#include "ui/main/calculation_session.h"

namespace norvalis::testing {
namespace project_test {

constexpr int kFlowColumn = 2;
constexpr int kDiameterColumn = 4;

class ProjectTest : public CalculationTest {
protected:
    QListWidget* list() { return find<QListWidget>("systemList"); }
    QAction* item(const char* name) { return find<QAction>(name); }
    QStringList listed()
    {
        QStringList names;
        for (int i = 0; i < list()->count(); ++i)
            names.append(list()->item(i)->text());
        return names;
    }
    // A click on the system's line in the list.
    void chooseSystem(int row)
    {
        const QRect place = list()->visualItemRect(list()->item(row));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    }
    void rename(const char* name)
    {
        dialogs.textAnswer = QString::fromUtf8(name);
        ASSERT_TRUE(trigger(item("renameSystemAction")));
    }
    // П1 the sized supply trunk of three sections; П2 a trunk of one section of 300 m³/h walked.
    // (Named first: a name is a step of the system's undo like any other.)
    void makeTwoSystems()
    {
        rename("П1");
        supplyTrunkSized();
        ASSERT_TRUE(trigger(item("newSystemAction")));
        setupTrunk(1, 1);
        walkFirstPass({{"300", "3"}});
    }
};

TEST_F(ProjectTest, TwoSystemsSwitchedUndoEachOnTheirOwn)
{
    makeTwoSystems();
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("П1"), QStringLiteral("П2")}));
    EXPECT_EQ(list()->accessibleName(), QStringLiteral("Системы проекта"));
    EXPECT_EQ(cell(kFlowColumn, 2), QStringLiteral("300"));

    chooseSystem(0);
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_EQ(cell(kFlowColumn, 4), QStringLiteral("2000"));
    EXPECT_EQ(cell(kDiameterColumn, 2), QStringLiteral("200"));
    ASSERT_TRUE(trigger(item("undoAction")));  // П1's sizing undone
    EXPECT_EQ(cell(kDiameterColumn, 2), QString());
    EXPECT_EQ(cell(kFlowColumn, 2), QStringLiteral("500"));

    chooseSystem(1);
    EXPECT_EQ(cell(kFlowColumn, 2), QStringLiteral("300"));
    ASSERT_TRUE(trigger(item("undoAction")));  // П2's section walk undone
    EXPECT_EQ(cell(kFlowColumn, 2), QString());

    // Back in П1, undo and redo go on where they stood.
    chooseSystem(0);
    EXPECT_EQ(cell(kDiameterColumn, 2), QString());
    ASSERT_TRUE(trigger(item("redoAction")));
    EXPECT_EQ(cell(kDiameterColumn, 2), QStringLiteral("200"));
    ASSERT_TRUE(trigger(item("undoAction")));
    ASSERT_TRUE(trigger(item("undoAction")));  // and on into the walk: section 3 unwalked
    EXPECT_EQ(cell(kFlowColumn, 4), QString());
    EXPECT_EQ(cell(kFlowColumn, 2), QStringLiteral("500"));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ProjectTest, SavedAndOpenedWithEverySystem)
{
    makeTwoSystems();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("проект.json"));
    dialogs.saveAnswer = file;
    ASSERT_TRUE(trigger(windows->session.saveAsItem()));
    EXPECT_FALSE(windows->session.hasUnsavedChanges());
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readLine().contains(R"("system":1,"systems":2)"));

    restartProgram();
    dialogs.openAnswer = file;
    ASSERT_TRUE(trigger(windows->session.openItem()));
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("П1"), QStringLiteral("П2")}));
    EXPECT_EQ(cell(kDiameterColumn, 4), QStringLiteral("280"));
    chooseSystem(1);
    EXPECT_EQ(cell(kFlowColumn, 2), QStringLiteral("300"));
    EXPECT_FALSE(windows->session.hasUnsavedChanges());
}

TEST_F(ProjectTest, RecoveryAfterACrashRestoresEverySystem)
{
    QTemporaryDir dir;
    const QString recovery = dir.filePath(QStringLiteral("recovery.json"));
    windows->session.enableRecovery(recovery);
    makeTwoSystems();
    // The program ends without its clean exit, as a crash ends it.
    restartProgram();
    windows->session.enableRecovery(recovery);
    dialogs.answers = {Dialogs::Answer::Yes};
    windows->session.offerRecovery();
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("П1"), QStringLiteral("П2")}));
    EXPECT_EQ(cell(kDiameterColumn, 4), QStringLiteral("280"));
    chooseSystem(1);
    EXPECT_EQ(cell(kFlowColumn, 2), QStringLiteral("300"));
    EXPECT_TRUE(windows->session.hasUnsavedChanges());
}

TEST_F(ProjectTest, SwitchingAwayFromUnsavedWorkKeepsTheProjectUnsaved)
{
    makeTwoSystems();
    QTemporaryDir dir;
    dialogs.saveAnswer = dir.filePath(QStringLiteral("p.json"));
    ASSERT_TRUE(trigger(windows->session.saveAsItem()));
    chooseSystem(0);
    ASSERT_TRUE(trigger(item("undoAction")));
    chooseSystem(1);
    EXPECT_TRUE(windows->session.hasUnsavedChanges());
}

TEST_F(ProjectTest, DeletingAsksAndNeverTakesTheLast)
{
    EXPECT_FALSE(item("deleteSystemAction")->isEnabled());
    makeTwoSystems();
    ASSERT_TRUE(trigger(item("deleteSystemAction")));  // no answer given: Нет
    EXPECT_EQ(dialogs.questions.last(), QStringLiteral("Удалить систему «П2» вместе с её расчётом?"));
    EXPECT_EQ(listed().size(), 2);
    dialogs.answers = {Dialogs::Answer::Yes};
    ASSERT_TRUE(trigger(item("deleteSystemAction")));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("П1")});
    EXPECT_EQ(cell(kFlowColumn, 4), QStringLiteral("2000"));
    EXPECT_FALSE(item("deleteSystemAction")->isEnabled());
}

TEST_F(ProjectTest, CopyTakesTheCalculationAndRenameRefusesATakenName)
{
    makeTwoSystems();
    chooseSystem(0);
    ASSERT_TRUE(trigger(item("copySystemAction")));
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("П1"), QStringLiteral("П2"), QStringLiteral("П3")}));
    EXPECT_EQ(cell(kDiameterColumn, 4), QStringLiteral("280"));
    rename("П1");
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Система «П1» в проекте уже есть."));
    rename("  ");
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("Имя системы не может быть пустым."));
    rename("В1");
    EXPECT_EQ(listed().last(), QStringLiteral("В1"));
    EXPECT_EQ(mainWindow().documentProperties().system, QStringLiteral("В1"));
}

// П1 the supply trunk closed: 2000 m³/h at the fan, 172,8528 Pa over sections 1–3 of a network of
// five; П2 a trunk of one section still in its first pass: its flow known, its duty not yet.
TEST_F(ProjectTest, SummedUpAsItsOwnCsv)
{
    supplyTrunkClosed();
    rename("П1");
    ASSERT_TRUE(trigger(item("newSystemAction")));
    setupTrunk(1, 1);
    walkFirstPass({{"300", "3"}});
    QTemporaryDir dir;
    dialogs.saveAnswer = dir.filePath(QStringLiteral("сводка.csv"));
    ASSERT_TRUE(trigger(windows->documents.summaryCsvItem()));
    QFile csv(*dialogs.saveAnswer);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n")),
              (QStringList{QStringLiteral("Система;Вид;Расход, м³/ч;Напор вентилятора, Па;Путь;Участков;Неувязанных ветвей"),
                           QStringLiteral("П1;приточная;2000;172,8528;Магистраль, уч. 1–3;5;0"),
                           QStringLiteral("П2;приточная;300;—;—;1;0"), QString()}));
}

TEST_F(ProjectTest, PdfOfAllSystemsNumbersItsSheetsOverTheWholeSet)
{
    supplyTrunkClosed();
    rename("П1");
    ASSERT_TRUE(trigger(item("newSystemAction")));
    setupTrunk(1, 1);
    walkFirstPass({{"300", "3"}});
    QTemporaryDir dir;
    dialogs.saveAnswer = dir.filePath(QStringLiteral("все.pdf"));
    ASSERT_TRUE(trigger(windows->documents.pdfAllItem()));
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    const QStringList pages = pdfPages(*dialogs.saveAnswer);
    ASSERT_GE(pages.size(), 3);
    for (int p = 0; p < pages.size(); ++p)
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Лист %1 из %2").arg(p + 1).arg(pages.size()))) << p;
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Сводка по системам проекта")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("172,8528")));
    // Each system's sheets follow under its own name, П1's before П2's; the window shows П2 still.
    EXPECT_TRUE(pages[1].contains(QStringLiteral("П1")) && !pages[1].contains(QStringLiteral("П2"))) << pages[1].toStdString();
    EXPECT_TRUE(pages.last().contains(QStringLiteral("П2")) && !pages.last().contains(QStringLiteral("П1")));
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_EQ(cell(kFlowColumn, 2), QStringLiteral("300"));
}

// Each system's sheets are drawn from the calculation it stores, with its own rows, total, kind
// and properties, and the window stays on the system it shows, untouched: П1 the closed supply
// trunk (2000 m³/h at the fan, 172,8528 Pa), П2 an exhaust trunk of one section of 300 m³/h in its
// first pass, shown.
TEST_F(ProjectTest, PrintOfAllSystemsDrawsEachFromItsOwnCalculation)
{
    supplyTrunkClosed();
    mainWindow().setDocumentProperties({QStringLiteral("Школа № 5"), QStringLiteral("П1"), QStringLiteral("Петров"), QDate(2026, 11, 3)});
    ASSERT_TRUE(trigger(item("newSystemAction")));
    mainWindow().setDocumentProperties({QStringLiteral("Склад"), QStringLiteral("В1"), QStringLiteral("Орлова"), QDate(2026, 12, 1)});
    click(ui().exhaustButton);
    setupTrunk(1, 1);
    walkFirstPass({{"300", "3"}});
    const WindowSnapshot before = takeWindowSnapshot(mainWindow());
    const std::uint64_t revision = windows->session.project().revision();
    QTemporaryDir dir;
    dialogs.printToPdf = dir.filePath(QStringLiteral("все.pdf"));

    ASSERT_TRUE(trigger(windows->documents.printAllItem()));

    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join(QLatin1Char('\n')).toStdString();
    const QStringList pages = pdfPages(*dialogs.printToPdf);
    ASSERT_GE(pages.size(), 3);
    QStringList first, second;
    for (int p = 1; p < pages.size(); ++p)
        (pages[p].contains(QStringLiteral("Школа № 5")) ? first : second).append(pages[p].simplified());
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    const QString p1 = first.join(QLatin1Char('\n'));
    const QString p2 = second.join(QLatin1Char('\n'));
    for (const char* text : {"П1", "Петров", "03.11.2026", "ПРИТОЧНОЙ", "2000", "172,8528"})
        EXPECT_TRUE(p1.contains(QString::fromUtf8(text))) << text;
    for (const char* text : {"Склад", "В1", "Орлова", "01.12.2026", "ВЫТЯЖНОЙ", "300"})
        EXPECT_TRUE(p2.contains(QString::fromUtf8(text))) << text;
    for (const char* text : {"В1", "Орлова", "ВЫТЯЖНОЙ"})
        EXPECT_FALSE(p1.contains(QString::fromUtf8(text))) << text;
    for (const char* text : {"Петров", "ПРИТОЧНОЙ", "2000", "172,8528"})
        EXPECT_FALSE(p2.contains(QString::fromUtf8(text))) << text;

    EXPECT_TRUE(takeWindowSnapshot(mainWindow()) == before);
    EXPECT_EQ(windows->session.project().revision(), revision) << "no system was put aside or shown";
    EXPECT_EQ(list()->currentRow(), 1);
    // The undo of the system shown goes on where it stood: its walk step first.
    ASSERT_TRUE(trigger(item("undoAction")));
    EXPECT_EQ(cell(kFlowColumn, 2), QString());
}

// Alt+С stays with "Справка"; the system menu takes Т.
TEST_F(ProjectTest, MenuLettersAreUniqueInTheSystemMenu)
{
    EXPECT_EQ(find<QMenu>("systemMenu")->title(), QStringLiteral("Сис&тема"));
    QStringList letters;
    for (const char* name : {"newSystemAction", "copySystemAction", "renameSystemAction", "deleteSystemAction"}) {
        const QString text = item(name)->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        ASSERT_GE(amp, 0) << name;
        letters.append(text.mid(amp + 1, 1).toLower());
    }
    letters.removeDuplicates();
    EXPECT_EQ(letters.size(), 4);
}

}  // namespace project_test
}  // namespace norvalis::testing
