// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>

#include <vector>

class QPainter;

namespace finestra {

// The ROC chart: probability of detection P.riv against probability of false
// alarm P.fa, both on normal-probability scales, with the lines of seven
// detection indexes. Coordinates are the picture's own pixels.
namespace roc {

QSize dimensione(); // 449 x 397

// The standard normal deviate of a percentage.
double deviata(double percentuale);

// Where a P.fa (across) or a P.riv (upwards) percentage lies in the picture,
// and the percentages a point of the picture reads.
double x(double pfaPercento);
double y(double privPercento);
double pfaDaX(double x);
double privDaY(double y);

// The frame of the chart: from P.fa 0.0001 % to 99.999 % across and from
// P.riv 0.0001 % to 99.9999 % upwards.
struct Cornice {
    double sinistra, destra, alto, basso;
};
Cornice cornice();
// Whether a point of the picture lies within the frame.
bool nellaCornice(double x, double y);

// The line of a detection index d: where the deviate of P.riv exceeds that of
// P.fa by the square root of d, from one side of the frame to another.
struct Linea {
    int d;
    QPointF da, a;
};
std::vector<Linea> linee();

void disegna(QPainter &p);

} // namespace roc

// A blue sketch of a submarine on light cyan, 151 x 82 pixels.
namespace sottomarino {
QSize dimensione();
void disegna(QPainter &p);
// The program's icon on a square of the given side, on any painter (an
// image, an SVG): the sketch on a rounded light-cyan square, or below 32
// pixels the boat's filled silhouette, which stays legible at 16 and 24.
void disegnaIcona(QPainter &p, double lato);
QImage icona(int lato);
} // namespace sottomarino

} // namespace finestra
