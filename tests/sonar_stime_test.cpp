// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversioni.h"
#include "modello.h"
#include "stime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace sonar;

namespace {

// Formats the estimate's value with runtime::formatta. A value that rounds to a whole number
// prints with a bare trailing point, as in "33.".
std::string unaDecimale(const Stima &s) { return runtime::formatta(s.valore()); }

// A result that is not a level fails the check, but the stored dB is still returned so the
// caller's comparison runs.
double livello(const Stima &s)
{
    EXPECT_EQ(s.esito, Stima::Esito::Livello);
    return s.dB;
}

bool nessuna(const Stima &s) { return s.esito == Stima::Esito::Nessuna; }

// scelta is the exact row text that rigaConTesto looks up. esempio is the formatted level for the
// band 8000–15000 Hz, and aUnKHz is the table's value at 1 kHz.
struct Riga {
    const char *scelta;
    const char *esempio; // at F1 = 8000, F2 = 15000, one decimal
    double aUnKHz;       // at F1 = F2 = 1000
};

void PrintTo(const Riga &riga, std::ostream *os) { *os << riga.scelta; }

class StimaNL : public testing::TestWithParam<Riga> {};

TEST_P(StimaNL, SeaStateRowGivesTheNoiseLevel)
{
    // The centre of 8000–15000 Hz is √(8000·15000) = 10954 Hz, about 3.45 octaves above 1 kHz. At
    // 5 dB per octave that is 17.27 dB, so SS=0 goes from 44.2 to 26.9.
    EXPECT_EQ(unaDecimale(calcolonl(8000, 15000, rigaConTesto(statiDelMare(), GetParam().scelta))), GetParam().esempio);
    // With both edges at 1000 Hz the centre is 1 kHz, and the table value comes back unchanged.
    EXPECT_NEAR(livello(calcolonl(1000, 1000, rigaConTesto(statiDelMare(), GetParam().scelta))), GetParam().aUnKHz,
                1e-12);
    // One octave up is 5 dB lower, one down 5 dB higher.
    EXPECT_NEAR(livello(calcolonl(500, 8000, rigaConTesto(statiDelMare(), GetParam().scelta))), GetParam().aUnKHz - 5,
                1e-12);
    // Both edges at 500 Hz put the centre at 500 Hz, one octave below 1 kHz.
    EXPECT_NEAR(livello(calcolonl(500, 500, rigaConTesto(statiDelMare(), GetParam().scelta))), GetParam().aUnKHz + 5,
                1e-12);
}

// SS=3 and SS=5 are not rows of the table; they are tested below as choices that give an empty
// estimate.
INSTANTIATE_TEST_SUITE_P(Tabella, StimaNL,
                         testing::Values(Riga{"SS=0", "26.9", 44.2}, Riga{"SS=1/2", "33.", 50.3},
                                         Riga{"SS=1", "37.7", 55}, Riga{"SS=2", "44.5", 61.8},
                                         Riga{"SS=4", "49.3", 66.6}, Riga{"SS=6", "52.7", 70}));

class StimaSL : public testing::TestWithParam<Riga> {};

TEST_P(StimaSL, SpeedRowGivesTheSourceLevel)
{
    // Source level falls 6.67 dB per octave. For 10 nodi, 127.5 − 6.67·3.453 = 104.47, which
    // prints as "104.5".
    EXPECT_EQ(unaDecimale(calcoloct(8000, 15000, rigaConTesto(velocita(), GetParam().scelta))), GetParam().esempio);
    EXPECT_NEAR(livello(calcoloct(1000, 1000, rigaConTesto(velocita(), GetParam().scelta))), GetParam().aUnKHz, 1e-12);
    // The band 500–8000 Hz centres on √(500·8000) = 2000 Hz, one octave above 1 kHz.
    EXPECT_NEAR(livello(calcoloct(500, 8000, rigaConTesto(velocita(), GetParam().scelta))), GetParam().aUnKHz - 6.67,
                1e-12);
}

INSTANTIATE_TEST_SUITE_P(Tabella, StimaSL,
                         testing::Values(Riga{"10 nodi", "104.5", 127.5}, Riga{"15 nodi", "115.", 138},
                                         Riga{"20 nodi", "122.4", 145.4}, Riga{"25 nodi", "128.4", 151.4}));

// Exact equality: at a 1 kHz centre no rounding may creep into the table's level.
TEST(Stime, AtOneKilohertzTheTablesAreExact)
{
    EXPECT_EQ(livello(calcolonl(1000, 1000, rigaConTesto(statiDelMare(), "SS=0"))), 44.2);
    EXPECT_EQ(livello(calcolonl(1000, 1000, rigaConTesto(statiDelMare(), "SS=6"))), 70);
    EXPECT_EQ(livello(calcoloct(1000, 1000, rigaConTesto(velocita(), "25 nodi"))), 151.4);
}

TEST(Stime, ExampleBandWorkedValues)
{
    EXPECT_NEAR(livello(calcolonl(8000, 15000, rigaConTesto(statiDelMare(), "SS=0"))), 26.933, 5e-4);
    EXPECT_NEAR(livello(calcoloct(8000, 15000, rigaConTesto(velocita(), "10 nodi"))), 104.466, 5e-4);
    // DI for a 100 × 50 array over the example band.
    EXPECT_NEAR(livello(calcologuad(8000, 15000, 100, 50)), 25.078, 5e-4);
}

TEST(Stime, ChoiceTextThatMatchesNoRowGivesEmpty)
{
    // The lookup is exact. A change of case, a leading or trailing space, a missing row or an
    // empty text all give Vuota, which formats as empty text.
    for (const char *testo : {"ss=0", " SS=0", "SS=0 ", "SS=3", "SS=5", "", "Propagazione"}) {
        const Stima s = calcolonl(8000, 15000, rigaConTesto(statiDelMare(), testo));
        EXPECT_EQ(s.esito, Stima::Esito::Vuota) << testo;
        EXPECT_EQ(runtime::formatta(s.valore()), "");
    }
    for (const char *testo : {"10 Nodi", "10", "15nodi", ""}) {
        const Stima s = calcoloct(8000, 15000, rigaConTesto(velocita(), testo));
        EXPECT_EQ(s.esito, Stima::Esito::Vuota) << testo;
    }
}

// A zero band edge gives Nessuna, which is distinct from an empty estimate and from a domain
// error.
TEST(Stime, ZeroBandEdgeGivesNoResult)
{
    EXPECT_TRUE(nessuna(calcolonl(0, 15000, rigaConTesto(statiDelMare(), "SS=0"))));
    EXPECT_TRUE(nessuna(calcolonl(8000, 0, rigaConTesto(statiDelMare(), "SS=0"))));
    EXPECT_TRUE(nessuna(calcoloct(0, 0, rigaConTesto(velocita(), "10 nodi"))));
    EXPECT_TRUE(nessuna(calcologuad(0, 15000, 100, 50)));
}

TEST(Stime, ZeroBandEdgeGivesNoResultEvenBesideAnEdgeBeyondTheDoubleRange)
{
    // Found by fuzzing: a 400-digit F1 (infinity) with an empty F2 made
    // F1·F2 no number at all, and the estimate failed instead of stopping.
    constexpr double infinito = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(nessuna(calcolonl(infinito, 0, rigaConTesto(statiDelMare(), "SS=0"))));
    EXPECT_TRUE(nessuna(calcoloct(0, -infinito, rigaConTesto(velocita(), "10 nodi"))));
    EXPECT_TRUE(nessuna(calcologuad(infinito, 0, 100, 50)));
    // The centre frequency is 0 whenever an edge is zero, even beside an infinite one, since inf·0
    // would be NaN.
    EXPECT_EQ(frequenzacentrale(infinito, 0), 0);
}

TEST(Stime, ExchangedOrNegatedBandEdgesChangeNothing)
{
    // Swapping the edges or negating both leaves every estimate bit for bit the same as for
    // 8000–15000 Hz.
    for (auto [F1, F2] : {std::pair{15000.0, 8000.0}, std::pair{-8000.0, -15000.0}}) {
        EXPECT_EQ(livello(calcolonl(F1, F2, rigaConTesto(statiDelMare(), "SS=2"))),
                  livello(calcolonl(8000, 15000, rigaConTesto(statiDelMare(), "SS=2"))));
        EXPECT_EQ(livello(calcoloct(F1, F2, rigaConTesto(velocita(), "20 nodi"))),
                  livello(calcoloct(8000, 15000, rigaConTesto(velocita(), "20 nodi"))));
        EXPECT_EQ(livello(calcologuad(F1, F2, 100, 50)), livello(calcologuad(8000, 15000, 100, 50)));
    }
}

// D and H are the array's dimensions; esempio is the DI over the example band, to one decimal.
struct Schiera {
    double D, H;
    const char *esempio;
};

void PrintTo(const Schiera &riga, std::ostream *os) { *os << riga.D << " x " << riga.H; }

class StimaDI : public testing::TestWithParam<Schiera> {};

TEST_P(StimaDI, ArrayDimensionsGiveTheDirectivityIndex)
{
    EXPECT_EQ(unaDecimale(calcologuad(8000, 15000, GetParam().D, GetParam().H)), GetParam().esempio);
}

// Doubling one side adds 3 dB (28.1 against 25.1), and halving one subtracts 3 dB. Negating both
// sides keeps the area, so the result is the same.
INSTANTIATE_TEST_SUITE_P(Tabella, StimaDI,
                         testing::Values(Schiera{100, 50, "25.1"}, Schiera{100, 100, "28.1"}, Schiera{50, 50, "22.1"},
                                         Schiera{-100, -50, "25.1"}));

TEST(Stime, DirectivityScalesWithArrayAndFrequency)
{
    // At a 1 kHz centre the 100 × 50 array gives 4.286 dB.
    EXPECT_NEAR(livello(calcologuad(1000, 1000, 100, 50)), 4.286, 5e-4);
    const double base = livello(calcologuad(8000, 15000, 100, 50));
    // Doubling D doubles the area and adds 10·log10 2 dB.
    EXPECT_NEAR(livello(calcologuad(8000, 15000, 200, 50)) - base, 3.0103, 1e-4);
    // Doubling both edges doubles the centre frequency and adds 20·log10 2 dB.
    EXPECT_NEAR(livello(calcologuad(16000, 30000, 100, 50)) - base, 6.0206, 1e-4);
}

TEST(Stime, ZeroDimensionGivesNoResult)
{
    // A zero side gives Nessuna, not a domain error.
    EXPECT_TRUE(nessuna(calcologuad(8000, 15000, 0, 50)));
    EXPECT_TRUE(nessuna(calcologuad(8000, 15000, 100, 0)));
}

// stima is a captureless lambda held as a function pointer. causa and grandezza are what the
// thrown ErroreDominio must report.
struct FuoriDominio {
    const char *nome;
    Stima (*stima)();
    Causa causa;
    Grandezza grandezza;
};

void PrintTo(const FuoriDominio &riga, std::ostream *os) { *os << riga.nome; }

class StimeFuoriDominio : public testing::TestWithParam<FuoriDominio> {};

TEST_P(StimeFuoriDominio, ReportsWhichQuantityFailed)
{
    try {
        GetParam().stima();
        // Reached only if the estimate returned normally.
        FAIL() << "no domain error";
    } catch (const ErroreDominio &e) {
        EXPECT_EQ(e.causa(), GetParam().causa) << e.what();
        EXPECT_EQ(e.grandezza(), GetParam().grandezza) << e.what();
    }
}

constexpr double infinito = std::numeric_limits<double>::infinity();

// The opposite-sign band is caught before the row lookup (state "x") and before the zero test of
// D. Edges or sides beyond the double range give FuoriIntervallo, as does a 1e-160 Hz centre,
// whose wavelength exceeds the double range.
INSTANTIATE_TEST_SUITE_P(
    Casi, StimeFuoriDominio,
    testing::Values(
        FuoriDominio{"NoiseOppositeBand", [] { return calcolonl(-8000, 15000, rigaConTesto(statiDelMare(), "SS=0")); },
                     Causa::BandaSegniOpposti, Grandezza::FrequenzaCentrale},
        FuoriDominio{"NoiseOppositeBandUnknownState",
                     [] { return calcolonl(-8000, 15000, rigaConTesto(statiDelMare(), "x")); },
                     Causa::BandaSegniOpposti, Grandezza::FrequenzaCentrale},
        FuoriDominio{"SourceOppositeBand", [] { return calcoloct(8000, -15000, rigaConTesto(velocita(), "10 nodi")); },
                     Causa::BandaSegniOpposti, Grandezza::FrequenzaCentrale},
        // The centre frequency comes before the zero tests of D and H.
        FuoriDominio{"DirectivityOppositeBandZeroD", [] { return calcologuad(-8000, 15000, 0, 50); },
                     Causa::BandaSegniOpposti, Grandezza::FrequenzaCentrale},
        FuoriDominio{"DirectivityNegativeArea", [] { return calcologuad(8000, 15000, -100, 50); },
                     Causa::DimensioniSegniOpposti, Grandezza::IndiceDiDirettivita},
        FuoriDominio{"HugeBandEdge", [] { return calcolonl(infinito, 15000, rigaConTesto(statiDelMare(), "SS=0")); },
                     Causa::FuoriIntervallo, Grandezza::FrequenzaCentrale},
        FuoriDominio{"HugeArray", [] { return calcologuad(8000, 15000, 1e308, 1e308); }, Causa::FuoriIntervallo,
                     Grandezza::IndiceDiDirettivita},
        FuoriDominio{"TinyBandMakesWavelengthOverflow", [] { return calcologuad(1e-160, 1e-160, 100, 50); },
                     Causa::FuoriIntervallo, Grandezza::IndiceDiDirettivita}),
    [](const auto &info) { return std::string(info.param.nome); });

} // namespace
