// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometria.h"
#include "modello.h"
#include "risolutore.h"
#include "tela.h"

#include <vector>

namespace grafico {

// One sample of the loss curve: a range and its loss, limited to the
// chart's top.
struct campione {
    double r = 0;
    double TL = 0;
};

// The curve of a solution: the loss every 0.1 km from 0.1 to 100 km (the
// ranges accumulated step by step), for the solution's spreading law and
// absorption; none when the solution is not valid.
std::vector<campione> campioni(const sonar::datisonar &dati, const sonar::soluzione &s);

// The curve's loss at any range: the model's, limited as the curve is.
double perditaDellaCurva(double r, const sonar::datisonar &dati, const sonar::soluzione &s);

// The dotted grid and the two axes, in the canvas's drawing colour. Erases
// nothing first.
void disegnasfondo(runtime::Tela &tela);

// Each sample's loss in blue, then the figure of merit at its range in red.
void disegnacurve(runtime::Tela &tela, const sonar::datisonar &dati, const sonar::soluzione &s);

// A red circle at the last matching range and its loss, on the origin when
// nothing matched or the solution is not valid.
void disegnamarcatore(runtime::Tela &tela, const sonar::soluzione &s);

// A solution kept for comparison: its curve, its figure of merit and its
// marker, all in `colore`, beneath the current solution's.
void disegnaconfronto(runtime::Tela &tela, const sonar::datisonar &dati, const sonar::soluzione &s,
                      runtime::Colore colore);

} // namespace grafico
