#include "engine/reference_calculators.h"

#include "engine/faults.h"

namespace norvalis {

std::optional<Currency> DiameterRatio(const Network& net, int s)
{
    if (s < 1 || s > kMaxSections)
        return std::nullopt;
    return Currency::fromValue(checkedDivide(net.Sections[s].Diameter.value(), net.Sections[s + 1].Diameter.value()));
}

std::string DiameterRatioRefusal(const Network& net, int s)
{
    if (s < 1 || s > kMaxSections)
        return {};
    for (int q : {s, s + 1})
        if (net.Sections[q].Diameter == Currency{})
            return "Отношение Fo/F1 не вычисляется: участок № " + std::to_string(q) + " ещё не рассчитан.";
    return {};
}

std::optional<Currency> PyramidalDiffuserZeta(int alpha, Currency ratio)
{
    for (const DiffuserCurve& curve : DiffuserCurves) {
        if (curve.angle != alpha)
            continue;
        const long double r = ratio.value();
        const long double r2 = r * r;
        return Currency::fromValue(curve.c4 * r2 * r2 + curve.c3 * r2 * r + curve.c2 * r2 + curve.c1 * r + curve.c0);
    }
    return std::nullopt;
}

Currency SuddenExpansionZeta(Currency ratio)
{
    const long double r = ratio.value();
    return Currency::fromValue(0.9928L * r * r - 1.9947L * r + 1.0008L);
}

Currency SuddenContractionZeta(Currency ratio)
{
    return Currency::fromValue(0.5L - 0.5L * ratio.value());
}

}  // namespace norvalis
