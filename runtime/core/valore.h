// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace runtime {

// A value as the handlers see it: a double, or empty. Empty counts as 0 in
// arithmetic; the formatting writes it as an empty text.
class Valore {
public:
    Valore() = default;
    Valore(double numero)
        : dato_(numero)
    {
    }

    bool vuoto() const { return !dato_; }
    // The double this value stands for in arithmetic: empty is 0.
    double comeDouble() const { return dato_.value_or(0.0); }

private:
    std::optional<double> dato_;
};

// Tests whether a double has the same integer part as a fixed one, without a
// floor per test: for a whole F, floor(x) == F exactly when F <= x < F + 1;
// from 2^53 on every double is whole and F + 1 rounds back to F, so there the
// test is x == F.
class StessaParteIntera {
public:
    explicit StessaParteIntera(double riferimento);
    bool operator()(double x) const { return successivo_ > intero_ ? x >= intero_ && x < successivo_ : x == intero_; }

private:
    double intero_;
    double successivo_;
};

} // namespace runtime
