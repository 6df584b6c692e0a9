// SPDX-License-Identifier: GPL-3.0-or-later
// The form's keyboard: the key filter of its boxes.
#include "forma_interna.h"
#include "tasti.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace runtime {

void Forma::alTasto(std::string_view nome, FiltroTasti filtro)
{
    QWidget *casella = richiedi(nome);
    // Text composed by an input method would reach the box without a key
    // press, past the handler.
    casella->setAttribute(Qt::WA_InputMethodEnabled, false);
    casella->installEventFilter(this);
    tastiera_[casella] = std::move(filtro);
}

bool Forma::eventFilter(QObject *oggetto, QEvent *evento)
{
    // On Wayland (the filter is the application's there) a control's tooltip
    // about to open closes the one still showing, which Wayland could not
    // move to it.
    if (evento->type() == QEvent::ToolTip)
        if (const auto *w = qobject_cast<QWidget *>(oggetto); w && !w->toolTip().isEmpty())
            Lettura::chiudiTutti();
    if (evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(oggetto, evento);
    const auto gestore = tastiera_.find(oggetto);
    if (gestore == tastiera_.end() || sostituendo_)
        return QWidget::eventFilter(oggetto, evento);
    auto *tasto = static_cast<QKeyEvent *>(evento);
    // Undo, cut, copy, paste and the like reach the box as shortcuts: its
    // handler judges only what would be typed.
    if (modificaStandard(*tasto))
        return false;
    const auto codice = codiceDelTasto(*tasto);
    if (!codice)
        return false;
    const std::optional<char16_t> dato = gestore->second(*codice);
    if (dato == *codice)
        return false;
    if (dato) {
        // The handler typed another character instead.
        const QString testo{QChar(*dato)};
        QKeyEvent sostituto(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, testo);
        sostituendo_ = true;
        QCoreApplication::sendEvent(oggetto, &sostituto);
        sostituendo_ = false;
    }
    return true;
}

} // namespace runtime
