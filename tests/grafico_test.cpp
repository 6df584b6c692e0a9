// SPDX-License-Identifier: GPL-3.0-or-later
#include "esempio.h"
#include "grafico.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using runtime::Disegno;
using runtime::Tela;
namespace colori = runtime::colori;

namespace {

// Copies, in drawing order, the drawings of one type and colour, so that a test can index the Nth
// point of one curve while the other curve's points are interleaved in the same list.
std::vector<Disegno> di(const Tela &tela, Disegno::Tipo tipo, runtime::Colore colore)
{
    std::vector<Disegno> scelti;
    std::copy_if(tela.disegni().begin(), tela.disegni().end(), std::back_inserter(scelti),
                 [&](const Disegno &d) { return d.tipo == tipo && d.colore == colore; });
    return scelti;
}

// The scale is 64.4 twips per km and 22.4 twips per dB from the origin (500, 4980), with y growing
// downward: 500 + 64.4·100 = 6940 and 4980 − 22.4·200 = 500. Results are singles, so 0.1 km gives
// 506.44 rounded to 506.44000244140625.
TEST(Mappapunto, MapsKilometresAndDecibelsToTwipsAsSingles)
{
    EXPECT_EQ(grafico::mappapunto(0, 0).x, 500.0f);
    EXPECT_EQ(grafico::mappapunto(0, 0).y, 4980.0f);
    EXPECT_EQ(grafico::mappapunto(100, 200).x, 6940.0f); // 6940.000000000001 in double
    EXPECT_EQ(grafico::mappapunto(100, 200).y, 500.0f);
    EXPECT_EQ(grafico::mappapunto(0.1, 0).x, 506.44000244140625f);
    EXPECT_EQ(grafico::mappapunto(99.9999999999986, 0).x, 6940.0f);
    EXPECT_EQ(grafico::mappapunto(0, 107.72549020007129).y, 2566.948974609375f);
    // 235.7254902000713 dB is above the 200 dB top, so the point lands above the grid: 4980 −
    // 22.4·235.725 ≈ −300.25.
    EXPECT_EQ(grafico::mappapunto(0, 235.7254902000713).y, -300.2509765625f);
}

// Converting a double outside the float range to float is undefined behaviour in C++, so
// out-of-range values must come back as signed infinities instead.
TEST(Mappapunto, BeyondTheSingleRangeGivesInfinityInsteadOfAnUndefinedCast)
{
    // 1e38 dB·22.4 = 2.24e39 exceeds the largest single, and the y axis points up, so the result
    // is −infinity.
    EXPECT_EQ(grafico::mappapunto(0, 1e38).y, -INFINITY);
    EXPECT_EQ(grafico::mappapunto(1e300, 0).x, INFINITY);
    EXPECT_EQ(grafico::mappapunto(-1e300, -1e300).x, -INFINITY);
    // Just above the largest single still rounds to it.
    EXPECT_EQ(grafico::mappapunto(0, -(3.4028235e38 - 4980) / 22.4).y, 3.4028234663852886e38f);
}

TEST(Sfondo, DrawsTheDottedGridAndBothAxesInTheFormsDrawingColour)
{
    Tela tela;
    grafico::disegnasfondo(tela);
    const auto &d = tela.disegni();
    // 6615 dots = 21 columns of 161 plus 21 rows of 154, followed by the two axis lines.
    ASSERT_EQ(d.size(), 6615u + 2u);
    EXPECT_TRUE(std::all_of(d.begin(), d.end(), [](const Disegno &x) { return x.colore == colori::bluScuro; }));

    // Columns first, top to bottom and left to right; then rows.
    EXPECT_EQ(d[0].x1, 500);
    EXPECT_EQ(d[0].y1, 500);
    EXPECT_EQ(d[160].y1, 4980);
    // Adjacent columns are 322 twips apart: 6440 twips over 20 gaps.
    EXPECT_EQ(d[161].x1, 822);
    // Index of the first row dot: every column dot comes before any row dot.
    constexpr std::size_t colonne = std::size_t{21} * 161;
    EXPECT_EQ(d[colonne - 1].x1, 6940);
    EXPECT_EQ(d[colonne - 1].y1, 4980);
    EXPECT_EQ(d[colonne].x1, 500);
    EXPECT_EQ(d[colonne].y1, 500);
    EXPECT_EQ(d[colonne + 153].x1, 6926); // each row stops 14 twips short of the edge
    EXPECT_EQ(d[6614].x1, 6926);
    EXPECT_EQ(d[6614].y1, 4980);

    const Disegno &livelli = d[6615], &distanze = d[6616];
    EXPECT_EQ(livelli.tipo, Disegno::Tipo::Linea);
    // The vertical axis spans the grid's full height at x = 500. The horizontal axis runs on to
    // 7100, past the grid's right edge at 6940.
    EXPECT_EQ(std::tuple(livelli.x1, livelli.y1, livelli.x2, livelli.y2), std::tuple(500.f, 500.f, 500.f, 4980.f));
    EXPECT_EQ(distanze.tipo, Disegno::Tipo::Linea);
    EXPECT_EQ(std::tuple(distanze.x1, distanze.y1, distanze.x2, distanze.y2),
              std::tuple(500.f, 4980.f, 7100.f, 4980.f));
}

// A TL of exactly 200 marks a sample clamped to the chart's ceiling, as limitata does.
long campioniLimitati(const std::vector<grafico::campione> &curva)
{
    return std::count_if(curva.begin(), curva.end(), [](const grafico::campione &c) { return c.TL == 200; });
}

TEST(Curve, WorkedExampleSamplesEveryAccumulatedTenthOfAKilometreLimitedTo200)
{
    const auto dati = esempio(20);
    const auto curva = grafico::campioni(dati, sonar::risolvidistanza(dati));
    // Ranges are built by adding 0.1 each step, so rounding accumulates and the last one is
    // 99.9999999999986, not 100.
    ASSERT_EQ(curva.size(), 1000u);
    EXPECT_EQ(campioniLimitati(curva), 198);
    EXPECT_EQ(curva[801].TL, 199.9065551891132);
    EXPECT_EQ(curva[802].r, 80.29999999999971);
    // Sample 802 is the first whose unclamped loss (200.044) passes 200, so 1000 − 802 = 198
    // samples are clamped.
    EXPECT_EQ(curva[802].TL, 200);
    EXPECT_EQ(sonar::attenuazione(curva[802].r, 20, 1.269614312012847), 200.04434016020483);
    EXPECT_EQ(curva.front().r, 0.1);
    EXPECT_EQ(curva.front().TL, 40.12696143120129);
    EXPECT_EQ(curva.back().r, 99.9999999999986);

    const auto cilindrica = esempio(10);
    const auto altra = grafico::campioni(cilindrica, sonar::risolvidistanza(cilindrica));
    // With k = 10 the loss grows more slowly and first passes 200 at sample 947: 1000 − 947 = 53
    // clamped.
    EXPECT_EQ(campioniLimitati(altra), 53);
    EXPECT_EQ(altra[947].r, 94.79999999999889);
    EXPECT_LT(altra[946].TL, 200);
    EXPECT_EQ(sonar::attenuazione(altra[947].r, 10, 1.269614312012847), 200.12752015219706);
}

TEST(Curve, FomAbove200KeepsSamplesAt200AndAnInvalidSolutionHasNone)
{
    auto dati = esempio();
    dati.SL = 240;
    const auto s = sonar::risolvidistanza(dati);
    // The merit here is above the 200 ceiling, yet each loss sample must still stay at or below
    // 200.
    EXPECT_EQ(s.FOM, 235.7254902000713);
    const auto curva = grafico::campioni(dati, s);
    EXPECT_TRUE(std::all_of(curva.begin(), curva.end(), [](const grafico::campione &c) { return c.TL <= 200; }));
    // Zeroing any one of F1, F2 or RC, through a pointer to member, makes the solution invalid,
    // and an invalid solution yields no samples at all.
    for (double sonar::datisonar::*campo : {&sonar::datisonar::F1, &sonar::datisonar::F2, &sonar::datisonar::RC}) {
        auto senza = esempio();
        senza.*campo = 0;
        EXPECT_TRUE(grafico::campioni(senza, sonar::risolvidistanza(senza)).empty());
    }
}

TEST(Geometria, ReadsBackWhatItMapsAndCountsWhatIsDrawn)
{
    using G = grafico::Geometria;
    // Mapping to twips and reading back must recover range and level to within 1e-4, including
    // both grid corners.
    for (const auto &[r, v] : {std::pair{0.0, 0.0}, {100.0, 200.0}, {17.5, 107.25}, {50.0, 100.0}}) {
        const grafico::Punto p = G::mappa(r, v);
        const grafico::Lettura l = G::leggi(p.x, p.y);
        EXPECT_NEAR(l.r, r, 1e-4);
        EXPECT_NEAR(l.v, v, 1e-4);
        EXPECT_TRUE(G::sullaGriglia(p.x, p.y));
    }
    // The grid spans x 500–6940 and y up to 4980, so one twip beyond either edge is off the grid.
    EXPECT_FALSE(G::sullaGriglia(499, 2000));
    EXPECT_FALSE(G::sullaGriglia(6941, 2000));
    EXPECT_FALSE(G::sullaGriglia(1000, 4981));
    EXPECT_EQ(G::limitata(250), 200);
    EXPECT_EQ(G::limitata(199.5), 199.5);

    Tela tela;
    grafico::disegnasfondo(tela);
    EXPECT_EQ(tela.disegni().size(), std::size_t{G::disegniDelloSfondo});
    const auto dati = esempio();
    grafico::disegnacurve(tela, dati, sonar::risolvidistanza(dati));
    EXPECT_EQ(tela.disegni().size(), std::size_t{G::disegniDelloSfondo + G::disegniDelleCurve});
}

// Each sample adds a blue loss point followed by a red merit point at the same x, which is why
// 1000 samples make 2000 drawings.
TEST(Curve, WorkedExampleDrawsLossThenMeritForEverySample)
{
    Tela tela;
    const auto dati = esempio(20);
    const auto s = sonar::risolvidistanza(dati);
    grafico::disegnacurve(tela, dati, s);
    const auto &d = tela.disegni();
    ASSERT_EQ(d.size(), 2000u);
    EXPECT_EQ(d[0].colore, colori::blu);
    EXPECT_EQ(d[1].colore, colori::rosso);
    EXPECT_EQ(d[0].x1, 506.44000244140625f);
    EXPECT_EQ(d[1].x1, 506.44000244140625f);

    const auto rossi = di(tela, Disegno::Tipo::Punto, colori::rosso);
    ASSERT_EQ(rossi.size(), 1000u);
    // The merit is one value, so every red point sits at the same height, 4980 − 22.4·107.725 ≈
    // 2566.95.
    EXPECT_TRUE(std::all_of(rossi.begin(), rossi.end(), [](const Disegno &x) { return x.y1 == 2566.948974609375f; }));
    EXPECT_EQ(rossi.back().x1, 6940.0f);

    // The curve reaches the top of the grid at the 803rd sample.
    const auto blu = di(tela, Disegno::Tipo::Punto, colori::blu);
    EXPECT_GT(blu[801].y1, 500.0f);
    // The 803rd loss point is clamped to 200 and drawn at the grid's top, y = 500, at x = 500 +
    // 64.4·80.3 = 5671.32.
    EXPECT_EQ(blu[802].y1, 500.0f);
    EXPECT_EQ(blu[802].x1, 5671.31982421875f);
}

TEST(Marcatore, SitsOnTheLastMatchForEitherSpreadingLaw)
{
    struct Caso {
        int k;
        float x, y;
    };
    for (const Caso c :
         {Caso{20, 1659.199951171875f, 2561.7294921875f}, Caso{10, 2206.60009765625f, 2563.5498046875f}}) {
        Tela tela;
        grafico::disegnamarcatore(tela, sonar::risolvidistanza(esempio(c.k)));
        ASSERT_EQ(tela.disegni().size(), 1u);
        const Disegno &cerchio = tela.disegni()[0];
        EXPECT_EQ(cerchio.tipo, Disegno::Tipo::Cerchio);
        EXPECT_EQ(cerchio.colore, colori::rosso);
        EXPECT_EQ(cerchio.raggio, 100);
        EXPECT_EQ(cerchio.x1, c.x) << c.k;
        EXPECT_EQ(cerchio.y1, c.y) << c.k;
    }
}

TEST(Marcatore, InvalidSolutionOrNoMatchPutsItOnTheOrigin)
{
    auto senzaGuardia = esempio();
    senzaGuardia.F1 = 0;
    auto senzaCorrispondenza = esempio();
    senzaCorrispondenza.SL = 0;
    // F1 = 0 makes the solution invalid, so no curves are drawn and only the circle is present. SL
    // = 0 stays valid but has no match, so there are 2000 points and then the circle. Both place
    // the marker at the origin.
    for (const auto &dati : {senzaGuardia, senzaCorrispondenza}) {
        Tela tela;
        const auto s = sonar::risolvidistanza(dati);
        grafico::disegnacurve(tela, dati, s);
        grafico::disegnamarcatore(tela, s);
        const Disegno &cerchio = tela.disegni().back();
        EXPECT_EQ(cerchio.tipo, Disegno::Tipo::Cerchio);
        EXPECT_EQ(cerchio.x1, 500);
        EXPECT_EQ(cerchio.y1, 4980);
        EXPECT_EQ(tela.disegni().size(), s.valida ? 2001u : 1u);
    }
}

TEST(Curve, ALevelNoSingleCanHoldIsSkippedAndTheRestIsDrawn)
{
    // State: a source level of 1e38 dB puts the merit line 2.24e39 twips up.
    auto dati = esempio();
    // That merit cannot be held as a single, so all red points are dropped while the blue loss
    // curve and the marker are still drawn.
    dati.SL = 1e38;
    const auto s = sonar::risolvidistanza(dati);
    Tela tela;
    grafico::disegnacurve(tela, dati, s);
    grafico::disegnamarcatore(tela, s);
    EXPECT_TRUE(di(tela, Disegno::Tipo::Punto, colori::rosso).empty());
    EXPECT_EQ(di(tela, Disegno::Tipo::Punto, colori::blu).size(), 1000u);
    EXPECT_EQ(di(tela, Disegno::Tipo::Cerchio, colori::rosso).size(), 1u);
}

TEST(Tela, ErasingEmptiesAndEveryChangeIsCounted)
{
    Tela tela;
    int avvisi = 0;
    // Each recorded change calls the handler once: the point, the line and the erase make three.
    // The infinite point is not recorded and does not notify.
    tela.alCambiamento([&] { ++avvisi; });
    tela.punto(1, 2);
    tela.linea(0, 0, 10, 10, colori::rosso);
    tela.punto(INFINITY, 0); // nothing to draw: no change
    EXPECT_EQ(tela.disegni().size(), 2u);
    // A point drawn without a colour takes bluScuro.
    EXPECT_EQ(tela.disegni()[0].colore, colori::bluScuro);
    const auto prima = tela.versione();
    tela.cancella();
    EXPECT_TRUE(tela.disegni().empty());
    EXPECT_GT(tela.versione(), prima);
    EXPECT_EQ(avvisi, 3);
}

} // namespace
