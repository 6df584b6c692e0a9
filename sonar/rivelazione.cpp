// SPDX-License-Identifier: GPL-3.0-or-later
#include "rivelazione.h"

#include <boost/math/distributions/normal.hpp>

namespace sonar {

double deviata(double percentuale)
{
    // Divides the percentage by 100 before taking the quantile, so 50 % gives 0 and 1 % about
    // −2.326.
    return boost::math::quantile(boost::math::normal_distribution<double>(), percentuale / 100);
}

double percentuale(double deviata)
{
    return boost::math::cdf(boost::math::normal_distribution<double>(), deviata) * 100;
}

std::optional<ProbabilitaNonValide> controllaProbabilita(double pfaPercento, double pdPercento)
{
    // Both ends are excluded because a deviate at 0 % or 100 % would be infinite.
    const auto dentro = [](double p) { return p > 0 && p < 100; };
    if (!dentro(pfaPercento) || !dentro(pdPercento))
        return ProbabilitaNonValide::FuoriIntervallo;
    if (!(pdPercento > pfaPercento))
        return ProbabilitaNonValide::PdNonMaggiore;
    return std::nullopt;
}

// Expects a pair that controllaProbabilita accepts. For (1 %, 50 %): 0 − (−2.326) = 2.326, and its
// square is 5.41.
double indiceDiRivelazione(double pfaPercento, double pdPercento)
{
    // Φ⁻¹(1 − P) is −Φ⁻¹(P): the deviate of Pd less that of Pfa.
    const double scarto = deviata(pdPercento) - deviata(pfaPercento);
    return scarto * scarto;
}

} // namespace sonar
