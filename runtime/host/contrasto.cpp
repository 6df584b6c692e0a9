// SPDX-License-Identifier: GPL-3.0-or-later
#include "contrasto.h"

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {

// Converts an sRGB channel to linear light: a straight segment up to 0.04045, a 2.4 power above
// it. 0.5 gives about 0.214.
double lineare(double canale) { return canale <= 0.04045 ? canale / 12.92 : std::pow((canale + 0.055) / 1.055, 2.4); }

} // namespace

double luminanza(const QColor &colore)
{
    // toRgb makes the red, green and blue components meaningful for colours given in HSV, HSL or
    // CMYK.
    const QColor c = colore.toRgb();
    // The weights add up to 1, so white gives 1 and black gives 0.
    return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
}

double contrasto(const QColor &a, const QColor &b)
{
    const double la = luminanza(a), lb = luminanza(b);
    // The ratio does not depend on argument order. Black against white gives 1.05 / 0.05 = 21, and
    // a colour against itself gives 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool tavolozzaScura(const QPalette &tavolozza)
{
    // Compares the window background with the window text, not with the button or base roles.
    return luminanza(tavolozza.color(QPalette::Window)) < luminanza(tavolozza.color(QPalette::WindowText));
}

QPalette tavolozzaChiara()
{
    // Qt derives a whole palette from a button face: this grey gives black
    // text on light faces and white boxes, as a light desktop does.
    QPalette p(QColor(0xef, 0xef, 0xef));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf7, 0xf7));
    p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, Qt::blue);
    p.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    return p;
}

QColor leggibile(const QColor &testo, const QColor &sfondo, double minimo)
{
    QColor c = testo.toRgb();
    // Each step scales every channel by 0.95, which keeps their ratios. After at most 64 steps
    // (0.95^64 ≈ 0.037) it stops even if the minimum is still not reached, so the result can fall
    // short.
    for (int i = 0; i < 64 && contrasto(c, sfondo) < minimo; ++i)
        c.setRgbF(c.redF() * 0.95f, c.greenF() * 0.95f, c.blueF() * 0.95f, c.alphaF());
    return c;
}

} // namespace runtime
