// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// The controls of Form16 by their role. The layout table names each control
// as the old desktop did, by kind and number (Text1, Label12); everything
// else (handlers, tests, benchmarks, tools) names it by what it holds, here.
namespace finestra::controlli {

using Nome = std::string_view;

// The main panel: the inputs of a range solution, its button and its result.
inline constexpr Nome F1 = "Text1";
inline constexpr Nome F2 = "Text2";
inline constexpr Nome SL = "Text3";
inline constexpr Nome NL = "Text4";
inline constexpr Nome DI = "Text5";
inline constexpr Nome d = "Text8";
inline constexpr Nome RC = "Text6";
inline constexpr Nome propagazione = "Combo1";
inline constexpr Nome calcolo = "Command1";
inline constexpr Nome reset = "Command5";
inline constexpr Nome R = "Label12";
inline constexpr Nome didascaliaR = "Label13";
inline constexpr Nome noteUnita = "Label9";
inline constexpr Nome esempioDiCalcolo = "Label17";
inline constexpr Nome distanza = "Label6";
inline constexpr Nome cornicePrincipale = "Shape3";

// The chart's captions.
inline constexpr Nome titoloGrafico = "Label11";
inline constexpr Nome legendaAttenuazione = "Label14";
inline constexpr Nome legendaFOM = "Label15";
inline constexpr Nome scala200dB = "Label18";
inline constexpr Nome scalaZero = "Label20";
inline constexpr Nome scala100km = "Label21";

// The NL panel: sea state to noise level.
inline constexpr Nome statoDelMare = "Combo2";
inline constexpr Nome calcoloNL = "Command3";
inline constexpr Nome stimaNL = "Label25";
inline constexpr Nome didascaliaStimaNL = "Label10";

// The SL panel: target speed to source level.
inline constexpr Nome velocita = "Combo3";
inline constexpr Nome calcoloSL = "Command2";
inline constexpr Nome stimaSL = "Label19";

// The DI panel: array width and height to directivity index.
inline constexpr Nome D = "Text11";
inline constexpr Nome H = "Text12";
inline constexpr Nome didascaliaH = "Label23";
inline constexpr Nome calcoloDI = "Command4";
inline constexpr Nome stimaDI = "Label29";

// The three panel frames and their titles, index 0 NL, 1 DI, 2 SL.
inline constexpr Nome cornicePannello = "Shape1";
inline constexpr Nome titoloPannello = "Label22";

// The pictures.
inline constexpr Nome curveROC = "Picture3";
inline constexpr Nome cornicheROC = "Shape2";
inline constexpr Nome sottomarino = "Picture1";

// Every text box: the key filter guards them all.
inline constexpr std::array caselle = {F1, F2, SL, NL, DI, RC, d, D, H};
// The choices.
inline constexpr std::array scelte = {propagazione, statoDelMare, velocita};
// The buttons.
inline constexpr std::array pulsanti = {calcolo, calcoloSL, calcoloNL, calcoloDI, reset};
// The chart's captions and legends, copied and saved with it.
inline constexpr std::array didascalieDelGrafico = {titoloGrafico, legendaAttenuazione, legendaFOM,
                                                    scala200dB,    scalaZero,           scala100km};
// What a range solution reads: the spreading law and seven boxes.
inline constexpr std::array ingressiDellaDistanza = {propagazione, F1, F2, d, RC, SL, NL, DI};
// What Reset empties, in its order: every box but RC, then every result.
inline constexpr std::array svuotateDaReset = {F1, F2, SL, NL, DI, d, D, H};
inline constexpr std::array risultati = {R, stimaSL, stimaNL, stimaDI};

} // namespace finestra::controlli
