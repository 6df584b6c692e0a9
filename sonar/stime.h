// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "errore.h"
#include "valore.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace sonar {

// What an estimator gives: no result (a guard against 0 stopped it: the
// window changes nothing), the empty value (the choice text matched no row:
// the window writes it like a number) or a level in dB.
struct Stima {
    enum class Esito { Nessuna, Vuota, Livello };
    Esito esito = Esito::Nessuna;
    double dB = 0; // when esito is Livello

    // What the estimate was made of, once past its guards: the centre
    // frequency in kHz, and the frequency term L in dB (noise and source
    // level) or the wavelength λ in m (directivity).
    double f = 0;
    double L = 0;
    double lambda = 0;

    // The value the window formats: empty, or the level.
    runtime::Valore valore() const { return esito == Esito::Livello ? runtime::Valore(dB) : runtime::Valore(); }
};

// One row of a choice's table: the text the choice shows and its number.
struct Riga {
    std::string_view testo;
    double valore;
};

// The sea states, SS=0 to SS=6, with the correction added to 55 − L, and
// the target speeds, 10 to 25 knots, with the source level at 1 kHz, in
// the order the choices list them.
std::span<const Riga> statiDelMare();
std::span<const Riga> velocita();

// How fast the sea's noise and a target's radiated level fall with
// frequency, in dB per octave.
inline constexpr double pendenzaNL = 5;
inline constexpr double pendenzaSL = 6.67;

// Noise level from the sea state (a row of statiDelMare()), falling
// pendenzaNL dB per octave; an empty estimate when no row is chosen.
Stima calcolonl(double F1, double F2, std::optional<std::size_t> statoDelMare);

// Target source level from its speed (a row of velocita()), falling
// pendenzaSL dB per octave; an empty estimate when no row is chosen.
Stima calcoloct(double F1, double F2, std::optional<std::size_t> velocita);

// Directivity index of a plane D × H array, D and H in cm. Never empty.
Stima calcologuad(double F1, double F2, double D, double H);

} // namespace sonar
