// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;

namespace finestra {

// Every command of the window, each a QAction made once with its text, its
// shortcut, its status tip and whether it can be done now: the chart's menu
// lists them, the window takes their shortcuts from anywhere in it (a text
// box included), and a menu bar holds the same actions.
struct Azioni {
    QAction *calcolo = nullptr;
    QAction *reset = nullptr;
    QAction *copiaGrafico = nullptr;
    QAction *salvaGrafico = nullptr;
    QAction *copiaRisultati = nullptr;
    QAction *apriScenario = nullptr;
    QAction *salvaScenario = nullptr;
    QAction *storico = nullptr;
    QAction *indice = nullptr;
    QAction *modello = nullptr;
    QAction *confronta = nullptr;
    QAction *togliConfronto = nullptr;
    // Checkable; shown only where the window keeps a session.
    QAction *ricorda = nullptr;
};

} // namespace finestra
