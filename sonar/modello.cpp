#include "modello.h"

#include <cmath>

namespace sonar {

int coeffpropagazione(std::string_view propagazione)
{
    int k = 0;
    if (propagazione == "Sferica")
        k = 20;
    else if (propagazione == "Sfer.cil.")
        k = 10;
    return k == 0 ? 20 : k;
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
        throw ErroreDominio(Causa::BandaSegniOpposti, "f");
    const double radice = finito(std::sqrt(prodotto), "f");
    return radice / 1000;
}

double assorbimento(double f)
{
    const double f2 = std::pow(f, 2);
    return finito(((0.1 * f2) / (1 + f2) + (40 * f2) / (4100 + f2)) + (2.75 * f2) / 10000, "alfa");
}

namespace {

// d·B/(2·RC) should be positive exactly when the signs of d, B and RC say so;
// a zero from such operands is an underflow, not a sign fault.
void controllaargomentosoglia(double argomento, double d, double B, double RC)
{
    if (argomento > 0) {
        finito(argomento, "DT");
        return;
    }
    const bool positivoAtteso = d != 0 && B != 0 && ((d > 0) == (B > 0)) == (RC > 0);
    throw ErroreDominio(positivoAtteso ? Causa::FuoriIntervallo : Causa::ArgomentoSoglia, "DT");
}

} // namespace

std::optional<grandezzesonar> modellosonar(const datisonar &dati)
{
    if (dati.F1 == 0 || dati.F2 == 0 || dati.RC == 0)
        return std::nullopt;

    grandezzesonar g;
    const double prodotto = dati.F1 * dati.F2;
    if (prodotto < 0)
        throw ErroreDominio(Causa::BandaSegniOpposti, "radice");
    g.radice = finito(std::sqrt(prodotto), "radice");
    g.B = finito(dati.F2 - dati.F1, "B");
    g.f = g.radice / 1000;
    g.alfa = assorbimento(g.f);

    const double argomento = (dati.d * g.B) / (2 * dati.RC);
    controllaargomentosoglia(argomento, dati.d, g.B, dati.RC);
    g.DT = (std::log(argomento) * 5) / std::log(10.0);

    if (!(g.B > 0))
        throw ErroreDominio(Causa::BandaNonCrescente, "diecilogB");
    g.diecilogB = (std::log(g.B) * 10) / std::log(10.0);

    g.FOM = finito((((dati.SL + dati.DI) - dati.NL) - g.DT) + g.diecilogB, "FOM");
    return g;
}

double attenuazione(double r, int k, double alfa)
{
    if (!(r > 0))
        throw ErroreDominio(Causa::DistanzaNonPositiva, "TL");
    return (60 + (k * std::log(r)) / std::log(10.0)) + alfa * r;
}

} // namespace sonar
