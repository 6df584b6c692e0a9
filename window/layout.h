#pragma once

#include "descrizione.h"

#include <string>

namespace finestra {

// The worked example printed in the window: twelve pieces, each padded with
// blanks so that with the design font it reads as a column.
std::string esempioDiCalcolo();

// Every control of Form16, one row each: kind, name, place in twips, text,
// look and tab index.
const runtime::DescrizioneForma &layoutForm16();

} // namespace finestra
