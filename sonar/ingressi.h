// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modello.h"

#include <string_view>

namespace sonar {

// The texts a range solution reads from the window: the propagation choice
// and the seven boxes.
struct testisonar {
    std::string_view propagazione;
    std::string_view F1, F2, d, RC, SL, NL, DI;
};

// The inputs of a range solution from the window's texts: each box through
// the text-to-number conversion (an empty box is 0), the spreading law from
// the propagation text.
datisonar datidaitesti(const testisonar &testi);

} // namespace sonar
