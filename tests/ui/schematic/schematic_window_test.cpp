// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include <QDate>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsSimpleTextItem>
#include <QListWidget>
#include <QTemporaryDir>

#include "dl_dxf.h"
#include "tests/layout/dxf_reader.h"
#include "tests/ui/main/calculation_driver.h"
#include "tests/ui/print/pdf_text.h"
#include "ui/schematic/schematic_view.h"
#include "ui/schematic/schematic_window.h"

namespace norvalis::testing {
namespace {

// Builds on CalculationTest's main window and input steps, adding access to the schematic window,
// the texts it paints and the findings it lists.
class SchematicTest : public CalculationTest {
protected:
    SchematicWindow& schematicWindow() { return windows->schematic; }

    // "Вид > Схема сети".
    void openSchematic()
    {
        // Triggers the menu action, then lets queued events run so the window is shown before the
        // check.
        ASSERT_TRUE(trigger(find<QAction>("schematicAction")));
        QCoreApplication::processEvents();
        ASSERT_TRUE(schematicWindow().isVisible());
    }

    // The text of every simple text item in the scene, in the scene's item order; other kinds of
    // text item are not collected.
    QStringList paintedTexts()
    {
        QStringList texts;
        for (QGraphicsItem* item : schematicWindow().scene().items())
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item))
                texts.append(text->text());
        return texts;
    }

    // The findings list's texts in order; an empty list if the window has no child named
    // findingsList.
    QStringList findings()
    {
        auto* list = schematicWindow().findChild<QListWidget*>(QStringLiteral("findingsList"));
        QStringList texts;
        for (int i = 0; list && i < list->count(); ++i)
            texts.append(list->item(i)->text());
        return texts;
    }

    // The grid row of a section of the trunk and branch 1 the fixtures set up.
    static int rowOf(int s) { return s <= 3 ? s + 1 : s + 2; }
};

TEST_F(SchematicTest, ShowsEverySectionOfTheTrunkAndTheBranchWithItsFigures)
{
    supplyTrunkClosed();
    supplyBranchClosed();
    openSchematic();
    EXPECT_EQ(schematicWindow().windowTitle(), "Схема сети");

    const QStringList texts = paintedTexts();
    // Flows of sections 1 to 5 as the fixtures type them.
    const char* const flows[] = {"500", "1000", "2000", "200", "500"};
    for (int s = 1; s <= 5; ++s) {
        SCOPED_TRACE(s);
        // The diameter, velocity and loss texts are built from the grid's own cells, so they
        // follow its number format.
        const int row = rowOf(s);
        // The figures as the grid shows them, with the decimal comma.
        const QString expected[] = {
            QStringLiteral("№ %1").arg(s),
            QStringLiteral("%1 м³/ч").arg(QLatin1String(flows[s - 1])),
            QStringLiteral("Ø ") + cell(4, row),
            cell(5, row) + QStringLiteral(" м/с"),
            QStringLiteral("Rl+Z ") + cell(9, row) + QStringLiteral(" Па"),
        };
        for (const QString& text : expected)
            EXPECT_TRUE(texts.contains(text)) << text.toStdString();
    }
    // Every text lies on top of its box, not hidden under it.
    for (QGraphicsItem* item : schematicWindow().scene().items()) {
        // items() at a point returns items topmost first, so the text must be the first item under
        // its own centre.
        if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
            const QList<QGraphicsItem*> there = schematicWindow().scene().items(text->sceneBoundingRect().center());
            // value(0) gives null when nothing is found, which also fails the comparison.
            EXPECT_EQ(there.value(0), text) << text->text().toStdString();
        }
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Ветка 1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Вентилятор")));

    // 2 = 500 + the branch's 500; nothing joins 3 or 5, and their growing flows are outlets
    // there, shown on the sections and no findings.
    EXPECT_EQ(findings(), QStringList{"Расходы сходятся на всех участках."});
    // 2000 on section 3 against section 2's 1000 leaves 1000; 500 on section 5 against section 4's
    // 200 leaves 300.
    EXPECT_TRUE(texts.contains(QStringLiteral("выпуск 1000 м³/ч")));
    EXPECT_TRUE(texts.contains(QStringLiteral("выпуск 300 м³/ч")));
}

TEST_F(SchematicTest, FollowsEveryStepWhileOpen)
{
    setupTrunk(3, 5);
    openSchematic();
    // Before any flow is typed a section shows a dash for its flow.
    EXPECT_TRUE(paintedTexts().contains(QStringLiteral("— м³/ч")));
    // With only part of the network entered the findings say so rather than report a full balance.
    EXPECT_EQ(findings(), (QStringList{"Расходы сходятся на введённых участках.",
                                       "Введены не все участки сети: расходы ещё не введённых ответвлений не учтены."}));

    // The open window follows each typed section without being reopened.
    walkFirstPass({{"500", "5"}});
    EXPECT_TRUE(paintedTexts().contains(QStringLiteral("500 м³/ч")));
    walkFirstPass({{"1000", "4.5"}, {"2000", "6"}});
    // 1000 on section 2 against section 1's 500 leaves an outlet of 500.
    EXPECT_TRUE(paintedTexts().contains(QStringLiteral("выпуск 500 м³/ч")));
    EXPECT_EQ(findings().first(), "Расходы сходятся на введённых участках.");

    // Drawn dashed until the path is closed, then solid.
    EXPECT_FALSE(schematicWindow().schematic().sections[0].calculated);
    confirmBand("4", "8");
    // Finishing the second pass closes the path, which turns the first section from dashed to
    // solid.
    walkSecondPass({{"1.5", 'p'}, {"0.8", 'p'}, {"2", 0}});
    EXPECT_TRUE(schematicWindow().schematic().sections[0].calculated);

    // Afterwards exactly one drawn section, number 2, is marked current.
    selectSection(2);
    for (const DrawnSection& s : schematicWindow().schematic().sections)
        EXPECT_EQ(s.current, s.section == 2) << "section " << s.section;
}

TEST_F(SchematicTest, ClickingASectionShowsItInTheNavigator)
{
    supplyTrunkClosed();
    openSchematic();
    auto* view = schematicWindow().findChild<SchematicView*>(QStringLiteral("view"));
    ASSERT_NE(view, nullptr);
    const DrawnSection& second = schematicWindow().schematic().sections[1];
    // The centre of section 2's label box, in scene coordinates.
    const QPointF middle((second.label.left + second.label.right()) / 2, (second.label.top + second.label.bottom()) / 2);
    // mapFromScene turns the scene point into viewport coordinates for the click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(middle));
    QCoreApplication::processEvents();
    EXPECT_EQ(ui().sectionNumberEdit->text(), "2");
    // The click moves the network's current section too, not only the number in the edit.
    EXPECT_EQ(net().currentSection, 2);
    EXPECT_TRUE(schematicWindow().schematic().sections[1].current);
}

TEST_F(SchematicTest, FindsATypingSlipInAnExhaustNetwork)
{
    // Exhaust air gathers towards the fan as supply air spreads from it: section 2 takes at least
    // section 1's 300 and the branch's 350, more than the 600 typed.
    chooseExhaust();
    setupTrunk(2, 3);
    // Section 1 carries 300 and section 2 is typed as 600.
    walkFirstPass({{"300", "5"}, {"600", "4"}});
    confirmBand("4", "8");
    walkSecondPass({{"1", 'p'}, {"2", 0}});
    setupBranch(1, 3, 2);
    walkFirstPass({{"350", "3"}});
    openSchematic();
    // Expected 300 + 350 = 650 against the typed 600, a difference of 600 − 650 = −50.
    EXPECT_EQ(findings(), (QStringList{"Участок 2: расход 600 м³/ч, а участок 1 и ветка 1 (участок 3) дают 650 м³/ч — "
                                       "разница -50 м³/ч"}));
    // The same difference is drawn on the schematic as well.
    EXPECT_TRUE(paintedTexts().contains(QStringLiteral("ΔL -50 м³/ч")));
}

TEST_F(SchematicTest, ExportWritesSvgOrPngByTheExtension)
{
    supplyTrunkClosed();
    openSchematic();
    QTemporaryDir dir;
    struct Case {
        const char* chosen;
        const char* written;
        QByteArray begins;
    };
    // Extension matching ignores letter case, as "scheme.PNG" shows, and a name without one is
    // written as SVG with ".svg" added.
    const Case cases[] = {
        {"scheme.svg", "scheme.svg", "<?xml"},
        {"scheme.PNG", "scheme.PNG", "\x89PNG"},
        {"scheme", "scheme.svg", "<?xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // The recording dialogs return this path as the save choice.
        dialogs.saveAnswer = dir.filePath(QLatin1String(c.chosen));
        click(schematicWindow().findChild<QPushButton*>(QStringLiteral("exportButton")));
        QFile file(dir.filePath(QLatin1String(c.written)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith(c.begins));
        // The SVG keeps its labels as text, so a label string can be found in the file.
        if (c.begins == "<?xml")
            EXPECT_TRUE(QString::fromUtf8(bytes).contains(QStringLiteral("Rl+Z")));
    }
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();

    dialogs.saveAnswer = dir.filePath(QStringLiteral("scheme.jpg"));
    click(schematicWindow().findChild<QPushButton*>(QStringLiteral("exportButton")));
    // An unknown extension gives one error naming the accepted ones, and writes no file.
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors[0].contains(QStringLiteral("укажите расширение .svg, .png или .dxf")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("scheme.jpg"))));
}

TEST_F(SchematicTest, PictureFilesCarryTheTitleBlockAndTheFlowCheck)
{
    supplyTrunkClosed();
    supplyBranchClosed();
    mainWindow().setDocumentProperties({QStringLiteral("Школа № 5"), QStringLiteral("П2"), QStringLiteral("Петрова"),
                                        QDate(2026, 3, 14)});
    openSchematic();
    QTemporaryDir dir;
    dialogs.saveAnswer = dir.filePath(QStringLiteral("scheme.svg"));
    click(schematicWindow().findChild<QPushButton*>(QStringLiteral("exportButton")));
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    QFile file(dir.filePath(QStringLiteral("scheme.svg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    QStringList expected{"Объект", "Школа № 5", "Система", "П2", "Инженер", "Петрова", "Дата", "14.03.2026",
                         "Проверка расходов"};
    // The findings the window lists must also appear in the file.
    expected += findings();
    // At least one finding, so the flow-check part of the file is really exercised.
    ASSERT_GE(findings().size(), 1);
    // Escaped because text inside the SVG is XML-escaped.
    for (const QString& text : expected)
        EXPECT_TRUE(svg.contains(text.toHtmlEscaped())) << text.toStdString();
    // The window's own picture stays as it was: the drawing only.
    EXPECT_FALSE(paintedTexts().contains(QStringLiteral("Проверка расходов")));
}

TEST_F(SchematicTest, DxfExportIsADrawingWithTheFiguresTheTitleBlockAndTheFlowCheck)
{
    supplyTrunkClosed();
    supplyBranchClosed();
    mainWindow().setDocumentProperties({QStringLiteral("Школа № 5"), QStringLiteral("П2"), QStringLiteral("Петрова"),
                                        QDate(2026, 3, 14)});
    openSchematic();
    QTemporaryDir dir;
    // No extension given; the file is read back as scheme.dxf, so ".dxf" is added.
    dialogs.saveAnswer = dir.filePath(QStringLiteral("scheme"));
    auto* button = schematicWindow().findChild<QPushButton*>(QStringLiteral("dxfExportButton"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), QStringLiteral("Экспорт схемы в DXF…"));
    click(button);
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    // The save dialog was offered a DXF filter.
    EXPECT_TRUE(dialogs.lastSaveFilter.contains(QStringLiteral("*.dxf")));

    Drawing drawing;
    DL_Dxf reader;
    // Parses the written file into drawing, which gathers lines and texts per layer; encodeName
    // gives the path in the file system's encoding.
    ASSERT_TRUE(reader.in(QFile::encodeName(dir.filePath(QStringLiteral("scheme.dxf"))).toStdString(), &drawing));
    // Five sections, each its duct: the heaviest path's on a layer of its own.
    const std::size_t ducts = drawing.lines["DUCTS"].size() - 2;  // less the fan's blades
    // Every section is drawn once, on DUCTS or on HEAVIEST-PATH.
    EXPECT_EQ(ducts + drawing.lines["HEAVIEST-PATH"].size(), 5u);
    EXPECT_GE(drawing.lines["HEAVIEST-PATH"].size(), 3u);
    const char* const flows[] = {"500", "1000", "2000", "200", "500"};
    // The lengths as typed, trailing zeros dropped as on every label.
    const char* const lengths[] = {"5", "4,5", "6", "3", "2,5"};
    for (int s = 1; s <= 5; ++s) {
        SCOPED_TRACE(s);
        const int row = rowOf(s);
        const QString expected[] = {
            QStringLiteral("№ %1").arg(s),
            QStringLiteral("%1 м³/ч").arg(QLatin1String(flows[s - 1])),
            QStringLiteral("Ø ") + cell(4, row),
            QStringLiteral("l %1 м").arg(QString::fromUtf8(lengths[s - 1])),
            QStringLiteral("Σζ ") + cell(8, row),
        };
        for (const QString& text : expected)
            EXPECT_TRUE(drawing.hasText("LABELS", text.toStdString())) << text.toStdString();
    }
    // The title block fields set in the document properties above.
    for (const char* text : {"Школа № 5", "П2", "Петрова", "14.03.2026"})
        EXPECT_TRUE(drawing.hasText("TITLE-BLOCK", text)) << text;
    // The flow check as the window lists it, under its heading.
    std::vector<std::string> list{"Проверка расходов"};
    for (const QString& finding : findings())
        list.push_back(finding.toStdString());
    std::vector<std::string> balance = drawing.texts["FLOW-BALANCE"];
    // Drops the "ΔL " difference labels, leaving the heading and the findings; rfind(..., 0) == 0
    // tests for a prefix.
    balance.erase(std::remove_if(balance.begin(), balance.end(), [](const std::string& t) { return t.rfind("ΔL ", 0) == 0; }),
                  balance.end());
    // The same texts in the same order as the window lists them.
    EXPECT_EQ(balance, list);
}

TEST_F(SchematicTest, PdfHasTheSchematicRightAfterThePrintout)
{
    supplyTrunkClosed();
    supplyBranchClosed();
    QTemporaryDir dir;
    const QString path = dir.filePath("calc.pdf");
    dialogs.saveAnswer = path;
    // The PDF export writes to the path the save dialog answer gives.
    ASSERT_TRUE(trigger(find<QAction>("exportPdfAction")));
    ASSERT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    const QStringList pages = pdfPages(path);
    // The printout is the grid's sheet and the sheet of its band and branch tables.
    ASSERT_GE(pages.size(), 4);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Увязка ответвлений")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Схема сети")));
    // The schematic carries its own sheet number, the third.
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Лист 3 из")));

    // Every section's number with its diameter: the nearest "Ø" under it in the same column.
    const std::vector<PdfWord> words = pdfWords(path);
    for (int s = 1; s <= 5; ++s) {
        SCOPED_TRACE(s);
        // Searches up to the last-but-one word so that &w + 1, the next word in the vector, always
        // exists; a section number is "№" followed by the number as a separate word.
        const auto number = std::find_if(words.begin(), words.end() - 1, [&](const PdfWord& w) {
            return w.text == QStringLiteral("№") && (&w + 1)->text == QString::number(s);
        });
        ASSERT_NE(number, words.end() - 1);
        const PdfWord* size = nullptr;
        // Among "Ø" words whose left edge lies within 1 unit of the number's and below it, keeps
        // the one with the smallest yMin, the nearest; j + 1 < size keeps size + 1 valid.
        for (std::size_t j = 0; j + 1 < words.size(); ++j) {
            const PdfWord& w = words[j];
            if (w.text == QStringLiteral("Ø") && std::abs(w.xMin - number->xMin) < 1.0 && w.yMin > number->yMin &&
                (!size || w.yMin < size->yMin))
                size = &w;
        }
        ASSERT_NE(size, nullptr);
        // The word after "Ø" must equal the diameter in the grid's fourth column for that section.
        EXPECT_EQ((size + 1)->text, cell(4, rowOf(s)));
    }
}

}  // namespace
}  // namespace norvalis::testing
