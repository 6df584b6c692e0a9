/*
 * Implements Valore's arithmetic and comparisons. When both operands are texts, + joins them, and
 * the comparisons compare them as strings. In every other case each side goes through comeDouble,
 * where empty is 0 and a text is read by testoanumero.
 */
#include "valore.h"

#include "conversioni.h"

#include <cmath>

namespace runtime {

double Valore::comeDouble() const
{
    if (const auto *d = std::get_if<double>(&dato_))
        return *d;
    if (const auto *s = std::get_if<std::string>(&dato_))
        return testoanumero(*s);
    return 0.0;
}

Valore operator+(const Valore &a, const Valore &b)
{
    // A text and a number add as numbers: "2" + 3 gives 5.
    if (a.testo() && b.testo())
        return Valore(a.comeTesto() + b.comeTesto());
    return Valore(a.comeDouble() + b.comeDouble());
}

Valore operator-(const Valore &a, const Valore &b) { return Valore(a.comeDouble() - b.comeDouble()); }
Valore operator*(const Valore &a, const Valore &b) { return Valore(a.comeDouble() * b.comeDouble()); }
Valore operator/(const Valore &a, const Valore &b) { return Valore(a.comeDouble() / b.comeDouble()); }

Valore potenza(const Valore &base, const Valore &esponente)
{
    return Valore(std::pow(base.comeDouble(), esponente.comeDouble()));
}

bool uguale(const Valore &a, const Valore &b)
{
    if (a.testo() && b.testo())
        return a.comeTesto() == b.comeTesto();
    return a.comeDouble() == b.comeDouble();
}

bool maggiore(const Valore &a, const Valore &b)
{
    // Two texts compare as std::string does, by character codes: "b" is greater than "abc".
    if (a.testo() && b.testo())
        return a.comeTesto() > b.comeTesto();
    return a.comeDouble() > b.comeDouble();
}

double parteintera(const Valore &v) { return std::floor(v.comeDouble()); }

// successivo_ is computed once here, so a test needs no floor: riferimento 2.7 gives the range [2,
// 3).
StessaParteIntera::StessaParteIntera(double riferimento)
    : intero_(std::floor(riferimento))
    , successivo_(intero_ + 1)
{
}

} // namespace runtime
