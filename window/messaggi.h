// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "errore.h"

#include <string>

namespace finestra {

// What the person reads when a computation leaves the model's domain: what
// is wrong with the data and what to change, in the window's language.
std::string messaggio(const sonar::ErroreDominio &errore);

} // namespace finestra
