// SPDX-License-Identifier: GPL-3.0-or-later
#include "elementi.h"

#include <QApplication>
#include <QMouseEvent>
#include <QToolTip>

#include <QPainter>

namespace runtime {

Cornice::Cornice(QColor bordo, QWidget *genitore)
    : QWidget(genitore)
    , bordo_(bordo)
{
    // The frame lies over other widgets: clicks pass through it to what is underneath, and it
    // never takes focus.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Cornice::paintEvent(QPaintEvent *)
{
    // Paints four 3-pixel bands along the edges and nothing inside them, so what lies beneath
    // still shows.
    constexpr int spessore = 3;
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(bordo_);
    const QRect r = rect();
    p.drawRect(QRect(r.left(), r.top(), r.width(), spessore));
    // QRect's bottom() is height - 1, so the band starts at row height - 3 and ends on the last
    // row.
    p.drawRect(QRect(r.left(), r.bottom() - spessore + 1, r.width(), spessore));
    p.drawRect(QRect(r.left(), r.top(), spessore, r.height()));
    p.drawRect(QRect(r.right() - spessore + 1, r.top(), spessore, r.height()));
}

Riquadro::Riquadro(QWidget *genitore)
    : QFrame(genitore)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
}

void Riquadro::imposta(QSize pixel, std::function<void(QPainter &)> disegno)
{
    dimensione_ = pixel;
    disegno_ = std::move(disegno);
    // Emptying the cache makes the next paint render the new drawing at the new size.
    cache_ = {};
    update();
}

void Riquadro::scala(double pixelPerPunto)
{
    // Exact comparison: the same scale keeps the cached picture.
    if (pixelPerPunto != pixelPerPunto_) {
        pixelPerPunto_ = pixelPerPunto;
        cache_ = {};
        update();
    }
}

void Riquadro::paintEvent(QPaintEvent *evento)
{
    QFrame::paintEvent(evento);
    if (!disegno_)
        return;
    const qreal dpr = devicePixelRatioF();
    // Renders again only when the cache was emptied or the device pixel ratio changed, for
    // instance on another screen. Otherwise the pixmap is reused.
    if (cache_.isNull() || cache_.devicePixelRatio() != dpr) {
        // A 200×100 size at 1.5 pixels per point gives 300×150 logical pixels, and at ratio 2 a
        // 600×300 pixmap.
        const QSizeF logico = QSizeF(dimensione_) * pixelPerPunto_;
        cache_ = QPixmap((logico * dpr).toSize());
        cache_.setDevicePixelRatio(dpr);
        cache_.fill(Qt::white);
        QPainter p(&cache_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(pixelPerPunto_, pixelPerPunto_);
        disegno_(p);
    }
    QPainter p(this);
    // The clip keeps a picture larger than the contents area from painting over the frame.
    p.setClipRect(contentsRect());
    p.drawPixmap(contentsRect().topLeft(), cache_);
    if (hasFocus()) {
        // The focus mark: a dotted rectangle just inside the border, one
        // logical pixel wide at any device pixel ratio.
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The 0.5 shift puts a one-pixel pen on pixel centres, and adjusted(1, 1, -2, -2) keeps
        // the right and bottom edges inside after that shift.
        p.drawRect(QRectF(contentsRect().adjusted(1, 1, -2, -2)).translated(0.5, 0.5));
    }
}

bool suWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void Lettura::mostra(QPoint schermo, const QString &testo, QWidget *widget)
{
    // On Wayland every visible tooltip window is hidden before the new text is shown.
    if (suWayland())
        chiudiTutti();
    QToolTip::showText(schermo, testo, widget);
    // Records that this Lettura opened a tooltip, so chiudi hides one only in that case.
    aperta_ = true;
}

void Lettura::chiudi()
{
    // Hides only a tooltip this Lettura opened, leaving other widgets' tooltips alone.
    if (aperta_)
        QToolTip::hideText();
    aperta_ = false;
}

void Lettura::chiudiSubito()
{
    if (aperta_ && suWayland())
        chiudiTutti();
    chiudi();
}

void Lettura::chiudiTutti()
{
    // Qt's tooltip windows are top-level widgets of class QTipLabel, found here by class name.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            w->hide();
}

void Riquadro::alSuggerimento(std::function<std::optional<std::string>(QPointF punto)> gestore)
{
    suggerimento_ = std::move(gestore);
    // Mouse tracking is on only while there is a handler, so move events arrive without a button
    // held.
    setMouseTracking(bool(suggerimento_));
}

void Riquadro::alClic(std::function<void(QPointF punto)> gestore)
{
    clic_ = std::move(gestore);
    // The cross cursor shows that a left click has an effect.
    setCursor(clic_ ? Qt::CrossCursor : Qt::ArrowCursor);
}

QPointF Riquadro::puntoDellaFigura(QPointF posizione) const
{
    // Maps a widget position to drawing coordinates: with the contents at (2, 2) and 1.5 pixels
    // per point, (32, 17) becomes (20, 10).
    return (posizione - QPointF(contentsRect().topLeft())) / pixelPerPunto_;
}

void Riquadro::mouseMoveEvent(QMouseEvent *evento)
{
    QFrame::mouseMoveEvent(evento);
    if (!suggerimento_)
        return;
    // Text from the handler is shown at the cursor's screen position; no text closes any tooltip
    // open.
    if (const auto testo = suggerimento_(puntoDellaFigura(evento->position())))
        lettura_.mostra(evento->globalPosition().toPoint(), QString::fromStdString(*testo), this);
    else
        lettura_.chiudi();
}

void Riquadro::mousePressEvent(QMouseEvent *evento)
{
    QFrame::mousePressEvent(evento);
    // Only the left button calls the handler.
    if (clic_ && evento->button() == Qt::LeftButton)
        clic_(puntoDellaFigura(evento->position()));
}

void Riquadro::leaveEvent(QEvent *evento)
{
    QFrame::leaveEvent(evento);
    // Leaving the picture closes its tooltip, whatever the handler last returned.
    lettura_.chiudi();
}

// QScrollArea's own version would scroll to the text cursor; the form
// scrolls to the whole control instead.
bool Scorrimento::focusNextPrevChild(bool avanti)
{
    return QWidget::focusNextPrevChild(avanti); // NOLINT(bugprone-parent-virtual-call)
}

} // namespace runtime
