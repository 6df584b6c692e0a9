// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The controls of Form16 by their role. The layout table names each control
// as the old desktop did, by kind and number (Text1, Label12); everything
// else (handlers, tests, benchmarks, tools) names it by what it holds, here.
namespace finestra::controlli {

using Nome = std::string_view;

// A control's role with the kind of widget it is: the kind decides what the
// code may do with it (a label has a caption to write, no text to type). It
// reads as its name where a name is wanted.
template <typename Widget>
struct Ruolo {
    Nome nome;
    constexpr operator Nome() const { return nome; }
    friend constexpr bool operator==(Ruolo a, Ruolo b) { return a.nome == b.nome; }
};
using Casella = Ruolo<QLineEdit>; // a text box
using Scelta = Ruolo<QComboBox>;  // a choice: an editable list
using Etichetta = Ruolo<QLabel>;  // a caption or a result
using Pulsante = Ruolo<QPushButton>;
using Disegno = Ruolo<QWidget>; // a picture or a frame

// The main panel: the inputs of a range solution, its button and its result.
inline constexpr Casella F1{"Text1"};
inline constexpr Casella F2{"Text2"};
inline constexpr Casella SL{"Text3"};
inline constexpr Casella NL{"Text4"};
inline constexpr Casella DI{"Text5"};
inline constexpr Casella d{"Text8"};
inline constexpr Casella RC{"Text6"};
inline constexpr Scelta propagazione{"Combo1"};
inline constexpr Pulsante calcolo{"Command1"};
inline constexpr Pulsante reset{"Command5"};
inline constexpr Etichetta R{"Label12"};
inline constexpr Etichetta didascaliaR{"Label13"};
inline constexpr Etichetta noteUnita{"Label9"};
inline constexpr Etichetta esempioDiCalcolo{"Label17"};
inline constexpr Etichetta distanza{"Label6"};
inline constexpr Disegno cornicePrincipale{"Shape3"};

// The chart's captions.
inline constexpr Etichetta titoloGrafico{"Label11"};
inline constexpr Etichetta legendaAttenuazione{"Label14"};
inline constexpr Etichetta legendaFOM{"Label15"};
inline constexpr Etichetta scala200dB{"Label18"};
inline constexpr Etichetta scalaZero{"Label20"};
inline constexpr Etichetta scala100km{"Label21"};

// The NL panel: sea state to noise level.
inline constexpr Scelta statoDelMare{"Combo2"};
inline constexpr Pulsante calcoloNL{"Command3"};
inline constexpr Etichetta stimaNL{"Label25"};
inline constexpr Etichetta didascaliaStimaNL{"Label10"};

// The SL panel: target speed to source level.
inline constexpr Scelta velocita{"Combo3"};
inline constexpr Pulsante calcoloSL{"Command2"};
inline constexpr Etichetta stimaSL{"Label19"};

// The DI panel: array width and height to directivity index.
inline constexpr Casella D{"Text11"};
inline constexpr Casella H{"Text12"};
inline constexpr Etichetta didascaliaH{"Label23"};
inline constexpr Pulsante calcoloDI{"Command4"};
inline constexpr Etichetta stimaDI{"Label29"};

// The three panel frames and their titles, index 0 NL, 1 DI, 2 SL.
inline constexpr Disegno cornicePannello{"Shape1"};
inline constexpr Etichetta titoloPannello{"Label22"};

// The pictures.
inline constexpr Disegno curveROC{"Picture3"};
inline constexpr Disegno cornicheROC{"Shape2"};
inline constexpr Disegno sottomarino{"Picture1"};

// Every text box: the key filter guards them all.
inline constexpr std::array caselle = {F1, F2, SL, NL, DI, RC, d, D, H};
// The choices.
inline constexpr std::array scelte = {propagazione, statoDelMare, velocita};
// The buttons.
inline constexpr std::array pulsanti = {calcolo, calcoloSL, calcoloNL, calcoloDI, reset};
// The chart's captions and legends, copied and saved with it.
inline constexpr std::array didascalieDelGrafico = {titoloGrafico, legendaAttenuazione, legendaFOM,
                                                    scala200dB,    scalaZero,           scala100km};
// What a range solution reads: the spreading law (propagazione) and seven boxes.
inline constexpr std::array caselleDellaDistanza = {F1, F2, d, RC, SL, NL, DI};
// What Reset empties, in its order: every box but RC, then every result.
inline constexpr std::array svuotateDaReset = {F1, F2, SL, NL, DI, d, D, H};
inline constexpr std::array risultati = {R, stimaSL, stimaNL, stimaDI};

// Calls `f` with every role above but the panels' frames and titles (control
// arrays, reached by index): the form resolves each to its widget once, when
// it is built.
template <typename F>
constexpr void ogniRuolo(F &&f)
{
    f(F1);
    f(F2);
    f(SL);
    f(NL);
    f(DI);
    f(d);
    f(RC);
    f(propagazione);
    f(calcolo);
    f(reset);
    f(R);
    f(didascaliaR);
    f(noteUnita);
    f(esempioDiCalcolo);
    f(distanza);
    f(cornicePrincipale);
    f(titoloGrafico);
    f(legendaAttenuazione);
    f(legendaFOM);
    f(scala200dB);
    f(scalaZero);
    f(scala100km);
    f(statoDelMare);
    f(calcoloNL);
    f(stimaNL);
    f(didascaliaStimaNL);
    f(velocita);
    f(calcoloSL);
    f(stimaSL);
    f(D);
    f(H);
    f(didascaliaH);
    f(calcoloDI);
    f(stimaDI);
    f(curveROC);
    f(cornicheROC);
    f(sottomarino);
}

} // namespace finestra::controlli
