// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "risolutore.h"

#include <QString>

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace finestra {

// The batch command line: many cases computed as "Calcolo" computes them,
// without a window.
//
// Input: CSV whose header names the columns F1, F2, SL, NL, DI, d, RC and
// propagazione, in any order, one case a row, each value the text a box (or
// the propagation choice) would hold; optionally Pd and Pfa (percent) in
// place of d, and the model's columns assorbimento, T, S, z, pH and r0 (an
// empty value the default); or a scenario file (one case).
// Output: the input's columns as given, then R, FOM, f, B, alfa, DT,
// r_trovato, TL_trovato and errore; numbers as the shortest text that reads
// back as the same double. A case the guard stops (F1, F2 or RC is 0) has
// empty results; a case outside the model's domain has empty results and
// its message in errore.
//
// The exit status: 0 when every case was computed or stopped by the guard,
// 1 when some case left the model's domain, 2 for input that is not such a
// table (a missing, unknown or repeated column, a row of another length,
// broken quoting, a bad scenario file); then `errori` says why.
int calcolaInSerie(std::string_view ingresso, std::string &uscita, std::string &errori);

// The same on a file (`-` for standard input), writing to standard output
// and standard error: what --calcola runs.
int calcolaFile(const QString &file);

// The input's columns in the order the documentation lists them.
inline constexpr std::string_view colonneDeiDatiInOrdine[] = {"F1", "F2", "SL", "NL", "DI", "d", "RC", "propagazione"};
// The columns of the output after the input's.
inline constexpr std::string_view colonneDeiRisultati[] = {"R",  "FOM",       "f",          "B",     "alfa",
                                                           "DT", "r_trovato", "TL_trovato", "errore"};

// A solution's fields under colonneDeiRisultati: empty when the guard stopped
// it, r_trovato and TL_trovato empty when no range matched, errore empty.
std::vector<std::string> campiDeiRisultati(const sonar::soluzione &s);

} // namespace finestra
