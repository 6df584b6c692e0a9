// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controlli.h"
#include "stime.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace finestra {

// What an estimator reads from the window: a box's number (an empty box is
// 0) and the row a choice's text names in its list (none for any other text).
struct LetturaDelleCaselle {
    std::function<double(controlli::Casella)> numero;
    std::function<std::optional<std::size_t>(controlli::Scelta)> riga;
};

// One estimator panel: its button, its result label, the main panel's box it
// fills, how it computes from the window's inputs, what its explanation adds
// after the centre frequency, and the name of its row in the copied results.
// The window wires, explains, resets and copies every panel from this table;
// a new panel is its layout rows, one entry here and its function in sonar/.
struct Stimatore {
    controlli::Pulsante pulsante;
    controlli::Etichetta risultato;
    controlli::Casella destinazione;
    // The main panel's box is written before the panel's own result (the
    // source level panel writes its result first).
    bool destinazionePrima;
    sonar::Stima (*calcola)(const LetturaDelleCaselle &);
    std::string (*termine)(const sonar::Stima &);
    const char *rigaCopiata; // in Italian, translated in the context "Stimatori"
};

// NL from the sea state, SL from the target's speed, DI from the array's
// size, in the order the copied results list them.
std::span<const Stimatore> stimatori();

} // namespace finestra
