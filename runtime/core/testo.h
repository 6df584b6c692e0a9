// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

// The one-character text (UTF-8) of a 16-bit character code; a lone
// surrogate half becomes U+FFFD.
std::string carattere(std::uint16_t codice);

// Where `cercato` first occurs in `testo`, counted from 1; 0 if nowhere.
// Exact: every byte and its case must match.
std::size_t posizione(std::string_view testo, std::string_view cercato);

} // namespace runtime
