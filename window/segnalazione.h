// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QWidget;

namespace finestra {

// Where the window tells the person that something cannot be done, or asks
// before doing something that cannot be undone. The program shows a modal
// message; tests put a recorder in its place.
class Segnalazione {
public:
    virtual ~Segnalazione() = default;
    virtual void errore(QWidget *finestra, const std::string &testo) = 0;
    // A yes-or-no question whose safe answer is no; true for yes.
    virtual bool conferma(QWidget *finestra, const std::string &domanda) = 0;
};

} // namespace finestra
