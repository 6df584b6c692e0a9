// SPDX-License-Identifier: GPL-3.0-or-later
#include "avvio.h"
#include "form16.h"

int main(int argc, char **argv)
{
    const runtime::Programma programma{
        .nome = QStringLiteral("sonar-passivo"),
        .desktop = QStringLiteral(SONAR_ID),
        .versione = QStringLiteral(SONAR_VERSIONE),
        .descrizione = QStringLiteral("Calcolatore per sonar passivo: risolve l'equazione del sonar per la distanza "
                                      "di scoperta, in un grafico e come numero."),
        // The window is Italian by design: so are the texts Qt adds to it.
        .lingua = QStringLiteral("it"),
    };
    return runtime::avvia(argc, argv, programma, [] { return std::make_unique<finestra::Form16>(); });
}
