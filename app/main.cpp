// SPDX-License-Identifier: GPL-3.0-or-later
#include "avvio.h"
#include "form16.h"
#include "serie.h"

#include <QDir>
#include <QStandardPaths>
#include <QTimer>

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
        .calcola = finestra::calcolaFile,
    };
    return runtime::avvia(argc, argv, programma, [](const runtime::Richiesta &richiesta) {
        auto forma = std::make_unique<finestra::Form16>();
        // The last session's inputs, in the user's configuration folder
        // under the program's id; --nuovo starts blank.
        forma->usaSessione(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                               QStringLiteral("/" SONAR_ID "/sessione.ini"),
                           !richiesta.nuovo);
        // A file named on the command line opens once the window shows, so
        // that a message about it has a window to stand over.
        if (!richiesta.file.isEmpty())
            QTimer::singleShot(0, forma.get(), [f = forma.get(), file = richiesta.file] { f->apriScenario(file); });
        return forma;
    });
}
