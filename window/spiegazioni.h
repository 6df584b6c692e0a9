// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controlli.h"
#include "errore.h"
#include "risolutore.h"
#include "stime.h"

#include <QString>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace finestra {

// A number as the explanations write it, "." as the decimal point whatever
// the locale: to `cifre` decimals (scientific notation from 10^9 on, never
// a negative zero); a measured quantity too small for those decimals with
// three significant digits instead. (The shortest text that reads back as
// the same double is runtime::testoEsatto.)
std::string decimali(double valore, int cifre);
std::string misura(double valore, int cifre);

// The last range solution, as the window keeps it to explain R and the chart,
// with the texts of the boxes and the choice it was computed from.
struct UltimaSoluzione {
    sonar::datisonar dati;
    sonar::soluzione soluzione;
    std::map<controlli::Nome, std::string> testi; // by box, and the propagation choice
};

// What the chart shows, in words: the background alone (null), or a
// solution with its figure of merit and where its marker lies.
std::string descrizioneGrafico(const sonar::soluzione *s);

// What stands behind R and the marker, in the window's language with units: the centre
// frequency, the bandwidth, the absorption, DT, 10·log B, FOM, the last
// matching range and its loss, the spreading law. Each text starts with
// `cosa`, the line that says what the control is.
std::string spiegazioneDistanza(const std::string &cosa, const UltimaSoluzione &u);
// Why R is 0 though the solution is valid (empty when it is not): no
// scanned range matched, and how, or the one that did lies below 1 km.
QString motivoDiR(sonar::MotivoR motivo);

// Why there is no solution: F1, F2 or RC is 0 (the line alone, and after `cosa`).
std::string motivoDellaGuardia();
std::string spiegazioneGuardia(const std::string &cosa);
// Why there is no solution: the data leave the model's domain (the message's first line).
std::string spiegazioneErrore(const std::string &cosa, const sonar::ErroreDominio &errore);

// What an estimate was made of: the centre frequency, then `termine`, the
// estimator's own line (its frequency term L, or the wavelength λ).
std::string spiegazioneStima(const std::string &cosa, const std::string &termine, const sonar::Stima &stima);

// The chart's readout under the cursor at (x, y) twips: range and level, and
// after a solution the loss of the curve at that range and the FOM. Empty
// outside the grid.
std::optional<std::string> letturaGrafico(double x, double y, const UltimaSoluzione *ultima);
// Whether (x, y) twips lies on the marker of the last solution.
bool sulMarcatore(double x, double y, const UltimaSoluzione &ultima);

// One row of the results as they are copied: a name, a value, a unit.
struct RigaCopiata {
    std::string nome, valore, unita;
};
// Tab-separated rows, one a line, that paste into a spreadsheet.
std::string tabulato(const std::vector<RigaCopiata> &righe);
// The rows of the quantities behind R, each value exact.
std::vector<RigaCopiata> righeDistanza(const UltimaSoluzione &u);

} // namespace finestra
