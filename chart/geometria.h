// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace grafico {

// A chart position in twips, as singles.
struct Punto {
    float x;
    float y;
};

// A range and a level read off the chart.
struct Lettura {
    double r; // km
    double v; // dB
};

// Where the chart of loss against range lies on the form, in twips, and how
// ranges and levels map onto it. Everything that draws the chart, reads it
// back, describes it or copies it takes these numbers from here.
struct Geometria {
    // The origin (0 km, 0 dB) and the scales: x = 500 + 64.4·r, y = 4980 − 22.4·v.
    static constexpr double origineX = 500, origineY = 4980;
    static constexpr double twipPerKm = 64.4, twipPerDecibel = 22.4;

    // The grid: 0–100 km across, 0–200 dB up, 6440 × 4480 twips.
    static constexpr double distanzaMassima = 100, livelloMassimo = 200;
    static constexpr int sinistra = 500, alto = 500, larghezza = 6440, altezza = 4480;
    static constexpr int destra = sinistra + larghezza, basso = alto + altezza;
    // The range axis runs on past the grid's last column, to here.
    static constexpr int fineAsseDistanze = 7100;
    // 21 columns, one every 5 km, dotted every 28 twips; then 21 rows, one
    // every 10 dB, dotted every 42 twips (each stops 14 twips short of the
    // right edge).
    static constexpr int passoColonne = 322, passoPuntiColonne = 28;
    static constexpr int passoRighe = 224, passoPuntiRighe = 42;

    // The curve's samples: every 0.1 km from 0.1 to 100 km, each a loss
    // limited to the chart's top.
    static constexpr double passoCampioni = 0.1;
    static constexpr int campioni = 1000;

    // The marker's radius.
    static constexpr double raggioMarcatore = 100;

    // What the background and the curves leave on the canvas: one point per
    // dot of the grid and the two axes; a loss point and a merit point per
    // sample.
    static constexpr int disegniDelloSfondo = (larghezza / passoColonne + 1) * (altezza / passoPuntiColonne + 1) +
                                              (altezza / passoRighe + 1) * (larghezza / passoPuntiRighe + 1) + 2;
    static constexpr int disegniDelleCurve = 2 * campioni;

    // (r km, v dB) to the form, computed in double and rounded to single
    // only at the end; nothing is limited. A double beyond the single range
    // becomes an infinity of its sign, which the canvas skips.
    static Punto mappa(double r, double v);
    // The inverse: the range and level at (x, y) twips.
    static Lettura leggi(double x, double y);
    // Whether (x, y) twips lies on the grid, its edges included.
    static bool sullaGriglia(double x, double y);
    // A loss as the curve draws it: no higher than the chart's top.
    static double limitata(double TL);
};

static_assert(Geometria::disegniDelloSfondo == 6617);

// The same mapping under the name the chart's functions use.
inline Punto mappapunto(double r, double v) { return Geometria::mappa(r, v); }

} // namespace grafico
