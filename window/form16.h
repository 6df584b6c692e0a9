// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controlli.h"
#include "forma.h"
#include "risolutore.h"
#include "segnalazionemodale.h"
#include "stime.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace finestra {

// The program's one window: the layout, the two pictures and the handlers.
// The controls are its only state: every handler reads the texts it needs
// and writes its results back as text.
class Form16 : public runtime::Forma {
public:
    explicit Form16(std::shared_ptr<Segnalazione> segnalazione = std::make_shared<SegnalazioneModale>(),
                    QWidget *genitore = nullptr);

    void Command1_Click(); // "Calcolo": the range solution
    void Command5_Click(); // "Reset"
    void Command3_Click(); // "Calcolo ": NL from the sea state
    void Command2_Click(); // "Calcolo": SL from the target's speed
    void Command4_Click(); // "Calcolo": DI from the array's size

private:
    void Form_Paint();
    // Tells screen readers what the chart shows: the background alone
    // (null), or a solution.
    void descriviGrafico(const sonar::soluzione *s);
    void calcolodistanza();
    double numero(controlli::Nome casella) const;
    // Runs an estimator; its one-decimal text unless a guard stopped it or it
    // left its domain (then the message is shown).
    std::optional<std::string> stima(const std::function<sonar::Stima()> &stimatore);

    std::shared_ptr<Segnalazione> segnalazione_;
};

// What the chart shows, in words: the background alone (null), or a
// solution with its figure of merit and where its marker lies.
std::string descrizioneGrafico(const sonar::soluzione *s);

// The KeyPress of every text box: digits, ".", "-", "+" and backspace reach
// the box; any other key code becomes 0.
void filtrotasti(int &KeyAscii);

} // namespace finestra
