// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/export/record_text.h"

#include <QLocale>

#include "ui/platform/conversions.h"

namespace norvalis {

namespace {

// Uses the default QLocale, so the decimal separator follows the program's locale. Groups are
// never separated. 'g' keeps at most the given number of significant digits and drops trailing
// zeros.
QString number(double value, int significant)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', significant);
}

// Path 0 is the trunk; any other number is printed as the branch of that number.
QString pathName(int path)
{
    return path == 0 ? QStringLiteral("магистраль") : QStringLiteral("ответвление № %1").arg(path);
}

// A round duct shows its diameter. A rectangular one shows both sides and the equivalent diameter,
// which is taken as stored rather than recomputed here.
QString sizeLine(const SectionFigures& r)
{
    // A size fixed by hand is not the band's choice: the reader is told so beside it.
    const QString fixed = r.fixedSize ? QStringLiteral(" фикс.") : QString();
    if (!r.rectangular)
        return QStringLiteral("D = %1 мм%2").arg(currencyText(r.diameter), fixed);
    return QStringLiteral("a × b = %1 × %2 мм, Dэ = 2·a·b/(a + b) = %3 мм%4")
        .arg(r.width)
        .arg(r.height)
        .arg(currencyText(r.diameter), fixed);
}

// If any of Re, λ or the formula's R is absent, the line gives only the stored R. Otherwise the Re
// and λ lines end in a newline, so the switch's R line follows on a third line.
QString frictionLines(const SectionFigures& r)
{
    if (!r.reynolds || !r.frictionFactor || !r.specLossByFormula)
        return QStringLiteral("Re и λ не вычисляются: участок не подобран (D или V равны 0); R = %1 Па/м")
            .arg(currencyText(r.specLoss));
    // The constant follows the figure in brackets, so that the figure is not read as its value.
    QString text = QStringLiteral("%1 = %2 (%3)\n%4 = %5 (Kэ = %6 мм)\n")
                       .arg(QString::fromUtf8(kReynoldsFormula), number(*r.reynolds, 8),
                            QString::fromUtf8(kKinematicViscosity), QString::fromUtf8(kFrictionFactorFormula),
                            number(*r.frictionFactor, 6), number(r.roughness, 6));
    // In the Formula case this is the R printed. In every other case the stored R differs from it,
    // and both figures are shown.
    const QString byFormula = currencyText(*r.specLossByFormula);
    switch (r.frictionSource) {
    case FrictionSource::Formula:
        text += QStringLiteral("%1 = %2 Па/м").arg(QString::fromUtf8(kSpecLossFormula), byFormula);
        break;
    case FrictionSource::FlexibleTable:
        text += QStringLiteral("R = %1 Па/м по таблице гибких воздуховодов (по формуле было бы %2)")
                    .arg(currencyText(r.specLoss), byFormula);
        break;
    // The line reads as "2 × formula R = stored R". It shows the formula's figure first and the
    // stored one after it.
    case FrictionSource::FlexibleDoubled:
        text += QStringLiteral("R = 2 × %1 = %2 Па/м: гибкий воздуховод размера, которого нет в таблице")
                    .arg(byFormula, currencyText(r.specLoss));
        break;
    case FrictionSource::OtherRoughness:
        text += QStringLiteral("R = %1 Па/м, вычислено до смены материала (с Kэ нынешнего материала было бы %2)")
                    .arg(currencyText(r.specLoss), byFormula);
        break;
    }
    return text;
}

// Only 'o' (branch-off) and 'p' (pass-through) mark a tee. For anything else the stored tee ζ is
// still reported, because it stays in the section's Σζ.
QString teeLine(const SectionFigures& r)
{
    if (r.teeKind != 'o' && r.teeKind != 'p')
        return QStringLiteral("Тройник: нет; КМС тройника в Σζ = %1").arg(currencyText(r.teeZetaStored));
    const QString kind = r.teeKind == 'o' ? QStringLiteral("отвод") : QStringLiteral("проход");
    QString text = QStringLiteral("Тройник: %1, встречный участок № %2, ζ = ").arg(kind).arg(r.teeFollowing);
    text += r.teeZeta ? currencyText(*r.teeZeta) : QStringLiteral("не вычисляется");
    // The bracket appears when ζ cannot be computed or differs from the stored value, since Σζ is
    // summed with the stored one.
    if (!r.teeZeta || *r.teeZeta != r.teeZetaStored)
        text += QStringLiteral(" (в Σζ участка учтено %1)").arg(currencyText(r.teeZetaStored));
    return text;
}

// A typed ζ hides the parameters, and the parameters are listed only when ζ was not typed. Without
// both ζ and the total, only the count is given.
QString fittingLine(const FittingFigures& f)
{
    QStringList parameters;
    for (const FittingFigures::Parameter& p : f.parameters)
        parameters << QStringLiteral("%1 = %2%3").arg(QString::fromStdString(p.symbol), currencyText(p.value),
                                                      QString::fromStdString(p.unit));
    QString text = QStringLiteral("— ") + QString::fromStdString(f.name);
    if (f.typed)
        text += QStringLiteral(" (ζ введён вручную)");
    else if (!parameters.isEmpty())
        text += QStringLiteral(" (") + parameters.join(QStringLiteral("; ")) + QLatin1Char(')');
    if (!f.zeta || !f.total)
        return text + QStringLiteral(", %1 шт.: ζ не вычисляется по правилам расчёта").arg(f.count);
    // For example, with count 2, ζ 0,35 and total 0,7, this ends ", 2 шт. × ζ 0,35 = 0,7".
    return text + QStringLiteral(", %1 шт. × ζ %2 = %3").arg(f.count).arg(currencyText(*f.zeta), currencyText(*f.total));
}

// The own Σζ: the fittings it sums, each on its line, or a word that it was typed.
QString ownZetaLines(const SectionFigures& r)
{
    QString text;
    if (!r.fittings.empty()) {
        text = QStringLiteral("Местные сопротивления участка:\n");
        for (const FittingFigures& f : r.fittings)
            text += fittingLine(f) + QLatin1Char('\n');
    }
    // With fittings listed, the sum is marked as the list's. With none but a non-zero Σζ, it is
    // marked as typed. A zero Σζ with no fittings gets no note.
    text += QStringLiteral("Собственные КМС Σζ = %1").arg(currencyText(r.ownZeta));
    if (!r.fittings.empty())
        text += QStringLiteral(" (сумма перечня)");
    else if (r.ownZeta != Currency{})
        text += QStringLiteral(" (введены вручную)");
    return text;
}

// The lines are joined with newlines into one paragraph, and ownZetaLines may add more. Because
// the paragraph has newlines, the PDF record lays it out in the body font, not as a heading.
QString sectionParagraph(const SectionFigures& r)
{
    QStringList lines;
    lines << QStringLiteral("Участок № %1 (%2)").arg(r.section).arg(pathName(r.path));
    lines << QStringLiteral("L = %1 м³/ч; l = %2 м; %3; V = %4 м/с")
                 .arg(currencyText(r.flow), currencyText(r.length), sizeLine(r), currencyText(r.velocity));
    lines << frictionLines(r);
    lines << QStringLiteral("%1 = %2 Па").arg(QString::fromUtf8(dynPressureFormula(r.rules)), currencyText(r.dynPressure));
    lines << teeLine(r);
    lines << QStringLiteral("%1; Σζ участка = %2; Pдоп = %3 Па")
                 .arg(ownZetaLines(r), currencyText(r.zetaSum), currencyText(r.extraLoss));
    lines << QStringLiteral("%1 = %2 Па; потери от начала пути = %3 Па")
                 .arg(QString::fromUtf8(kSectionLossFormula), currencyText(r.sectionLoss), currencyText(r.pathLoss));
    return lines.join(QLatin1Char('\n'));
}

// Only a negative imbalance that a bore narrower than the last duct removes asks for a diaphragm.
QString diaphragmText(const BranchRecord& b)
{
    // The checks run in order: no imbalance, then a non-negative one, then no bore, then a bore at
    // least as wide as the last duct. Only past all four is a diaphragm named. Its stored size is
    // added when it differs from the computed one.
    if (!b.imbalance)
        return QStringLiteral("не вычисляется (Pпути = 0)");
    if (*b.imbalance >= Currency{})
        return QStringLiteral("не требуется");
    if (!b.diaphragm)
        return QStringLiteral("диаметр не вычисляется (Pд последнего участка = 0)");
    if (*b.diaphragm >= b.lastDiameter)
        return QStringLiteral("не требуется");
    QString text = QStringLiteral("диаметр %1 мм на участке № %2 (D участка %3 мм)")
                       .arg(tenthsText(*b.diaphragm))
                       .arg(b.lastSection)
                       .arg(currencyText(b.lastDiameter));
    if (*b.diaphragm != b.diaphragmStored)
        text += QStringLiteral("; при закрытии ответвления было %1 мм").arg(tenthsText(b.diaphragmStored));
    return text;
}

// The joined loss is the path's loss up to the section before the junction, hence junction − 1.
// When a verdict exists, it replaces the diaphragm line.
QString branchParagraph(const BranchRecord& b)
{
    QStringList lines;
    lines << QStringLiteral("Ответвление № %1: участки %2–%3, примыкает к участку № %4")
                 .arg(b.branch)
                 .arg(b.firstSection)
                 .arg(b.lastSection)
                 .arg(b.junction);
    lines << QStringLiteral("Pотв = %1 Па; Pпути до участка № %2 = %3 Па")
                 .arg(currencyText(b.branchLoss))
                 .arg(b.junction - 1)
                 .arg(currencyText(b.joinedLoss));
    lines << QString::fromUtf8(kImbalanceFormula) + QStringLiteral(" = ") +
                 (b.imbalance ? currencyText(*b.imbalance) + QStringLiteral(" %")
                              : QStringLiteral("не вычисляется (Pпути = 0)"));
    if (b.verdict)
        lines << QStringLiteral("Увязка: ") +
                     QString::fromStdString(branchVerdictText(*b.verdict, localeDecimalSeparator().toLatin1()));
    else
        lines << QStringLiteral("Диафрагма: ") + diaphragmText(b);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

// The two headings are single lines with no '=', so the PDF record sets them in the heading font.
// The branch heading appears only when there are branches.
QStringList calculationRecordText(const CalculationRecord& record)
{
    QStringList paragraphs;
    paragraphs << QStringLiteral("Протокол расчёта участков");
    for (const SectionFigures& r : record.sections)
        paragraphs << sectionParagraph(r);
    if (!record.branches.empty())
        paragraphs << QStringLiteral("Увязка ответвлений");
    for (const BranchRecord& b : record.branches)
        paragraphs << branchParagraph(b);
    return paragraphs;
}

}  // namespace norvalis
