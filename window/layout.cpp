// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout.h"

#include "modello.h"
#include "stime.h"

#include <span>
#include <string>
#include <utility>

namespace finestra {

using runtime::Aspetto;
using runtime::DescrizioneForma;
using runtime::TipoControllo;
namespace colori = runtime::colori;

namespace {

// The worked example printed in the window: twelve pieces, each padded with
// blanks so that with the design font it reads as a column.
std::string esempioDiCalcolo()
{
    static const std::pair<const char *, int> pezzi[] = {
        {"Esempio di calcolo:", 10},
        {"F1 = 8000", 25},
        {"F2 = 15000", 24},
        {"SL = 112", 26},
        {"NL = 48", 28},
        {"DI = 24.5", 25},
        {"RC = 1", 33},
        {"d = 2 ( Priv 50%  PFa10% )", 41},
        {"Per  Propag. =  Sferica", 8},
        {"Si clacola:  R = 17 Km", 47},
        {"Per Propag. = Sfer./Cil", 6},
        {"Si calcola: R = 26 Km", 2},
    };
    std::string testo;
    for (const auto &[pezzo, spazi] : pezzi)
        testo += pezzo + std::string(std::size_t(spazi), ' ');
    return testo;
}

// What a screen reader tells of the ROC chart: what it shows and how to read
// d from it.
constexpr const char *descrizioneRoc =
    "Curve ROC: probabilità di rivelazione P.riv in funzione della probabilità di falso allarme P.fa, "
    "entrambe in percentuale su scale di probabilità normale, con le rette dell'indice di rivelazione "
    "d = 0, 1, 4, 9, 16, 25 e 36. Per scegliere d: trovare il punto della P.fa e della P.riv volute e "
    "leggere la retta d che vi passa, o stimare d fra le due rette vicine; per P.riv 50% e P.fa 10% "
    "d vale circa 2, come nell'esempio di calcolo.";

// A choice lists the rows of the table that gives them meaning, in order;
// the sea-state and speed choices start on their first row.
template <typename Riga>
std::vector<std::string> testi(std::span<const Riga> righe)
{
    std::vector<std::string> voci;
    for (const Riga &riga : righe)
        voci.emplace_back(riga.testo);
    return voci;
}
template <typename Riga>
std::string primo(std::span<const Riga> righe)
{
    return std::string(righe.front().testo);
}

constexpr auto Label = TipoControllo::Label;
constexpr auto TextBox = TipoControllo::TextBox;
constexpr auto ComboBox = TipoControllo::ComboBox;
constexpr auto CommandButton = TipoControllo::CommandButton;
constexpr auto PictureBox = TipoControllo::PictureBox;
constexpr auto Shape = TipoControllo::Shape;

// The looks that recur.
Aspetto trasparente() { return {.trasparente = true}; }
Aspetto alTesto() { return {.dimensionaAlTesto = true}; }
Aspetto titolo() { return {.dimensionaAlTesto = true, .testo = colori::blu}; }
Aspetto risultato() { return {.bordoSingolo = true}; }

DescrizioneForma costruisci()
{
    DescrizioneForma f;
    f.nome = "Form16";
    f.titolo = "SONAR PASSIVO-simulatore di variabilii-";
    f.coloreDelTratto = colori::bluScuro;
    f.backColor = colori::facciaPulsante;
    f.larghezza = 4680;
    f.altezza = 3192;

    // kind, name, index, left, top, width, height, text, items, look, tab, and what a screen
    // reader gets (a name, a description, or for a caption the control it names); one control a row,
    // as the layout reads.
    // clang-format off
    f.controlli = {
        // The chart area.
        {Label, "Label11", -1, 1680, 0, 2655, 255, "Soluzione grafico numerica", {}, trasparente(), 13, {}},
        {Label, "Label14", -1, 6720, 240, 2655, 195, "Attenuazione per propagazione", {}, titolo(), 10, {}},
        {Label, "Label15", -1, 6720, 600, 3135, 375, "Massima attenuazione consentita in base ai dati impostati", {},
         {.testo = colori::rosso}, 9, {}},
        {Label, "Label18", -1, 0, 360, 615, 255, "200 dB", {}, trasparente(), 21, {}},
        {Label, "Label20", -1, 0, 4800, 615, 375, "0 dB            0", {}, trasparente(), 22, {}},
        {Label, "Label21", -1, 6840, 5040, 705, 195, "100  Km", {}, alTesto(), 23, {}},

        // The numerical result.
        {Label, "Label13", -1, 4680, 5400, 3375, 255, "Soluzione numerico iterativa  R (Km) =", {}, {}, 11, {.didascaliaDi = "Label12"}},
        {Label, "Label6", -1, 6000, 5880, 585, 195, "distanza", {},
         {.trasparente = true, .dimensionaAlTesto = true, .fontPredefinito = true}, 24, {}},
        {Label, "Label12", -1, 6840, 5760, 855, 495, "", {}, {.bordoSingolo = true, .punti = 13.2}, 12,
         {.descrizione = "Distanza di scoperta R (Km)"}},
        {Label, "Label17", -1, 4560, 6120, 1935, 2895, esempioDiCalcolo(), {},
         {.fontPredefinito = true, .testo = colori::blu}, 44, {}},

        // The main data panel.
        {Label, "Label16", -1, 1320, 5280, 2385, 195, "Impostazione principale dati", {}, titolo(), 8, {}},
        {Shape, "Shape3", -1, 120, 5640, 4335, 3495, "", {}, {}, -1, {}},
        {Label, "Label1", -1, 360, 5760, 570, 195, "F1(Hz)", {}, alTesto(), 20, {.didascaliaDi = "Text1"}},
        {TextBox, "Text1", -1, 1200, 5760, 735, 285, "", {}, {}, 0, {}},
        {Label, "Label2", -1, 360, 6240, 570, 195, "F2(Hz)", {}, alTesto(), 19, {.didascaliaDi = "Text2"}},
        {TextBox, "Text2", -1, 1200, 6240, 735, 285, "", {}, {}, 1, {}},
        {Label, "Label3", -1, 480, 6750, 585, 195, "SL(dB)", {}, alTesto(), 18, {.didascaliaDi = "Text3"}},
        {TextBox, "Text3", -1, 1200, 6720, 735, 285, "", {}, {}, 2, {}},
        {Label, "Label4", -1, 480, 7245, 600, 195, "NL(dB)", {}, alTesto(), 17, {.didascaliaDi = "Text4"}},
        {TextBox, "Text4", -1, 1200, 7200, 735, 285, "", {}, {}, 3, {}},
        {Label, "Label5", -1, 480, 7755, 555, 195, "DI(dB)", {}, alTesto(), 16, {.didascaliaDi = "Text5"}},
        {TextBox, "Text5", -1, 1200, 7680, 735, 285, "", {}, {}, 4, {}},
        {Label, "Label8", -1, 840, 8160, 120, 195, "d", {}, alTesto(), 15, {.didascaliaDi = "Text8"}},
        {TextBox, "Text8", -1, 1200, 8160, 735, 285, "", {}, {}, 5, {}},
        {Label, "Label7", -1, 720, 8640, 270, 195, "RC", {}, alTesto(), 45, {.didascaliaDi = "Text6"}},
        {TextBox, "Text6", -1, 1200, 8640, 735, 285, "", {}, {}, 46, {}},
        {ComboBox, "Combo1", -1, 2040, 5760, 1695, 315, "Propagazione", testi(sonar::propagazioni()), {}, 7,
         {.nome = "Propagazione"}},
        {Label, "Label9", -1, 2280, 6600, 1935, 975,
         "Le variabili di pressione SL e  NL sono  espresse in dB/microPa/Hz*      *si legga radice di Hz", {},
         {.sfondo = colori::sfondoFinestra}, 14, {}},
        {CommandButton, "Command1", -1, 2400, 7800, 1575, 495, "Calcolo", {}, {}, 6, {.nome = "Calcolo distanza"}},
        {CommandButton, "Command5", -1, 240, 9240, 855, 615, "Reset", {}, {}, 43, {.nome = "Reset"}},

        // The SL panel.
        {Label, "Label22", 2, 6720, 8760, 930, 195, "Calcolo SL", {}, titolo(), 50, {}},
        {Shape, "Shape1", 2, 4560, 9120, 3135, 1575, "", {}, {}, -1, {}},
        {Label, "Label30", -1, 6360, 9240, 1005, 195, "Velocita CT", {}, alTesto(), 52, {.didascaliaDi = "Combo3"}},
        {ComboBox, "Combo3", -1, 6360, 9480, 1095, 315, primo(sonar::velocita()), testi(sonar::velocita()), {}, 48, {}},
        {CommandButton, "Command2", -1, 4680, 10080, 975, 315, "Calcolo", {}, {}, 47, {.nome = "Calcolo SL"}},
        {Label, "Label26", -1, 6120, 10080, 255, 255, "SL", {}, {}, 51, {.didascaliaDi = "Label19"}},
        {Label, "Label19", -1, 6480, 10080, 735, 315, "", {}, risultato(), 49, {.descrizione = "SL stimato (dB)"}},

        // The DI panel.
        {Label, "Label22", 1, 10440, 8760, 900, 195, "Calcolo DI", {}, titolo(), 39, {}},
        {Shape, "Shape1", 1, 8280, 9120, 3135, 1575, "", {}, {}, -1, {}},
        {Label, "Label24", -1, 9720, 9240, 510, 195, "D cm.", {}, alTesto(), 36, {.didascaliaDi = "Text11"}},
        {Label, "Label23", -1, 10680, 9240, 570, 195, "H  cm.", {}, alTesto(), 35, {.didascaliaDi = "Text12"}},
        {TextBox, "Text11", -1, 9660, 9600, 615, 315, "", {}, {}, 33, {}},
        {TextBox, "Text12", -1, 10560, 9600, 615, 315, "", {}, {}, 32, {}},
        {CommandButton, "Command4", -1, 8640, 10080, 975, 315, "Calcolo", {}, {}, 34, {.nome = "Calcolo DI"}},
        {Label, "Label28", -1, 9720, 10200, 615, 195, "(DI) dB", {}, alTesto(), 37, {.didascaliaDi = "Label29"}},
        {Label, "Label29", -1, 10560, 10200, 735, 315, "", {}, risultato(), 38, {.descrizione = "DI stimato (dB)"}},

        // The NL panel.
        {Label, "Label22", 0, 14160, 8760, 945, 195, "Calcolo NL", {}, titolo(), 31, {}},
        {Shape, "Shape1", 0, 12120, 9120, 3135, 1575, "", {}, {}, -1, {}},
        {Label, "Label27", -1, 13680, 9240, 1245, 195, "Stato del mare", {}, alTesto(), 28, {.didascaliaDi = "Combo2"}},
        {ComboBox, "Combo2", -1, 13920, 9600, 975, 315, primo(sonar::statiDelMare()), testi(sonar::statiDelMare()), {},
         26, {}},
        {CommandButton, "Command3", -1, 12480, 10080, 975, 315, "Calcolo ", {}, {}, 30, {.nome = "Calcolo NL"}},
        {Label, "Label10", -1, 13800, 10080, 255, 195, "NL", {}, alTesto(), 29, {.didascaliaDi = "Label25"}},
        {Label, "Label25", -1, 14040, 10080, 735, 315, "", {}, risultato(), 27, {.descrizione = "NL stimato (dB)"}},

        // The ROC panel and the picture at the top right.
        {Label, "Label36", -1, 10920, 1440, 960, 195, "Curve ROC", {}, titolo(), 42, {.didascaliaDi = "Picture3"}},
        {Shape, "Shape2", -1, 8280, 1800, 6975, 6255, "", {}, {}, -1, {}},
        {PictureBox, "Picture3", -1, 8400, 1920, 6615, 6015, "", {}, {}, 40, {.nome = "Curve ROC", .descrizione = descrizioneRoc}},
        {PictureBox, "Picture1", -1, 12960, 120, 2295, 1095, "", {}, {}, 25,
         {.nome = "Sottomarino", .descrizione = "Disegno decorativo di un sottomarino: non contiene dati."}},
    };
    // clang-format on
    return f;
}

} // namespace

const DescrizioneForma &layoutForm16()
{
    static const DescrizioneForma form16 = costruisci();
    return form16;
}

} // namespace finestra
