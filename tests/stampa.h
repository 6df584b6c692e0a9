#pragma once

#include <ostream>

// Test tables print their rows by name (or by their first field) instead of
// as raw bytes in test listings.
namespace stampa {
template <typename Riga>
    requires requires(const Riga &r) { r.nome; } || requires(const Riga &r) { r.scelta; } ||
             requires(const Riga &r) { r.D; }
std::ostream &operator<<(std::ostream &os, const Riga &riga)
{
    if constexpr (requires { riga.nome; })
        return os << riga.nome;
    else if constexpr (requires { riga.scelta; })
        return os << riga.scelta;
    else
        return os << riga.D << " x " << riga.H;
}
} // namespace stampa
