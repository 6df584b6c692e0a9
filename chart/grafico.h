// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "risolutore.h"
#include "tela.h"

namespace grafico {

// A chart position in twips, as singles.
struct Punto {
    float x;
    float y;
};

// (r km, v dB) to the form: x = 500 + 64.4·r, y = 4980 − 22.4·v, computed in
// double and rounded to single only at the end. Nothing is limited.
Punto mappapunto(double r, double v);

// The dotted grid (21 columns, 21 rows) and the two axes, in the form's
// drawing colour. Erases nothing first.
void disegnasfondo(runtime::Tela &tela);

// Each sample's loss in blue, then the figure of merit at its range in red.
void disegnacurve(runtime::Tela &tela, const sonar::soluzione &s);

// A red circle of radius 100 twips at the last matching range and its loss,
// on the origin when nothing matched or the solution is not valid.
void disegnamarcatore(runtime::Tela &tela, const sonar::soluzione &s);

} // namespace grafico
