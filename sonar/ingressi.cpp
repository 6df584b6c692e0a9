// SPDX-License-Identifier: GPL-3.0-or-later
#include "ingressi.h"

#include "conversioni.h"

namespace sonar {

// Only the propagation row and the seven boxes are read. dati.modello keeps its default, the
// program's own absorption formula with r0 = 1 km.
datisonar datidaitesti(const testisonar &testi)
{
    datisonar dati;
    dati.legge = leggeDiPropagazione(testi.propagazione);
    dati.F1 = runtime::testoanumero(testi.F1);
    dati.F2 = runtime::testoanumero(testi.F2);
    dati.d = runtime::testoanumero(testi.d);
    dati.RC = runtime::testoanumero(testi.RC);
    dati.SL = runtime::testoanumero(testi.SL);
    dati.NL = runtime::testoanumero(testi.NL);
    dati.DI = runtime::testoanumero(testi.DI);
    return dati;
}

} // namespace sonar
