// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace sonar {

// The absorption of sea water the solution uses.
enum class ModelloAssorbimento {
    Programma,        // the program's own formula: Thorp's coefficients with a 2.75·10⁻⁴ f² term, per km
    Thorp,            // Thorp (1967), his dB/kyd expression times 1.0936
    FrancoisGarrison, // Francois and Garrison (1982)
    AinslieMcColm,    // Ainslie and McColm (1998)
};

// The water the last two read; the defaults are a temperate ocean's.
struct Acqua {
    double T = 10;  // temperature, °C
    double S = 35;  // salinity, ppt
    double z = 100; // depth, m
    double pH = 8;
    bool operator==(const Acqua &) const = default;
};

// Why water has no absorption in these models.
enum class AcquaNonValida {
    Temperatura, // outside −2 to 35 °C
    Salinita,    // negative, or above 50 ppt
    Profondita,  // negative, or below 12 000 m
    PH,          // outside 6 to 9
};
std::optional<AcquaNonValida> controllaAcqua(const Acqua &acqua);

// Absorption in dB/km at f kHz.
double assorbimentoThorp(double f);
double assorbimentoFrancoisGarrison(double f, const Acqua &acqua);
double assorbimentoAinslieMcColm(double f, const Acqua &acqua);
// The model's; the program's own formula is assorbimento() (modello.h).
double assorbimentoDelModello(ModelloAssorbimento modello, double f, const Acqua &acqua);

} // namespace sonar
