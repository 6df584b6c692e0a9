// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The fuzzers' input read as the texts of several controls, one per line, as
// a person might type or paste them; missing lines are empty boxes.
inline std::vector<std::string_view> campi(const std::uint8_t *dati, std::size_t dimensione, std::size_t quanti)
{
    std::vector<std::string_view> testi(quanti);
    std::string_view resto(reinterpret_cast<const char *>(dati), dimensione);
    for (std::size_t i = 0; i < quanti && !resto.empty(); ++i) {
        const std::size_t a = i + 1 < quanti ? resto.find('\n') : std::string_view::npos;
        testi[i] = resto.substr(0, a);
        resto = a == std::string_view::npos ? std::string_view() : resto.substr(a + 1);
    }
    return testi;
}

// Stops the run where an invariant fails: the fuzzer keeps the input.
#define VERIFICA(condizione)                                                                                           \
    do {                                                                                                               \
        if (!(condizione))                                                                                             \
            __builtin_trap();                                                                                          \
    } while (false)
