// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "assorbimento.h"
#include "dialoghi.h"
#include "modello.h"
#include "scenario.h"

#include <QString>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QButtonGroup;
class QLineEdit;
class QRadioButton;

namespace finestra {

// What every solution of the window uses besides the boxes: the absorption
// model, the water it reads and the practical law's r0 (sonar::Modello).
// The default is the program's own formula, and then nothing of it is shown
// or written that was not before.
using Modello = sonar::Modello;

// The keys that name the model in the batch's columns, the scenario files
// and the history, each value a text; an empty or missing value is the
// default.
inline constexpr std::array<std::string_view, 6> chiaviDelModello = {"assorbimento", "T", "S", "z", "pH", "r0"};

// A model's name under the key "assorbimento": programma, thorp,
// francois-garrison, ainslie-mccolm.
std::string_view nomeDelModello(sonar::ModelloAssorbimento modello);
// How a person reads it, with its source: "Francois–Garrison (1982)".
QString titoloDelModello(sonar::ModelloAssorbimento modello);
// Whether it reads the water (T, S, z and pH).
bool leggeLAcqua(sonar::ModelloAssorbimento modello);

// The model named by texts under chiaviDelModello. Empty with `problema`
// when a name is no model's or a value is not a number.
std::optional<Modello> modelloDaiTesti(const std::map<std::string, std::string> &testi, QString *problema = nullptr);
// Why a model cannot be used: water outside the models' range or an r0 that
// is not a positive range. Empty when it can.
std::optional<QString> problemaDelModello(const Modello &modello);

// Writes a model's keys into a scenario: none for the default model, every
// key (numbers as their shortest exact text) for any other.
void scriviModello(const Modello &modello, Scenario &scenario);
// The model of a scenario (the default when it names none; the scenario has
// been read, so its texts are valid).
Modello modelloDelloScenario(const Scenario &scenario);

// What a solution used, for its explanations: the model with its source and,
// for the models that read it, the water ("Francois–Garrison (1982); T 10 °C,
// S 35 ppt, z 100 m, pH 8").
QString descrizioneDelModello(const Modello &modello);

// "Modello…": the absorption model, the water and r0, with what the chosen
// model gives as they are typed, or why it cannot be used; OK only then.
class DialogoModello : public DialogoDiCalcolo {
public:
    DialogoModello(const Modello &attuale, QWidget *genitore);
    // The radio button of a model.
    QRadioButton *scelta(sonar::ModelloAssorbimento modello) const;
    // T, S, z, pH and r0, in this order.
    const std::array<QLineEdit *, 5> &caselle() const { return caselle_; }
    // The model typed, once every value can be used.
    std::optional<Modello> valori() const { return letto(nullptr); }

private:
    // The model typed, or empty with `problema` saying why it cannot be used.
    std::optional<Modello> letto(QString *problema) const;
    QString testoDellEsito() const override;
    bool valido() const override { return bool(valori()); }
    QButtonGroup *gruppo_;
    std::vector<QRadioButton *> scelte_; // a model's at its row
    std::array<QLineEdit *, 5> caselle_{};
};

} // namespace finestra
