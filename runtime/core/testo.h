// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

// What a text box or a choice holds at most, in UTF-16 characters: far
// beyond any number, and short enough that a pasted megabyte does not freeze
// the window (a line edit lays its whole text out again at every blink of
// the cursor). What is kept of a box (a scenario, the session) is bounded by
// it too.
inline constexpr int lunghezzaMassimaDiUnTesto = 32767;

// The one-character text (UTF-8) of a 16-bit character code; a lone
// surrogate half becomes U+FFFD.
std::string carattere(std::uint16_t codice);

// Where `cercato` first occurs in `testo`, counted from 1; 0 if nowhere.
// Exact: every byte and its case must match.
std::size_t posizione(std::string_view testo, std::string_view cercato);

} // namespace runtime
