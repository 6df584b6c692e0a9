// SPDX-License-Identifier: GPL-3.0-or-later
#include "messaggi.h"

#include "assorbimento.h"
#include "csv.h"
#include "traduzione.h"

namespace finestra {

namespace {

// The quantity as the message names it (to be translated).
const char *nome(sonar::Grandezza grandezza)
{
    using sonar::Grandezza;
    // QT_TRANSLATE_NOOP only marks each text for the translation tools and returns it
    // untranslated. The caller translates it in the same "Messaggi" context.
    switch (grandezza) {
    case Grandezza::FrequenzaCentrale: return QT_TRANSLATE_NOOP("Messaggi", "la frequenza centrale");
    case Grandezza::LarghezzaDiBanda: return QT_TRANSLATE_NOOP("Messaggi", "la larghezza di banda");
    case Grandezza::Assorbimento: return QT_TRANSLATE_NOOP("Messaggi", "l'assorbimento");
    case Grandezza::SogliaDT: return QT_TRANSLATE_NOOP("Messaggi", "la soglia di rivelazione DT");
    case Grandezza::FiguraDiMerito: return QT_TRANSLATE_NOOP("Messaggi", "la figura di merito FOM");
    case Grandezza::TermineDiFrequenza: return QT_TRANSLATE_NOOP("Messaggi", "il livello stimato");
    case Grandezza::LunghezzaDOnda: return QT_TRANSLATE_NOOP("Messaggi", "la lunghezza d'onda");
    case Grandezza::IndiceDiDirettivita: return QT_TRANSLATE_NOOP("Messaggi", "l'indice di direttività DI");
    case Grandezza::Attenuazione: return QT_TRANSLATE_NOOP("Messaggi", "l'attenuazione per propagazione");
    }
    // A value matching none of the cases falls through to this generic name.
    return QT_TRANSLATE_NOOP("Messaggi", "il risultato");
}

} // namespace

std::string messaggio(const sonar::ErroreDominio &errore)
{
    using sonar::Causa;
    // Each cause with a dedicated text names what is wrong and which field to change. The
    // remaining causes break out to the generic overflow message at the end.
    switch (errore.causa()) {
    case Causa::BandaSegniOpposti:
        return traduciUtf8("Messaggi",
                           "F1 e F2 hanno segni opposti: la frequenza centrale, radice quadrata di F1·F2, non esiste.\n"
                           "Inserire F1 e F2 con lo stesso segno.");
    case Causa::BandaNonCrescente:
        return traduciUtf8("Messaggi", "F2 deve essere maggiore di F1: la larghezza di banda F2 - F1 non è positiva.\n"
                                       "Correggere F1 o F2.");
    case Causa::IndiceMancante:
        return traduciUtf8(
            "Messaggi",
            "Manca l'indice di rivelazione d (una casella vuota vale 0): la soglia DT richiede d maggiore di 0.\n"
            "Inserire d, per esempio 2 (vedi le curve ROC).");
    case Causa::IndiceNegativo:
        return traduciUtf8("Messaggi",
                           "L'indice di rivelazione d deve essere positivo: con d negativo la soglia DT non esiste.\n"
                           "Correggere d.");
    case Causa::CostanteNegativa:
        return traduciUtf8("Messaggi",
                           "La costante di tempo RC deve essere positiva: con RC negativo la soglia DT non esiste.\n"
                           "Correggere RC.");
    case Causa::DimensioniSegniOpposti:
        return traduciUtf8("Messaggi",
                           "D e H hanno segni opposti: l'area della schiera D·H è negativa e l'indice DI non esiste.\n"
                           "Inserire D e H positivi.");
    case Causa::AcquaFuoriDominio: {
        // Limits are written with runtime::testoEsatto, and they come from the sonar limit
        // constants. The message therefore states the model's own ranges.
        const auto n = [](double x) { return QString::fromStdString(runtime::testoEsatto(x)); };
        // This text is built as a QString with traduci, since its eight placeholders need arg().
        // Only then is it turned into a std::string, unlike the other cases, which use traduciUtf8
        // directly.
        return traduci("Messaggi", "L'acqua è fuori dai limiti del modello di assorbimento: temperatura fra %1 e "
                                   "%2 °C, salinità fra %3 e %4 ppt, profondità fra %5 e %6 m, pH fra %7 e %8.\n"
                                   "Correggere i dati dell'acqua.")
            .arg(n(sonar::limitiT.minimo), n(sonar::limitiT.massimo), n(sonar::limitiS.minimo),
                 n(sonar::limitiS.massimo), n(sonar::limitiZ.minimo), n(sonar::limitiZ.massimo),
                 n(sonar::limitiPH.minimo), n(sonar::limitiPH.massimo))
            .toStdString();
    }
    case Causa::TransizioneNonPositiva:
        return traduciUtf8("Messaggi", "La distanza di transizione r0 della propagazione pratica deve essere un numero "
                                       "maggiore di 0 km.\nCorreggerla nel dialogo Modello.");
    case Causa::DistanzaNonPositiva:
    // Both causes share the generic message below, which names the quantity from
    // errore.grandezza().
    case Causa::FuoriIntervallo: break;
    }
    // The quantity's name, marked by nome(), is translated here in the same context it was marked
    // in, then put in the sentence.
    return traduci("Messaggi", "Un dato è troppo grande o troppo piccolo: %1 esce dai limiti dei numeri che il "
                               "programma può calcolare.\nControllare i dati inseriti (numeri con troppe cifre).")
        .arg(traduci("Messaggi", nome(errore.grandezza())))
        .toStdString();
}

} // namespace finestra
