// SPDX-License-Identifier: GPL-3.0-or-later
#include "avvio.h"
#include "form16.h"

int main(int argc, char **argv)
{
    const runtime::Programma programma{
        .nome = QStringLiteral("sonar-passivo"),
        .desktop = QStringLiteral(SONAR_ID),
        .versione = QStringLiteral(SONAR_VERSIONE),
        .descrizione = QT_TRANSLATE_NOOP("Avvio", "Calcolatore per sonar passivo: risolve l'equazione del sonar "
                                                  "per la distanza di scoperta, in un grafico e come numero."),
        // Built into the program; the window is Italian by design, and
        // English when the desktop or --lingua asks for it.
        .traduzioni = QStringLiteral(":/i18n/sonar-passivo"),
    };
    return runtime::avvia(argc, argv, programma, [] { return std::make_unique<finestra::Form16>(); });
}
