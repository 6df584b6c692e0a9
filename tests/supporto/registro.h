// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "segnalazione.h"

#include <string>
#include <vector>

// Stands in for the modal message: keeps what the window would have said.
class RegistroMessaggi : public finestra::Segnalazione {
public:
    void errore(QWidget *, const std::string &testo) override { messaggi.push_back(testo); }
    std::vector<std::string> messaggi;
};
