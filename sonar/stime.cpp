// SPDX-License-Identifier: GPL-3.0-or-later
#include "stime.h"

#include "errore.h"
#include "modello.h"
#include "traducibile.h"

#include <array>
#include <cmath>

namespace sonar {

namespace {

constexpr std::array<Riga, 6> righeStatiDelMare{{
    {"SS=0", -10.8},
    {"SS=1/2", -4.7},
    {"SS=1", 0},
    {"SS=2", 6.8},
    {"SS=4", 11.6},
    {"SS=6", 15},
}};

constexpr std::array<Riga, 4> righeVelocita{{
    {TRADUCIBILE("Sonar", "10 nodi"), 127.5},
    {TRADUCIBILE("Sonar", "15 nodi"), 138},
    {TRADUCIBILE("Sonar", "20 nodi"), 145.4},
    {TRADUCIBILE("Sonar", "25 nodi"), 151.4},
}};

// How far the level lies below its value at 1 kHz for a slope of m dB per
// octave: m·log2 f, formed as 20·log10(f^(m / 20·log10 2)).
double terminefrequenza(double f, double m)
{
    const double s = decibel(20, 2.0);
    const double p = m / s;
    return finito(decibel(20, std::pow(f, p)), Grandezza::TermineDiFrequenza);
}

// The outcome, with the centre frequency and the frequency term it used.
Stima esito(Stima::Esito e, double dB, double f, double L) { return {e, dB, f, L, 0}; }

// The step the noise and source level estimates share: the centre
// frequency (no result at 0), the frequency term for a slope of `pendenza`
// dB per octave, the row the choice names (an empty estimate when none),
// and the level `livello` forms from the term and the row's value.
Stima stimaDaTabella(double F1, double F2, double pendenza, std::span<const Riga> tabella,
                     std::optional<std::size_t> scelta, double (*livello)(double L, double valore))
{
    const double f = frequenzacentrale(F1, F2);
    if (f == 0)
        return {};
    const double L = terminefrequenza(f, pendenza);
    if (!scelta || *scelta >= tabella.size())
        return esito(Stima::Esito::Vuota, 0, f, L);
    return esito(Stima::Esito::Livello, livello(L, tabella[*scelta].valore), f, L);
}

} // namespace

std::span<const Riga> statiDelMare() { return righeStatiDelMare; }
std::span<const Riga> velocita() { return righeVelocita; }

Stima calcolonl(double F1, double F2, std::optional<std::size_t> statoDelMare)
{
    return stimaDaTabella(F1, F2, pendenzaNL, righeStatiDelMare, statoDelMare,
                          [](double L, double correzione) { return (55 - L) + correzione; });
}

Stima calcoloct(double F1, double F2, std::optional<std::size_t> rigaVelocita)
{
    return stimaDaTabella(F1, F2, pendenzaSL, righeVelocita, rigaVelocita,
                          [](double L, double livelloA1kHz) { return livelloA1kHz - L; });
}

Stima calcologuad(double F1, double F2, double D, double H)
{
    const double f = frequenzacentrale(F1, F2);
    if (D == 0 || H == 0 || f == 0)
        return {};
    const double lambda = finito(1.53 / f, Grandezza::LunghezzaDOnda);
    const double a = finito(12.56 * (D / 100), Grandezza::IndiceDiDirettivita);
    const double b = finito(a * (H / 100), Grandezza::IndiceDiDirettivita);
    if (b < 0)
        throw ErroreDominio(Causa::DimensioniSegniOpposti, Grandezza::IndiceDiDirettivita);
    const double rapporto = b / std::pow(lambda, 2);
    if (!(rapporto > 0))
        throw ErroreDominio(Causa::FuoriIntervallo, Grandezza::IndiceDiDirettivita);
    const double DI =
        finito(decibel(10, finito(rapporto, Grandezza::IndiceDiDirettivita)), Grandezza::IndiceDiDirettivita);
    return {Stima::Esito::Livello, DI, f, 0, lambda};
}

} // namespace sonar
