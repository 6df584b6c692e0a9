#include "messaggi.h"

#include <map>

namespace finestra {

namespace {

const char *const bandaSegniOpposti =
    "F1 e F2 hanno segni opposti: la frequenza centrale, radice quadrata di F1·F2, non esiste.\n"
    "Inserire F1 e F2 con lo stesso segno.";
const char *const bandaNonCrescente = "F2 deve essere maggiore di F1: la larghezza di banda F2 - F1 non è positiva.\n"
                                      "Correggere F1 o F2.";
const char *const indiceMancante =
    "Manca l'indice di rivelazione d (una casella vuota vale 0): la soglia DT richiede d maggiore di 0.\n"
    "Inserire d, per esempio 2 (vedi le curve ROC).";
const char *const indiceNegativo =
    "L'indice di rivelazione d deve essere positivo: con d negativo la soglia DT non esiste.\n"
    "Correggere d.";
const char *const costanteNegativa =
    "La costante di tempo RC deve essere positiva: con RC negativo la soglia DT non esiste.\n"
    "Correggere RC.";
const char *const schieraNegativa =
    "D e H hanno segni opposti: l'area della schiera D·H è negativa e l'indice DI non esiste.\n"
    "Inserire D e H positivi.";

std::string fuoriIntervallo(const std::string &grandezza)
{
    static const std::map<std::string, std::string> nomi = {
        {"f", "la frequenza centrale"},        {"radice", "la frequenza centrale"},
        {"B", "la larghezza di banda"},        {"alfa", "l'assorbimento"},
        {"DT", "la soglia di rivelazione DT"}, {"diecilogB", "la larghezza di banda"},
        {"FOM", "la figura di merito FOM"},    {"L", "il livello stimato"},
        {"lambda", "la lunghezza d'onda"},     {"DI", "l'indice di direttività DI"},
    };
    const auto nome = nomi.find(grandezza);
    return "Un dato è troppo grande o troppo piccolo: " +
           (nome == nomi.end() ? std::string("il risultato") : nome->second) +
           " esce dai limiti dei numeri che il programma può calcolare.\n"
           "Controllare i dati inseriti (numeri con troppe cifre).";
}

} // namespace

std::string messaggioDistanza(const sonar::ErroreDominio &errore, const sonar::datisonar &dati)
{
    using sonar::Causa;
    switch (errore.causa()) {
    case Causa::BandaSegniOpposti: return bandaSegniOpposti;
    case Causa::BandaNonCrescente: return bandaNonCrescente;
    case Causa::ArgomentoSoglia:
        // d·B/(2·RC) is not positive: say which input makes it so.
        if (!(dati.F2 > dati.F1))
            return bandaNonCrescente;
        if (dati.d == 0)
            return indiceMancante;
        return dati.d < 0 ? indiceNegativo : costanteNegativa;
    case Causa::DimensioniSegniOpposti: return schieraNegativa;
    case Causa::DistanzaNonPositiva:
    case Causa::FuoriIntervallo: break;
    }
    return fuoriIntervallo(errore.grandezza());
}

std::string messaggioStima(const sonar::ErroreDominio &errore)
{
    switch (errore.causa()) {
    case sonar::Causa::BandaSegniOpposti: return bandaSegniOpposti;
    case sonar::Causa::DimensioniSegniOpposti: return schieraNegativa;
    default: return fuoriIntervallo(errore.grandezza());
    }
}

} // namespace finestra
