// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>

#include <cmath>

// What a grabbed widget shows, one pixel per logical pixel: each is the
// device pixel under the logical pixel's centre. At a device pixel ratio of 1
// it is the grab itself; above 1 it lets a test name positions as a person
// on a 96 DPI screen would, and still see what a high-DPI screen shows.
inline QImage inPixelLogici(const QPixmap &presa)
{
    QImage dispositivo = presa.toImage();
    const qreal rapporto = presa.devicePixelRatio();
    if (rapporto == 1)
        return dispositivo;
    const QSize logico = (QSizeF(dispositivo.size()) / rapporto).toSize();
    QImage immagine(logico, QImage::Format_ARGB32);
    for (int y = 0; y < logico.height(); ++y)
        for (int x = 0; x < logico.width(); ++x)
            immagine.setPixel(
                x, y,
                dispositivo.pixel(std::min(int(std::floor((x + 0.5) * rapporto)), dispositivo.width() - 1),
                                  std::min(int(std::floor((y + 0.5) * rapporto)), dispositivo.height() - 1)));
    return immagine;
}
