// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversioni.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace runtime {

namespace {
bool cifra(char c) { return c >= '0' && c <= '9'; }

std::string fisso(double x, int decimali)
{
    // 309 integer digits, a sign, a point and the decimals at the most.
    char buffer[320];
    const auto risultato = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimali);
    return std::string(buffer, risultato.ptr);
}
} // namespace

double testoanumero(std::string_view testo)
{
    std::size_t i = 0;
    while (i < testo.size() && (testo[i] == ' ' || testo[i] == '\t'))
        ++i;
    bool negativo = false;
    if (i < testo.size() && (testo[i] == '-' || testo[i] == '+')) {
        negativo = testo[i] == '-';
        ++i;
    }
    const std::size_t inizio = i;
    bool punto = false;
    bool cifre = false;
    for (; i < testo.size(); ++i) {
        if (cifra(testo[i]))
            cifre = true;
        else if (testo[i] == '.' && !punto)
            punto = true;
        else
            break;
    }
    if (!cifre)
        return 0.0;

    // from_chars rounds correctly however many digits there are.
    double valore = 0.0;
    const char *primo = testo.data() + inizio;
    const auto [fine, errore] = std::from_chars(primo, testo.data() + i, valore, std::chars_format::fixed);
    if (errore == std::errc::result_out_of_range) {
        // A nonzero digit before the point means a magnitude of at least 1, so
        // the range was left upwards; otherwise the value is below the
        // smallest double and rounds to zero.
        bool interoNonNullo = false;
        for (const char *p = primo; p != fine && *p != '.'; ++p)
            interoNonNullo = interoNonNullo || *p != '0';
        valore = interoNonNullo ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negativo ? -valore : valore;
}

std::string formatta(const Valore &v)
{
    if (v.vuoto())
        return {};
    const double x = v.comeDouble();
    if (!std::isfinite(x))
        throw ValoreNonFinito();

    // Rounds the exact binary value to nearest, ties to even, so 0.25 goes to
    // "0.2"; to_chars ignores the locale, whose decimal point may be ",".
    std::string t = fisso(x, 1);

    bool negativo = t.front() == '-';
    if (negativo)
        t.erase(0, 1);
    if (t.back() == '0')
        t.pop_back(); // "33.0" -> "33."
    if (t.size() > 1 && t.front() == '0')
        t.erase(0, 1); // "0.4" -> ".4"
    if (t == ".")
        negativo = false; // -0.04 rounds to zero: no "-."
    return negativo ? "-" + t : t;
}

std::string testointero(double intero)
{
    if (!std::isfinite(intero))
        throw ValoreNonFinito();
    std::string t = fisso(intero, 0);
    if (t == "-0")
        t = "0";
    return t;
}

} // namespace runtime
