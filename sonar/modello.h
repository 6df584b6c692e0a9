#pragma once

#include "errore.h"

#include <optional>
#include <string_view>

namespace sonar {

// The inputs of one range solution; an empty box has already become 0.
struct datisonar {
    double F1 = 0; // lower band edge, Hz
    double F2 = 0; // upper band edge, Hz
    double SL = 0; // source level, dB
    double NL = 0; // noise level, dB
    double DI = 0; // directivity index, dB
    double d = 0;  // detection index
    double RC = 0; // integrator time constant
    int k = 20;    // spreading coefficient, dB per decade of range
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

// 10 for "Sfer.cil.", 20 for "Sferica" and for any other text.
int coeffpropagazione(std::string_view propagazione);

// √(F1·F2) / 1000, kHz; 0 when either edge is 0. Throws ErroreDominio when
// F1·F2 is negative or too large.
double frequenzacentrale(double F1, double F2);

// Thorp's absorption, dB/km for f in kHz, without the constant term.
double assorbimento(double f);

// Empty when the guard stops it (F1, F2 or RC is 0); throws ErroreDominio at
// the first step that leaves its domain, computing nothing after it.
std::optional<grandezzesonar> modellosonar(const datisonar &dati);

// Transmission loss in dB at r km: spreading from 60 dB at 1 km plus absorption.
double attenuazione(double r, int k, double alfa);

} // namespace sonar
