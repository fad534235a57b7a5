// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives a whole calculation through the main window as a user would.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/support.h"
#include "tests/ui/main/main_window_fixture.h"
#include "ui/main/main_window.h"
#include "ui/platform/conversions.h"
#include "ui/platform/panel.h"
#include "ui/platform/string_grid.h"
#include "ui/platform/up_down.h"

namespace norvalis::testing {

// One section as the user types it in the first pass; decimals are written with a point here
// and typed with the locale's separator.
struct TypedSection {
    const char* flow;
    const char* length;
};

// The second pass of one section: the own coefficients and the tee side to mark ('o', 'p', or
// 0 to leave the tee buttons as the walk set them).
struct OwnAndTee {
    const char* own;
    char tee;
};

class CalculationTest : public MainWindowTest {
protected:
    // A number written with a point, as the user types it in the current locale.
    static QString typed(const char* text)
    {
        QString s = QString::fromLatin1(text);
        s.replace(QLatin1Char('.'), localeDecimalSeparator());
        return s;
    }

    void useLocale(const QLocale& locale) { QLocale::setDefault(locale); }

    void chooseExhaust() { click(ui().exhaustButton); }

    void walkFirstPass(std::initializer_list<TypedSection> sections)
    {
        for (const TypedSection& s : sections) {
            typeInto(ui().sectionFlowEdit, typed(s.flow));
            typeInto(ui().sectionLengthEdit, typed(s.length));
            click(ui().nextSectionButton);
        }
    }

    void confirmBand(const char* min, const char* max)
    {
        typeInto(ui().minVelocityEdit, typed(min));
        if (max)
            typeInto(ui().maxVelocityEdit, typed(max));
        click(ui().sizeDiametersButton);
    }

    // Marks the tee side as the user does: the tee switch opens the tee panel, then the side.
    void markTee(char side)
    {
        if (side != 'o' && side != 'p')
            return;
        if (!ui().teeCheckBox->isChecked())
            click(ui().teeCheckBox);
        click(side == 'o' ? ui().teeSideBranchButton : ui().teePassageButton);
    }

    void secondPassStep(const OwnAndTee& step)
    {
        markTee(step.tee);
        typeInto(ui().zetaSumEdit, typed(step.own));
        click(ui().nextSectionButton);
    }

    void walkSecondPass(std::initializer_list<OwnAndTee> steps)
    {
        for (const OwnAndTee& step : steps)
            secondPassStep(step);
    }

    void typeIntoCombo(QComboBox* list, const QString& text) { typeInto(list->lineEdit(), text); }

    // Types a section number into the navigator and presses Enter.
    void selectSection(int s) { enterInto(ui().sectionNumberEdit, QString::number(s)); }

    // Every data cell of the grid, to show that a failed step wrote nothing.
    QStringList gridTexts() const
    {
        QStringList texts;
        const StringGrid& grid = *ui().resultsGrid;
        for (int row = 0; row < grid.rowCount() + 1; ++row)
            for (int column = 1; column < grid.columnCount(); ++column)
                texts.append(grid.cell(column, row));
        return texts;
    }

    static Currency value(const char* text) { return Currency::fromValue(std::stold(text)); }

    // Every field of sections first..last and the per-path results agree.
    static void expectSameTables(const Network& actual, const Network& expected, int first, int last)
    {
        expectSameSectionsAndPaths(actual, expected, first, last);
        for (int q = first; q <= last; ++q)
            EXPECT_EQ(actual.sectionOwnZeta[q], expected.sectionOwnZeta[q]) << "section " << q;
    }

    // Grid columns 2 to 11 of a row hold the ten fields of the record as Currency texts.
    void expectRowShows(int row, const SectionRecord& rec, int firstColumn = 2, int lastColumn = 11)
    {
        const Currency fields[] = {rec.flow,        rec.length,     rec.diameter,    rec.velocity, rec.specLoss,
                                   rec.dynPressure, rec.zetaSum, rec.sectionLoss, rec.pathLoss, rec.extraLoss};
        for (int column = firstColumn; column <= lastColumn; ++column)
            EXPECT_EQ(cell(column, row), currencyText(fields[column - 2])) << "row " << row << " column " << column;
    }

    // The supply trunk of the tests: three sections 1 -> 2 -> 3, the flow growing towards the
    // fan, in a network of five sections; section 2's length is typed with a trailing zero, which
    // its cell does not show. Leaves the window in the second pass.
    void supplyTrunkSized()
    {
        setupTrunk(3, 5);
        walkFirstPass({{"500", "5"}, {"1000", "4.50"}, {"2000", "6"}});
        confirmBand("4", "8");
    }

    // ... and walked to its end: passages on sections 1 and 2, own sums 1.5, 0.8 and 2.
    void supplyTrunkClosed()
    {
        supplyTrunkSized();
        walkSecondPass({{"1.5", 'p'}, {"0.8", 'p'}, {"2", 0}});
    }

    // The trunk of the edit and shape tests, walked to its end in a network of totalSections:
    // 1 -> 2 -> 3 (1000, 1500, 2000 m3/h; 5, 10, 4 m) in 4..8 m/s, passages on 1 and 2 (own
    // sums 1,5 and 0,3) and own sum 1 at its end.
    void editedTrunkClosed(int totalSections)
    {
        setupTrunk(3, totalSections);
        walkFirstPass({{"1000", "5"}, {"1500", "10"}, {"2000", "4"}});
        confirmBand("4", "8");
        walkSecondPass({{"1.5", 'p'}, {"0.3", 'p'}, {"1", 0}});
    }

    // The branch of sections 4 -> 5 joining the trunk at section 2, walked to its end: a passage
    // on 4 and the side branch of the tee on 5; section 4's length is typed "3,0".
    void supplyBranchClosed()
    {
        setupBranch(2, 4, 2);
        walkFirstPass({{"200", "3.0"}, {"500", "2.5"}});
        confirmBand("4", nullptr);
        walkSecondPass({{"1", 'p'}, {"0.5", 'o'}});
    }
};

}  // namespace norvalis::testing
