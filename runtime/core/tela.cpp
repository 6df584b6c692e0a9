// SPDX-License-Identifier: GPL-3.0-or-later
#include "tela.h"

#include <cmath>

namespace runtime {

void Tela::cancella()
{
    // Even a clear of an empty canvas counts as a change: the version grows and the notice is
    // sent.
    disegni_.clear();
    cambiata();
}

// A point is kept as a segment whose two ends are both (x, y), with radius 0, so the finiteness
// check in aggiungi covers every field.
void Tela::punto(float x, float y, Colore colore) { aggiungi({Disegno::Tipo::Punto, x, y, x, y, 0, colore}); }

void Tela::linea(float x1, float y1, float x2, float y2, Colore colore)
{
    aggiungi({Disegno::Tipo::Linea, x1, y1, x2, y2, 0, colore});
}

void Tela::cerchio(float x, float y, float raggio, Colore colore)
{
    aggiungi({Disegno::Tipo::Cerchio, x, y, x, y, raggio, colore});
}

void Tela::aggiungi(const Disegno &d)
{
    // isfinite also rejects NaN. A rejected drawing leaves the version unchanged and sends no
    // notice.
    if (!std::isfinite(d.x1) || !std::isfinite(d.y1) || !std::isfinite(d.x2) || !std::isfinite(d.y2) ||
        !std::isfinite(d.raggio))
        return;
    disegni_.push_back(d);
    cambiata();
}

void Tela::cambiata()
{
    // The version grows before the notice, so a callback already reads the new value.
    ++versione_;
    if (avviso_)
        avviso_();
}

} // namespace runtime
