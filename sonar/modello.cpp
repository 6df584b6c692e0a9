// SPDX-License-Identifier: GPL-3.0-or-later
#include "modello.h"
#include "traducibile.h"

#include <array>
#include <cmath>

namespace sonar {

namespace {

constexpr std::array<Propagazione, 3> righePropagazione{{
    {TRADUCIBILE("Sonar", "Sferica"), 20, false, TRADUCIBILE("Sonar", "k = %1"),
     [](double r, double alfa, double) { return attenuazione(r, 20, alfa); }},
    {TRADUCIBILE("Sonar", "Sfer.cil."), 10, false, TRADUCIBILE("Sonar", "k = %1"),
     [](double r, double alfa, double) { return attenuazione(r, 10, alfa); }},
    {TRADUCIBILE("Sonar", "Pratica"), 0, true, TRADUCIBILE("Sonar", "sferica fino a r0 = %1 km, poi cilindrica"),
     attenuazionePratica},
}};
static_assert(righePropagazione[rigaPratica].perdita == attenuazionePratica);

} // namespace

std::span<const Propagazione> propagazioni() { return righePropagazione; }

const Propagazione &leggeDiPropagazione(std::optional<std::size_t> riga)
{
    return riga && *riga < righePropagazione.size() ? righePropagazione[*riga] : righePropagazione.front();
}

double frequenzacentrale(double F1, double F2)
{
    // An empty or zero edge gives f = 0, which the estimators take as "no
    // result", whatever the other edge holds: even a text beyond the double
    // range, whose infinity times 0 would otherwise be no number at all.
    if (F1 == 0 || F2 == 0)
        return 0;
    const double prodotto = F1 * F2;
    if (prodotto < 0)
        throw ErroreDominio(Causa::BandaSegniOpposti, Grandezza::FrequenzaCentrale);
    const double radice = finito(std::sqrt(prodotto), Grandezza::FrequenzaCentrale);
    return radice / 1000;
}

double decibel(double k, double x) { return (k * std::log(x)) / std::log(10.0); }

double assorbimento(double f)
{
    const double f2 = std::pow(f, 2);
    return finito(((0.1 * f2) / (1 + f2) + (40 * f2) / (4100 + f2)) + (2.75 * f2) / 10000, Grandezza::Assorbimento);
}

namespace {

// d·B/(2·RC) should be positive exactly when the signs of d, B and RC say so;
// a zero from such operands is an underflow, not a sign fault. Otherwise the
// fault is named as a person would mend it: the band first, then d, then RC.
void controllaargomentosoglia(double argomento, double d, double B, double RC)
{
    if (argomento > 0) {
        finito(argomento, Grandezza::SogliaDT);
        return;
    }
    const bool positivoAtteso = d != 0 && B != 0 && ((d > 0) == (B > 0)) == (RC > 0);
    Causa causa = Causa::FuoriIntervallo;
    if (!positivoAtteso) {
        if (!(B > 0))
            causa = Causa::BandaNonCrescente;
        else if (d == 0)
            causa = Causa::IndiceMancante;
        else if (d < 0)
            causa = Causa::IndiceNegativo;
        else
            causa = Causa::CostanteNegativa;
    }
    throw ErroreDominio(causa, Grandezza::SogliaDT);
}

} // namespace

std::optional<grandezzesonar> modellosonar(const datisonar &dati)
{
    if (dati.F1 == 0 || dati.F2 == 0 || dati.RC == 0)
        return std::nullopt;

    grandezzesonar g;
    const double prodotto = dati.F1 * dati.F2;
    if (prodotto < 0)
        throw ErroreDominio(Causa::BandaSegniOpposti, Grandezza::FrequenzaCentrale);
    g.radice = finito(std::sqrt(prodotto), Grandezza::FrequenzaCentrale);
    g.B = finito(dati.F2 - dati.F1, Grandezza::LarghezzaDiBanda);
    g.f = g.radice / 1000;
    if (dati.modello.assorbimento == ModelloAssorbimento::Programma) {
        g.alfa = assorbimento(g.f);
    } else {
        // Water is checked only where the model reads it: Thorp reads none.
        if (dati.modello.assorbimento.descrizione().leggeAcqua && controllaAcqua(dati.modello.acqua))
            throw ErroreDominio(Causa::AcquaFuoriDominio, Grandezza::Assorbimento);
        g.alfa = assorbimentoDelModello(dati.modello.assorbimento, g.f, dati.modello.acqua);
    }

    const double argomento = (dati.d * g.B) / (2 * dati.RC);
    controllaargomentosoglia(argomento, dati.d, g.B, dati.RC);
    g.DT = decibel(5, argomento);

    if (!(g.B > 0))
        throw ErroreDominio(Causa::BandaNonCrescente, Grandezza::LarghezzaDiBanda);
    g.diecilogB = decibel(10, g.B);

    g.FOM = finito((((dati.SL + dati.DI) - dati.NL) - g.DT) + g.diecilogB, Grandezza::FiguraDiMerito);
    // The practical law turns cylindrical at r0: a range, above 0 and finite.
    if (leggeR0(dati.legge) && !r0Valida(dati.modello.r0))
        throw ErroreDominio(Causa::TransizioneNonPositiva, Grandezza::Attenuazione);
    return g;
}

double attenuazione(double r, int k, double alfa)
{
    if (!(r > 0))
        throw ErroreDominio(Causa::DistanzaNonPositiva, Grandezza::Attenuazione);
    return (60 + decibel(k, r)) + alfa * r;
}

double attenuazionePratica(double r, double alfa, double r0)
{
    if (!(r > r0))
        return attenuazione(r, 20, alfa);
    return ((60 + decibel(20, r0)) + decibel(10, r / r0)) + alfa * r;
}

} // namespace sonar
