// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QPoint>
#include <QScrollArea>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QMouseEvent;
class QPainter;

namespace runtime {

// Whether Qt runs natively on Wayland.
bool suWayland();

// A readout: a tooltip that follows the pointer over a widget, opened afresh
// at the pointer on Wayland (a popup there keeps the place it first opened
// at while its text changes), and closed only by its owner, never a
// control's own tooltip under the pointer.
class Lettura {
public:
    void mostra(QPoint schermo, const QString &testo, QWidget *widget);
    // Hides it, if it is open, after Qt's usual delay.
    void chiudi();
    // The same, at once on Wayland: the next tooltip would open in its place.
    void chiudiSubito();
    // Every tooltip showing now, at once.
    static void chiudiTutti();

private:
    bool aperta_ = false;
};

// A frame: a plain rectangle outlined inside its bounds, 3 pixels
// wide, transparent inside and outside the line, deaf to the mouse.
class Cornice : public QWidget {
public:
    Cornice(QColor bordo, QWidget *genitore);

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    QColor bordo_;
};

// A picture box: a sunken border and, inside it, a picture at its own pixel
// size from the inner top-left corner, cut off at the edges. The picture is
// drawn by code, once per scale, into a pixmap at the device's resolution.
// With the focus it shows a dotted focus mark.
class Riquadro : public QFrame {
public:
    explicit Riquadro(QWidget *genitore);

    void imposta(QSize pixel, std::function<void(QPainter &)> disegno);
    // Device-independent pixels per picture pixel.
    void scala(double pixelPerPunto);
    // While the mouse moves over the picture: the tooltip for the point under
    // it, in the picture's own pixels, shown at once and following the
    // pointer; none hides it.
    void alSuggerimento(std::function<std::optional<std::string>(QPointF punto)> gestore);
    // A click of the left button on the picture, at a point in its own pixels.
    void alClic(std::function<void(QPointF punto)> gestore);
    // A point of the widget in the picture's own pixels.
    QPointF puntoDellaFigura(QPointF posizione) const;

protected:
    void paintEvent(QPaintEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void leaveEvent(QEvent *evento) override;

private:
    std::function<std::optional<std::string>(QPointF)> suggerimento_;
    std::function<void(QPointF)> clic_;
    Lettura lettura_;
    QSize dimensione_;
    std::function<void(QPainter &)> disegno_;
    double pixelPerPunto_ = 1;
    QPixmap cache_;
};

// Scrolls only where the form tells it to: the focused control as a whole,
// not just the text cursor inside it, comes into view.
class Scorrimento : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    bool focusNextPrevChild(bool avanti) override;
};

} // namespace runtime
