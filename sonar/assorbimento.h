// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace sonar {

// The water the models of the literature read; the defaults are a
// temperate ocean's.
struct Acqua {
    double T = 10;  // temperature, °C
    double S = 35;  // salinity, ppt
    double z = 100; // depth, m
    double pH = 8;
    bool operator==(const Acqua &) const = default;
};

// One absorption model as every list of them reads it (the dialog, the
// scenario files, the batch's column, the explanations, the fuzzers and the
// benchmarks): its name in files and columns, its title as a person reads
// it (translated where it is shown), whether it reads the water, and its
// absorption in dB/km at f kHz. A new model is its function and its row.
struct DescrizioneAssorbimento {
    std::string_view nome;
    const char *titolo;
    bool leggeAcqua;
    double (*alfa)(double f, const Acqua &acqua);
};
// Every model, the program's own formula first (the default).
std::span<const DescrizioneAssorbimento> modelliDiAssorbimento();

// The absorption a solution uses: a row of modelliDiAssorbimento(). The
// rows the program's code names have a name here too.
struct ModelloAssorbimento {
    std::size_t riga = 0;
    static const ModelloAssorbimento Programma;        // Thorp's coefficients with a 2.75·10⁻⁴ f² term, per km
    static const ModelloAssorbimento Thorp;            // Thorp (1967), his dB/kyd expression times 1.0936
    static const ModelloAssorbimento FrancoisGarrison; // Francois and Garrison (1982)
    static const ModelloAssorbimento AinslieMcColm;    // Ainslie and McColm (1998)
    const DescrizioneAssorbimento &descrizione() const { return modelliDiAssorbimento()[riga]; }
    bool operator==(const ModelloAssorbimento &) const = default;
};
inline constexpr ModelloAssorbimento ModelloAssorbimento::Programma{0};
inline constexpr ModelloAssorbimento ModelloAssorbimento::Thorp{1};
inline constexpr ModelloAssorbimento ModelloAssorbimento::FrancoisGarrison{2};
inline constexpr ModelloAssorbimento ModelloAssorbimento::AinslieMcColm{3};

// The water the fits were made over, each bound included: temperature
// in °C, salinity in ppt, depth in m, pH.
struct Limiti {
    double minimo, massimo;
    constexpr bool contiene(double x) const { return x >= minimo && x <= massimo; } // false for NaN
};
inline constexpr Limiti limitiT{-2, 35}, limitiS{0, 50}, limitiZ{0, 12000}, limitiPH{6, 9};

// Why water has no absorption in these models.
enum class AcquaNonValida {
    Temperatura, // outside limitiT
    Salinita,    // outside limitiS
    Profondita,  // outside limitiZ
    PH,          // outside limitiPH
};
std::optional<AcquaNonValida> controllaAcqua(const Acqua &acqua);

// Absorption in dB/km at f kHz.
double assorbimentoProgramma(double f, const Acqua &acqua);
double assorbimentoThorp(double f);
double assorbimentoFrancoisGarrison(double f, const Acqua &acqua);
double assorbimentoAinslieMcColm(double f, const Acqua &acqua);
// The model's, checked to be a number (ErroreDominio); the program's own
// formula as it always was, unchecked.
double assorbimentoDelModello(ModelloAssorbimento modello, double f, const Acqua &acqua);

} // namespace sonar
