// SPDX-License-Identifier: GPL-3.0-or-later
#include "modello.h"
#include "rivelazione.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Detection indexes of a known signal in Gaussian noise, as the ROC curves
// of Peterson, Birdsall and Fox (1954) give them and Urick's Principles of
// Underwater Sound reproduces them: d = (Φ⁻¹(1 − Pfa) − Φ⁻¹(1 − Pd))².
TEST(IndiceDiRivelazione, MatchesTheRocCurvesOfAKnownSignalInGaussianNoise)
{
    struct Caso {
        double pfa, pd, d;
    };
    const Caso casi[] = {
        {1, 50, 5.41},     {1, 90, 13.02},    {1, 99, 21.65},
        {1e-4, 50, 22.60}, {50, 84.13, 1.00}, // one standard deviation: Φ(1) = 84.13 %
    };
    for (const Caso &c : casi)
        EXPECT_NEAR(sonar::indiceDiRivelazione(c.pfa, c.pd), c.d, 0.005) << c.pfa << " " << c.pd;
    // The worked example's d = 2 stands near P.riv 50 %, P.fa 10 %.
    EXPECT_NEAR(sonar::indiceDiRivelazione(10, 50), 1.6424, 1e-4);
    // As a threshold: 10·log10 5.41 = 7.33 dB.
    EXPECT_NEAR(sonar::decibel(10, sonar::indiceDiRivelazione(1, 50)), 7.33, 0.005);
}

TEST(IndiceDiRivelazione, DeviateAndPercentageAreInverses)
{
    for (const double p : {1e-4, 0.01, 1.0, 10.0, 50.0, 84.13, 99.0, 99.9999})
        EXPECT_NEAR(sonar::percentuale(sonar::deviata(p)), p, p * 1e-12) << p;
    EXPECT_EQ(sonar::deviata(50), 0);
}

TEST(IndiceDiRivelazione, ProbabilitiesOutsideTheirRangeOrPdNotAbovePfaAreRefused)
{
    using P = sonar::ProbabilitaNonValide;
    struct Caso {
        double pfa, pd;
        std::optional<P> esito;
    };
    const Caso casi[] = {
        {1, 90, std::nullopt},        {0, 90, P::FuoriIntervallo},  {1, 100, P::FuoriIntervallo},
        {-1, 50, P::FuoriIntervallo}, {1, 120, P::FuoriIntervallo}, {NAN, 50, P::FuoriIntervallo},
        {50, 50, P::PdNonMaggiore},   {60, 40, P::PdNonMaggiore},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(sonar::controllaProbabilita(c.pfa, c.pd), c.esito) << c.pfa << " " << c.pd;
}

} // namespace
