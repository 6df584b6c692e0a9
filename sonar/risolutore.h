// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modello.h"

namespace sonar {

// Why a valid solution's R is 0: no scanned range has the FOM's whole
// decibels (the loss stays below the FOM out to the scan's end, is above it
// already at its first range, or steps over the FOM's whole decibel between
// two ranges 0.1 km apart), or the last one that has them lies below 1 km.
enum class MotivoR { Nessuno, SempreSotto, GiaSopra, Scavalca, SottoUnChilometro };

// The scan for R: ranges from one step to the reach, one step apart,
// accumulated by repeated addition (so the 180th is 17.999999999999986 km).
inline constexpr double passoDellaScansione = 0.1;   // km
inline constexpr double portataDellaScansione = 500; // km

struct soluzione {
    bool valida = false;               // the guard passed
    grandezzesonar grandezze;          // the quantities behind FOM, only when valida
    double FOM = 0;                    // dB, only when valida
    bool trovato = false;              // some scanned range matched
    double rtrovato = 0;               // last matching range, km
    double tltrovato = 0;              // its loss, dB, not limited
    int R = 0;                         // whole km of rtrovato
    MotivoR motivo = MotivoR::Nessuno; // why R is 0, only when valida
};

// The scan from 0.1 to 499.9 km for the last range whose loss has the same
// whole decibels as the figure of merit. Throws
// ErroreDominio for inputs outside the model's domain.
soluzione risolvidistanza(const datisonar &dati);

} // namespace sonar
