// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "segnalazione.h"

namespace finestra {

// A modal warning over the window, titled "SONAR PASSIVO", closed by the
// person.
class SegnalazioneModale : public Segnalazione {
public:
    void errore(QWidget *finestra, const std::string &testo) override;
    // "Sì" and "No", with "No" the default.
    bool conferma(QWidget *finestra, const std::string &domanda) override;
};

} // namespace finestra
