#pragma once

#include "errore.h"
#include "modello.h"

#include <string>

namespace finestra {

// What the person reads when a range solution leaves the model's domain: what
// is wrong with the data and what to change, in Italian.
std::string messaggioDistanza(const sonar::ErroreDominio &errore, const sonar::datisonar &dati);

// The same for an estimate, which has no d or RC.
std::string messaggioStima(const sonar::ErroreDominio &errore);

} // namespace finestra
