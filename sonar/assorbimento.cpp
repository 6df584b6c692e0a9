// SPDX-License-Identifier: GPL-3.0-or-later
#include "assorbimento.h"

#include "modello.h"
#include "traducibile.h"

#include <cmath>

namespace sonar {

std::optional<AcquaNonValida> controllaAcqua(const Acqua &a)
{
    if (!limitiT.contiene(a.T))
        return AcquaNonValida::Temperatura;
    if (!limitiS.contiene(a.S))
        return AcquaNonValida::Salinita;
    if (!limitiZ.contiene(a.z))
        return AcquaNonValida::Profondita;
    if (!limitiPH.contiene(a.pH))
        return AcquaNonValida::PH;
    return std::nullopt;
}

// W. H. Thorp, "Analytic description of the low-frequency attenuation
// coefficient", J. Acoust. Soc. Am. 42(1), 270 (1967): 0.1 f²/(1 + f²) +
// 40 f²/(4100 + f²) dB/kyd for f in kHz; 1 km is 1.0936 kyd.
double assorbimentoThorp(double f)
{
    const double f2 = f * f;
    return ((0.1 * f2) / (1 + f2) + (40 * f2) / (4100 + f2)) * 1.0936;
}

// R. E. Francois and G. E. Garrison, "Sound absorption based on ocean
// measurements. Part II: Boric acid contribution and equation for total
// absorption", J. Acoust. Soc. Am. 72(6), 1879–1890 (1982): boric acid,
// magnesium sulphate and pure water, each with its relaxation frequency and
// pressure (depth) factor; c is the sound speed their equation takes.
double assorbimentoFrancoisGarrison(double f, const Acqua &a)
{
    const double T = a.T, S = a.S, z = a.z, f2 = f * f;
    const double c = 1412 + 3.21 * T + 1.19 * S + 0.0167 * z;
    const double kelvin = T + 273;
    // Boric acid.
    const double A1 = (8.86 / c) * std::pow(10.0, 0.78 * a.pH - 5);
    const double f1 = 2.8 * std::sqrt(S / 35) * std::pow(10.0, 4 - 1245 / kelvin);
    // Magnesium sulphate.
    const double A2 = 21.44 * (S / c) * (1 + 0.025 * T);
    const double P2 = 1 - 1.37e-4 * z + 6.2e-9 * z * z;
    const double f2r = 8.17 * std::pow(10.0, 8 - 1990 / kelvin) / (1 + 0.0018 * (S - 35));
    // Pure water.
    const double P3 = 1 - 3.83e-5 * z + 4.9e-10 * z * z;
    const double A3 = T <= 20 ? 4.937e-4 - 2.59e-5 * T + 9.11e-7 * T * T - 1.50e-8 * T * T * T
                              : 3.964e-4 - 1.146e-5 * T + 1.45e-7 * T * T - 6.5e-10 * T * T * T;
    return (A1 * f1 * f2) / (f1 * f1 + f2) + (A2 * P2 * f2r * f2) / (f2r * f2r + f2) + A3 * P3 * f2;
}

// M. A. Ainslie and J. G. McColm, "A simplified formula for viscous and
// chemical absorption in sea water", J. Acoust. Soc. Am. 103(3), 1671–1672
// (1998): the same three processes in a simpler form; depth in km.
double assorbimentoAinslieMcColm(double f, const Acqua &a)
{
    const double T = a.T, S = a.S, zkm = a.z / 1000, f2 = f * f;
    const double f1 = 0.78 * std::sqrt(S / 35) * std::exp(T / 26);
    const double f2r = 42 * std::exp(T / 17);
    return 0.106 * (f1 * f2) / (f1 * f1 + f2) * std::exp((a.pH - 8) / 0.56) +
           0.52 * (1 + T / 43) * (S / 35) * (f2r * f2) / (f2r * f2r + f2) * std::exp(-zkm / 6) +
           0.00049 * f2 * std::exp(-(T / 27 + zkm / 17));
}

double assorbimentoDelModello(ModelloAssorbimento modello, double f, const Acqua &acqua)
{
    if (modello == ModelloAssorbimento::Programma)
        return assorbimento(f);
    return finito(modello.descrizione().alfa(f, acqua), Grandezza::Assorbimento);
}

double assorbimentoProgramma(double f, const Acqua &) { return assorbimento(f); }

std::span<const DescrizioneAssorbimento> modelliDiAssorbimento()
{
    static constexpr DescrizioneAssorbimento modelli[] = {
        {"programma", TRADUCIBILE("Sonar", "Formula del programma"), false, assorbimentoProgramma},
        {"thorp", TRADUCIBILE("Sonar", "Thorp (1967), in dB/km"), false,
         [](double f, const Acqua &) { return assorbimentoThorp(f); }},
        {"francois-garrison", TRADUCIBILE("Sonar", "Francois–Garrison (1982)"), true, assorbimentoFrancoisGarrison},
        {"ainslie-mccolm", TRADUCIBILE("Sonar", "Ainslie–McColm (1998)"), true, assorbimentoAinslieMcColm},
    };
    return modelli;
}

} // namespace sonar
