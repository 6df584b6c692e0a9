// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasti.h"

#include <QKeyEvent>

namespace runtime {

// The named keys are answered by key code first, then Ctrl with a letter, then the first character
// of the event's text.
std::optional<std::uint16_t> codiceDelTasto(const QKeyEvent &evento)
{
    const int tasto = evento.key();
    switch (tasto) {
    // Ctrl+Backspace types DEL (127) on the old desktop: a control
    // character like Ctrl with a letter, not a backspace.
    case Qt::Key_Backspace: return evento.modifiers() & Qt::ControlModifier ? 127 : 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return std::nullopt;
    default: break;
    }
    // Qt's codes for A to Z run consecutively, so Ctrl+A gives 1 and Ctrl+V gives 0x56 − 0x41 + 1
    // = 22, whatever text the event carries.
    if ((evento.modifiers() & Qt::ControlModifier) && tasto >= Qt::Key_A && tasto <= Qt::Key_Z)
        return std::uint16_t(tasto - Qt::Key_A + 1);
    const QString testo = evento.text();
    // Only the first character counts; text that is empty or starts with a non-printable character
    // gives no code.
    if (testo.isEmpty() || !testo.at(0).isPrint())
        return std::nullopt;
    return testo.at(0).unicode();
}

bool modificaStandard(const QKeyEvent &evento)
{
    // Matched through QKeySequence's standard keys, so the bindings are the platform's; the first
    // match returns at once.
    for (const auto chiave : {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy,
                              QKeySequence::Paste, QKeySequence::SelectAll})
        if (evento.matches(chiave))
            return true;
    return false;
}

} // namespace runtime
