// SPDX-License-Identifier: GPL-3.0-or-later
#include "testo.h"

namespace runtime {

std::string carattere(std::uint16_t codice)
{
    std::string t;
    // 0xD800 to 0xDFFF are surrogate halves, and UTF-8 cannot encode one on its own.
    if (codice >= 0xD800 && codice <= 0xDFFF)
        codice = 0xFFFD;
    if (codice < 0x80) {
        t += static_cast<char>(codice);
    } else if (codice < 0x800) {
        // U+0080 to U+07FF take two bytes: 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
        t += static_cast<char>(0xC0 | (codice >> 6));
        t += static_cast<char>(0x80 | (codice & 0x3F));
    } else {
        // Three bytes cover the rest of the 16-bit range, because a uint16_t cannot exceed 0xFFFF.
        t += static_cast<char>(0xE0 | (codice >> 12));
        t += static_cast<char>(0x80 | ((codice >> 6) & 0x3F));
        t += static_cast<char>(0x80 | (codice & 0x3F));
    }
    return t;
}

std::size_t posizione(std::string_view testo, std::string_view cercato)
{
    const auto p = testo.find(cercato);
    // "abc" searched for "b" finds 1 and returns 2. An empty cercato is found at 0 and returns 1.
    return p == std::string_view::npos ? 0 : p + 1;
}

} // namespace runtime
