// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tela.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QSize>

#include <cmath>
#include <cstdint>

namespace runtime {

// &HBBGGRR, or a system colour taken from the palette.
QColor coloreQt(Colore colore, const QPalette &tavolozza);

// The device pixel nearest to a position in twips, at `scala` device pixels
// per twip (1/15 at 96 DPI without scaling).
inline double pixelDaTwip(float twip, double scala)
{
    // floor(v), without a library call per point: below 2^52 through a
    // 64-bit integer, above it every double is already whole.
    const double v = double(twip) * scala + 0.5;
    if (!(std::fabs(v) < 0x1p52))
        return v;
    const double troncato = double(static_cast<std::int64_t>(v));
    return troncato > v ? troncato - 1 : troncato;
}

// The canvas drawn into an image: one pixel per point, one-pixel lines and
// circle outlines, in the order they were drawn. The image covers only the
// part of the area [0, area) that holds drawing (at the device's resolution,
// from the area's origin); `origine` is where its top-left pixel belongs, in
// logical pixels. Whatever falls outside the area is left out, so
// positions far beyond it never reach the painter; nor does a circle whose
// radius passes 65536 pixels.
struct Raster {
    QImage immagine;
    QPoint origine;
};
// The canvas as vector shapes on a painter whose coordinates are twips (an
// SVG, a PDF): each point a square of one 96-DPI pixel (15 twips) centred on
// it, lines and circle outlines as wide, in the order they were drawn.
void disegnaInTwip(const Tela &tela, QPainter &pittore, const QPalette &tavolozza);

// `riuso` is an earlier image whose memory may serve again. At a device pixel
// ratio (`rapporto`) other than 1 the image has the device's resolution and
// that ratio: the same logical pixels, antialiased.
Raster rasterizza(const Tela &tela, double scala, QSize area, const QPalette &tavolozza, QImage riuso = {},
                  double rapporto = 1);

} // namespace runtime
