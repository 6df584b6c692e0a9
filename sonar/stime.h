#pragma once

#include "errore.h"
#include "valore.h"

#include <optional>
#include <string_view>

namespace sonar {

// Each estimator gives no result (a guard against 0 stopped it: the window
// changes nothing), the empty value (the choice text matched no row) or a
// level in dB. Inputs outside the domain throw ErroreDominio.
using Stima = std::optional<runtime::Valore>;

// Noise level from the sea state ("SS=0" ... "SS=6"), falling 5 dB per octave.
Stima calcolonl(double F1, double F2, std::string_view statoDelMare);

// Target source level from its speed ("10 nodi" ... "25 nodi"), falling
// 6.67 dB per octave.
Stima calcoloct(double F1, double F2, std::string_view velocita);

// Directivity index of a plane D × H array, D and H in cm. Never empty.
Stima calcologuad(double F1, double F2, double D, double H);

} // namespace sonar
