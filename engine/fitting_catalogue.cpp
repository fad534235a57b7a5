// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fitting_catalogue.h"

#include <cmath>
#include <cstddef>

#include "engine/handbook_zeta.h"
#include "engine/reference_calculators.h"

namespace norvalis {

namespace {

using Formula = long double (*)(const std::vector<long double>& p);

// The formula takes the parameter values as long double, in the order of shown.parameters.
struct Variant {
    FittingVariant shown;
    Formula formula;
};

// An item with no variants can be shown but gives no ζ: zetaOfFitting refuses it.
struct Item {
    const char* name;
    std::vector<Variant> variants;
};

FittingParameter parameter(const char* name, const char* symbol, long double min, long double max,
                           const char* unit = "", bool heldAboveMax = false)
{
    // The bounds are stored as Currency, so they are compared exactly against the Currency
    // parameters. heldAboveMax lets a value above max through to the formula; min is always
    // enforced.
    return {name, symbol, unit, Currency::fromValue(min), Currency::fromValue(max), heldAboveMax};
}

// Shared by several items; an item that needs other bounds gets a copy through withRange.
const FittingParameter kAreaRatio = parameter("Отношение площадей", "F0/F1", 0.0L, 1.0L);
const FittingParameter kFlowShare = parameter("Доля расхода", "Lо/Lс", 0.1L, 0.8L);
const FittingParameter kOpeningArea = parameter("Отношение площадей", "Fо/Fс", 0.1L, 1.0L);

FittingParameter angle(const char* name, long double min, long double max)
{
    return parameter(name, "α", min, max, "°");
}

// p is taken by value, so the shared constant keeps its own range.
FittingParameter withRange(FittingParameter p, long double min, long double max)
{
    p.min = Currency::fromValue(min);
    p.max = Currency::fromValue(max);
    return p;
}

// In the menu's order; the parameters of each variant in the order its formula takes them.
const std::vector<Item>& items()
{
    // Built once, on the first call. The position in this list is the fitting's number minus one,
    // both for FittingCatalogue and for zetaOfFitting.
    static const std::vector<Item> all{
        {"Цилиндрическая труба заделанная в стену",
         {{{"Торец выдвинут из стены",
            {parameter("Относительное выдвижение торца", "b/D0", 0.0L, 0.5L, "", true),
             parameter("Относительная толщина стенки", "δ1/D0", 0.0L, 0.05L, "", true)}},
           [](const auto& p) { return handbook::wallEntry(p[0], p[1]); }},
          {{"Заподлицо, кромка закруглена", {parameter("Относительный радиус закругления", "r/D0", 0.0L, 0.2L)}},
           [](const auto& p) { return handbook::roundedEntry(p[0]); }}}},
        {"Диффузор пирамидальный",
         {{{"", {withRange(kAreaRatio, 0.06L, 0.5L), angle("Угол раскрытия", 10.0L, 180.0L)}},
           [](const auto& p) { return handbook::pyramidalDiffuser(p[0], p[1]); }}}},
        {"Диффузор конический",
         {{{"", {withRange(kAreaRatio, 0.0L, 0.6L), angle("Угол раскрытия", 3.0L, 180.0L)}},
           [](const auto& p) { return handbook::conicalDiffuser(p[0], p[1]); }}}},
        {"Конфузор",
         {{{"",
            {parameter("Относительная длина", "l/D0", 0.025L, 0.6L), angle("Угол сужения", 0.0L, 180.0L),
             kAreaRatio}},
           [](const auto& p) { return handbook::confuser(p[0], p[1], p[2]); }}}},
        {"Внезапное расширение/сужение попер. сечения",
         {{{"Внезапное расширение", {kAreaRatio}}, [](const auto& p) { return handbook::suddenExpansion(p[0]); }},
          {{"Внезапное сужение", {kAreaRatio}}, [](const auto& p) { return handbook::suddenContraction(p[0]); }}}},
        {"Дроссель - клапан",
         {{{"Круглый воздуховод", {angle("Угол поворота лопасти", 0.0L, 60.0L)}},
           [](const auto& p) { return handbook::roundDamper(p[0]); }},
          {{"Прямоугольный воздуховод", {angle("Угол поворота лопасти", 0.0L, 60.0L)}},
           [](const auto& p) { return handbook::rectangularDamper(p[0]); }}}},
        {"Канал с сеткой/решёткой; первое/последнее боковые отверстия",
         {{{"Решётка (перфорированный лист)",
            {parameter("Относительная толщина листа", "t/d", 0.015L, 0.6L),
             parameter("Коэффициент живого сечения", "f̄", 0.2L, 0.9L)}},
           [](const auto& p) { return handbook::perforatedPlate(p[0], p[1]); }},
          {{"Сетка", {parameter("Коэффициент живого сечения", "f̄", 0.3L, 0.9L)}},
           [](const auto& p) { return handbook::screen(p[0]); }}}},
        {"Среднее боковое отверстие приточной сети",
         {{{"Отверстие (ответвление)", {kFlowShare, kOpeningArea}},
           [](const auto& p) { return handbook::supplyOpening(p[0], p[1]); }},
          {{"Проход", {kFlowShare, kOpeningArea}}, [](const auto& p) { return handbook::supplyPassage(p[0], p[1]); }}}},
        {"Среднее боковое отверстие вытяжной сети",
         {{{"Отверстие (ответвление)", {kFlowShare, kOpeningArea}},
           [](const auto& p) { return handbook::exhaustOpening(p[0], p[1]); }},
          {{"Проход", {kFlowShare}}, [](const auto& p) { return handbook::exhaustPassage(p[0]); }}}},
        {"Колено с закруглёнными кромками",
         {{{"",
            {parameter("Относительный радиус поворота", "R/b", 0.5L, 2.0L),
             parameter("Отношение сторон сечения", "h/b", 0.25L, 8.0L), angle("Угол поворота", 0.0L, 180.0L)}},
           [](const auto& p) { return handbook::smoothElbow(p[0], p[1], p[2]); }}}},
        {"Отвод гнутый или штампованный",
         {{{"",
            {parameter("Относительный радиус поворота", "R0/D0", 0.5L, 6.0L), angle("Угол поворота", 0.0L, 180.0L)}},
           [](const auto& p) { return handbook::bentElbow(p[0], p[1]); }}}},
        // The handbook publishes no coefficients for it.
        {"Коллектор (барабанный, горизонтальный), сборник горизонтальный", {}},
        {"Шахта с зонтом",
         {{{"Вытяжная шахта", {parameter("Относительная высота зонта", "h/D0", 0.1L, 1.0L)}},
           [](const auto& p) { return handbook::exhaustHood(p[0]); }},
          {{"Приточная шахта", {parameter("Относительная высота зонта", "h/D0", 0.1L, 4.0L, "", true)}},
           [](const auto& p) { return handbook::intakeHood(p[0]); }}}},
    };
    return all;
}

std::string numberText(Currency value, char separator, const char* unit)
{
    // The unit follows the digits directly, e.g. 45 with "°" gives "45°". Currency::text drops
    // trailing zeros, so 0.5 is not shown as 0.5000.
    return value.text(separator) + unit;
}

std::string rangeRefusal(const FittingParameter& p, Currency value, char separator)
{
    // E.g. an angle of 200 against a range of 10–180 gives the name, "200°", the range text and
    // "10–180°"; the unit appears after the value and after the upper bound only.
    return std::string(p.name) + " " + numberText(value, separator, p.unit) + " вне диапазона таблицы "
           + p.min.text(separator) + "–" + numberText(p.max, separator, p.unit);
}

FittingZeta refused(std::string why)
{
    // The -1 blames no single parameter; a range refusal gives the offending parameter's index
    // instead.
    return {std::nullopt, std::move(why), -1};
}

// The fitted curves the first rules drew ζ from; nothing for the items they had no calculator for.
std::optional<FittingZeta> firstRulesZeta(int number, int variant, const std::vector<Currency>& p, char separator)
{
    // Numbers follow items(): 5 is the sudden expansion/contraction item, with variant 0 being the
    // expansion. Under these rules its ratio is not range-checked.
    if (number == 5)
        return FittingZeta{variant == 0 ? suddenExpansionZeta(p[0]) : suddenContractionZeta(p[0]), {}, -1};
    if (number != 2)
        return std::nullopt;
    // Item 2, the pyramidal diffuser, takes its curve by angle. The angle must be whole and below
    // 1000 in magnitude so that the int cast is exact: 45.5 skips the lookup and is refused.
    const long double alpha = p[1].value();
    std::optional<Currency> zeta;
    if (alpha == std::floor(alpha) && std::fabs(alpha) < 1000.0L)
        zeta = pyramidalDiffuserZeta(static_cast<int>(alpha), p[0]);
    if (!zeta) {
        std::string angles;
        // The refusal lists each curve's angle in DiffuserCurves' order, separated by commas.
        for (const DiffuserCurve& curve : DiffuserCurves)
            angles += (angles.empty() ? "" : ", ") + std::to_string(curve.angle);
        // Index 1 blames the angle, the item's second parameter.
        return FittingZeta{std::nullopt, "Для угла раскрытия " + p[1].text(separator) + "° нет кривой; углы: " + angles, 1};
    }
    return FittingZeta{zeta, {}, -1};
}

}  // namespace

const std::vector<ReferenceFitting>& FittingCatalogue()
{
    // Numbers run from 1 in the order of items(). Only the shown part of each variant is copied;
    // the formulas stay private.
    static const std::vector<ReferenceFitting> catalogue = [] {
        std::vector<ReferenceFitting> list;
        int number = 0;
        for (const Item& item : items()) {
            ReferenceFitting shown{++number, item.name, {}};
            for (const Variant& v : item.variants)
                shown.variants.push_back(v.shown);
            list.push_back(std::move(shown));
        }
        return list;
    }();
    return catalogue;
}

FittingZeta zetaOfFitting(int number, int variant, const std::vector<Currency>& parameters, RulesVersion rules,
                          char decimalSeparator)
{
    const std::vector<Item>& all = items();
    // Fitting numbers are 1-based; 0, negative numbers and numbers past the end are refused.
    if (number < 1 || number > static_cast<int>(all.size()))
        return refused("Нет элемента справочника № " + std::to_string(number));
    const Item& item = all[static_cast<std::size_t>(number - 1)];
    // An item with no variants is refused before the variant is checked, so any variant of it gets
    // the message asking for ζ to be typed by hand.
    if (item.variants.empty())
        return refused("Справочник не даёт значений ζ для элемента «" + std::string(item.name)
                       + "»: введите ζ вручную");
    if (variant < 0 || variant >= static_cast<int>(item.variants.size()))
        return refused("Нет такого вида элемента «" + std::string(item.name) + "»");
    const Variant& v = item.variants[static_cast<std::size_t>(variant)];
    // The formulas index p[0] to p[n-1] without checks, so the count must match exactly. This
    // holds for the first rules too, which read p[1] for item 2.
    if (parameters.size() != v.shown.parameters.size())
        return refused("Элементу «" + std::string(item.name) + "» нужно параметров: "
                       + std::to_string(v.shown.parameters.size()));

    // Under the first rules only items 2 and 5 take the fitted curves; every other item falls
    // through to the handbook formulas below.
    if (rules == RulesVersion::V1)
        if (std::optional<FittingZeta> kept = firstRulesZeta(number, variant, parameters, decimalSeparator))
            return *kept;

    std::vector<long double> values;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const FittingParameter& p = v.shown.parameters[i];
        // An exact comparison: a value below min is always refused, and one above max only when
        // the parameter is not held. E.g. b/D0 = 0.7 against a max of 0.5 still reaches wallEntry.
        if (parameters[i] < p.min || (parameters[i] > p.max && !p.heldAboveMax))
            return {std::nullopt, rangeRefusal(p, parameters[i], decimalSeparator), static_cast<int>(i)};
        // Values are converted to long double only after every parameter has passed its check.
        values.push_back(parameters[i].value());
    }
    // fromValue rounds the formula's result to four decimals and throws the invalid-operation
    // fault for NaN or a value out of range.
    return {Currency::fromValue(v.formula(values)), {}, -1};
}

}  // namespace norvalis
