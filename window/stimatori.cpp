// SPDX-License-Identifier: GPL-3.0-or-later
#include "stimatori.h"

#include "csv.h"
#include "spiegazioni.h"
#include "traduzione.h"

#include <array>

namespace finestra {

namespace {

namespace c = controlli;

// The frequency term an estimate used, with the slope it falls by.
std::string terminePerOttava(const sonar::Stima &s, double pendenza)
{
    // L is written to two decimals by misura, while the slope goes through runtime::testoEsatto,
    // so it reads back as exactly the same double.
    return traduci("Stimatori", "Termine di frequenza L = %1 dB (%2 dB per ottava)")
        .arg(QString::fromStdString(misura(s.L, 2)), QString::fromStdString(runtime::testoEsatto(pendenza)))
        .toStdString();
}

// The rows run NL, SL, DI, the order of the copied results. Only SL has destinazionePrima false,
// so its panel writes its own result before the main box.
const std::array<Stimatore, 3> tabella{{
    {c::calcoloNL, c::stimaNL, c::NL, true,
     [](const LetturaDelleCaselle &l) {
         // A sea state text that names no row of its list arrives here as an empty optional; the
         // row is passed on unchanged.
         return sonar::calcolonl(l.numero(c::F1), l.numero(c::F2), l.riga(c::statoDelMare));
     },
     [](const sonar::Stima &s) { return terminePerOttava(s, sonar::pendenzaNL); },
     QT_TRANSLATE_NOOP("Stimatori", "NL stimato")},
    {c::calcoloSL, c::stimaSL, c::SL, false,
     [](const LetturaDelleCaselle &l) {
         return sonar::calcoloct(l.numero(c::F1), l.numero(c::F2), l.riga(c::velocita));
     },
     [](const sonar::Stima &s) { return terminePerOttava(s, sonar::pendenzaSL); },
     QT_TRANSLATE_NOOP("Stimatori", "SL stimato")},
    {c::calcoloDI, c::stimaDI, c::DI, true,
     [](const LetturaDelleCaselle &l) {
         // The array's D and H are read as plain numbers, so an empty box reaches calcologuad as
         // 0.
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

// The span views the static table, so it stays valid for the whole program.
std::span<const Stimatore> stimatori() { return tabella; }

} // namespace finestra
