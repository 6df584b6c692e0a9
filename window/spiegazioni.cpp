// SPDX-License-Identifier: GPL-3.0-or-later
#include "spiegazioni.h"

#include "csv.h"
#include "grafico.h"
#include "messaggi.h"
#include "modelli.h"
#include "modello.h"
#include "traduzione.h"

#include <charconv>
#include <cmath>

namespace finestra {

namespace {

// Beyond this magnitude a number is written in scientific notation: a
// double can have 309 digits before its point.
constexpr double grandissimo = 1e9;

// Formats with std::to_chars into a local buffer: fixed notation with `cifre` decimals, or
// scientific with `cifre` digits after the point. A negative value whose text has no digit from 1
// to 9 loses its sign, so -0.0004 at two decimals prints "0.00", not "-0.00".
std::string scritto(double valore, std::chars_format formato, int cifre)
{
    char testo[64];
    const auto fine = std::to_chars(testo, testo + sizeof testo, valore, formato, cifre).ptr;
    std::string t(testo, fine);
    // A value that rounds to zero is zero, whatever its sign.
    if (t.front() == '-' && t.find_first_of("123456789") == std::string::npos)
        t.erase(0, 1);
    return t;
}

} // namespace

// NaN and the two infinities become translated words instead of digits. A magnitude of 1e9 or more
// goes to scientific notation with three decimals (2.5e12 gives "2.500e+12"). Anything smaller is
// fixed with `cifre` decimals, so decimali(3.14159, 2) gives "3.14".
std::string decimali(double valore, int cifre)
{
    if (std::isnan(valore))
        return traduciUtf8("Spiegazioni", "non definito");
    if (std::isinf(valore))
        return valore > 0 ? traduciUtf8("Spiegazioni", "infinito") : traduciUtf8("Spiegazioni", "-infinito");
    if (std::fabs(valore) >= grandissimo)
        return scritto(valore, std::chars_format::scientific, 3);
    return scritto(valore, std::chars_format::fixed, cifre);
}

std::string misura(double valore, int cifre)
{
    // A quantity too small for `cifre` decimals keeps three significant digits.
    if (valore != 0 && std::fabs(valore) < 0.5 * std::pow(10.0, -cifre))
        return scritto(valore, std::chars_format::scientific, 2);
    return decimali(valore, cifre);
}

namespace {

QString q(const std::string &testo) { return QString::fromStdString(testo); }

// The spreading law, as the propagation choice names it, with its k or r0.
QString legge(const sonar::datisonar &dati)
{
    // The law's name is looked up under the "Sonar" context, as the propagation choice shows it.
    // The parameter is r0 written exactly when the law uses r0, otherwise k. It fills the law's
    // own form text, which must hold a %1.
    const QString nome = traduci("Sonar", std::string(dati.legge.testo).c_str());
    const QString parametro =
        sonar::leggeR0(dati.legge) ? q(runtime::testoEsatto(dati.modello.r0)) : QString::number(dati.legge.k);
    return nome + QStringLiteral(" (") + traduci("Sonar", dati.legge.forma).arg(parametro) + QLatin1Char(')');
}

// The absorption model a solution used and, with the practical law, its r0.
QString modelloUsato(const sonar::datisonar &dati)
{
    // The absorption model's description, plus r0 only when the law uses it.
    QString testo = descrizioneDelModello(dati.modello);
    if (sonar::leggeR0(dati.legge))
        testo +=
            traduci("Spiegazioni", "; propagazione Pratica, r0 = %1 km").arg(q(runtime::testoEsatto(dati.modello.r0)));
    return testo;
}

using G = grafico::Geometria;

// The axis limits come from the graph's geometry, cut to whole numbers for the text.
QString cosaMostra()
{
    return traduci("Spiegazioni", "Attenuazione per propagazione in dB in funzione della distanza in km, da 0 a %1 km "
                                  "e da 0 a %2 dB. ")
        .arg(int(G::distanzaMassima))
        .arg(int(G::livelloMassimo));
}

} // namespace

// Four cases, checked in order. A null pointer gives the grid alone. A solution the guard stopped
// gives the grid and the red circle at the origin. A valid solution whose curve never reaches the
// FOM within the scan adds the curve and FOM line. A found solution also gives the meeting point.
std::string descrizioneGrafico(const sonar::soluzione *s)
{
    const QString testo = cosaMostra();
    if (!s)
        return (testo + traduci("Spiegazioni", "Solo la griglia: nessuna soluzione disegnata.")).toStdString();
    if (!s->valida)
        return (testo + traduci("Spiegazioni", "Solo la griglia e il cerchio rosso nell'origine: con F1, F2 o RC "
                                               "uguale a 0 non si calcola."))
            .toStdString();
    const QString curva =
        traduci("Spiegazioni",
                "Curva dell'attenuazione in blu; massima attenuazione consentita FOM = %1 dB, retta rossa; ")
            .arg(q(decimali(s->FOM, 1)));
    if (!s->trovato)
        return (testo + curva +
                traduci("Spiegazioni", "la curva non raggiunge la FOM entro %1 km: il cerchio rosso è nell'origine.")
                    .arg(q(runtime::testoEsatto(sonar::portataDellaScansione))))
            .toStdString();
    return (testo + curva +
            // The range to its last digit, as R is its integer part: 17.999999999999986
            // km, not a rounded 18.0 that would contradict R = 17.
            traduci("Spiegazioni", "il cerchio rosso segna dove si incontrano, a %1 km (R = %2 km) e %3 dB.")
                .arg(q(runtime::testoEsatto(s->rtrovato)), QString::number(s->R), q(decimali(s->tltrovato, 1))))
        .toStdString();
}

// Builds one line per quantity, joined by newlines. Each quantity keeps its own number of decimals
// through misura, so tiny values still show significant digits.
std::string spiegazioneDistanza(const std::string &cosa, const UltimaSoluzione &u)
{
    const sonar::soluzione &s = u.soluzione;
    const sonar::grandezzesonar &g = s.grandezze;
    QStringList righe{q(cosa)};
    righe << traduci("Spiegazioni", "Frequenza centrale f = %1 kHz").arg(q(misura(g.f, 3)));
    righe << traduci("Spiegazioni", "Larghezza di banda B = %1 Hz").arg(q(misura(g.B, 1)));
    righe << traduci("Spiegazioni", "Assorbimento α = %1 dB/km").arg(q(misura(g.alfa, 4)));
    righe << traduci("Spiegazioni", "Modello di assorbimento: %1").arg(descrizioneDelModello(u.dati.modello));
    righe << traduci("Spiegazioni", "Soglia di rivelazione DT = %1 dB").arg(q(misura(g.DT, 2)));
    righe << traduci("Spiegazioni", "10·log B = %1 dB").arg(q(misura(g.diecilogB, 2)));
    righe << traduci("Spiegazioni", "Figura di merito FOM = %1 dB").arg(q(misura(s.FOM, 2)));
    // The R line appears only when a range was found. The reason line follows whenever motivo is
    // set.
    if (s.trovato)
        righe << traduci("Spiegazioni", "Ultima distanza con la parte intera della FOM: %1 km, attenuazione %2 dB: "
                                        "R = %3 km")
                     .arg(q(runtime::testoEsatto(s.rtrovato)), q(misura(s.tltrovato, 2)), QString::number(s.R));
    // Why R is 0, when it is: no range matched, and how, or one below 1 km.
    if (s.motivo != sonar::MotivoR::Nessuno)
        righe << motivoDiR(s.motivo);
    righe << traduci("Spiegazioni", "Propagazione %1").arg(legge(u.dati));
    // A text typed to no row of the choice is computed as spherical.
    if (const auto testo = u.testi.find(controlli::propagazione); testo != u.testi.end()) {
        bool diUnaRiga = false;
        // A text counts as a law if it equals a choice's stored text or that text's translation.
        // Otherwise the note says it was computed as spherical.
        for (const auto &riga : sonar::propagazioni())
            diUnaRiga = diUnaRiga || testo->second == riga.testo ||
                        q(testo->second) == traduci("Sonar", std::string(riga.testo).c_str());
        if (!diUnaRiga)
            righe << traduci("Spiegazioni", "«%1» non è una legge di propagazione: si calcola come Sferica.")
                         .arg(q(testo->second));
    }
    return righe.join(QLatin1Char('\n')).toStdString();
}

// Nessuno breaks out of the switch and returns an empty text. The other cases name the scan's
// range or step so the message matches the computation.
QString motivoDiR(sonar::MotivoR motivo)
{
    switch (motivo) {
    case sonar::MotivoR::Nessuno: break;
    case sonar::MotivoR::SempreSotto:
        return traduci("Spiegazioni", "Nessuna distanza fino a %1 km ha la parte intera della FOM: "
                                      "l'attenuazione vi resta sotto.")
            .arg(q(runtime::testoEsatto(sonar::portataDellaScansione)));
    case sonar::MotivoR::GiaSopra:
        return traduci("Spiegazioni", "Nessuna distanza ha la parte intera della FOM: l'attenuazione la supera "
                                      "già a %1 km.")
            .arg(q(runtime::testoEsatto(sonar::passoDellaScansione)));
    case sonar::MotivoR::Scavalca:
        return traduci("Spiegazioni", "Nessuna distanza ha la parte intera della FOM: l'attenuazione ne salta il "
                                      "decibel fra due passi di %1 km.")
            .arg(q(runtime::testoEsatto(sonar::passoDellaScansione)));
    case sonar::MotivoR::SottoUnChilometro:
        return traduci("Spiegazioni", "L'ultima distanza con la parte intera della FOM è sotto 1 km: R, in km "
                                      "interi, è 0.");
    }
    return {};
}

std::string motivoDellaGuardia()
{
    return traduciUtf8("Spiegazioni",
                       "Nessuna soluzione: F1, F2 e RC devono essere diversi da 0 (una casella vuota vale 0).");
}

// The input line, then the guard's reason on the next line.
std::string spiegazioneGuardia(const std::string &cosa) { return cosa + "\n" + motivoDellaGuardia(); }

// Only the message's first line is kept. When there is no newline, find gives npos and substr
// takes the whole text.
std::string spiegazioneErrore(const std::string &cosa, const sonar::ErroreDominio &errore)
{
    const std::string m = messaggio(errore);
    return cosa + "\n" +
           traduci("Spiegazioni", "Nessuna soluzione: %1").arg(q(m.substr(0, m.find('\n')))).toStdString();
}

// The central frequency line always comes before the estimated term. The empty-estimate note is
// added only for Esito::Vuota.
std::string spiegazioneStima(const std::string &cosa, const std::string &termine, const sonar::Stima &stima)
{
    std::string t = cosa + "\n" +
                    traduci("Spiegazioni", "Frequenza centrale f = %1 kHz").arg(q(misura(stima.f, 3))).toStdString() +
                    "\n" + termine;
    if (stima.esito == sonar::Stima::Esito::Vuota)
        t += "\n" + traduciUtf8("Spiegazioni", "La scelta non è nella tabella: stima vuota");
    return t;
}

// Returns none off the grid. On it, gives the distance and level under the pointer. A valid last
// solution adds the curve's loss at that distance (only for r > 0), the FOM, any reason R is 0,
// and the model used.
std::optional<std::string> letturaGrafico(double x, double y, const UltimaSoluzione *ultima)
{
    if (!G::sullaGriglia(x, y))
        return std::nullopt;
    const auto [r, v] = G::leggi(x, y);
    QString t = traduci("Spiegazioni", "Distanza %1 km, livello %2 dB").arg(q(decimali(r, 2)), q(decimali(v, 1)));
    if (ultima && ultima->soluzione.valida) {
        const sonar::soluzione &s = ultima->soluzione;
        if (r > 0) {
            const double TL = grafico::perditaDellaCurva(r, ultima->dati, s);
            t += QLatin1Char('\n') + traduci("Spiegazioni", "Attenuazione della curva a %1 km: %2 dB")
                                         .arg(q(decimali(r, 2)), q(decimali(TL, 1)));
        }
        t += QStringLiteral("\nFOM = %1 dB").arg(q(decimali(s.FOM, 1)));
        if (s.motivo != sonar::MotivoR::Nessuno)
            t += QLatin1Char('\n') + motivoDiR(s.motivo);
        t += QLatin1Char('\n') + traduci("Spiegazioni", "Modello: %1").arg(modelloUsato(ultima->dati));
    }
    return t.toStdString();
}

// Compares the pointer's distance from the marker's mapped centre, the point (rtrovato,
// tltrovato), with the marker's radius. It reads the solution's fields whether or not the solution
// is valid.
bool sulMarcatore(double x, double y, const UltimaSoluzione &ultima)
{
    const sonar::soluzione &s = ultima.soluzione;
    const grafico::Punto centro = grafico::mappapunto(s.rtrovato, s.tltrovato);
    return std::hypot(x - double(centro.x), y - double(centro.y)) <= G::raggioMarcatore;
}

// One tab-separated line per row: name, value, unit. An empty unit still leaves its tab before the
// newline.
std::string tabulato(const std::vector<RigaCopiata> &righe)
{
    std::string t;
    for (const RigaCopiata &r : righe)
        t += r.nome + '\t' + r.valore + '\t' + r.unita + '\n';
    return t;
}

// An invalid solution gives no rows. Values are written exactly through testoEsatto so a pasted
// table reads back the same doubles.
std::vector<RigaCopiata> righeDistanza(const UltimaSoluzione &u)
{
    const sonar::soluzione &s = u.soluzione;
    if (!s.valida)
        return {};
    const sonar::grandezzesonar &g = s.grandezze;
    std::vector<RigaCopiata> righe = {
        {"f", runtime::testoEsatto(g.f), "kHz"},
        {"B", runtime::testoEsatto(g.B), "Hz"},
        {"alfa", runtime::testoEsatto(g.alfa), "dB/km"},
        {"DT", runtime::testoEsatto(g.DT), "dB"},
        {"10 log B", runtime::testoEsatto(g.diecilogB), "dB"},
        {"FOM", runtime::testoEsatto(s.FOM), "dB"},
        {traduciUtf8("Spiegazioni", "Distanza trovata"), runtime::testoEsatto(s.rtrovato), "km"},
        {traduciUtf8("Spiegazioni", "Attenuazione trovata"), runtime::testoEsatto(s.tltrovato), "dB"},
    };
    // What reproduces the solution besides the boxes: the law's k or r0, the
    // absorption model and the water it read.
    const sonar::Modello &m = u.dati.modello;
    // r0 for laws that use it, otherwise k. std::to_string writes k with six decimals, so 20
    // becomes "20.000000".
    if (sonar::leggeR0(u.dati.legge))
        righe.push_back({"r0", runtime::testoEsatto(m.r0), "km"});
    else
        righe.push_back({"k", std::to_string(u.dati.legge.k), "dB/decade"});
    righe.push_back({"assorbimento", std::string(nomeDelModello(m.assorbimento)), ""});
    // T, S, z and pH are listed only for models that read the water.
    if (leggeLAcqua(m.assorbimento)) {
        const sonar::Acqua &a = m.acqua;
        righe.push_back({"T", runtime::testoEsatto(a.T), "°C"});
        righe.push_back({"S", runtime::testoEsatto(a.S), "ppt"});
        righe.push_back({"z", runtime::testoEsatto(a.z), "m"});
        righe.push_back({"pH", runtime::testoEsatto(a.pH), ""});
    }
    return righe;
}

} // namespace finestra
