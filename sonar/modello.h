// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assorbimento.h"
#include "errore.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

namespace sonar {

// A spreading law as the propagation choice lists it, described once for
// every place that reads one (the solver, the explanations, the copied rows,
// the legend of kept solutions, the scenario files and the batch): its text,
// its spreading coefficient k (dB per decade of range, as the explanations
// name it; 0 for a law whose coefficient changes with range), whether it
// reads the transition range r0, how an explanation names its shape (a text
// marked for translation in the "Sonar" context, %1 its k or its r0), and the
// transmission loss in dB it gives at r km for an absorption of alfa dB/km
// and a transition range of r0 km. A law is its loss and its row.
struct Propagazione {
    std::string_view testo;
    int k;
    bool leggeR0;
    const char *forma;
    double (*perdita)(double r, double alfa, double r0);
};
// Spherical (k = 20), spherical-cylindrical (k = 10) and practical
// (spherical to r0, cylindrical beyond), in the choice's order.
std::span<const Propagazione> propagazioni();
// The practical law's row of propagazioni().
inline constexpr std::size_t rigaPratica = 2;
// Whether a law turns cylindrical at r0, and so reads it: the practical law.
inline bool leggeR0(const Propagazione &legge) { return legge.leggeR0; }
// Whether r0 is a range the practical law can turn at: above 0 and finite.
inline bool r0Valida(double r0) { return r0 > 0 && r0 <= std::numeric_limits<double>::max(); }

// The law of a row of propagazioni(); spherical when no row is chosen.
const Propagazione &leggeDiPropagazione(std::optional<std::size_t> riga);

// The row of a choice's table whose text is exactly `testo`: the choices are
// editable, and a text no row has gives none. For the tools that hold a
// choice as text (the tests, the fuzzers); the window asks its choice.
template <typename Voce>
std::optional<std::size_t> rigaConTesto(std::span<const Voce> tabella, std::string_view testo)
{
    for (std::size_t i = 0; i < tabella.size(); ++i)
        if (tabella[i].testo == testo)
            return i;
    return std::nullopt;
}

// What a solution uses besides the boxes and the spreading law: the
// absorption model, the water it reads and where the practical law turns
// cylindrical. The default is the program's own formula, which reads
// neither the water nor r0.
struct Modello {
    ModelloAssorbimento assorbimento = ModelloAssorbimento::Programma;
    Acqua acqua;
    double r0 = 1; // km; the program's two laws ignore it
    bool operator==(const Modello &) const = default;
};

// The inputs of one range solution; an empty box has already become 0.
struct datisonar {
    double F1 = 0;                          // lower band edge, Hz
    double F2 = 0;                          // upper band edge, Hz
    double SL = 0;                          // source level, dB
    double NL = 0;                          // noise level, dB
    double DI = 0;                          // directivity index, dB
    double d = 0;                           // detection index
    double RC = 0;                          // integrator time constant
    Propagazione legge = propagazioni()[0]; // the spreading law
    Modello modello;                        // absorption, water and r0
};

// The derived quantities, in the order they are computed.
struct grandezzesonar {
    double radice = 0;    // √(F1·F2), Hz
    double B = 0;         // bandwidth, Hz
    double f = 0;         // centre frequency, kHz
    double alfa = 0;      // absorption, dB/km
    double DT = 0;        // detection threshold, dB
    double diecilogB = 0; // 10·log10 B, dB
    double FOM = 0;       // figure of merit, dB
};

// √(F1·F2) / 1000, kHz; 0 when either edge is 0. Throws ErroreDominio when
// F1·F2 is negative or too large.
double frequenzacentrale(double F1, double F2);

// k·log10 x formed as k·ln x / ln 10, in this order: the worked values are
// the results of exactly these roundings. DT, 10·log10 B, the spreading loss,
// the estimators' frequency term and DI are all this step.
double decibel(double k, double x);

// Thorp's absorption, dB/km for f in kHz, without the constant term.
double assorbimento(double f);

// Empty when the guard stops it (F1, F2 or RC is 0); throws ErroreDominio at
// the first step that leaves its domain, computing nothing after it.
std::optional<grandezzesonar> modellosonar(const datisonar &dati);

// Transmission loss in dB at r km for spreading of k dB per decade: from
// 60 dB at 1 km, plus absorption. Both laws of the choice are this loss.
double attenuazione(double r, int k, double alfa);

// Practical spreading: spherical out to r0 km, cylindrical beyond, plus
// absorption: 20·log10 r up to r0, 20·log10 r0 + 10·log10(r/r0) beyond
// (r in m, so 60 dB at 1 km). Continuous at r0, and up to r0 exactly the
// spherical law's loss.
double attenuazionePratica(double r, double alfa, double r0);

} // namespace sonar
