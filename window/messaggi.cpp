// SPDX-License-Identifier: GPL-3.0-or-later
#include "messaggi.h"

namespace finestra {

namespace {

// The quantity as the message names it.
const char *nome(sonar::Grandezza grandezza)
{
    using sonar::Grandezza;
    switch (grandezza) {
    case Grandezza::FrequenzaCentrale: return "la frequenza centrale";
    case Grandezza::LarghezzaDiBanda: return "la larghezza di banda";
    case Grandezza::Assorbimento: return "l'assorbimento";
    case Grandezza::SogliaDT: return "la soglia di rivelazione DT";
    case Grandezza::FiguraDiMerito: return "la figura di merito FOM";
    case Grandezza::TermineDiFrequenza: return "il livello stimato";
    case Grandezza::LunghezzaDOnda: return "la lunghezza d'onda";
    case Grandezza::IndiceDiDirettivita: return "l'indice di direttività DI";
    case Grandezza::Attenuazione: return "l'attenuazione per propagazione";
    }
    return "il risultato";
}

} // namespace

std::string messaggio(const sonar::ErroreDominio &errore)
{
    using sonar::Causa;
    switch (errore.causa()) {
    case Causa::BandaSegniOpposti:
        return "F1 e F2 hanno segni opposti: la frequenza centrale, radice quadrata di F1·F2, non esiste.\n"
               "Inserire F1 e F2 con lo stesso segno.";
    case Causa::BandaNonCrescente:
        return "F2 deve essere maggiore di F1: la larghezza di banda F2 - F1 non è positiva.\n"
               "Correggere F1 o F2.";
    case Causa::IndiceMancante:
        return "Manca l'indice di rivelazione d (una casella vuota vale 0): la soglia DT richiede d maggiore di 0.\n"
               "Inserire d, per esempio 2 (vedi le curve ROC).";
    case Causa::IndiceNegativo:
        return "L'indice di rivelazione d deve essere positivo: con d negativo la soglia DT non esiste.\n"
               "Correggere d.";
    case Causa::CostanteNegativa:
        return "La costante di tempo RC deve essere positiva: con RC negativo la soglia DT non esiste.\n"
               "Correggere RC.";
    case Causa::DimensioniSegniOpposti:
        return "D e H hanno segni opposti: l'area della schiera D·H è negativa e l'indice DI non esiste.\n"
               "Inserire D e H positivi.";
    case Causa::DistanzaNonPositiva:
    case Causa::FuoriIntervallo: break;
    }
    return std::string("Un dato è troppo grande o troppo piccolo: ") + nome(errore.grandezza()) +
           " esce dai limiti dei numeri che il programma può calcolare.\n"
           "Controllare i dati inseriti (numeri con troppe cifre).";
}

} // namespace finestra
