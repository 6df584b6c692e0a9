#include "errore.h"

#include <cmath>

namespace sonar {

namespace {
const char *descrizione(Causa causa)
{
    switch (causa) {
    case Causa::BandaSegniOpposti: return "band edges of opposite signs";
    case Causa::BandaNonCrescente: return "F2 not above F1";
    case Causa::ArgomentoSoglia: return "d*B/(2*RC) not positive";
    case Causa::DimensioniSegniOpposti: return "array D*H negative";
    case Causa::DistanzaNonPositiva: return "range not positive";
    case Causa::FuoriIntervallo: return "value beyond the double range";
    }
    return "domain error";
}
} // namespace

ErroreDominio::ErroreDominio(Causa causa, std::string grandezza)
    : std::domain_error(std::string(descrizione(causa)) + " (" + grandezza + ")")
    , causa_(causa)
    , grandezza_(std::move(grandezza))
{
}

double finito(double valore, const char *grandezza)
{
    if (!std::isfinite(valore))
        throw ErroreDominio(Causa::FuoriIntervallo, grandezza);
    return valore;
}

} // namespace sonar
