// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modello.h"

#include <vector>

namespace sonar {

// One chart sample: the range and its loss, limited to 200 dB.
struct campione {
    double r = 0;
    double TL = 0;
};

struct soluzione {
    bool valida = false;            // the guard passed
    grandezzesonar grandezze;       // the quantities behind FOM, only when valida
    double FOM = 0;                 // dB, only when valida
    std::vector<campione> campioni; // 1000 from 0.1 to 100 km when valida
    bool trovato = false;           // some scanned range matched
    double rtrovato = 0;            // last matching range, km
    double tltrovato = 0;           // its loss, dB, not limited
    int R = 0;                      // whole km of rtrovato
};

// The chart samples and the scan from 0.1 to 499.9 km for the last range whose
// loss has the same whole decibels as the figure of merit. Throws
// ErroreDominio for inputs outside the model's domain.
soluzione risolvidistanza(const datisonar &dati);

} // namespace sonar
