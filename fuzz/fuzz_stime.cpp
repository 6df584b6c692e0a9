// SPDX-License-Identifier: GPL-3.0-or-later
// The three estimators on arbitrary texts in F1, F2, D, H and the two
// choices: no result, the empty value or a finite level that formats to one
// decimal; otherwise the typed domain error.
#include "campi.h"
#include "conversioni.h"
#include "modello.h"
#include "stime.h"

#include <cmath>

namespace {

template <typename Stimatore>
void prova(Stimatore stimatore)
{
    sonar::Stima stima;
    try {
        stima = stimatore();
    } catch (const sonar::ErroreDominio &) {
        return;
    }
    if (stima.esito != sonar::Stima::Esito::Livello) {
        VERIFICA(runtime::formatta(stima.valore()).empty());
        return;
    }
    VERIFICA(std::isfinite(stima.dB));
    VERIFICA(!runtime::formatta(stima.valore()).empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t dimensione)
{
    const auto testi = campi(dati, dimensione, 6);
    const double F1 = runtime::testoanumero(testi[0]);
    const double F2 = runtime::testoanumero(testi[1]);
    const double D = runtime::testoanumero(testi[2]);
    const double H = runtime::testoanumero(testi[3]);
    // The choices as the window passes them: the row their text names.
    const auto statoDelMare = sonar::rigaConTesto(sonar::statiDelMare(), testi[4]);
    const auto velocita = sonar::rigaConTesto(sonar::velocita(), testi[5]);
    prova([&] { return sonar::calcolonl(F1, F2, statoDelMare); });
    prova([&] { return sonar::calcoloct(F1, F2, velocita); });
    prova([&] { return sonar::calcologuad(F1, F2, D, H); });

    // A guard against 0 gives no result, before anything else is looked at.
    if (F1 == 0 || F2 == 0) {
        VERIFICA(sonar::calcolonl(F1, F2, statoDelMare).esito == sonar::Stima::Esito::Nessuna);
        VERIFICA(sonar::calcoloct(F1, F2, velocita).esito == sonar::Stima::Esito::Nessuna);
    }
    return 0;
}
