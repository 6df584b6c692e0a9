// SPDX-License-Identifier: GPL-3.0-or-later
#include "errore.h"

#include <cmath>
#include <string>

namespace sonar {

namespace {

// Gives the English phrase that starts an ErroreDominio's message for each cause. The return after
// the switch covers a value that matches no enumerator, such as one cast from an integer.
const char *descrizione(Causa causa)
{
    switch (causa) {
    case Causa::BandaSegniOpposti: return "band edges of opposite signs";
    case Causa::BandaNonCrescente: return "F2 not above F1";
    case Causa::IndiceMancante: return "d is 0";
    case Causa::IndiceNegativo: return "d negative";
    case Causa::CostanteNegativa: return "RC negative";
    case Causa::DimensioniSegniOpposti: return "array D*H negative";
    case Causa::DistanzaNonPositiva: return "range not positive";
    case Causa::FuoriIntervallo: return "value beyond the double range";
    case Causa::AcquaFuoriDominio: return "water outside the absorption model's range";
    case Causa::TransizioneNonPositiva: return "transition range r0 not positive";
    }
    return "domain error";
}

// Gives the short symbol shown in parentheses after the phrase. It is "?" for a value that names
// no quantity.
const char *simbolo(Grandezza grandezza)
{
    switch (grandezza) {
    case Grandezza::FrequenzaCentrale: return "f";
    case Grandezza::LarghezzaDiBanda: return "B";
    case Grandezza::Assorbimento: return "alfa";
    case Grandezza::SogliaDT: return "DT";
    case Grandezza::FiguraDiMerito: return "FOM";
    case Grandezza::TermineDiFrequenza: return "L";
    case Grandezza::LunghezzaDOnda: return "lambda";
    case Grandezza::IndiceDiDirettivita: return "DI";
    case Grandezza::Attenuazione: return "TL";
    }
    return "?";
}

} // namespace

// The what() text is the phrase followed by the symbol, so IndiceMancante with SogliaDT reads "d
// is 0 (DT)". The cause and the quantity are also kept separately so a caller can build its own
// message.
ErroreDominio::ErroreDominio(Causa causa, Grandezza grandezza)
    : std::domain_error(std::string(descrizione(causa)) + " (" + simbolo(grandezza) + ")")
    , causa_(causa)
    , grandezza_(grandezza)
{
}

// Returns a finite value unchanged so calls can nest inside expressions. Infinity or NaN throws
// FuoriIntervallo tagged with the given quantity.
double finito(double valore, Grandezza grandezza)
{
    if (!std::isfinite(valore))
        throw ErroreDominio(Causa::FuoriIntervallo, grandezza);
    return valore;
}

} // namespace sonar
