// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controlli.h"
#include "form16.h"
#include "registro.h"

#include <QString>

#include <memory>
#include <string>

class QComboBox;
class QLineEdit;

// Writes the window's worked example straight into the boxes (no typing):
// F1 = 8000, F2 = 15000, SL = 112, NL = 48, DI = 24.5, RC = 1, d = 2, with the
// propagation given; D = 100 and H = 50 for the directivity estimate.
void scriviEsempio(finestra::Form16 &form, const char *propagazione = "Sferica");

// What a box or a choice holds, what a label or a button says, for a role
// of any kind (the tests walk lists of mixed roles).
std::string testoDi(const finestra::Form16 &form, finestra::controlli::Nome nome);
std::string didascaliaDi(const finestra::Form16 &form, finestra::controlli::Nome nome, int indice = -1);

// Form16 as the tests and benchmarks drive it: shown, with its messages
// recorded instead of shown, and worked as a person works it: typing into
// the boxes and choices, clicking the buttons.
class Form16DiProva {
public:
    Form16DiProva();

    // Shows the window and waits until it is drawn; false if it never is.
    bool mostra();

    QLineEdit *casella(finestra::controlli::Nome nome) const;
    QComboBox *scelta(finestra::controlli::Nome nome) const;

    // Replaces a box's text by typing, as a person does after selecting it.
    void scrivi(finestra::controlli::Nome casella, const QString &testo);
    // Replaces a choice's text by typing.
    void scegli(finestra::controlli::Nome scelta, const QString &testo);
    void premi(finestra::controlli::Nome pulsante);
    // Types the window's worked example, with the propagation given.
    void esempio(const QString &propagazione = QStringLiteral("Sferica"));

    std::string testo(finestra::controlli::Nome nome) const { return testoDi(*form, nome); }
    std::string didascalia(finestra::controlli::Nome nome) const { return didascaliaDi(*form, nome); }

    std::shared_ptr<RegistroMessaggi> registro = std::make_shared<RegistroMessaggi>();
    std::unique_ptr<finestra::Form16> form;
};
