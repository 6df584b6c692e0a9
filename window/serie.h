// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "risolutore.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace finestra {

// The batch command line: many cases computed as "Calcolo" computes them,
// without a window.
//
// Input: CSV whose header names the columns F1, F2, SL, NL, DI, d, RC and
// propagazione, in any order, one case a row; optionally Pd and Pfa
// (percent) in place of d, and the model's columns assorbimento, T, S, z, pH
// and r0 (an empty value the default); or a scenario file (one case). A
// header separated by ";" makes a table whose cells write "," as the decimal
// point. The columns of the output (R … motivo) and the history's "quando"
// may stand in the input too: the results are ignored and computed again,
// "quando" is repeated as it is.
//
// Each numeric cell is read whole: an optional sign, digits with one decimal
// separator, an optional exponent; an empty cell is 0. Anything else, and a
// propagation text that names no law, gives the row its message in errore.
//
// Output: the input's columns as given (without earlier results), then R,
// FOM, f, B, alfa, DT, r_trovato, TL_trovato, errore and motivo; numbers as
// the shortest text that reads back as the same double. Each row is written
// as soon as it is computed, in input order.
//
// The exit status: 0 when every case was computed or stopped by the guard,
// 1 when some row has a message in errore, 2 for input that is not such a
// table (a missing, unknown or repeated column, a header that cannot be
// read, a line without end, a bad scenario file), esitoScritturaFallita when
// the output could not be written; then `errori` says why.
inline constexpr int esitoScritturaFallita = 3;

// Bytes read into the buffer: 0 at the end, -1 for an error (errno says which).
using Lettura = std::function<std::ptrdiff_t(char *, std::size_t)>;
// Writes bytes of the output; false stops the batch (the writer says why).
using Scrittura = std::function<bool(std::string_view)>;

// The batch on a stream, on `fili` threads (0: as many as the cores).
int calcolaInSerie(const Lettura &leggi, const Scrittura &scrivi, std::string &errori, unsigned fili = 0);

// The same on a text held whole.
int calcolaInSerie(std::string_view ingresso, std::string &uscita, std::string &errori, unsigned fili = 0);

// The same on a file (`-` for standard input), writing to standard output
// and standard error: what --calcola runs.
int calcolaFile(const QString &file);

// The input's columns in the order the documentation lists them.
inline constexpr std::string_view colonneDeiDatiInOrdine[] = {"F1", "F2", "SL", "NL", "DI", "d", "RC", "propagazione"};
// The columns of the output after the input's.
inline constexpr std::string_view colonneDeiRisultati[] = {"R",  "FOM",       "f",          "B",      "alfa",
                                                           "DT", "r_trovato", "TL_trovato", "errore", "motivo"};
// The column the history's export gives each entry's time in.
inline constexpr std::string_view colonnaQuando = "quando";

// A solution's fields under colonneDeiRisultati: empty when the guard stopped
// it, r_trovato and TL_trovato empty when no range matched, errore empty,
// motivo why R is 0 when it is.
std::vector<std::string> campiDeiRisultati(const sonar::soluzione &s);

// A text from a file as a message may show it: control characters written
// as \xNN, at most 80 characters (cut with "…").
QString mostrabile(std::string_view testo);

} // namespace finestra
