// SPDX-License-Identifier: GPL-3.0-or-later
// Text-to-number conversion and one-decimal formatting on arbitrary bytes.
#include "campi.h"
#include "conversioni.h"

#include <cmath>
#include <string>

namespace {

// "-"? whole digits without a leading zero, then ".", then a tenths digit
// other than 0 or nothing; never "-." alone.
bool formatoUnaDecimale(const std::string &t)
{
    std::size_t i = t.starts_with('-') ? 1 : 0;
    if (i < t.size() && t[i] == '0')
        return false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i;
    if (i == t.size() || t[i] != '.')
        return false;
    ++i;
    if (i < t.size() && !(t[i] >= '1' && t[i] <= '9' && i + 1 == t.size()))
        return false;
    return t != "-.";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t dimensione)
{
    const std::string_view testo(reinterpret_cast<const char *>(dati), dimensione);
    const double x = runtime::testoanumero(testo);
    VERIFICA(!std::isnan(x));
    if (!std::isfinite(x)) {
        bool rifiutato = false;
        try {
            (void)runtime::formatta(runtime::Valore(x));
        } catch (const runtime::ValoreNonFinito &) {
            rifiutato = true;
        }
        VERIFICA(rifiutato);
        return 0;
    }

    const std::string t = runtime::formatta(runtime::Valore(x));
    VERIFICA(formatoUnaDecimale(t));
    // Read back, the text is the value to within half a tenth.
    const double y = runtime::testoanumero(t);
    VERIFICA(std::fabs(y - x) <= 0.05 + std::fabs(x) * 1e-15);

    const double intero = std::floor(x);
    VERIFICA(runtime::testoanumero(runtime::testointero(intero)) == intero);
    return 0;
}
