#pragma once

#include <string>
#include <variant>

namespace runtime {

// A value as the handlers see it: a double, a text or empty. Empty counts as
// 0 in arithmetic and comparisons; adding two texts joins them.
class Valore {
public:
    Valore() = default;
    Valore(double numero)
        : dato_(numero)
    {
    }
    Valore(std::string testo)
        : dato_(std::move(testo))
    {
    }
    Valore(const char *testo)
        : dato_(std::string(testo))
    {
    }

    bool vuoto() const { return std::holds_alternative<std::monostate>(dato_); }
    bool numero() const { return std::holds_alternative<double>(dato_); }
    bool testo() const { return std::holds_alternative<std::string>(dato_); }

    // The double this value stands for in arithmetic: empty is 0, a text is
    // read through the text-to-number conversion.
    double comeDouble() const;
    const std::string &comeTesto() const { return std::get<std::string>(dato_); }

private:
    std::variant<std::monostate, double, std::string> dato_;
};

Valore operator+(const Valore &a, const Valore &b);
Valore operator-(const Valore &a, const Valore &b);
Valore operator*(const Valore &a, const Valore &b);
Valore operator/(const Valore &a, const Valore &b);
Valore potenza(const Valore &base, const Valore &esponente);

bool uguale(const Valore &a, const Valore &b);
bool maggiore(const Valore &a, const Valore &b);

// The greatest whole number not above the value; empty gives 0.
double parteintera(const Valore &v);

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
