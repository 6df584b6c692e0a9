// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace runtime {

// A colour as the form takes it: &HBBGGRR, or a system colour &H80000000
// plus the system colour index.
using Colore = std::uint32_t;

namespace colori {
constexpr Colore blu = 0xFF0000;
constexpr Colore rosso = 0x0000FF;
constexpr Colore bluScuro = 0x00C00000;       // the form's drawing colour
constexpr Colore facciaPulsante = 0x8000000F; // system button face
constexpr Colore sfondoFinestra = 0x80000009; // system window background
constexpr Colore testoPulsante = 0x80000012;  // system button text
// The solutions kept for comparison, in the order they are kept: far apart
// (CIELAB ΔE ≥ 22 between any two, and from the blue curve and the red figure
// of merit) for normal vision and for protan, deutan and tritan vision as
// Machado, Oliveira and Fernandes (2009) simulate it, and at least 3:1
// against the chart's light background: #882255, #332288, #CC6677, #7A4F9A.
constexpr Colore confronti[] = {0x552288, 0x882233, 0x7766CC, 0x9A4F7A};
constexpr bool diSistema(Colore c) { return (c & 0x80000000u) != 0; }
} // namespace colori

// One drawing operation in twips, as singles.
struct Disegno {
    enum class Tipo { Punto, Linea, Cerchio };
    Tipo tipo;
    float x1, y1;
    float x2, y2; // the far end of a line
    float raggio; // of a circle
    Colore colore;
};

// The form's drawing surface in twips: what was drawn since it was last erased, in
// order. The form keeps it and shows it again on every repaint, so the chart
// always matches the result written beside it. A position that a single
// cannot hold (an infinity) is not kept: there is nothing to draw.
class Tela {
public:
    void cancella();
    void punto(float x, float y) { punto(x, y, coloreDelTratto); }
    void punto(float x, float y, Colore colore);
    void linea(float x1, float y1, float x2, float y2) { linea(x1, y1, x2, y2, coloreDelTratto); }
    void linea(float x1, float y1, float x2, float y2, Colore colore);
    void cerchio(float x, float y, float raggio) { cerchio(x, y, raggio, coloreDelTratto); }
    void cerchio(float x, float y, float raggio, Colore colore);

    const std::vector<Disegno> &disegni() const { return disegni_; }
    // Grows with every change, so that a cached picture of it knows it is stale.
    std::uint64_t versione() const { return versione_; }

    // Called after every change, so that the form can repaint.
    void alCambiamento(std::function<void()> avviso) { avviso_ = std::move(avviso); }

    Colore coloreDelTratto = colori::bluScuro;

private:
    void aggiungi(const Disegno &d);

    void cambiata();

    std::vector<Disegno> disegni_;
    std::uint64_t versione_ = 0;
    std::function<void()> avviso_;
};

} // namespace runtime
