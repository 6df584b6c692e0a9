// SPDX-License-Identifier: GPL-3.0-or-later
#include "spiegazioni.h"

#include "grafico.h"
#include "messaggi.h"
#include "modello.h"

#include <charconv>
#include <cmath>

namespace finestra {

namespace {

// Beyond this magnitude a number is written in scientific notation: a
// double can have 309 digits before its point.
constexpr double grandissimo = 1e9;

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

std::string decimali(double valore, int cifre)
{
    if (std::isnan(valore))
        return "non definito";
    if (std::isinf(valore))
        return valore > 0 ? "infinito" : "-infinito";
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

std::string esatto(double valore)
{
    char testo[64];
    const auto fine = std::to_chars(testo, testo + sizeof testo, valore).ptr;
    return {testo, fine};
}

namespace {

// The spreading law, as the propagation choice names it.
std::string legge(const sonar::Propagazione &p) { return std::string(p.testo) + " (k = " + std::to_string(p.k) + ")"; }

using G = grafico::Geometria;

std::string cosaMostra()
{
    return "Attenuazione per propagazione in dB in funzione della distanza in km, da 0 a " +
           std::to_string(int(G::distanzaMassima)) + " km e da 0 a " + std::to_string(int(G::livelloMassimo)) + " dB. ";
}

} // namespace

std::string descrizioneGrafico(const sonar::soluzione *s)
{
    std::string testo = cosaMostra();
    if (!s)
        return testo + "Solo la griglia: nessuna soluzione disegnata.";
    if (!s->valida)
        return testo + "Solo la griglia e il cerchio rosso nell'origine: con F1, F2 o RC uguale a 0 non si calcola.";
    testo += "Curva dell'attenuazione in blu; massima attenuazione consentita FOM = " + decimali(s->FOM, 1) +
             " dB, retta rossa; ";
    if (!s->trovato)
        return testo + "la curva non raggiunge la FOM entro 500 km: il cerchio rosso è nell'origine.";
    return testo + "il cerchio rosso segna dove si incontrano, a " + decimali(s->rtrovato, 1) + " km e " +
           decimali(s->tltrovato, 1) + " dB.";
}

std::string spiegazioneDistanza(const std::string &cosa, const UltimaSoluzione &u)
{
    const sonar::soluzione &s = u.soluzione;
    const sonar::grandezzesonar &g = s.grandezze;
    std::string t = cosa + "\n";
    t += "Frequenza centrale f = " + misura(g.f, 3) + " kHz\n";
    t += "Larghezza di banda B = " + misura(g.B, 1) + " Hz\n";
    t += "Assorbimento α = " + misura(g.alfa, 4) + " dB/km\n";
    t += "Soglia di rivelazione DT = " + misura(g.DT, 2) + " dB\n";
    t += "10·log B = " + misura(g.diecilogB, 2) + " dB\n";
    t += "Figura di merito FOM = " + misura(s.FOM, 2) + " dB\n";
    if (s.trovato)
        t += "Ultima distanza con la parte intera della FOM: " + esatto(s.rtrovato) + " km, attenuazione " +
             misura(s.tltrovato, 2) + " dB: R = " + std::to_string(s.R) + " km\n";
    else
        t += "Nessuna distanza fino a 500 km ha la parte intera della FOM: R = 0\n";
    t += "Propagazione " + legge(u.dati.legge);
    return t;
}

std::string spiegazioneGuardia(const std::string &cosa)
{
    return cosa + "\nNessuna soluzione: F1, F2 e RC devono essere diversi da 0 (una casella vuota vale 0).";
}

std::string spiegazioneErrore(const std::string &cosa, const sonar::ErroreDominio &errore)
{
    const std::string m = messaggio(errore);
    return cosa + "\nNessuna soluzione: " + m.substr(0, m.find('\n'));
}

std::string spiegazioneStima(const std::string &cosa, const std::string &termine, const sonar::Stima &stima)
{
    std::string t = cosa + "\nFrequenza centrale f = " + misura(stima.f, 3) + " kHz\n" + termine;
    if (stima.esito == sonar::Stima::Esito::Vuota)
        t += "\nLa scelta non è nella tabella: stima vuota";
    return t;
}

std::optional<std::string> letturaGrafico(double x, double y, const UltimaSoluzione *ultima)
{
    if (!G::sullaGriglia(x, y))
        return std::nullopt;
    const auto [r, v] = G::leggi(x, y);
    std::string t = "Distanza " + decimali(r, 2) + " km, livello " + decimali(v, 1) + " dB";
    if (ultima && ultima->soluzione.valida) {
        const sonar::soluzione &s = ultima->soluzione;
        if (r > 0) {
            const double TL = grafico::perditaDellaCurva(r, ultima->dati, s);
            t += "\nAttenuazione della curva a " + decimali(r, 2) + " km: " + decimali(TL, 1) + " dB";
        }
        t += "\nFOM = " + decimali(s.FOM, 1) + " dB";
    }
    return t;
}

bool sulMarcatore(double x, double y, const UltimaSoluzione &ultima)
{
    const sonar::soluzione &s = ultima.soluzione;
    const grafico::Punto centro = grafico::mappapunto(s.rtrovato, s.tltrovato);
    return std::hypot(x - double(centro.x), y - double(centro.y)) <= G::raggioMarcatore;
}

std::string tabulato(const std::vector<RigaCopiata> &righe)
{
    std::string t;
    for (const RigaCopiata &r : righe)
        t += r.nome + '\t' + r.valore + '\t' + r.unita + '\n';
    return t;
}

std::vector<RigaCopiata> righeDistanza(const UltimaSoluzione &u)
{
    const sonar::soluzione &s = u.soluzione;
    if (!s.valida)
        return {};
    const sonar::grandezzesonar &g = s.grandezze;
    return {
        {"f", esatto(g.f), "kHz"},
        {"B", esatto(g.B), "Hz"},
        {"alfa", esatto(g.alfa), "dB/km"},
        {"DT", esatto(g.DT), "dB"},
        {"10 log B", esatto(g.diecilogB), "dB"},
        {"FOM", esatto(s.FOM), "dB"},
        {"Distanza trovata", esatto(s.rtrovato), "km"},
        {"Attenuazione trovata", esatto(s.tltrovato), "dB"},
        {"k", std::to_string(u.dati.legge.k), "dB/decade"},
    };
}

} // namespace finestra
