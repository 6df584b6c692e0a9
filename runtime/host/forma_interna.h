// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the files of the form: the text helpers and the form's client
// area. Not part of the form's interface.

#include "elementi.h"
#include "forma.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QToolTip>

#include <string>
#include <string_view>

namespace runtime {

inline QString qt(std::string_view testo) { return QString::fromUtf8(testo.data(), qsizetype(testo.size())); }
inline std::string utf8(const QString &testo) { return testo.toStdString(); }

// The form's client area: the canvas beneath every control, as large as the
// layout or the window, whichever is larger. When the window is smaller, the
// scroll area around it shows scroll bars.
class Forma::Superficie : public QWidget {
public:
    explicit Superficie(Forma &forma)
        : forma_(forma)
    {
        setAutoFillBackground(true);
        setMouseTracking(true); // the readout follows the cursor
    }

protected:
    void paintEvent(QPaintEvent *evento) override { forma_.dipingi(*evento); }

    void mouseMoveEvent(QMouseEvent *evento) override
    {
        ricordaScarto(evento->position(), evento->globalPosition());
        if (!forma_.suggerimento_)
            return;
        const QPointF twip = evento->position() / forma_.pixelPerTwip();
        if (const auto testo = forma_.suggerimento_(twip.x(), twip.y()))
            lettura_.mostra(evento->globalPosition().toPoint(), QString::fromStdString(*testo), this);
        else
            lettura_.chiudi();
    }

    // Leaving the canvas closes the readout at once on Wayland: Qt hides a
    // tooltip a moment later, and the next one (R's) would open in its place.
    void leaveEvent(QEvent *) override { lettura_.chiudiSubito(); }

    // The menu key and Shift+F10 ask the focused control for its context
    // menu, as the mouse's right button does; one that has none passes the
    // request on to the form. Key presses of controls that ignore them end
    // here.
    void keyPressEvent(QKeyEvent *evento) override
    {
        const bool menu =
            evento->key() == Qt::Key_Menu || (evento->key() == Qt::Key_F10 && evento->modifiers() == Qt::ShiftModifier);
        if (!menu) {
            QWidget::keyPressEvent(evento);
            return;
        }
        QWidget *fuoco = QApplication::focusWidget();
        QWidget *bersaglio = fuoco && isAncestorOf(fuoco) ? fuoco : this;
        const QPoint centro = bersaglio->rect().center();
        QContextMenuEvent richiesta(QContextMenuEvent::Keyboard, centro,
                                    bersaglio->mapToGlobal(centro) + forma_.scartoDelloSchermo_);
        QApplication::sendEvent(bersaglio, &richiesta);
    }

    // Reaches here from the surface itself and from every control that has no
    // menu of its own (labels, buttons, pictures); text boxes keep theirs.
    void contextMenuEvent(QContextMenuEvent *evento) override
    {
        if (!forma_.menu_)
            return;
        const bool daTastiera = evento->reason() == QContextMenuEvent::Keyboard;
        if (!daTastiera)
            ricordaScarto(evento->pos(), evento->globalPos());
        const QPointF twip = QPointF(evento->pos()) / forma_.pixelPerTwip();
        forma_.menu_(twip.x(), twip.y(), daTastiera);
    }

private:
    // Where the server puts the pointer against where Qt places the window:
    // under weston 10's XWayland the two differ by 32 px (weston reports the
    // window's place without the margin its frame has on the left), and a
    // popup opened at a position Qt computed would open that far from the
    // pointer. Under weston 14, and elsewhere, they agree: the difference is 0.
    void ricordaScarto(QPointF locale, QPointF schermo)
    {
        forma_.scartoDelloSchermo_ = (schermo - mapToGlobal(locale)).toPoint();
    }

    Forma &forma_;
    // Closed only as the readout: the pointer resting on a label (R, a
    // caption) moves over the canvas beneath it, and hiding every tooltip
    // then would close the label's own before it could be read.
    Lettura lettura_;
};

} // namespace runtime
