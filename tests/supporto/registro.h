// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "segnalazione.h"

#include <string>
#include <vector>

// Stands in for the modal message: keeps what the window would have said
// and asked, and answers each question with `risposta`.
class RegistroMessaggi : public finestra::Segnalazione {
public:
    void errore(QWidget *, const std::string &testo) override { messaggi.push_back(testo); }
    bool conferma(QWidget *, const std::string &domanda) override
    {
        domande.push_back(domanda);
        return risposta;
    }
    std::vector<std::string> messaggi;
    std::vector<std::string> domande;
    bool risposta = false;
};
