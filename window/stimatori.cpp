// SPDX-License-Identifier: GPL-3.0-or-later
#include "stimatori.h"

#include "spiegazioni.h"
#include "traduzione.h"

#include <array>

namespace finestra {

namespace {

namespace c = controlli;

const std::array<Stimatore, 3> tabella{{
    {c::calcoloNL, c::stimaNL, c::NL, true,
     [](const LetturaDelleCaselle &l) {
         return sonar::calcolonl(l.numero(c::F1), l.numero(c::F2), l.riga(c::statoDelMare));
     },
     [](const sonar::Stima &s) {
         return traduci("Stimatori", "Termine di frequenza L = %1 dB (5 dB per ottava)")
             .arg(QString::fromStdString(misura(s.L, 2)))
             .toStdString();
     },
     QT_TRANSLATE_NOOP("Stimatori", "NL stimato")},
    {c::calcoloSL, c::stimaSL, c::SL, false,
     [](const LetturaDelleCaselle &l) {
         return sonar::calcoloct(l.numero(c::F1), l.numero(c::F2), l.riga(c::velocita));
     },
     [](const sonar::Stima &s) {
         return traduci("Stimatori", "Termine di frequenza L = %1 dB (6.67 dB per ottava)")
             .arg(QString::fromStdString(misura(s.L, 2)))
             .toStdString();
     },
     QT_TRANSLATE_NOOP("Stimatori", "SL stimato")},
    {c::calcoloDI, c::stimaDI, c::DI, true,
     [](const LetturaDelleCaselle &l) {
         return sonar::calcologuad(l.numero(c::F1), l.numero(c::F2), l.numero(c::D), l.numero(c::H));
     },
     [](const sonar::Stima &s) {
         return traduci("Stimatori", "Lunghezza d'onda λ = %1 m")
             .arg(QString::fromStdString(misura(s.lambda, 4)))
             .toStdString();
     },
     QT_TRANSLATE_NOOP("Stimatori", "DI stimato")},
}};

} // namespace

std::span<const Stimatore> stimatori() { return tabella; }

} // namespace finestra
