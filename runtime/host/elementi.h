// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QScrollArea>
#include <QWidget>

#include <functional>

class QPainter;

namespace runtime {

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

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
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
