// SPDX-License-Identifier: GPL-3.0-or-later
#include "esempio.h"
#include "ingressi.h"
#include "modello.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace sonar;

namespace {

// The worked example run through the model. Each value is compared with == so that any change in
// the order of operations shows up: B = 15000 − 8000 = 7000, and diecilogB = 10·log 7000 ≈ 38.45.
TEST(Modello, WorkedExampleGivesEveryQuantityBitForBit)
{
    const auto g = modellosonar(esempio());
    ASSERT_TRUE(g);
    EXPECT_EQ(g->radice, 10954.451150103323);
    EXPECT_EQ(g->B, 7000);
    EXPECT_EQ(g->f, 10.954451150103322);
    // Squaring f must give exactly 120 = 8000·15000/10⁶, the f² that the absorption terms below
    // are built from.
    EXPECT_EQ(std::pow(g->f, 2), 120);
    EXPECT_EQ(g->alfa, 1.269614312012847);
    EXPECT_EQ(g->DT, 19.225490200071285);
    EXPECT_EQ(g->diecilogB, 38.45098040014257);
    EXPECT_EQ(g->FOM, 107.72549020007129);
}

TEST(Modello, AbsorptionAddsItsThreeTermsInTheirOrder)
{
    // At f² = 120 the terms are 0.09917355371900827, 1.1374407582938388 and
    // 0.033; added first and third before the second, they would give
    // 1.2696143120128471.
    EXPECT_EQ(assorbimento(10.954451150103322), 1.269614312012847);
    // Zero frequency gives exactly zero absorption, not a tiny residue.
    EXPECT_EQ(assorbimento(0), 0);
}

// The expected values fit 60 + k·log r + alfa·r. At 0.1 km that is 60 − 20 + 0.127 ≈ 40.127 for k
// = 20 and 60 − 10 + 0.127 ≈ 50.127 for k = 10.
TEST(Modello, TransmissionLossAtTheShortRanges)
{
    const double alfa = 1.269614312012847;
    EXPECT_EQ(attenuazione(0.1, 20, alfa), 40.12696143120129);
    EXPECT_EQ(attenuazione(0.1, 10, alfa), 50.12696143120129);
    // At 1 km the spreading term vanishes, so both laws give 60 + alfa.
    EXPECT_EQ(attenuazione(1, 20, alfa), 61.26961431201285);
    EXPECT_EQ(attenuazione(1, 10, alfa), 61.26961431201285);
}

TEST(Modello, EmptySourceLevelCountsAsZero)
{
    auto dati = esempio();
    dati.SL = 0;
    // With SL at 0, the figure of merit falls by about 112, from 107.725 to −4.2745.
    EXPECT_EQ(modellosonar(dati)->FOM, -4.274509799928715);
}

// For a 100–200 Hz band, f = √(100·200)/1000 ≈ 0.1414 kHz, B = 100, 10·log B = 20 and DT = 5·log
// 100 = 10.
TEST(Modello, LowBand)
{
    datisonar dati = esempio();
    dati.F1 = 100;
    dati.F2 = 200;
    const auto g = modellosonar(dati);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->f, 0.1414213562373095);
    EXPECT_EQ(g->alfa, 0.002161405313135249);
    EXPECT_EQ(g->B, 100);
    EXPECT_EQ(g->DT, 10);
    EXPECT_EQ(g->diecilogB, 20);
}

// Two negative edges give the same centre and width as the positive band, so only the sign pattern
// matters.
TEST(Modello, BandEdgesBothNegativeGiveTheExampleBand)
{
    datisonar dati = esempio();
    dati.F1 = -15000;
    dati.F2 = -8000;
    const auto g = modellosonar(dati);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->f, 10.954451150103322);
    EXPECT_EQ(g->B, 7000);
}

// A zero F1, F2 or RC makes modellosonar return an empty result rather than throw.
TEST(Modello, GuardStopsOnZeroF1F2OrRC)
{
    for (double datisonar::*campo : {&datisonar::F1, &datisonar::F2, &datisonar::RC}) {
        datisonar dati = esempio();
        dati.*campo = 0;
        EXPECT_FALSE(modellosonar(dati));
    }
    // The guard comes before any domain check: F1 = 0 with a negative F2.
    datisonar dati = esempio();
    dati.F1 = 0;
    dati.F2 = -5;
    // Opposite signs would otherwise throw BandaSegniOpposti, so an empty result here shows that
    // the zero check runs first.
    EXPECT_FALSE(modellosonar(dati));
}

// One refused input. The name labels the generated test, the function spoils the worked example,
// and the last two fields are the cause and quantity that the ErroreDominio must report.
struct FuoriDominio {
    const char *nome;
    void (*modifica)(datisonar &);
    Causa causa;
    Grandezza grandezza;
};

// Lets gtest print a case by its name alone; the struct holds a function pointer that has no
// useful printed form.
void PrintTo(const FuoriDominio &riga, std::ostream *os) { *os << riga.nome; }

class ModelloFuoriDominio : public testing::TestWithParam<FuoriDominio> {};

TEST_P(ModelloFuoriDominio, ReportsWhichQuantityFailed)
{
    datisonar dati = esempio();
    GetParam().modifica(dati);
    try {
        modellosonar(dati);
        FAIL() << "no domain error";
    } catch (const ErroreDominio &e) {
        EXPECT_EQ(e.causa(), GetParam().causa) << e.what();
        EXPECT_EQ(e.grandezza(), GetParam().grandezza) << e.what();
    }
}

// Used for the infinite SL and F2 cases, which must be reported as out of range.
constexpr double infinito = std::numeric_limits<double>::infinity();

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Casi, ModelloFuoriDominio,
    testing::Values(
        FuoriDominio{"OppositeBandEdges", [](datisonar &x) { x.F1 = -8000; }, Causa::BandaSegniOpposti, Grandezza::FrequenzaCentrale},
        FuoriDominio{"EmptyD", [](datisonar &x) { x.d = 0; }, Causa::IndiceMancante, Grandezza::SogliaDT},
        FuoriDominio{"NegativeD", [](datisonar &x) { x.d = -2; }, Causa::IndiceNegativo, Grandezza::SogliaDT},
        FuoriDominio{"NegativeRC", [](datisonar &x) { x.RC = -1; }, Causa::CostanteNegativa, Grandezza::SogliaDT},
        FuoriDominio{"F2EqualsF1", [](datisonar &x) { x.F2 = x.F1; }, Causa::BandaNonCrescente, Grandezza::SogliaDT},
        FuoriDominio{"F2BelowF1", [](datisonar &x) { x.F2 = 7000; }, Causa::BandaNonCrescente, Grandezza::SogliaDT},
        // d and B both negative keep the DT argument positive: the bandwidth's
        // own logarithm then fails.
        FuoriDominio{"F2BelowF1WithNegativeD", [](datisonar &x) { x.F2 = 7000; x.d = -2; }, Causa::BandaNonCrescente, Grandezza::LarghezzaDiBanda},
        FuoriDominio{"HugeSourceLevel", [](datisonar &x) { x.SL = infinito; }, Causa::FuoriIntervallo, Grandezza::FiguraDiMerito},
        FuoriDominio{"HugeBandProduct", [](datisonar &x) { x.F1 = 1e200; x.F2 = 2e200; }, Causa::FuoriIntervallo, Grandezza::FrequenzaCentrale},
        FuoriDominio{"HugeF2", [](datisonar &x) { x.F2 = infinito; }, Causa::FuoriIntervallo, Grandezza::FrequenzaCentrale},
        FuoriDominio{"HugeD", [](datisonar &x) { x.d = 1e308; }, Causa::FuoriIntervallo, Grandezza::SogliaDT},
        FuoriDominio{"TinyRC", [](datisonar &x) { x.RC = 1e-320; }, Causa::FuoriIntervallo, Grandezza::SogliaDT},
        FuoriDominio{"TinyDUnderflows", [](datisonar &x) { x.d = 1e-320; x.RC = 1e300; }, Causa::FuoriIntervallo, Grandezza::SogliaDT},
        FuoriDominio{"LevelsOverflowTheSum", [](datisonar &x) { x.SL = 1e308; x.DI = 1e308; }, Causa::FuoriIntervallo, Grandezza::FiguraDiMerito}),
    [](const auto &info) { return std::string(info.param.nome); });
// clang-format on

TEST(Modello, DecibelTakesTheNaturalLogarithmThenDividesByLn10)
{
    // k·ln x / ln 10 and k·log10 x differ in the last bit for these; the
    // worked values are those of the first.
    EXPECT_EQ(decibel(20, 2.0), 6.020599913279623);
    // Guards against replacing the ln / ln 10 form with log10, which moves the last bit.
    EXPECT_NE(decibel(20, 2.0), 20 * std::log10(2.0));
    EXPECT_EQ(decibel(20, 17.999999999999986), 25.10545010206611);
    EXPECT_EQ(decibel(10, 26.5), 14.232458739368075);
    EXPECT_EQ(decibel(5, 7000), 19.225490200071285) << "DT of the worked example";
}

// datidaitesti reads only the leading number of a box. An empty box or "-" reads as 0, and the
// propagation text picks the law's k.
TEST(Ingressi, WindowTextsBecomeTheInputsOfARangeSolution)
{
    const datisonar d = datidaitesti({.propagazione = rigaConTesto(propagazioni(), "Sfer.cil."),
                                      .F1 = "8000",
                                      .F2 = "15000 Hz",
                                      .d = "2",
                                      .RC = "",
                                      .SL = "112",
                                      .NL = "26.9",
                                      .DI = "-"});
    EXPECT_EQ(d.legge.k, 10);
    EXPECT_EQ(d.F1, 8000);
    EXPECT_EQ(d.F2, 15000) << "the leading number counts";
    EXPECT_EQ(d.d, 2);
    EXPECT_EQ(d.RC, 0) << "an empty box is 0";
    EXPECT_EQ(d.SL, 112);
    EXPECT_EQ(d.NL, 26.9);
    EXPECT_EQ(d.DI, 0);
    EXPECT_EQ(datidaitesti({.propagazione = rigaConTesto(propagazioni(), "Propagazione")}).legge.k, 20)
        << "any other text is spherical";
}

TEST(Modello, PropagationChoiceListsTheLawsWithTheirCoefficients)
{
    ASSERT_EQ(propagazioni().size(), 3u);
    for (const Propagazione &p : propagazioni()) {
        // Looking a law up by its own text must return that very element, not a copy.
        EXPECT_EQ(&leggeDiPropagazione(rigaConTesto(propagazioni(), p.testo)), &p) << p.testo;
        // The program's two laws: the spreading of their k plus absorption,
        // whatever r0 says.
        if (!leggeR0(p)) {
            for (const double r : {0.1, 17.999999999999986, 499.9})
                EXPECT_EQ(p.perdita(r, 1.269614312012847, 0.5), attenuazione(r, p.k, 1.269614312012847)) << p.testo;
        }
    }
    EXPECT_EQ(propagazioni()[0].k, 20);
    EXPECT_EQ(propagazioni()[1].k, 10);
    EXPECT_EQ(propagazioni()[sonar::rigaPratica].testo, "Pratica");
    // The "Pratica" row delegates to attenuazionePratica with the same arguments.
    EXPECT_EQ(propagazioni()[sonar::rigaPratica].perdita(30, 1, 2), sonar::attenuazionePratica(30, 1, 2));
}

TEST(Modello, CentreFrequencyRefusesOppositeSigns)
{
    EXPECT_EQ(frequenzacentrale(8000, 15000), 10.954451150103322);
    EXPECT_EQ(frequenzacentrale(-8000, -15000), 10.954451150103322);
    // A zero edge gives a centre frequency of 0 without throwing, even when the other edge is
    // negative.
    EXPECT_EQ(frequenzacentrale(0, -15000), 0);
    // Edges of opposite sign would put a negative number under the square root, so they are
    // refused.
    EXPECT_THROW(frequenzacentrale(-8000, 15000), ErroreDominio);
}

TEST(Modello, LossRefusesARangeThatIsNotPositive)
{
    // A zero or negative range has no logarithm, so attenuazione throws instead of returning a NaN
    // or an infinite loss.
    EXPECT_THROW(attenuazione(0, 20, 1), ErroreDominio);
    EXPECT_THROW(attenuazione(-1, 20, 1), ErroreDominio);
}

struct Propagazione {
    const char *nome;
    int k;
};

void PrintTo(const Propagazione &riga, std::ostream *os) { *os << '"' << riga.nome << '"'; }

class CoeffPropagazione : public testing::TestWithParam<Propagazione> {};

TEST_P(CoeffPropagazione, ExactTextChoosesTheCoefficient)
{
    EXPECT_EQ(leggeDiPropagazione(rigaConTesto(propagazioni(), GetParam().nome)).k, GetParam().k)
        << '"' << GetParam().nome << '"';
}

// Only the exact text "Sfer.cil." selects k = 10. A change of case, a missing dot, a leading or
// trailing space, or any other text falls back to spherical spreading with k = 20.
INSTANTIATE_TEST_SUITE_P(Testi, CoeffPropagazione,
                         testing::Values(Propagazione{"Sferica", 20}, Propagazione{"Sfer.cil.", 10},
                                         Propagazione{"Propagazione", 20}, Propagazione{"", 20},
                                         Propagazione{"sfer.cil.", 20}, Propagazione{"Sfer.cil", 20},
                                         Propagazione{" Sfer.cil.", 20}, Propagazione{"Sfer.cil. ", 20},
                                         Propagazione{"Sfer./Cil", 20}));

} // namespace
