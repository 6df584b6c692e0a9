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
    bool primo = true;
    double TLprimo = 0, TLultimo = 0;
    runtime::perogni(passoDellaScansione, portataDellaScansione, passoDellaScansione, [&](double r) {
        const double TL = dati.legge.perdita(r, g->alfa, dati.modello.r0);
        if (primo) {
            TLprimo = TL;
            primo = false;
        }
        TLultimo = TL;
        if (stessaParteInteraDelFOM(TL)) {
            s.trovato = true;
            s.rtrovato = r;
            s.tltrovato = TL;
        }
    });
    s.R = static_cast<int>(std::floor(s.rtrovato));
    // The loss grows with range under every law, so without a match it is
    // above the FOM from the start, below it to the end, or it steps over.
    if (s.trovato)
        s.motivo = s.R == 0 ? MotivoR::SottoUnChilometro : MotivoR::Nessuno;
    else if (TLprimo > s.FOM)
        s.motivo = MotivoR::GiaSopra;
    else if (TLultimo < s.FOM)
        s.motivo = MotivoR::SempreSotto;
    else
        s.motivo = MotivoR::Scavalca;
    return s;
}

} // namespace sonar
