// SPDX-License-Identifier: GPL-3.0-or-later
// The form's canvas surface: painted from the kept drawing, repainted when
// it changes, copied as an image, mapped to the screen.
#include "forma_interna.h"
#include "raster.h"

#include <QPainter>

namespace runtime {

void Forma::tracciaCambiamento()
{
    if (dentroPaint_ || aggiornamentoChiesto_)
        return;
    aggiornamentoChiesto_ = true;
    superficie_->update();
}

void Forma::dipingi(const QPaintEvent &evento)
{
    aggiornamentoChiesto_ = false;
    if (!dipinta_) {
        dipinta_ = true;
        dentroPaint_ = true;
        if (paint_)
            paint_();
        dentroPaint_ = false;
    }

    // The canvas in logical pixels at a device pixel ratio of 1, at the
    // device's resolution above it; kept until the drawing, the scale, the
    // ratio or the area changes.
    const double scala = pixelPerTwip();
    const double rapporto = superficie_->devicePixelRatioF();
    const QSize area = superficie_->size();
    if (cache_.versione != tela_.versione() || cache_.scala != scala || cache_.rapporto != rapporto ||
        cache_.area != area) {
        Raster r = rasterizza(tela_, scala, area, palette(), std::move(cache_.immagine), rapporto);
        cache_ = {tela_.versione(), scala, rapporto, area, std::move(r.immagine), r.origine};
    }
    if (cache_.immagine.isNull())
        return;
    QPainter p(superficie_);
    p.setClipRegion(evento.region());
    p.drawImage(cache_.origine, cache_.immagine);
}

QImage Forma::immagine(QRect twip, std::span<QWidget *const> controlliMostrati) const
{
    const QRect pixel = inPixel(twip);
    const qreal rapporto = superficie_->devicePixelRatioF();
    QImage risultato((QSizeF(pixel.size()) * rapporto).toSize(), QImage::Format_ARGB32_Premultiplied);
    risultato.setDevicePixelRatio(rapporto);
    risultato.fill(Qt::transparent);
    QPainter p(&risultato);
    // The surface's background and canvas, without its controls...
    superficie_->render(&p, QPoint(), QRegion(pixel), QWidget::DrawWindowBackground);
    // ...then the controls asked for, each where it stands.
    for (QWidget *w : controlliMostrati) {
        if (w->isVisible())
            w->render(&p, w->geometry().topLeft() - pixel.topLeft(), QRegion(), QWidget::DrawChildren);
    }
    return risultato;
}

QPoint Forma::puntoGlobale(double x, double y) const
{
    const double s = pixelPerTwip();
    return superficie_->mapToGlobal(QPointF(x * s, y * s)).toPoint() + scartoDelloSchermo_;
}

} // namespace runtime
