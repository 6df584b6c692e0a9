// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace runtime {

QColor coloreQt(Colore colore, const QPalette &tavolozza)
{
    if (colori::diSistema(colore)) {
        switch (colore & 0xFF) {
        case 0x05: // window
        case 0x09: return tavolozza.color(QPalette::Base);
        case 0x08: return tavolozza.color(QPalette::Text);
        case 0x12: return tavolozza.color(QPalette::ButtonText);
        case 0x0F:
        default: return tavolozza.color(QPalette::Button);
        }
    }
    return QColor(int(colore & 0xFF), int((colore >> 8) & 0xFF), int((colore >> 16) & 0xFF));
}

namespace {

struct Rettangolo {
    double x0, y0, x1, y1; // inclusive pixel bounds

    bool vuoto() const { return x0 > x1 || y0 > y1; }
    void unisci(const Rettangolo &r)
    {
        x0 = std::min(x0, r.x0);
        y0 = std::min(y0, r.y0);
        x1 = std::max(x1, r.x1);
        y1 = std::max(y1, r.y1);
    }
    Rettangolo interseca(const Rettangolo &r) const
    {
        return {std::max(x0, r.x0), std::max(y0, r.y0), std::min(x1, r.x1), std::min(y1, r.y1)};
    }
    bool contiene(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// Beyond this radius a circle is no longer something a painter draws with
// care, and no chart draws one.
constexpr double raggioMassimo = 1 << 16;

Rettangolo estensione(const Disegno &d, double scala)
{
    const double x1 = pixelDaTwip(d.x1, scala), y1 = pixelDaTwip(d.y1, scala);
    switch (d.tipo) {
    case Disegno::Tipo::Punto: return {x1, y1, x1, y1};
    case Disegno::Tipo::Linea: {
        const double x2 = pixelDaTwip(d.x2, scala), y2 = pixelDaTwip(d.y2, scala);
        return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    }
    case Disegno::Tipo::Cerchio: {
        const double r = std::ceil(double(d.raggio) * scala) + 1;
        if (r > raggioMassimo)
            return {1, 1, 0, 0};
        return {x1 - r, y1 - r, x1 + r, y1 + r};
    }
    }
    return {1, 1, 0, 0};
}

// Cohen-Sutherland: the part of the segment inside the rectangle, if any.
// Each cut lands exactly on the edge it crosses, so a segment that reaches
// far beyond the area still keeps its exact row or column inside it.
std::optional<QLineF> ritaglia(double xa, double ya, double xb, double yb, const Rettangolo &r)
{
    const auto codice = [&r](double x, double y) {
        return (x < r.x0 ? 1 : x > r.x1 ? 2 : 0) | (y < r.y0 ? 4 : y > r.y1 ? 8 : 0);
    };
    int ca = codice(xa, ya), cb = codice(xb, yb);
    for (int tagli = 0; tagli < 4; ++tagli) {
        if (!(ca | cb))
            return QLineF(std::round(xa), std::round(ya), std::round(xb), std::round(yb));
        if (ca & cb)
            return std::nullopt;
        const int fuori = ca ? ca : cb;
        double x, y;
        if (fuori & 12) {
            y = fuori & 8 ? r.y1 : r.y0;
            x = xa + (xb - xa) * (y - ya) / (yb - ya);
        } else {
            x = fuori & 2 ? r.x1 : r.x0;
            y = ya + (yb - ya) * (x - xa) / (xb - xa);
        }
        if (fuori == ca) {
            xa = x, ya = y;
            ca = codice(xa, ya);
        } else {
            xb = x, yb = y;
            cb = codice(xb, yb);
        }
    }
    return std::nullopt;
}

} // namespace

void disegnaInTwip(const Tela &tela, QPainter &pittore, const QPalette &tavolozza)
{
    constexpr double pixel = 15; // twips in a pixel at 96 DPI
    pittore.save();
    for (const Disegno &d : tela.disegni()) {
        const QColor colore = coloreQt(d.colore, tavolozza);
        if (d.tipo == Disegno::Tipo::Punto) {
            pittore.fillRect(QRectF(d.x1 - pixel / 2, d.y1 - pixel / 2, pixel, pixel), colore);
            continue;
        }
        pittore.setPen(QPen(colore, pixel, Qt::SolidLine, Qt::FlatCap));
        pittore.setBrush(Qt::NoBrush);
        if (d.tipo == Disegno::Tipo::Linea)
            pittore.drawLine(QPointF(d.x1, d.y1), QPointF(d.x2, d.y2));
        else
            pittore.drawEllipse(QPointF(d.x1, d.y1), d.raggio, d.raggio);
    }
    pittore.restore();
}

namespace {

// At a fractional or whole ratio above 1: the same logical pixels, drawn at
// the device's resolution. A point fills its logical pixel's square, a line
// joins the centres of its end pixels and a circle rings the centre of its
// centre pixel, with a pen one logical pixel wide; all antialiased, so that
// every dot has the same size and every position is the mapping's, not a
// logical pixel enlarged to a block of one or two device pixels.
Raster rasterizzaAlDispositivo(const Tela &tela, double scala, const QPalette &tavolozza, QImage riuso, double rapporto,
                               const Rettangolo &usato)
{
    // From the surface's origin, so that the image's pixels are the device's
    // (an origin inside would fall between device pixels at 1.25).
    const QPoint origine(0, 0);
    const QSize logica(int(usato.x1) + 1, int(usato.y1) + 1);
    const QSize dimensione(int(std::ceil(logica.width() * rapporto)), int(std::ceil(logica.height() * rapporto)));
    QImage immagine = std::move(riuso);
    if (immagine.size() != dimensione || immagine.format() != QImage::Format_ARGB32_Premultiplied)
        immagine = QImage(dimensione, QImage::Format_ARGB32_Premultiplied);
    immagine.setDevicePixelRatio(rapporto);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    pittore.setRenderHint(QPainter::Antialiasing);
    for (const Disegno &d : tela.disegni()) {
        if (estensione(d, scala).interseca(usato).vuoto())
            continue;
        const QColor colore = coloreQt(d.colore, tavolozza);
        const double x = pixelDaTwip(d.x1, scala), y = pixelDaTwip(d.y1, scala);
        if (d.tipo == Disegno::Tipo::Punto) {
            // As a path: a rectangle filled as such is snapped to whole pixels.
            QPainterPath quadrato;
            quadrato.addRect(QRectF(x, y, 1, 1));
            pittore.fillPath(quadrato, colore);
            continue;
        }
        pittore.setPen(QPen(colore, 1, Qt::SolidLine, Qt::SquareCap));
        pittore.setBrush(Qt::NoBrush);
        if (d.tipo == Disegno::Tipo::Linea) {
            if (const auto tratto = ritaglia(x, y, pixelDaTwip(d.x2, scala), pixelDaTwip(d.y2, scala), usato))
                pittore.drawLine(tratto->translated(0.5, 0.5));
        } else {
            const double r = double(d.raggio) * scala;
            pittore.drawEllipse(QPointF(x + 0.5, y + 0.5), r, r);
        }
    }
    return {std::move(immagine), origine};
}

} // namespace

Raster rasterizza(const Tela &tela, double scala, QSize area, const QPalette &tavolozza, QImage riuso, double rapporto)
{
    const Rettangolo visibile{0, 0, double(area.width() - 1), double(area.height() - 1)};
    Rettangolo usato{1, 1, 0, 0};
    for (const Disegno &d : tela.disegni()) {
        const Rettangolo e = estensione(d, scala).interseca(visibile);
        if (e.vuoto())
            continue;
        if (usato.vuoto())
            usato = e;
        else
            usato.unisci(e);
    }
    if (usato.vuoto())
        return {};
    if (rapporto != 1)
        return rasterizzaAlDispositivo(tela, scala, tavolozza, std::move(riuso), rapporto, usato);

    const QPoint origine(int(usato.x0), int(usato.y0));
    const QSize dimensione(int(usato.x1 - usato.x0) + 1, int(usato.y1 - usato.y0) + 1);
    QImage immagine = std::move(riuso);
    if (immagine.size() != dimensione || immagine.format() != QImage::Format_ARGB32_Premultiplied)
        immagine = QImage(dimensione, QImage::Format_ARGB32_Premultiplied);
    // One image pixel is one pixel of `scala`, whatever ratio an earlier user
    // gave the image: a painter would otherwise scale every line twice.
    immagine.setDevicePixelRatio(1);
    immagine.fill(Qt::transparent);

    // Points go straight into the pixels; lines and circles through a painter,
    // opened only around them so that the order of drawing is kept.
    std::optional<QPainter> pittore;
    uchar *pixel = nullptr;
    // A chart uses few colours, drawing after drawing in the same one.
    Colore ultimo = ~Colore{0};
    QColor colore;
    QRgb rgba = 0;
    for (const Disegno &d : tela.disegni()) {
        if (d.colore != ultimo) {
            ultimo = d.colore;
            colore = coloreQt(d.colore, tavolozza);
            rgba = colore.rgba();
        }
        const double x = pixelDaTwip(d.x1, scala), y = pixelDaTwip(d.y1, scala);
        if (d.tipo == Disegno::Tipo::Punto) {
            if (!usato.contiene(x, y))
                continue;
            if (pittore) {
                pittore.reset();
                pixel = nullptr;
            }
            if (!pixel)
                pixel = immagine.bits();
            auto *riga = reinterpret_cast<QRgb *>(pixel + qsizetype(y - usato.y0) * immagine.bytesPerLine());
            riga[qsizetype(x - usato.x0)] = rgba;
            continue;
        }
        if (estensione(d, scala).interseca(usato).vuoto())
            continue;
        if (!pittore) {
            pittore.emplace(&immagine);
            pittore->translate(-origine);
        }
        QPen penna(colore, 1);
        penna.setCosmetic(true);
        pittore->setPen(penna);
        pittore->setBrush(Qt::NoBrush);
        if (d.tipo == Disegno::Tipo::Linea) {
            if (const auto tratto = ritaglia(x, y, pixelDaTwip(d.x2, scala), pixelDaTwip(d.y2, scala), usato))
                pittore->drawLine(*tratto);
        } else {
            // Centred on the middle of the pixel its centre point lands on,
            // as a point drawn there would be.
            const double r = double(d.raggio) * scala;
            pittore->drawEllipse(QPointF(x + 0.5, y + 0.5), r, r);
        }
    }
    return {std::move(immagine), origine};
}

} // namespace runtime
