// SPDX-License-Identifier: GPL-3.0-or-later
#include "esempio.h"
#include "risolutore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace sonar;

namespace {

// The worked example with k = 20. The values are compared exactly, so any change in the order of
// the solver's arithmetic shows up here. R is the integer part of rtrovato: 17.999999999999986
// gives 17, not 18.
TEST(Risolutore, WorkedExampleSphericalGivesSeventeen)
{
    const soluzione s = risolvidistanza(esempio(20));
    ASSERT_TRUE(s.valida);
    EXPECT_EQ(s.FOM, 107.72549020007129);
    EXPECT_TRUE(s.trovato);
    EXPECT_EQ(s.rtrovato, 17.999999999999986);
    EXPECT_EQ(s.tltrovato, 107.95850771829734);
    EXPECT_EQ(s.R, 17);
}

TEST(Risolutore, WorkedExampleSphericalCylindricalGivesTwentySix)
{
    // With k = 10 the last match falls at 26.5 km, and its integer part gives R = 26.
    const soluzione s = risolvidistanza(esempio(10));
    ASSERT_TRUE(s.valida);
    EXPECT_EQ(s.rtrovato, 26.500000000000107);
    EXPECT_EQ(s.tltrovato, 107.87723800770868);
    EXPECT_EQ(s.R, 26);
}

// State: the example with one level changed. Expected: the scan's outcome.
struct Caso {
    const char *nome;
    double F1, F2, SL, NL, DI;
    int k;
    bool trovato;
    // A negative tltrovato tells the test not to check the loss.
    double rtrovato, tltrovato;
    int R;
};

// Lets gtest print a row by its name instead of its raw bytes.
void PrintTo(const Caso &riga, std::ostream *os) { *os << riga.nome; }

class RisolutoreCasi : public testing::TestWithParam<Caso> {};

TEST_P(RisolutoreCasi, ScanFindsTheLastMatchOrNone)
{
    const Caso &c = GetParam();
    datisonar dati = esempio(c.k);
    dati.F1 = c.F1;
    dati.F2 = c.F2;
    dati.SL = c.SL;
    dati.NL = c.NL;
    dati.DI = c.DI;
    const soluzione s = risolvidistanza(dati);
    ASSERT_TRUE(s.valida);
    EXPECT_EQ(s.trovato, c.trovato);
    EXPECT_EQ(s.rtrovato, c.rtrovato);
    // The rows LargestRange and FomAbove200Cylindrical set tltrovato to -1, so their loss is not
    // compared.
    if (c.tltrovato >= 0) {
        EXPECT_EQ(s.tltrovato, c.tltrovato);
    }
    EXPECT_EQ(s.R, c.R);
}

// The lambda turns each row's nome into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Casi, RisolutoreCasi,
    testing::Values(
        // FOM 43.2 falls between TL(0.1) = 40.1 and TL(0.2) = 46.3.
        Caso{"FomBetweenTwoSteps", 8000, 15000, 72, 48, 0, 20, false, 0, 0, 0},
        Caso{"FomBelowTheFirstLoss", 8000, 15000, 72, 48, 0, 10, false, 0, 0, 0},
        Caso{"ZeroSourceLevel", 8000, 15000, 0, 48, 24.5, 20, false, 0, 0, 0},
        Caso{"MatchBelowOneKilometre", 8000, 15000, 83, 48, 0, 20, true, 0.5, 54.6142072427268, 0},
        Caso{"FomAboveTheLastScannedLoss", 100, 200, 130, 48, 24.5, 20, false, 0, 0, 0},
        Caso{"LargestRange", 100, 200, 129, 48, 24.5, 20, true, 499.90000000004517, -1, 499},
        Caso{"FomAbove200Spherical", 8000, 15000, 240, 48, 24.5, 20, true, 106.59999999999822, 235.89602975437813, 106},
        Caso{"FomAbove200Cylindrical", 8000, 15000, 240, 48, 24.5, 10, true, 122.09999999999734, -1, 122}),
    [](const auto &info) { return std::string(info.param.nome); });

// Repeats the solver's scan by hand. There are 4999 steps of 0.1 km, and r grows by repeated
// addition, so it drifts to 499.90000000004517 instead of 499.9. Thirty ranges have a loss whose
// integer part is 115, the integer part of FOM 115.5.
TEST(Risolutore, LargestRangeMatchesTheLastThirtyScannedValues)
{
    datisonar dati = esempio();
    dati.F1 = 100;
    dati.F2 = 200;
    dati.SL = 129;
    const auto g = modellosonar(dati);
    ASSERT_EQ(g->FOM, 115.5);
    int corrispondenze = 0;
    double r = 0.1;
    for (int i = 0; i < 4999; ++i, r += 0.1)
        corrispondenze += std::floor(attenuazione(r, 20, g->alfa)) == 115;
    EXPECT_EQ(corrispondenze, 30);
    // With SL = 130 the loss at the last scanned range is still 115.058 dB. This is the range the
    // FomAboveTheLastScannedLoss row scans without a match.
    dati.SL = 130;
    EXPECT_EQ(attenuazione(499.90000000004517, 20, modellosonar(dati)->alfa), 115.05814925108899);
}

TEST(Risolutore, GuardFailureGivesAnInvalidEmptySolution)
{
    // A pointer to member zeroes F1, F2 and RC in turn on a fresh example. Each guard failure must
    // give an invalid solution with every result field zero.
    for (double datisonar::*campo : {&datisonar::F1, &datisonar::F2, &datisonar::RC}) {
        datisonar dati = esempio();
        dati.*campo = 0;
        const soluzione s = risolvidistanza(dati);
        EXPECT_FALSE(s.valida);
        EXPECT_FALSE(s.trovato);
        EXPECT_EQ(s.rtrovato, 0);
        EXPECT_EQ(s.tltrovato, 0);
        EXPECT_EQ(s.R, 0);
    }
}

// Here d = 0 and a negative F1 throw ErroreDominio out of the solver. They do not return an
// invalid solution the way a zero F1 does.
TEST(Risolutore, DomainFailurePassesThroughWithoutASolution)
{
    datisonar dati = esempio();
    dati.d = 0;
    EXPECT_THROW(risolvidistanza(dati), ErroreDominio);
    dati = esempio();
    dati.F1 = -8000;
    EXPECT_THROW(risolvidistanza(dati), ErroreDominio);
}

} // namespace
