// SPDX-License-Identifier: GPL-3.0-or-later
#include "risolutore.h"

#include "ciclo.h"
#include "valore.h"

#include <cmath>

namespace sonar {

soluzione risolvidistanza(const datisonar &dati)
{
    soluzione s;
    const auto g = modellosonar(dati);
    if (!g)
        return s;
    s.valida = true;
    s.grandezze = *g;
    s.FOM = g->FOM;

    // No early exit: the last match wins, and the ranges are the accumulated
    // loop values, so a run ending at the 180th step reports 17, not 18.
    const runtime::StessaParteIntera stessaParteInteraDelFOM(s.FOM);
    runtime::perogni(0.1, 500, 0.1, [&](double r) {
        const double TL = dati.legge.perdita(r, g->alfa, dati.modello.r0);
        if (stessaParteInteraDelFOM(TL)) {
            s.trovato = true;
            s.rtrovato = r;
            s.tltrovato = TL;
        }
    });
    s.R = static_cast<int>(std::floor(s.rtrovato));
    return s;
}

} // namespace sonar
