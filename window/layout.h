// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "descrizione.h"

namespace finestra {

// Every control of Form16, one row each: kind, name, place in twips, text,
// look and tab index.
const runtime::DescrizioneForma &layoutForm16();

} // namespace finestra
