// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace sonar {

// The detection index of a known signal in Gaussian noise for the wanted
// probabilities of detection and of false alarm, both in percent:
// d = (Φ⁻¹(1 − Pfa) − Φ⁻¹(1 − Pd))², the lines of the ROC chart.
// (1 %, 50 %) gives 5.41, (1 %, 90 %) 13.02, (10⁻⁴ %, 50 %) 22.60.
double indiceDiRivelazione(double pfaPercento, double pdPercento);

// Why a pair of probabilities has no detection index.
enum class ProbabilitaNonValide {
    FuoriIntervallo, // a probability not strictly between 0 and 100 %
    PdNonMaggiore,   // Pd not above Pfa: no signal to detect
};
// Empty when indiceDiRivelazione can be computed.
std::optional<ProbabilitaNonValide> controllaProbabilita(double pfaPercento, double pdPercento);

// The standard normal deviate of a percentage, and back.
double deviata(double percentuale);
double percentuale(double deviata);

} // namespace sonar
