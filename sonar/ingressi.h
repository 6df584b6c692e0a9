// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modello.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace sonar {

// What a range solution reads from the window: the row of the propagation
// choice (none when its text names no law) and the texts of the seven boxes.
struct testisonar {
    std::optional<std::size_t> propagazione;
    std::string_view F1, F2, d, RC, SL, NL, DI;
};

// The inputs of a range solution from the window's texts: each box through
// the text-to-number conversion (an empty box is 0), the spreading law of
// the chosen row (spherical when none).
datisonar datidaitesti(const testisonar &testi);

} // namespace sonar
