// SPDX-License-Identifier: GPL-3.0-or-later
#include "grafico.h"

#include <algorithm>
#include <cfloat>
#include <limits>

namespace grafico {

using runtime::colori::blu;
using runtime::colori::rosso;

namespace {

// Rounds to the nearest single; a double beyond the single range becomes an
// infinity of its sign (which the canvas skips) instead of an undefined cast.
float singolo(double x)
{
    // FLT_MAX plus half its last place: from here on the nearest single is infinite.
    constexpr double limite = 0x1.ffffffp127;
    constexpr float infinito = std::numeric_limits<float>::infinity();
    if (x >= limite)
        return infinito;
    if (x <= -limite)
        return -infinito;
    return static_cast<float>(std::clamp(x, double(-FLT_MAX), double(FLT_MAX)));
}

} // namespace

Punto mappapunto(double r, double v) { return {singolo(500 + 64.4 * r), singolo(4980 - 22.4 * v)}; }

void disegnasfondo(runtime::Tela &tela)
{
    for (int i = 0; i <= 6440; i += 322)
        for (int j = 0; j <= 4480; j += 28)
            tela.punto(500 + i, 500 + j);
    for (int j = 0; j <= 4480; j += 224)
        for (int i = 0; i <= 6440; i += 42)
            tela.punto(500 + i, 500 + j);
    tela.linea(500, 500, 500, 4980);
    tela.linea(500, 4980, 7100, 4980);
}

void disegnacurve(runtime::Tela &tela, const sonar::soluzione &s)
{
    for (const sonar::campione &c : s.campioni) {
        const Punto perdita = mappapunto(c.r, c.TL);
        tela.punto(perdita.x, perdita.y, blu);
        const Punto merito = mappapunto(c.r, s.FOM);
        tela.punto(merito.x, merito.y, rosso);
    }
}

void disegnamarcatore(runtime::Tela &tela, const sonar::soluzione &s)
{
    const Punto centro = mappapunto(s.rtrovato, s.tltrovato);
    tela.cerchio(centro.x, centro.y, 100, rosso);
}

} // namespace grafico
