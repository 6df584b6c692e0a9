// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QWidget;

namespace finestra {

// Where the window tells the person that a computation cannot be done. The
// program shows a modal message; tests put a recorder in its place.
class Segnalazione {
public:
    virtual ~Segnalazione() = default;
    virtual void errore(QWidget *finestra, const std::string &testo) = 0;
};

} // namespace finestra
