// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

namespace runtime {

// WCAG 2.1: the relative luminance of a colour (0 black, 1 white) and the
// contrast ratio of two (1 to 21); text wants 4.5 : 1, lines 3 : 1.
double luminanza(const QColor &colore);
double contrasto(const QColor &a, const QColor &b);

// Whether a palette is a dark theme's: its windows darker than their text.
bool tavolozzaScura(const QPalette &tavolozza);

// The light palette the forms were designed on (light grey faces, white
// boxes, black text), for a desktop whose own palette is dark.
QPalette tavolozzaChiara();

// `testo` darkened, keeping its hue, until it reaches `minimo` : 1 against
// `sfondo`; as it is when it already does.
QColor leggibile(const QColor &testo, const QColor &sfondo, double minimo = 4.5);

} // namespace runtime
