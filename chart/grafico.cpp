// SPDX-License-Identifier: GPL-3.0-or-later
#include "grafico.h"

#include "ciclo.h"

#include <algorithm>
#include <cfloat>
#include <limits>

namespace grafico {

using runtime::colori::blu;
using runtime::colori::rosso;
using G = Geometria;

namespace {

// Rounds to the nearest single; a double beyond the single range becomes an
// infinity of its sign (which the canvas skips) instead of an undefined cast.
float singolo(double x)
{
    // FLT_MAX plus half its last place: from here on the nearest single is infinite.
    constexpr double limite = 0x1.ffffffp127;
    // The limit is exclusive: at or past it rounding overflows, and below it the clamp holds
    // values between FLT_MAX and the limit at FLT_MAX, which they round to anyway.
    constexpr float infinito = std::numeric_limits<float>::infinity();
    if (x >= limite)
        return infinito;
    if (x <= -limite)
        return -infinito;
    return static_cast<float>(std::clamp(x, double(-FLT_MAX), double(FLT_MAX)));
}

} // namespace

Punto Geometria::mappa(double r, double v)
{
    // Worked example: 10 km and 100 dB give x = 500 + 644 = 1144 and y = 4980 − 2240 = 2740.
    return {singolo(origineX + twipPerKm * r), singolo(origineY - twipPerDecibel * v)};
}

// Nothing is clamped: (1144, 2740) gives back 10 km and 100 dB, and points left of or below the
// origin give negative values.
Lettura Geometria::leggi(double x, double y) { return {(x - origineX) / twipPerKm, (origineY - y) / twipPerDecibel}; }

// With its edges, the grid spans x from 500 to 6940 and y from 500 to 4980.
bool Geometria::sullaGriglia(double x, double y) { return x >= sinistra && x <= destra && y >= alto && y <= basso; }

// A NaN loss fails the comparison and passes through unchanged.
double Geometria::limitata(double TL) { return TL > livelloMassimo ? livelloMassimo : TL; }

std::vector<campione> campioni(const sonar::datisonar &dati, const sonar::soluzione &s)
{
    std::vector<campione> curva;
    // An invalid solution yields no samples, so the curve drawers draw no points for it;
    // disegnaconfronto still draws its marker.
    if (!s.valida)
        return curva;
    curva.reserve(G::campioni);
    runtime::perogni(G::passoCampioni, G::distanzaMassima, G::passoCampioni, [&](double r) {
        curva.push_back({r, perditaDellaCurva(r, dati, s)});
    });
    return curva;
}

double perditaDellaCurva(double r, const sonar::datisonar &dati, const sonar::soluzione &s)
{
    // The loss uses the solution's absorption and the model's r0, then is capped at 200 dB.
    return G::limitata(dati.legge.perdita(r, s.grandezze.alfa, dati.modello.r0));
}

void disegnasfondo(runtime::Tela &tela)
{
    // Columns: 21 of them, each with 161 dots. Rows: 21, each with 154 dots, the last at 6426.
    // With the two axes that makes 6617 drawings.
    for (int i = 0; i <= G::larghezza; i += G::passoColonne)
        for (int j = 0; j <= G::altezza; j += G::passoPuntiColonne)
            tela.punto(G::sinistra + i, G::alto + j);
    for (int j = 0; j <= G::altezza; j += G::passoRighe)
        for (int i = 0; i <= G::larghezza; i += G::passoPuntiRighe)
            tela.punto(G::sinistra + i, G::alto + j);
    tela.linea(G::sinistra, G::alto, G::sinistra, G::basso);
    // The range axis runs to 7100, past the grid's right edge at 6940.
    tela.linea(G::sinistra, G::basso, G::fineAsseDistanze, G::basso);
}

void disegnacurve(runtime::Tela &tela, const sonar::datisonar &dati, const sonar::soluzione &s)
{
    for (const campione &c : campioni(dati, s)) {
        const Punto perdita = mappapunto(c.r, c.TL);
        tela.punto(perdita.x, perdita.y, blu);
        // The figure of merit is the same at every range, so the red points form a level line.
        const Punto merito = mappapunto(c.r, s.FOM);
        tela.punto(merito.x, merito.y, rosso);
    }
}

void disegnamarcatore(runtime::Tela &tela, const sonar::soluzione &s)
{
    const Punto centro = mappapunto(s.rtrovato, s.tltrovato);
    tela.cerchio(centro.x, centro.y, float(G::raggioMarcatore), rosso);
}

void disegnaconfronto(runtime::Tela &tela, const sonar::datisonar &dati, const sonar::soluzione &s,
                      runtime::Colore colore)
{
    // Same points as disegnacurve plus the marker, all in one colour.
    for (const campione &c : campioni(dati, s)) {
        const Punto perdita = mappapunto(c.r, c.TL);
        tela.punto(perdita.x, perdita.y, colore);
        const Punto merito = mappapunto(c.r, s.FOM);
        tela.punto(merito.x, merito.y, colore);
    }
    const Punto centro = mappapunto(s.rtrovato, s.tltrovato);
    tela.cerchio(centro.x, centro.y, float(G::raggioMarcatore), colore);
}

} // namespace grafico
