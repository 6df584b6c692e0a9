// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

namespace sonar {

// Why a computation left its domain. The window turns each into a message.
enum class Causa {
    BandaSegniOpposti,      // F1·F2 < 0: no square root for the centre frequency
    BandaNonCrescente,      // B = F2 − F1 not positive: no logarithm of the bandwidth or for DT
    IndiceMancante,         // d = 0: d·B/(2·RC) is 0, no logarithm for DT
    IndiceNegativo,         // d < 0 with a rising band: no logarithm for DT
    CostanteNegativa,       // RC < 0 with d and the band positive: no logarithm for DT
    DimensioniSegniOpposti, // D·H < 0: no logarithm for DI
    DistanzaNonPositiva,    // a range of 0 km or less has no transmission loss
    FuoriIntervallo,        // an input or a result beyond what a double holds
    AcquaFuoriDominio,      // temperature, salinity, depth or pH outside an absorption model's range
    TransizioneNonPositiva, // the practical law's r0 is not a positive range
};

// The quantity whose step failed.
enum class Grandezza {
    FrequenzaCentrale,   // f, from √(F1·F2)
    LarghezzaDiBanda,    // B and 10·log10 B
    Assorbimento,        // α
    SogliaDT,            // DT
    FiguraDiMerito,      // FOM
    TermineDiFrequenza,  // L, the estimators' level below its value at 1 kHz
    LunghezzaDOnda,      // λ
    IndiceDiDirettivita, // DI of the array
    Attenuazione,        // TL
};

class ErroreDominio : public std::domain_error {
public:
    ErroreDominio(Causa causa, Grandezza grandezza);

    Causa causa() const { return causa_; }
    Grandezza grandezza() const { return grandezza_; }

private:
    Causa causa_;
    Grandezza grandezza_;
};

// Refuses a non-finite result of the step that computed `grandezza`.
double finito(double valore, Grandezza grandezza);

} // namespace sonar
