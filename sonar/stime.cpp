#include "stime.h"

#include "errore.h"
#include "modello.h"

#include <array>
#include <cmath>

namespace sonar {

namespace {

struct Riga {
    std::string_view testo;
    double valore;
};

// Correction added to 55 − L, in the order the choice lists them.
constexpr std::array<Riga, 6> statiDelMare{{
    {"SS=0", -10.8},
    {"SS=1/2", -4.7},
    {"SS=1", 0},
    {"SS=2", 6.8},
    {"SS=4", 11.6},
    {"SS=6", 15},
}};

// Source level at 1 kHz.
constexpr std::array<Riga, 4> velocita{{
    {"10 nodi", 127.5},
    {"15 nodi", 138},
    {"20 nodi", 145.4},
    {"25 nodi", 151.4},
}};

const Riga *cerca(auto const &tabella, std::string_view testo)
{
    for (const Riga &riga : tabella)
        if (riga.testo == testo)
            return &riga;
    return nullptr;
}

// How far the level lies below its value at 1 kHz for a slope of m dB per
// octave: m·log2 f, formed as 20·log10(f^(m / 20·log10 2)).
double terminefrequenza(double f, double m)
{
    const double s = (std::log(2.0) * 20) / std::log(10.0);
    const double p = m / s;
    return finito((std::log(std::pow(f, p)) * 20) / std::log(10.0), "L");
}

} // namespace

Stima calcolonl(double F1, double F2, std::string_view statoDelMare)
{
    const double f = frequenzacentrale(F1, F2);
    if (f == 0)
        return std::nullopt;
    const double L = terminefrequenza(f, 5);
    const Riga *riga = cerca(statiDelMare, statoDelMare);
    if (!riga)
        return runtime::Valore();
    return runtime::Valore((55 - L) + riga->valore);
}

Stima calcoloct(double F1, double F2, std::string_view testoVelocita)
{
    const double f = frequenzacentrale(F1, F2);
    if (f == 0)
        return std::nullopt;
    const double L = terminefrequenza(f, 6.67);
    const Riga *riga = cerca(velocita, testoVelocita);
    if (!riga)
        return runtime::Valore();
    return runtime::Valore(riga->valore - L);
}

Stima calcologuad(double F1, double F2, double D, double H)
{
    const double f = frequenzacentrale(F1, F2);
    if (D == 0 || H == 0 || f == 0)
        return std::nullopt;
    const double lambda = finito(1.53 / f, "lambda");
    const double a = finito(12.56 * (D / 100), "DI");
    const double b = finito(a * (H / 100), "DI");
    if (b < 0)
        throw ErroreDominio(Causa::DimensioniSegniOpposti, "DI");
    const double rapporto = b / std::pow(lambda, 2);
    if (!(rapporto > 0))
        throw ErroreDominio(Causa::FuoriIntervallo, "DI");
    return runtime::Valore(finito((std::log(finito(rapporto, "DI")) * 10) / std::log(10.0), "DI"));
}

} // namespace sonar
