// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation as a document to file: its properties, the printout's title block and tables,
// the PDF and the CSV, read back as the user would.
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

#include "io/calculation_file.h"
#include "tests/ui/main/calculation_driver.h"
#include "tests/ui/print/pdf_text.h"
#include "ui/main/calculation_session.h"

namespace norvalis::testing {
namespace {

class DocumentTest : public CalculationTest {
protected:
    CalculationSession& session() { return windows->session; }

    // Types any text key by key, Cyrillic included, into the focused field.
    static void typeKeys(QWidget* field, const QString& text)
    {
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

    QDialog* propertiesDialog() { return mainWindow().findChild<QDialog*>(QStringLiteral("propertiesDialog")); }

    // "Свойства расчёта…" from the menu, the fields typed, then the key that closes the dialog.
    void typeProperties(const QString& object, const QString& system, const QString& engineer, const QString& date,
                        Qt::Key closingKey)
    {
        ASSERT_TRUE(trigger(session().propertiesItem()));
        QDialog* dialog = propertiesDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
        const std::pair<const char*, QString> fields[] = {
            {"objectEdit", object}, {"systemEdit", system}, {"engineerEdit", engineer}};
        for (const auto& [name, text] : fields) {
            auto* field = dialog->findChild<QLineEdit*>(QLatin1String(name));
            ASSERT_NE(field, nullptr) << name;
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            typeKeys(field, text);
        }
        auto* dateEdit = dialog->findChild<QDateEdit*>(QStringLiteral("dateEdit"));
        ASSERT_NE(dateEdit, nullptr);
        dateEdit->setFocus();
        dateEdit->setSelectedSection(QDateTimeEdit::DaySection);
        // The day, the month and the year, each typed into its own part of the field.
        const QStringList parts = date.split(QLatin1Char('.'));
        const QDateTimeEdit::Section sections[] = {QDateTimeEdit::DaySection, QDateTimeEdit::MonthSection,
                                                   QDateTimeEdit::YearSection};
        for (int i = 0; i < 3; ++i) {
            dateEdit->setSelectedSection(sections[i]);
            QTest::keyClicks(dateEdit, parts[i]);
        }
        QTest::keyClick(dateEdit, closingKey);
    }

    // The network of the document tests: the supply trunk 1-2-3 (band 4 to 8), branch 1 of
    // sections 4-5 joining section 2 (band 4 up to section 2's 5,6 m/s), branch 2 of section 6
    // joining section 3 (band 3 up to section 3's 8,9286 m/s). Worked out by hand: branch 1
    // loses 35,8843 Pa against 27,9083 Pa, +28,5793 %; branch 2 loses 35,7542 Pa against
    // 56,8428 Pa, −37,0999 %, taken away by a bore of 130,1 mm in its 180 mm duct.
    void threePathNetwork()
    {
        setupTrunk(3, 6);
        walkFirstPass({{"500", "5"}, {"1000", "4.50"}, {"2000", "6"}});
        confirmBand("4", "8");
        walkSecondPass({{"1.5", 'p'}, {"0.8", 'p'}, {"2", 0}});
        setupBranch(2, 4, 2);
        walkFirstPass({{"200", "3.0"}, {"500", "2.5"}});
        confirmBand("4", nullptr);
        walkSecondPass({{"1", 'p'}, {"0.5", 'o'}});
        setupBranch(1, 6, 3);
        walkFirstPass({{"300", "2"}});
        confirmBand("3", nullptr);
        walkSecondPass({{"0.2", 'o'}});
        ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    }

    QString exportTo(QAction* item, const QString& name)
    {
        const QString path = dir_.filePath(name);
        dialogs.saveAnswer = path;
        EXPECT_TRUE(trigger(item));
        EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
        return path;
    }

    QStringList csvLines(const QString& name)
    {
        QFile file(exportTo(session().csvItem(), name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines.takeLast(), QString());
        return lines;
    }

    QTemporaryDir dir_;
};

TEST_F(DocumentTest, PropertiesAreTypedWithKeysAndKeptInTheCalculationFile)
{
    typeProperties(QStringLiteral("Школа № 5"), QStringLiteral("П1"), QStringLiteral("Петров А. С."),
                   QStringLiteral("03.11.2026"), Qt::Key_Return);
    EXPECT_FALSE(propertiesDialog()->isVisible());
    const DocumentProperties typed{QStringLiteral("Школа № 5"), QStringLiteral("П1"), QStringLiteral("Петров А. С."),
                                   QDate(2026, 11, 3)};
    EXPECT_EQ(mainWindow().documentProperties(), typed);

    // Enter in a text field is OK too.
    ASSERT_TRUE(trigger(session().propertiesItem()));
    auto* system = propertiesDialog()->findChild<QLineEdit*>(QStringLiteral("systemEdit"));
    QTest::keyClick(system, Qt::Key_A, Qt::ControlModifier);
    typeKeys(system, QStringLiteral("П2"));
    QTest::keyClick(system, Qt::Key_Enter);
    EXPECT_FALSE(propertiesDialog()->isVisible());
    EXPECT_EQ(mainWindow().documentProperties().system, QStringLiteral("П2"));
    typeProperties(typed.object, typed.system, typed.engineer, QStringLiteral("03.11.2026"), Qt::Key_Return);

    // Esc drops what was typed since.
    typeProperties(QStringLiteral("Другой"), QStringLiteral("В2"), QStringLiteral("Иванов"), QStringLiteral("01.01.2027"),
                   Qt::Key_Escape);
    EXPECT_FALSE(propertiesDialog()->isVisible());
    EXPECT_EQ(mainWindow().documentProperties(), typed);

    const QString path = dir_.filePath("calc.json");
    dialogs.saveAnswer = path;
    ASSERT_TRUE(trigger(session().saveItem()));
    restartProgram();
    EXPECT_EQ(mainWindow().documentProperties(), DocumentProperties{});
    dialogs.openAnswer = path;
    ASSERT_TRUE(trigger(session().openItem()));
    EXPECT_EQ(mainWindow().documentProperties(), typed);
    EXPECT_FALSE(session().hasUnsavedChanges());

    // The dialog opens on what is stored; a calculation without a date offers today's.
    ASSERT_TRUE(trigger(session().propertiesItem()));
    EXPECT_EQ(propertiesDialog()->findChild<QLineEdit*>(QStringLiteral("systemEdit"))->text(), QStringLiteral("П1"));
    EXPECT_EQ(propertiesDialog()->findChild<QDateEdit*>(QStringLiteral("dateEdit"))->date(), QDate(2026, 11, 3));
    QTest::keyClick(propertiesDialog(), Qt::Key_Escape);
    restartProgram();
    ASSERT_TRUE(trigger(session().propertiesItem()));
    EXPECT_EQ(propertiesDialog()->findChild<QDateEdit*>(QStringLiteral("dateEdit"))->date(), QDate::currentDate());
}

// Properties typed in the dialog are a step of the calculation: undo and redo take them back and
// again in their turn among the network's own steps.
TEST_F(DocumentTest, PropertiesTypedAreUndoneAndRedoneInTurnWithTheSteps)
{
    const QString flowOfSection1 = QStringLiteral("300");
    const DocumentProperties first{QStringLiteral("Школа № 5"), QStringLiteral("П1"), QStringLiteral("Петров А. С."),
                                   QDate(2026, 11, 3)};
    const DocumentProperties second{QStringLiteral("Склад"), QStringLiteral("В3"), QStringLiteral("Орлова"),
                                    QDate(2026, 12, 1)};
    typeProperties(first.object, first.system, first.engineer, QStringLiteral("03.11.2026"), Qt::Key_Return);
    setupTrunk(1, 1);
    walkFirstPass({{"300", "3"}});
    typeProperties(second.object, second.system, second.engineer, QStringLiteral("01.12.2026"), Qt::Key_Return);
    ASSERT_EQ(mainWindow().documentProperties(), second);
    QAction* undo = find<QAction>("undoAction");
    QAction* redo = find<QAction>("redoAction");

    ASSERT_TRUE(trigger(undo));
    EXPECT_EQ(mainWindow().documentProperties(), first);
    EXPECT_EQ(cell(2, 2), flowOfSection1);
    ASSERT_TRUE(trigger(undo));  // the walk's step
    EXPECT_EQ(mainWindow().documentProperties(), first);
    EXPECT_EQ(cell(2, 2), QString());
    // The set-up's steps, then the first properties.
    for (int n = 0; n < 10 && mainWindow().documentProperties() == first; ++n)
        ASSERT_TRUE(trigger(undo));
    EXPECT_EQ(mainWindow().workflowState(), WorkflowState::Start);
    EXPECT_EQ(mainWindow().documentProperties(), DocumentProperties{});

    for (int n = 0; n < 10 && mainWindow().documentProperties() != second; ++n)
        ASSERT_TRUE(trigger(redo));
    EXPECT_EQ(mainWindow().documentProperties(), second);
    EXPECT_EQ(cell(2, 2), flowOfSection1);
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
}

TEST_F(DocumentTest, PdfCarriesTheTitleBlockOnEverySheetTheBandsAndTheBranches)
{
    threePathNetwork();
    typeProperties(QStringLiteral("Школа № 5"), QStringLiteral("П1"), QStringLiteral("Петров А. С."),
                   QStringLiteral("03.11.2026"), Qt::Key_Return);
    const QStringList pages = pdfPages(exportTo(session().pdfItem(), QStringLiteral("calc.pdf")));
    ASSERT_GE(pages.size(), 3);
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        const QString page = pages[p].simplified();
        for (const char* text : {"Школа № 5", "П1", "Петров А. С.", "03.11.2026"})
            EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text;
        EXPECT_TRUE(page.contains(QStringLiteral("Лист %1 из %2").arg(p + 1).arg(pages.size()))) << page.toStdString();
    }
    // The grid's sheet, then the tables: each path's band and each branch's row.
    const QString tables = pages[1].simplified();
    EXPECT_TRUE(tables.contains(QStringLiteral("Магистраль 1–3 4 8"))) << tables.toStdString();
    EXPECT_TRUE(tables.contains(QStringLiteral("Ветка №1 4–5 4 5,6")));
    EXPECT_TRUE(tables.contains(QStringLiteral("Ветка №2 6 3 8,9286")));
    EXPECT_TRUE(tables.contains(QStringLiteral("Ветка №1 4–5 2 35,8843 27,9083 28,5793 % не требуется")));
    EXPECT_TRUE(tables.contains(QStringLiteral("Ветка №2 6 3 35,7542 56,8428 -37,0999 % 130,1")));
    // Re = 0,001·250·5,6 / 1,5·10⁻⁵ for section 2.
    const QString record = pages.mid(2).join('\n');
    EXPECT_TRUE(record.contains(QStringLiteral("Re = V·D/ν = 93333,333 (ν = 1,5·10⁻⁵ м²/с)"))) << record.toStdString();
}

TEST_F(DocumentTest, CsvHasOneHeadingAPathColumnAndClosingTotals)
{
    threePathNetwork();
    const QStringList lines = csvLines(QStringLiteral("grid.csv"));
    // Stored values in the decimal comma ("4,5", typed "4,50"); every section names its material, sheet steel here.
    const QStringList expected = {
        "Путь;№ участка;Расход L, м³/ч;Длина l, м;Диаметр D/Dэ, мм;Скорость V, м/с;Удельные потери R, Па/м;"
        "Динамическое давление Pд, Па;Σζ;Потери на участке Rl+Z, Па;Потери от начала пути, Па;"
        "Дополнительное сопротивление, Па;Размеры сечения, мм;Материал",
        "Магистраль;1;500;5;200;4,375;1,2761;11,6758;1,8438;27,9083;27,9083;0;0 * 0;Листовая сталь",
        "Магистраль;2;1000;4,5;250;5,6;1,5174;19,1296;1,1556;28,9345;56,8428;0;0 * 0;Листовая сталь",
        "Магистраль;3;2000;6;280;8,9286;3,1253;48,6291;2;116,01;172,8528;0;0 * 0;Листовая сталь",
        "Ветка №1;4;200;3;140;3,5714;1,3775;7,7805;1,4561;15,4617;15,4617;0;0 * 0;Листовая сталь",
        "Ветка №1;5;500;2,5;200;4,375;1,2761;11,6758;1,4759;20,4226;35,8843;0;0 * 0;Листовая сталь",
        "Ветка №2;6;300;2;180;3,2407;0,8437;6,4063;5,3177;35,7542;35,7542;0;0 * 0;Листовая сталь",
        "Суммарные потери в сети, Па;172,8528",
        "Невязка, %: Ветка №1;28,5793",
        "Невязка, %: Ветка №2;-37,0999",
    };
    ASSERT_EQ(lines.size(), expected.size()) << lines.join('\n').toStdString();
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].toStdString(), expected[i].toStdString());
}

// The documents are drawn from the calculation, not read from the grid on screen: a grid cut to
// its first rows and hidden leaves the CSV and the PDF whole.
TEST_F(DocumentTest, CsvAndPdfTakeEveryRowFromTheCalculationWhateverTheGridShows)
{
    threePathNetwork();
    ui().resultsGrid->setRowCount(3);
    ui().resultsGrid->hide();

    const QStringList lines = csvLines(QStringLiteral("cut.csv"));
    ASSERT_EQ(lines.size(), 10) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[6], QStringLiteral("Ветка №2;6;300;2;180;3,2407;0,8437;6,4063;5,3177;35,7542;35,7542;0;0 * 0;Листовая сталь"));
    EXPECT_EQ(lines[7], QStringLiteral("Суммарные потери в сети, Па;172,8528"));
    const QStringList pages = pdfPages(exportTo(session().pdfItem(), QStringLiteral("cut.pdf")));
    ASSERT_GE(pages.size(), 1);
    EXPECT_TRUE(pages[0].simplified().contains(QStringLiteral("6 300 2 180 3,2407"))) << pages[0].toStdString();
}

// A branch still being walked has no loss of its own yet: no imbalance is made up for it.
// A length typed with a point under the Russian locale is stored and shown as the locale
// writes it: "4,5" in the grid, the printout's sheets (the PDF) and the CSV, and nowhere "4.5".
TEST_F(DocumentTest, ALengthTypedWithAPointShowsTheDecimalCommaEverywhere)
{
    setupTrunk(2, 2);
    typeInto(ui().sectionFlowEdit, QStringLiteral("500"));
    typeInto(ui().sectionLengthEdit, QStringLiteral("4.5"));
    click(ui().nextSectionButton);
    walkFirstPass({{"1000", "7"}});
    confirmBand("4", "8");
    walkSecondPass({{"1", 'p'}, {"2", 0}});
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();

    EXPECT_EQ(cell(col(ResultsColumn::Length), 2), QStringLiteral("4,5"));
    const QStringList csv = csvLines(QStringLiteral("point.csv"));
    ASSERT_GE(csv.size(), 2);
    EXPECT_TRUE(csv[1].startsWith(QStringLiteral("Магистраль;1;500;4,5;"))) << csv[1].toStdString();
    const QStringList pages = pdfPages(exportTo(session().pdfItem(), QStringLiteral("point.pdf")));
    ASSERT_GE(pages.size(), 1);
    EXPECT_TRUE(pages[0].simplified().contains(QStringLiteral("1 500 4,5 "))) << pages[0].toStdString();
    // The PDF is the printout's sheets, drawn by the print window as the printer gets them.
    for (const QString& page : pages)
        EXPECT_FALSE(page.contains(QStringLiteral("4.5")));
}

TEST_F(DocumentTest, BranchBeingWalkedHasNoImbalanceYet)
{
    supplyTrunkClosed();
    setupBranch(2, 4, 2);
    walkFirstPass({{"200", "3.0"}});
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();

    const QStringList lines = csvLines(QStringLiteral("walking.csv"));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.mid(lines.size() - 2),
              (QStringList{"Суммарные потери в сети, Па;172,8528", "Невязка, %: Ветка №1;—"}));
    const PrintReport report = mainWindow().printReport();
    ASSERT_EQ(report.branches.size(), 1u);
    EXPECT_EQ(report.branches[0], (QStringList{"Ветка №1", "4–5", "2", "—", "27,9083", "—", "—"}));
    EXPECT_EQ(report.bands[1], (QStringList{"Ветка №1", "4–5", "—", "—"}));
}

}  // namespace
}  // namespace norvalis::testing
