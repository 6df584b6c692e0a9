// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modello.h"

// The window's own worked example: F1 = 8000, F2 = 15000, SL = 112, NL = 48,
// DI = 24.5, RC = 1, d = 2, spherical spreading unless told otherwise.
inline sonar::datisonar esempio(int k = 20)
{
    sonar::datisonar dati;
    dati.F1 = 8000;
    dati.F2 = 15000;
    dati.SL = 112;
    dati.NL = 48;
    dati.DI = 24.5;
    dati.d = 2;
    dati.RC = 1;
    for (const sonar::Propagazione &legge : sonar::propagazioni())
        if (legge.k == k)
            dati.legge = legge;
    return dati;
}
