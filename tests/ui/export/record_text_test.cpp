// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>

#include <QLocale>
#include <gtest/gtest.h>

#include "tests/engine/closed_network.h"
#include "ui/export/record_text.h"

namespace norvalis {
namespace {

// Each test runs with the Russian locale, which gives comma decimals, and the C locale is restored
// afterwards so later tests format with points.
class RecordText : public ::testing::Test {
protected:
    RecordText() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    ~RecordText() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(RecordText, EachFigureWithItsFormulaInTheLocalesFormat)
{
    const QStringList text = calculationRecordText(makeCalculationRecord(testing::closedNetwork(), NetworkKind::Supply));
    // Six paragraphs: the heading, sections 1 to 3, the branch heading, and branch 1.
    ASSERT_EQ(text.size(), 6);
    EXPECT_EQ(text[0], QStringLiteral("Протокол расчёта участков"));
    // Re = 5,6·0,25/1,5·10⁻⁵ = 93333,333 and Pд = 0,61·5,6² = 19,1296. Σζ участка adds the tee's
    // 0,2594 to the section's own 0,5, giving 0,7594.
    EXPECT_EQ(text[1], QStringLiteral("Участок № 1 (магистраль)\n"
                                      "L = 1000 м³/ч; l = 5 м; D = 250 мм; V = 5,6 м/с\n"
                                      "Re = V·D/ν = 93333,333 (ν = 1,5·10⁻⁵ м²/с)\n"
                                      "λ = 0,11·(Kэ/D + 68/Re)^0,25 = 0,0201616 (Kэ = 0,1 мм)\n"
                                      "R = λ/D · 1,2·V²/2 = 1,5174 Па/м\n"
                                      "Pд = 0,61·V² = 19,1296 Па\n"
                                      "Тройник: проход, встречный участок № 2, ζ = 0,2594\n"
                                      "Собственные КМС Σζ = 0,5 (введены вручную); Σζ участка = 0,7594; Pдоп = 0 Па\n"
                                      "Rl+Z = R·l + Pд·Σζ + Pдоп = 20 Па; потери от начала пути = 20 Па"));
    // Section 2 keeps the R it was computed with and shows what the current material's Kэ would
    // give.
    EXPECT_TRUE(text[2].contains(QStringLiteral(
        "R = 1,5 Па/м, вычислено до смены материала (с Kэ нынешнего материала было бы 1,0274)")))
        << text[2].toStdString();
    // Section 3 takes R from the flexible-duct table and shows the formula's figure beside it.
    EXPECT_TRUE(text[3].contains(QStringLiteral("R = 6,6 Па/м по таблице гибких воздуховодов (по формуле было бы 3,0273)")))
        << text[3].toStdString();
    EXPECT_EQ(text[4], QStringLiteral("Увязка ответвлений"));
    // Imbalance (30 − 20)·100/20 = 50 %, positive, so no diaphragm.
    EXPECT_EQ(text[5], QStringLiteral("Ответвление № 1: участки 3–3, примыкает к участку № 2\n"
                                      "Pотв = 30 Па; Pпути до участка № 1 = 20 Па\n"
                                      "Невязка = (Pотв − Pпути)·100 / Pпути = 50 %\n"
                                      "Диафрагма: не требуется"));
}

// Each rules' dynamic pressure names its own formula: ρ = 1,22 under the first, 1,2 today.
TEST_F(RecordText, TheDynamicPressureFormulaFollowsTheRules)
{
    Network net = testing::closedNetwork();
    net.rules = RulesVersion::V2;
    const QStringList text = calculationRecordText(makeCalculationRecord(net, NetworkKind::Supply));
    ASSERT_GE(text.size(), 2);
    // The fixture's figures are the first rules'; only the formula's text is at stake here.
    EXPECT_TRUE(text[1].contains(QStringLiteral("\nPд = 0,6·V² = "))) << text[1].toStdString();
    // The first rules' coefficient must not appear anywhere in the paragraph.
    EXPECT_FALSE(text[1].contains(QStringLiteral("0,61"))) << text[1].toStdString();
}

// A size fixed by hand is marked beside it, round or rectangular; one sized by the band is not.
TEST_F(RecordText, AFixedSizeIsMarked)
{
    Network net = testing::closedNetwork();
    // Section 1 is fixed round, section 2 is fixed rectangular with its sides in separate tables,
    // and section 3 keeps its band sizing.
    net.sectionSizings[1].kind = SectionSizing::Kind::Round;
    net.sectionSizings[1].diameter = 250;
    net.sectionSizings[2].kind = SectionSizing::Kind::Rectangular;
    net.sectionWidth[2] = 400;
    net.sectionHeight[2] = 250;
    const QStringList text = calculationRecordText(makeCalculationRecord(net, NetworkKind::Supply));
    ASSERT_GE(text.size(), 4);
    EXPECT_TRUE(text[1].contains(QStringLiteral("; D = 250 мм фикс.; V = 5,6 м/с"))) << text[1].toStdString();
    EXPECT_TRUE(text[2].contains(QStringLiteral("a × b = 400 × 250 мм, Dэ = 2·a·b/(a + b) = 315 мм фикс.;")))
        << text[2].toStdString();
    // The band-sized section 3 carries no mark.
    EXPECT_TRUE(text[3].contains(QStringLiteral("; D = 200 мм; "))) << text[3].toStdString();
}

TEST_F(RecordText, DiaphragmOnlyWhereOneIsNeededAndToATenthOfAMillimetre)
{
    // imbalance and bore are the branch's computed values, stored is the bore kept when the branch
    // was closed, and text is the expected last line.
    struct Case {
        const char* name;
        std::optional<Currency> imbalance;
        std::optional<Currency> bore;
        Currency stored;
        const char* text;
    };
    const Currency percent = Currency::fromRaw(-879000);  // -87.9 %
    // Bores are in ten-thousandths: 209,5574, 209,55 and 209,65 all print as 209,6, rounding half
    // to even. A stored 198,024 differs, so the old bore is appended. A bore of about 445878 mm
    // exceeds the 250 mm duct, and a positive imbalance needs no diaphragm.
    const Case cases[] = {
        {"Needed", percent, Currency::fromRaw(2095574), Currency::fromRaw(2095574),
         "Диафрагма: диаметр 209,6 мм на участке № 3 (D участка 250 мм)"},
        {"HalfToEvenUp", percent, Currency::fromRaw(2095500), Currency::fromRaw(2095500),
         "Диафрагма: диаметр 209,6 мм на участке № 3 (D участка 250 мм)"},
        {"HalfToEvenDown", percent, Currency::fromRaw(2096500), Currency::fromRaw(2096500),
         "Диафрагма: диаметр 209,6 мм на участке № 3 (D участка 250 мм)"},
        {"ChangedSinceClosing", percent, Currency::fromRaw(2095574), Currency::fromRaw(1980240),
         "Диафрагма: диаметр 209,6 мм на участке № 3 (D участка 250 мм); при закрытии ответвления было 198,0 мм"},
        {"BoreWiderThanTheDuct", percent, Currency::fromRaw(4458789324), Currency::fromRaw(4458789324),
         "Диафрагма: не требуется"},
        {"Positive", Currency::fromInt(50), Currency::fromRaw(2095574), Currency::fromRaw(2095574),
         "Диафрагма: не требуется"},
        {"NoJoinedLoss", std::nullopt, std::nullopt, Currency{}, "Диафрагма: не вычисляется (Pпути = 0)"},
        {"NoDynamicPressure", percent, std::nullopt, Currency{},
         "Диафрагма: диаметр не вычисляется (Pд последнего участка = 0)"},
    };
    for (const Case& c : cases) {
        // The record holds only this branch, so its paragraph is the last one and the diaphragm
        // line is the last line of that paragraph.
        CalculationRecord record;
        BranchRecord branch;
        branch.branch = 1;
        branch.firstSection = 3;
        branch.lastSection = 3;
        branch.junction = 2;
        branch.imbalance = c.imbalance;
        branch.diaphragm = c.bore;
        branch.diaphragmStored = c.stored;
        branch.lastDiameter = Currency::fromInt(250);
        record.branches.push_back(branch);
        const QStringList text = calculationRecordText(record);
        EXPECT_EQ(text.last().split('\n').last(), QString::fromUtf8(c.text)) << c.name;
    }
}

// Section 1's own Σζ 0,5 of the closed network built from fittings: two bent elbows R0/D0 = 1,
// α = 90° (0,21 each in the handbook's table), a typed grille of 0,08 and, beyond its table, a
// pyramidal diffuser α = 30° (the first rules had curves for set angles only).
Network networkWithFittings()
{
    Network net = testing::closedNetwork();
    SectionFitting bend;
    bend.item = 11;
    bend.parameters = {Currency::fromInt(1), Currency::fromInt(90)};
    bend.count = 2;
    SectionFitting grille;
    grille.name = "Решётка";
    grille.typedZeta = Currency::fromRaw(800);
    SectionFitting diffuser;
    diffuser.item = 2;
    // Raw 2500 is the ratio 0,25. With α = 30° the rules give no ζ, so the diffuser adds nothing:
    // 0,42 + 0,08 = 0,5.
    diffuser.parameters = {Currency::fromRaw(2500), Currency::fromInt(30)};
    net.sectionFittings[1] = {bend, grille, diffuser};
    return net;
}

TEST_F(RecordText, ASectionsFittingsAreListedWithTheirZetaAndSum)
{
    const QStringList text = calculationRecordText(makeCalculationRecord(networkWithFittings(), NetworkKind::Supply));
    ASSERT_GE(text.size(), 3);
    // The fittings list follows the tee line, each entry begins with a dash, and the own Σζ is
    // then marked as the list's sum.
    EXPECT_TRUE(text[1].contains(QStringLiteral(
        "Тройник: проход, встречный участок № 2, ζ = 0,2594\n"
        "Местные сопротивления участка:\n"
        "— Отвод гнутый или штампованный (R0/D0 = 1; α = 90°), 2 шт. × ζ 0,21 = 0,42\n"
        "— Решётка (ζ введён вручную), 1 шт. × ζ 0,08 = 0,08\n"
        "— Диффузор пирамидальный (F0/F1 = 0,25; α = 30°), 1 шт.: ζ не вычисляется по правилам расчёта\n"
        "Собственные КМС Σζ = 0,5 (сумма перечня); Σζ участка = 0,7594; Pдоп = 0 Па\n")))
        << text[1].toStdString();
    // Section 2 has no list.
    EXPECT_FALSE(text[2].contains(QStringLiteral("Местные сопротивления"))) << text[2].toStdString();
}

}  // namespace
}  // namespace norvalis
