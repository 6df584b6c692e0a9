// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modello.h"

namespace sonar {

struct soluzione {
    bool valida = false;      // the guard passed
    grandezzesonar grandezze; // the quantities behind FOM, only when valida
    double FOM = 0;           // dB, only when valida
    bool trovato = false;     // some scanned range matched
    double rtrovato = 0;      // last matching range, km
    double tltrovato = 0;     // its loss, dB, not limited
    int R = 0;                // whole km of rtrovato
};

// The scan from 0.1 to 499.9 km for the last range whose loss has the same
// whole decibels as the figure of merit. Throws
// ErroreDominio for inputs outside the model's domain.
soluzione risolvidistanza(const datisonar &dati);

} // namespace sonar
