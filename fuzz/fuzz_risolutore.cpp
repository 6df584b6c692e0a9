// SPDX-License-Identifier: GPL-3.0-or-later
// The range solver and the chart on arbitrary texts in the seven boxes, the
// propagation choice and the model's values, read through the window's own
// conversion: a solution that keeps its invariants, or the typed domain error.
#include "campi.h"
#include "conversioni.h"
#include "grafico.h"
#include "ingressi.h"
#include "risolutore.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t dimensione)
{
    // One line each: F1, F2, SL, NL, DI, d, RC, the propagation text; then
    // the absorption model (its first byte, modulo the four), T, S, z, pH and
    // r0, an empty line keeping the default.
    const auto t = campi(dati, dimensione, 14);
    sonar::datisonar d = sonar::datidaitesti({.propagazione = sonar::rigaConTesto(sonar::propagazioni(), t[7]),
                                              .F1 = t[0],
                                              .F2 = t[1],
                                              .d = t[5],
                                              .RC = t[6],
                                              .SL = t[2],
                                              .NL = t[3],
                                              .DI = t[4]});
    if (!t[8].empty())
        d.modello.assorbimento = {static_cast<unsigned char>(t[8][0]) % sonar::modelliDiAssorbimento().size()};
    double *const modello[] = {&d.modello.acqua.T, &d.modello.acqua.S, &d.modello.acqua.z, &d.modello.acqua.pH,
                               &d.modello.r0};
    for (std::size_t i = 0; i < std::size(modello); ++i)
        if (!t[9 + i].empty())
            *modello[i] = runtime::testoanumero(t[9 + i]);

    sonar::soluzione s;
    try {
        s = sonar::risolvidistanza(d);
    } catch (const sonar::ErroreDominio &) {
        return 0;
    }

    using G = grafico::Geometria;
    const std::vector<grafico::campione> curva = grafico::campioni(d, s);
    if (!s.valida) {
        VERIFICA(d.F1 == 0 || d.F2 == 0 || d.RC == 0);
        VERIFICA(curva.empty() && !s.trovato && s.rtrovato == 0 && s.tltrovato == 0 && s.R == 0);
    } else {
        VERIFICA(std::isfinite(s.FOM));
        VERIFICA(curva.size() == G::campioni);
        for (const grafico::campione &c : curva)
            VERIFICA(c.r > 0 && c.r < G::distanzaMassima + G::passoCampioni && c.TL <= G::livelloMassimo &&
                     !std::isnan(c.TL));
        if (s.trovato) {
            VERIFICA(std::floor(s.tltrovato) == std::floor(s.FOM));
            VERIFICA(s.R == std::floor(s.rtrovato) && s.R >= 0 && s.R <= 499);
        } else {
            VERIFICA(s.R == 0 && s.rtrovato == 0 && s.tltrovato == 0);
        }
    }

    runtime::Tela tela;
    grafico::disegnasfondo(tela);
    grafico::disegnacurve(tela, d, s);
    grafico::disegnamarcatore(tela, s);
    VERIFICA(tela.disegni().size() <= std::size_t{G::disegniDelloSfondo + G::disegniDelleCurve + 1});
    return 0;
}
