/*
 * Loss coefficients for the fitting calculators: a section's diameter over the next one's, and ξ
 * curves that are polynomials in that ratio. Each is evaluated in long double and returned as a
 * Currency.
 */
#include "ui/reference/kms_calculators.h"

#include "engine/faults.h"

namespace norvalis {

std::optional<Currency> DiameterRatio(const Network& net, int s)
{
    // An s outside 1..kMaxSections gives empty without touching the table.
    if (s < 1 || s > kMaxSections)
        return std::nullopt;
    return Currency::fromValue(checkedDivide(net.Sections[s].Diameter.value(), net.Sections[s + 1].Diameter.value()));
}

std::optional<Currency> PyramidalDiffuserZeta(int alpha, Currency ratio)
{
    // Curves fitted to the handbook's diagram, one per opening angle.
    const long double r = ratio.value();
    const long double r2 = r * r;
    long double xi;
    switch (alpha) {
    // Angle 10 uses a cubic, 12 a quartic and the others quadratics; any angle not listed gives
    // empty.
    case 10: xi = -0.3881L * r2 * r + 0.6153L * r2 - 0.5183L * r + 0.2235L; break;
    case 12: xi = -18.498L * r2 * r2 + 29.26L * r2 * r - 16.17L * r2 + 3.3621L * r - 0.059L; break;
    case 14: xi = 0.3592L * r2 - 0.619L * r + 0.3112L; break;
    case 16: xi = 0.3529L * r2 - 0.7088L * r + 0.3675L; break;
    case 18: xi = 0.4185L * r2 - 0.8263L * r + 0.4261L; break;
    case 20: xi = 0.4953L * r2 - 0.9423L * r + 0.4772L; break;
    case 24: xi = 0.5671L * r2 - 1.1701L * r + 0.6095L; break;
    case 28: xi = 0.8545L * r2 - 1.5613L * r + 0.7684L; break;
    case 32: xi = 0.8545L * r2 - 1.7613L * r + 0.9084L; break;
    case 40: xi = 1.0737L * r2 - 2.1109L * r + 1.0693L; break;
    default: return std::nullopt;
    }
    return Currency::fromValue(xi);
}

Currency SuddenExpansionZeta(Currency ratio)
{
    const long double r = ratio.value();
    // Close to (1 − r)²: r = 0.5 gives about 0.2517.
    return Currency::fromValue(0.9928L * r * r - 1.9947L * r + 1.0008L);
}

Currency SuddenContractionZeta(Currency ratio)
{
    // Linear: r = 0.5 gives 0.25, and r = 1 gives 0.
    return Currency::fromValue(0.5L - 0.5L * ratio.value());
}

}  // namespace norvalis
