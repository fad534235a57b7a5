// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/fitting_catalogue.h"
#include "engine/section_fitting.h"
#include "support.h"

namespace norvalis {
namespace {

using testing::C;

// Reads each text through C into an amount, keeping the order, since parameters are positional.
std::vector<Currency> paramsOf(std::initializer_list<const char*> texts)
{
    std::vector<Currency> values;
    for (const char* t : texts)
        values.push_back(C(t));
    return values;
}

// Gives only the zeta of zetaOfFitting, which is empty whenever the fitting is refused, and uses
// the V2 rules unless told otherwise.
std::optional<Currency> Zeta(int item, int variant, std::vector<Currency> params, RulesVersion rules = RulesVersion::V2)
{
    return zetaOfFitting(item, variant, params, rules).zeta;
}

// The catalogue must hold 13 items whose numbers follow their positions, so item n sits at index n
// − 1. Item 12 has no variants, which matches its refusal further down asking for ζ by hand.
TEST(FittingCatalogue, ThirteenItemsInTheMenusOrder)
{
    const auto& catalogue = FittingCatalogue();
    ASSERT_EQ(catalogue.size(), 13u);
    const struct {
        int number;
        const char* name;
        std::size_t variants;
    } expected[] = {
        {1, "Цилиндрическая труба заделанная в стену", 2},
        {2, "Диффузор пирамидальный", 1},
        {5, "Внезапное расширение/сужение попер. сечения", 2},
        {12, "Коллектор (барабанный, горизонтальный), сборник горизонтальный", 0},
        {13, "Шахта с зонтом", 2},
    };
    for (const auto& e : expected) {
        const ReferenceFitting& item = catalogue[static_cast<std::size_t>(e.number - 1)];
        EXPECT_EQ(item.number, e.number);
        EXPECT_EQ(item.name, e.name);
        EXPECT_EQ(item.variants.size(), e.variants) << e.name;
    }
}

// Cells of the tables the reference interpolates, and one point between cells of each, worked
// out by hand from the neighbouring cells.
TEST(FittingZeta, TableCellsAndPointsBetweenThem)
{
    const struct {
        int item;
        int variant;
        std::vector<Currency> params;
        const char* zeta;
    } cases[] = {
        // Pipe in a wall: b/D0, δ1/D0.
        {1, 0, paramsOf({"0", "0"}), "0.5"},
        {1, 0, paramsOf({"0.3", "0.012"}), "0.79"},
        {1, 0, paramsOf({"0.5", "0"}), "1"},
        {1, 0, paramsOf({"0.15", "0.006"}), "0.8025"},
        {1, 0, paramsOf({"2", "0"}), "1"},      // beyond b/D0 = 0.5 the last column holds
        {1, 0, paramsOf({"0.1", "0.3"}), "0.5"},  // beyond δ1/D0 = 0.05, 0.50
        {1, 1, paramsOf({"0.12"}), "0.09"},
        {1, 1, paramsOf({"0.07"}), "0.175"},
        // Pyramidal diffuser: F0/F1, α.
        {2, 0, paramsOf({"0.5", "10"}), "0.14"},
        {2, 0, paramsOf({"0.06", "180"}), "0.98"},
        {2, 0, paramsOf({"0.25", "45"}), "0.45"},
        {2, 0, paramsOf({"0.375", "12.5"}), "0.185"},
        // Conical diffuser: F0/F1, α.
        {3, 0, paramsOf({"0", "3"}), "0.03"},
        {3, 0, paramsOf({"0.6", "180"}), "0.16"},
        {3, 0, paramsOf({"0.15", "24"}), "0.34"},
        {3, 0, paramsOf({"0.35", "50"}), "0.4275"},
        // confuser: l/D0, α, F0/F1; ζ′ times (1 − F0/F1)^0.75.
        {4, 0, paramsOf({"0.1", "30", "0"}), "0.25"},
        {4, 0, paramsOf({"0.05", "60", "0.6"}), "0.1509"},
        {4, 0, paramsOf({"0.6", "180", "1"}), "0"},
        {4, 0, paramsOf({"0.125", "50", "0.2"}), "0.1501"},
        // Dampers: α.
        {6, 0, paramsOf({"60"}), "108"},
        {6, 0, paramsOf({"45"}), "20"},
        {6, 1, paramsOf({"0"}), "0.04"},
        {6, 1, paramsOf({"25"}), "2.25"},
        // Plate: t/d, f̄; screen: f̄.
        {7, 0, paramsOf({"0.015", "0.4"}), "8.2"},
        {7, 0, paramsOf({"0.6", "0.9"}), "0.13"},
        {7, 0, paramsOf({"0.3", "0.45"}), "5.625"},
        {7, 1, paramsOf({"0.55"}), "1.26"},
        {7, 1, paramsOf({"0.85"}), "0.23"},
        // Elbow with rounded edges: R/b, h/b, α; ζ90 times Kα.
        {10, 0, paramsOf({"0.5", "0.25", "90"}), "1.53"},
        {10, 0, paramsOf({"1", "6", "90"}), "0.21"},
        {10, 0, paramsOf({"0.75", "3", "45"}), "0.234"},
        {10, 0, paramsOf({"0.5", "0.25", "180"}), "2.142"},
        {10, 0, paramsOf({"1.25", "1.25", "60"}), "0.1404"},
        // Hoods: h/D0.
        {13, 0, paramsOf({"0.1"}), "4"},
        {13, 0, paramsOf({"0.225"}), "2.1"},
        {13, 1, paramsOf({"1"}), "1.06"},
        {13, 1, paramsOf({"2.5"}), "1.03"},
        {13, 1, paramsOf({"10"}), "1"},  // the last column stands for h/D0 ≥ 4
    };
    // Expected values are exact to four decimals. For example, the confuser's factor (1 −
    // F0/F1)^0.75 is 1 at F0/F1 = 0, so ζ = ζ′ = 0.25, and 0 at F0/F1 = 1, so ζ = 0. For the
    // rounded elbow at 180°, 2.142 / 1.53 gives Kα = 1.4.
    for (const auto& c : cases)
        EXPECT_EQ(Zeta(c.item, c.variant, c.params), std::optional<Currency>(C(c.zeta)))
            << "item " << c.item << "." << c.variant << " expected " << c.zeta;
}

// Points of the items the handbook gives as formulas, worked out to four decimals.
TEST(FittingZeta, FormulasToFourDecimals)
{
    const struct {
        int item;
        int variant;
        std::vector<Currency> params;
        const char* zeta;
    } cases[] = {
        {5, 0, paramsOf({"0.3"}), "0.49"},
        {5, 1, paramsOf({"0.7"}), "0.2027"},
        {5, 1, paramsOf({"0.5"}), "0.2973"},
        {8, 0, paramsOf({"0.5", "0.2"}), "6.1625"},
        {8, 0, paramsOf({"0.25", "0.5"}), "1.0625"},
        {8, 1, paramsOf({"0.1", "0.6"}), "-0.016"},
        {8, 1, paramsOf({"0.7", "0.3"}), "0.196"},
        {9, 0, paramsOf({"0.1", "0.4"}), "-0.4516"},
        {9, 0, paramsOf({"0.45", "0.7"}), "0.4445"},
        {9, 1, paramsOf({"0.1"}), "0.177"},
        {9, 1, paramsOf({"0.45"}), "0.5051"},
        {11, 0, paramsOf({"0.75", "90"}), "0.4311"},
        {11, 0, paramsOf({"4", "90"}), "0.105"},
        {11, 0, paramsOf({"1.5", "45"}), "0.1029"},
        {11, 0, paramsOf({"2.5", "100"}), "0.1414"},
    };
    // Formula items may give negative values, such as -0.016 for item 8.1 and -0.4516 for item
    // 9.0, and these are expected as they stand, not clamped.
    for (const auto& c : cases)
        EXPECT_EQ(Zeta(c.item, c.variant, c.params), std::optional<Currency>(C(c.zeta)))
            << "item " << c.item << "." << c.variant << " expected " << c.zeta;
}

// The sheets print these tables computed from the formulas and rounded to 0.01: every cell must
// be the formula's value so rounded.
TEST(FittingZeta, FormulasGiveEveryCellOfTheirPrintedTables)
{
    using Lookup = std::optional<Currency> (*)(Currency row, Currency column);
    // Each table pairs a lookup, which puts the row and column into the item's parameter order,
    // with its printed columns and rows. Items 8 and 9 take the column Lо/Lс first and the row
    // second; item 11 takes the row first. For 5.1 the row picks the variant.
    const struct {
        Lookup zeta;
        std::vector<const char*> columns;
        std::vector<std::pair<const char*, std::vector<const char*>>> rows;
    } tables[] = {
    {// 8.1 supply opening: rows Fо/Fс, columns Lо/Lс
     [](Currency row, Currency col) { return Zeta(8, 0, {col, row}); },
     {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8"},
     {
        {"0.1", {"2.06", "4.80", "8.90", "13.94", "22.10", "31.45", "42.50", "55.25"}},
        {"0.2", {"1.29", "1.92", "2.89", "4.10", "6.16", "8.50", "11.26", "14.45"}},
        {"0.3", {"1.14", "1.39", "1.78", "2.28", "3.21", "4.25", "5.48", "6.89"}},
        {"0.4", {"1.00", "1.10", "1.28", "1.52", "1.79", "2.08", "2.44", "3.00"}},
        {"0.6", {"0.97", "0.98", "1.03", "1.10", "1.19", "1.28", "1.42", "1.67"}},
        {"0.8", {"0.95", "0.94", "0.94", "0.95", "0.97", "1.00", "1.06", "1.20"}},
        {"1.0", {"0.95", "0.92", "0.89", "0.88", "0.88", "0.87", "0.89", "0.98"}},
     }},
    {// 8.3 supply passage: rows a Fо/Fс up to 0.4 and beyond, columns Lо/Lс
     [](Currency row, Currency col) { return Zeta(8, 1, {col, row}); },
     {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8"},
     {
        {"0.3", {"0.00", "0.02", "0.04", "0.06", "0.10", "0.14", "0.20", "0.26"}},
        {"0.6", {"-0.02", "-0.05", "-0.07", "-0.06", "0.00", "0.02", "0.06", "0.12"}},
     }},
    {// 9.1 exhaust opening: rows Fо/Fс, columns Lо/Lс
     [](Currency row, Currency col) { return Zeta(9, 0, {col, row}); },
     {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8"},
     {
        {"0.1", {"0.38", "3.72", "9.02", "16.28", "25.50", "36.68", "49.82", "64.92"}},
        {"0.2", {"-0.37", "0.72", "2.27", "4.28", "6.75", "9.68", "13.07", "16.92"}},
        {"0.3", {"-0.51", "0.16", "1.02", "2.06", "3.28", "4.68", "6.26", "8.03"}},
        {"0.4", {"-0.45", "-0.02", "0.37", "0.69", "1.13", "1.61", "2.14", "2.71"}},
        {"0.6", {"-0.48", "-0.12", "0.17", "0.39", "0.66", "0.92", "1.20", "1.48"}},
        {"0.8", {"-0.49", "-0.16", "0.10", "0.29", "0.49", "0.68", "0.87", "1.06"}},
        {"1.0", {"-0.49", "-0.17", "0.07", "0.24", "0.41", "0.57", "0.72", "0.86"}},
     }},
    {// 9.3 exhaust passage: columns Lо/Lс
     [](Currency, Currency col) { return Zeta(9, 1, {col}); },
     {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8"},
     {
        {"0", {"0.18", "0.31", "0.41", "0.48", "0.53", "0.55", "0.57", "0.58"}},
     }},
    {// 11.1 bent elbow: rows R0/D0, columns α
     [](Currency row, Currency col) { return Zeta(11, 0, {row, col}); },
     {"20.0", "30.0", "45.0", "60.0", "75.0", "90.0", "110.0", "130.0", "150.0", "180.0"},
     {
        {"0.5", {"0.37", "0.53", "0.71", "0.93", "1.07", "1.19", "1.34", "1.43", "1.52", "1.66"}},
        {"0.75", {"0.13", "0.19", "0.26", "0.34", "0.39", "0.43", "0.49", "0.52", "0.55", "0.60"}},
        {"1.0", {"0.07", "0.09", "0.13", "0.16", "0.19", "0.21", "0.24", "0.25", "0.27", "0.29"}},
        {"1.5", {"0.05", "0.08", "0.10", "0.13", "0.15", "0.17", "0.19", "0.21", "0.22", "0.24"}},
        {"2.0", {"0.05", "0.07", "0.09", "0.12", "0.13", "0.15", "0.17", "0.18", "0.19", "0.21"}},
        {"3.0", {"0.04", "0.05", "0.07", "0.09", "0.11", "0.12", "0.14", "0.15", "0.16", "0.17"}},
        {"4.0", {"0.03", "0.05", "0.06", "0.08", "0.09", "0.11", "0.12", "0.13", "0.13", "0.15"}},
        {"6.0", {"0.03", "0.04", "0.05", "0.07", "0.08", "0.09", "0.10", "0.10", "0.11", "0.12"}},
     }},
    {// 5.1 sudden expansion (row 0) and contraction (row 1): columns F0/F1
     [](Currency row, Currency col) { return Zeta(5, row == Currency{} ? 0 : 1, {col}); },
     {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"},
     {
        {"0", {"1.00", "0.81", "0.64", "0.49", "0.36", "0.25", "0.16", "0.09", "0.04", "0.01", "0.00"}},
        {"1", {"0.50", "0.46", "0.42", "0.38", "0.34", "0.30", "0.25", "0.20", "0.15", "0.09", "0.00"}},
     }},
    };
    // Every cell of every table is looked up, so one wrong cell fails with its row and column
    // named.
    for (const auto& table : tables)
        for (const auto& [row, cells] : table.rows)
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const std::optional<Currency> zeta = table.zeta(C(row), C(table.columns[i]));
                // ASSERT ends the test at a refused cell, since the next line dereferences the
                // optional.
                ASSERT_TRUE(zeta) << row << " / " << table.columns[i];
                // 50 raw units is 0.005, half the printed step of 0.01, so the computed value must
                // round to the printed cell.
                EXPECT_LE(std::llabs(zeta->raw() - C(cells[i]).raw()), 50)
                    << "row " << row << ", column " << table.columns[i] << ": " << zeta->text('.') << " against "
                    << cells[i];
            }
}

// A refusal leaves zeta empty and says why. It names the quantity, the value written with the
// separator, and the table's range, or it names an unknown item, an unknown variant or a wrong
// parameter count. Calls without a separator argument give commas, as the texts show, while the
// last call passes a point.
TEST(FittingZeta, OutsideTheTableSaysSoInsteadOfExtrapolating)
{
    const struct {
        int item;
        int variant;
        std::vector<Currency> params;
        const char* refusal;
    } cases[] = {
        {5, 0, paramsOf({"1.3"}), "Отношение площадей 1,3 вне диапазона таблицы 0–1"},
        {5, 1, paramsOf({"-0.1"}), "Отношение площадей -0,1 вне диапазона таблицы 0–1"},
        {2, 0, paramsOf({"0.7", "12"}), "Отношение площадей 0,7 вне диапазона таблицы 0,06–0,5"},
        {2, 0, paramsOf({"0.25", "8"}), "Угол раскрытия 8° вне диапазона таблицы 10–180°"},
        {6, 0, paramsOf({"70"}), "Угол поворота лопасти 70° вне диапазона таблицы 0–60°"},
        {7, 1, paramsOf({"0.95"}), "Коэффициент живого сечения 0,95 вне диапазона таблицы 0,3–0,9"},
        {8, 0, paramsOf({"0.9", "0.5"}), "Доля расхода 0,9 вне диапазона таблицы 0,1–0,8"},
        {11, 0, paramsOf({"0.4", "90"}), "Относительный радиус поворота 0,4 вне диапазона таблицы 0,5–6"},
        {13, 0, paramsOf({"1.5"}), "Относительная высота зонта 1,5 вне диапазона таблицы 0,1–1"},
        {13, 1, paramsOf({"0.05"}), "Относительная высота зонта 0,05 вне диапазона таблицы 0,1–4"},
        {1, 0, paramsOf({"-0.01", "0"}), "Относительное выдвижение торца -0,01 вне диапазона таблицы 0–0,5"},
        {12, 0, {}, "Справочник не даёт значений ζ для элемента «Коллектор (барабанный, горизонтальный), сборник горизонтальный»: введите ζ вручную"},
        {14, 0, {}, "Нет элемента справочника № 14"},
        {5, 2, paramsOf({"0.5"}), "Нет такого вида элемента «Внезапное расширение/сужение попер. сечения»"},
        {4, 0, paramsOf({"0.1", "30"}), "Элементу «Конфузор» нужно параметров: 3"},
    };
    for (const auto& c : cases) {
        const FittingZeta z = zetaOfFitting(c.item, c.variant, c.params, RulesVersion::V2);
        // An empty zeta alone is not enough; the text of the refusal is checked on the next line
        // too.
        EXPECT_EQ(z.zeta, std::nullopt) << c.refusal;
        EXPECT_EQ(z.refusal, c.refusal);
    }
    // parameter gives the position of the offending input: 1 here is α, the second parameter. For
    // item 12, -1 means no single input is at fault.
    EXPECT_EQ(zetaOfFitting(2, 0, paramsOf({"0.25", "8"}), RulesVersion::V2).parameter, 1);
    EXPECT_EQ(zetaOfFitting(12, 0, {}, RulesVersion::V2).parameter, -1);
    EXPECT_EQ(zetaOfFitting(5, 0, paramsOf({"1.3"}), RulesVersion::V2, '.').refusal,
              "Отношение площадей 1.3 вне диапазона таблицы 0–1");
}

// Today's rules mend the fitted curves; files taken under the first rules keep them, even beyond
// the tables.
TEST(FittingZeta, FirstRulesKeepTheirCurves)
{
    // Under V1 a value comes from the old fitted curves even where V2 refuses. F0/F1 = 1 for the
    // diffuser gives -2.1049 under V1 but nothing today. Item 6 gives the same 20 under both
    // rules.
    const struct {
        int item;
        int variant;
        std::vector<Currency> params;
        const char* firstRules;
        const char* todays;  // null: refused today
    } cases[] = {
        {2, 0, paramsOf({"0.5", "10"}), "0.0697", "0.14"},
        {2, 0, paramsOf({"0.5", "14"}), "0.0915", "0.148"},
        {2, 0, paramsOf({"1", "12"}), "-2.1049", nullptr},
        {2, 0, paramsOf({"0.7", "12"}), "-0.034", nullptr},
        {5, 0, paramsOf({"1"}), "-0.0011", "0"},
        {5, 0, paramsOf({"0.3968"}), "0.3656", "0.3639"},
        {5, 1, paramsOf({"0.7"}), "0.15", "0.2027"},
        {5, 1, paramsOf({"2"}), "-0.5", nullptr},
        {6, 0, paramsOf({"45"}), "20", "20"},  // items the first rules had no calculator for
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Zeta(c.item, c.variant, c.params, RulesVersion::V1), std::optional<Currency>(C(c.firstRules)))
            << "item " << c.item << " " << c.firstRules;
        EXPECT_EQ(Zeta(c.item, c.variant, c.params),
                  c.todays ? std::optional<Currency>(C(c.todays)) : std::nullopt)
            << "item " << c.item << " " << c.firstRules;
    }
    // Under V1 the diffuser only has curves at the listed angles. 15° lies between 14 and 16 and
    // is refused, not interpolated, and the refusal lists the angles there are.
    EXPECT_EQ(zetaOfFitting(2, 0, paramsOf({"0.5", "15"}), RulesVersion::V1).refusal,
              "Для угла раскрытия 15° нет кривой; углы: 10, 12, 14, 16, 18, 20, 24, 28, 32, 40");
}

// A catalogue fitting: item, variant, parameters and count are set, and every other field keeps
// its default.
SectionFitting fittingOf(int item, int variant, std::vector<Currency> params, int count)
{
    SectionFitting f;
    f.item = item;
    f.variant = variant;
    f.parameters = std::move(params);
    f.count = count;
    return f;
}

// A fitting with a typed ζ and a name and no catalogue item, so its ζ is used as typed under
// either rules.
SectionFitting Typed(const char* name, const char* zeta, int count)
{
    SectionFitting f;
    f.name = name;
    f.typedZeta = C(zeta);
    f.count = count;
    return f;
}

TEST(sumOfFittings, EachZetaTimesItsCount)
{
    // 2 × 0.2027 + 3 × 0.4311 + 1.15 = 2.8487
    const std::vector<SectionFitting> fittings{fittingOf(5, 1, paramsOf({"0.7"}), 2), fittingOf(11, 0, paramsOf({"0.75", "90"}), 3),
                                               Typed("Воздухораспределитель", "1.15", 1)};
    EXPECT_EQ(sumOfFittings(fittings, RulesVersion::V2), C("2.8487"));
    // 2 × 0.15 + 3 × 0.4311 + 1.15
    EXPECT_EQ(sumOfFittings(fittings, RulesVersion::V1), C("2.7433"));
    EXPECT_EQ(sumOfFittings({}, RulesVersion::V2), Currency{});
}

// One refused fitting makes the whole sum throw FittingRefused, carrying the same text
// zetaOfFitting gives. A typed fitting listed before it does not prevent this.
TEST(sumOfFittings, AFittingBeyondItsTableIsRefusedWithTheReason)
{
    const std::vector<SectionFitting> fittings{Typed("Решётка", "2", 1), fittingOf(2, 0, paramsOf({"0.7", "12"}), 1)};
    try {
        sumOfFittings(fittings, RulesVersion::V2);
        FAIL() << "no refusal";
    } catch (const FittingRefused& e) {
        EXPECT_STREQ(e.what(), "Отношение площадей 0,7 вне диапазона таблицы 0,06–0,5");
    }
}

// Equality looks at every field: changing one parameter, the count or the name of a typed fitting
// each makes two fittings differ.
TEST(SectionFitting, EqualWhenEveryFieldIs)
{
    const SectionFitting a = fittingOf(2, 0, paramsOf({"0.25", "30"}), 2);
    SectionFitting b = a;
    EXPECT_EQ(a, b);
    b.parameters[1] = C("45");
    EXPECT_NE(a, b);
    b = a;
    b.count = 3;
    EXPECT_NE(a, b);
    EXPECT_NE(Typed("Решётка", "2", 1), Typed("Сетка", "2", 1));
}

}  // namespace
}  // namespace norvalis
