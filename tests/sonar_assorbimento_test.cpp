// SPDX-License-Identifier: GPL-3.0-or-later
#include "assorbimento.h"
#include "ciclo.h"
#include "errore.h"
#include "esempio.h"
#include "modello.h"
#include "risolutore.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

using sonar::Acqua;
using sonar::ModelloAssorbimento;

namespace {

bool stessiBit(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Each model at the points its reference values are given for (dB/km).
// Thorp (1967) at 10 kHz: 1.0514 dB/kyd, 1.1498 dB/km. Francois and Garrison
// (1982) and Ainslie and McColm (1998) at 1 kHz, 8 °C, 35 ppt, 50 m, pH 8:
// 0.0612368 and 0.0623647 dB/km, the figures the formulas of both papers give.
TEST(Assorbimento, EachModelGivesItsReferenceValues)
{
    EXPECT_NEAR(sonar::assorbimentoThorp(10), 1.1498, 5e-5);
    const Acqua acqua{8, 35, 50, 8};
    EXPECT_NEAR(sonar::assorbimentoFrancoisGarrison(1, acqua), 0.0612368, 5e-8);
    EXPECT_NEAR(sonar::assorbimentoAinslieMcColm(1, acqua), 0.0623647, 5e-8);
}

// A published value of the older fit to the same measurements: Fisher and
// Simmons (1977), J. Acoust. Soc. Am. 62, 558, Table IV, 0.52 dB/km at
// 10 kHz, 5 °C, 35 ppt and 500 atm (about 4990 m), as the documentation of the
// R package oce quotes it for its swSoundAbsorption. Both newer fits give it
// within the 10 % the fits of these data differ by.
TEST(Assorbimento, BothFitsGiveTheOlderFitsPublishedDeepValue)
{
    const Acqua profonda{5, 35, 4990, 8};
    EXPECT_NEAR(sonar::assorbimentoFrancoisGarrison(10, profonda) / 0.52, 1, 0.10);
    EXPECT_NEAR(sonar::assorbimentoAinslieMcColm(10, profonda) / 0.52, 1, 0.10);
}

// Ainslie and McColm fitted a simpler formula to the data Francois and
// Garrison fitted: the two agree within 12 % from 100 Hz to 100 kHz, in cold
// and warm water, at the surface and in the deep ocean.
TEST(Assorbimento, TheTwoFitsOfTheSameMeasurementsAgree)
{
    for (const double f : {0.1, 0.3, 1.0, 3.0, 10.0, 30.0, 100.0})
        for (const double T : {2.0, 10.0, 25.0})
            for (const double z : {0.0, 100.0, 1000.0, 4000.0}) {
                const Acqua acqua{T, 35, z, 8};
                const double fg = sonar::assorbimentoFrancoisGarrison(f, acqua);
                const double am = sonar::assorbimentoAinslieMcColm(f, acqua);
                EXPECT_NEAR(am / fg, 1, 0.12) << f << " kHz, " << T << " °C, " << z << " m";
            }
}

// What the physics says of each term: boric acid grows with pH (below a few
// kHz), magnesium sulphate's share falls with depth (tens of kHz), and the
// program's formula is Thorp's kyd expression plus its 2.75·10⁻⁴ f² term.
TEST(Assorbimento, EachTermMovesAsItsChemistrySays)
{
    const Acqua base;
    Acqua acida = base, basica = base, profonda = base;
    acida.pH = 7.6;
    basica.pH = 8.2;
    profonda.z = 5000;
    for (const auto modello : {sonar::assorbimentoFrancoisGarrison, sonar::assorbimentoAinslieMcColm}) {
        EXPECT_LT(modello(1, acida), modello(1, basica));
        EXPECT_LT(modello(30, profonda), modello(30, base));
    }
    for (const double f : {0.1, 1.0, 10.0, 50.0})
        EXPECT_NEAR(sonar::assorbimento(f), sonar::assorbimentoThorp(f) / 1.0936 + 2.75e-4 * f * f, 1e-12) << f;
}

TEST(Assorbimento, TheProgramsFormulaStaysTheDefaultToTheBit)
{
    const auto dati = esempio();
    EXPECT_EQ(dati.modello.assorbimento, ModelloAssorbimento::Programma);
    for (const double f : {0.05, 1.0, 10.954451150103322, 100.0})
        EXPECT_TRUE(stessiBit(sonar::assorbimentoDelModello(ModelloAssorbimento::Programma, f, Acqua{}),
                              sonar::assorbimento(f)));
    // The program's formula reads no water: even water no model takes.
    auto strana = dati;
    strana.modello.acqua.pH = 12;
    const auto s = sonar::risolvidistanza(strana);
    EXPECT_EQ(s.R, 17);
    EXPECT_TRUE(stessiBit(s.FOM, 107.72549020007129));
    EXPECT_TRUE(stessiBit(s.grandezze.alfa, 1.269614312012847));
}

TEST(Assorbimento, WaterOutsideTheModelsRangeIsRefused)
{
    using N = sonar::AcquaNonValida;
    struct Caso {
        Acqua acqua;
        std::optional<N> esito;
    };
    const Caso casi[] = {
        {{10, 35, 100, 8}, std::nullopt},    {{-2, 0, 0, 6}, std::nullopt},      {{35, 50, 12000, 9}, std::nullopt},
        {{-3, 35, 100, 8}, N::Temperatura},  {{36, 35, 100, 8}, N::Temperatura}, {{10, -1, 100, 8}, N::Salinita},
        {{10, 35, -1, 8}, N::Profondita},    {{10, 35, 100, 5.9}, N::PH},        {{10, 35, 100, 9.5}, N::PH},
        {{NAN, 35, 100, 8}, N::Temperatura},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(sonar::controllaAcqua(c.acqua), c.esito) << c.acqua.T << " " << c.acqua.S << " " << c.acqua.z;
    auto dati = esempio();
    dati.modello.assorbimento = ModelloAssorbimento::FrancoisGarrison;
    dati.modello.acqua.pH = 10;
    try {
        sonar::risolvidistanza(dati);
        ADD_FAILURE() << "pH 10 was taken";
    } catch (const sonar::ErroreDominio &e) {
        EXPECT_EQ(e.causa(), sonar::Causa::AcquaFuoriDominio);
        EXPECT_EQ(e.grandezza(), sonar::Grandezza::Assorbimento);
    }
    // With sensible water every model solves the worked example.
    for (const auto modello :
         {ModelloAssorbimento::Thorp, ModelloAssorbimento::FrancoisGarrison, ModelloAssorbimento::AinslieMcColm}) {
        dati.modello.assorbimento = modello;
        dati.modello.acqua = Acqua{};
        const auto s = sonar::risolvidistanza(dati);
        EXPECT_TRUE(s.valida);
        EXPECT_GT(s.R, 0);
    }
}

TEST(PropagazionePratica, IsSphericalToR0ThenCylindricalAndContinuous)
{
    const double alfa = 1.269614312012847;
    for (const double r0 : {0.5, 1.0, 7.3}) {
        // Up to r0, the spherical law's loss to the bit; at r0 both formulas meet.
        for (const double r : {0.1, r0 / 2, r0})
            EXPECT_TRUE(stessiBit(sonar::attenuazionePratica(r, alfa, r0), sonar::attenuazione(r, 20, alfa))) << r;
        const double oltre = std::nextafter(r0, 1e9);
        EXPECT_NEAR(sonar::attenuazionePratica(oltre, alfa, r0), sonar::attenuazione(r0, 20, alfa), 1e-9) << r0;
        // Beyond, 10 dB per decade of range, plus absorption.
        EXPECT_NEAR(sonar::attenuazionePratica(10 * r0 * 10, alfa, r0) - sonar::attenuazionePratica(10 * r0, alfa, r0),
                    10 + alfa * 90 * r0, 1e-9);
    }
    // With r0 beyond the scan, the spherical law over every range the scan takes.
    runtime::perogni(0.1, 500, 0.1, [&](double r) {
        ASSERT_TRUE(stessiBit(sonar::attenuazionePratica(r, alfa, 1000), sonar::attenuazione(r, 20, alfa))) << r;
    });
}

} // namespace

namespace {

TEST(PropagazionePratica, WithR0BeyondTheScanItSolvesAsSphericalToTheBit)
{
    auto sferica = esempio();
    auto pratica = sferica;
    pratica.legge = sonar::propagazioni()[sonar::rigaPratica];
    pratica.modello.r0 = 1000;
    const auto a = sonar::risolvidistanza(sferica), b = sonar::risolvidistanza(pratica);
    EXPECT_EQ(a.R, 17);
    EXPECT_EQ(b.R, a.R);
    EXPECT_TRUE(stessiBit(b.rtrovato, a.rtrovato));
    EXPECT_TRUE(stessiBit(b.tltrovato, a.tltrovato));
    // Beyond r0 = 1 km it is the program's own "Sfer.cil." (60 dB at 1 km,
    // then 10·log r): the same operations, so the same R.
    pratica.modello.r0 = 1;
    const auto c = sonar::risolvidistanza(pratica);
    auto cilindrica = esempio(10);
    EXPECT_EQ(c.R, sonar::risolvidistanza(cilindrica).R);
    pratica.modello.r0 = 0.1;
    EXPECT_GT(sonar::risolvidistanza(pratica).R, c.R) << "turning cylindrical sooner loses less: R further";
}

TEST(PropagazionePratica, AnR0ThatIsNoRangeIsRefused)
{
    auto dati = esempio();
    dati.legge = sonar::propagazioni()[sonar::rigaPratica];
    for (const double r0 : {0.0, -1.0, double(NAN), double(INFINITY)}) {
        dati.modello.r0 = r0;
        try {
            sonar::risolvidistanza(dati);
            ADD_FAILURE() << "r0 = " << r0 << " was taken";
        } catch (const sonar::ErroreDominio &e) {
            EXPECT_EQ(e.causa(), sonar::Causa::TransizioneNonPositiva);
        }
    }
    // The program's laws never read it.
    dati = esempio();
    dati.modello.r0 = -1;
    EXPECT_EQ(sonar::risolvidistanza(dati).R, 17);
}

} // namespace
