// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout.h"

#include "avvio.h"
#include "modello.h"
#include "stime.h"
#include "traduzione.h"

#include <map>
#include <span>
#include <string>

namespace finestra {

using runtime::Aspetto;
using runtime::DescrizioneForma;
using runtime::TipoControllo;
namespace colori = runtime::colori;

namespace {

// The form as it is built, its texts in the window's language.
class Layout {
    Q_DECLARE_TR_FUNCTIONS(Finestra)

public:
    static DescrizioneForma costruisci();

private:
    // A text of the window, translated; the translation tools collect it
    // as they collect tr().
    static std::string T(const char *testo) { return tr(testo).toStdString(); }
    static std::string esempioDiCalcolo();
};

// The worked example printed in the window, one piece a line, so that it
// reads as a column in any font and any language.
std::string Layout::esempioDiCalcolo()
{
    const char *const pezzi[] = {
        QT_TRANSLATE_NOOP("Finestra", "Esempio di calcolo:"),
        "F1 = 8000",
        "F2 = 15000",
        "SL = 112",
        "NL = 48",
        "DI = 24.5",
        "RC = 1",
        QT_TRANSLATE_NOOP("Finestra", "d = 2 ( Priv 50%  PFa10% )"),
        QT_TRANSLATE_NOOP("Finestra", "Per  Propag. =  Sferica"),
        QT_TRANSLATE_NOOP("Finestra", "Si clacola:  R = 17 Km"),
        QT_TRANSLATE_NOOP("Finestra", "Per Propag. = Sfer./Cil"),
        QT_TRANSLATE_NOOP("Finestra", "Si calcola: R = 26 Km"),
    };
    std::string testo;
    for (const char *pezzo : pezzi)
        testo += (testo.empty() ? "" : "\n") + T(pezzo);
    return testo;
}

// What a screen reader tells of the ROC chart: what it shows and how to read
// d from it.
constexpr const char *descrizioneRoc = QT_TRANSLATE_NOOP(
    "Finestra", "Curve ROC: probabilità di rivelazione P.riv in funzione della probabilità di falso allarme P.fa, "
                "entrambe in percentuale su scale di probabilità normale, con le rette dell'indice di rivelazione "
                "d = 0, 1, 4, 9, 16, 25 e 36. Per scegliere d: trovare il punto della P.fa e della P.riv volute e "
                "leggere la retta d che vi passa, o stimare d fra le due rette vicine; per P.riv 50% e P.fa 10% "
                "d vale circa 2, come nell'esempio di calcolo. Le curve sono quelle di un segnale noto in rumore "
                "gaussiano, d = (Φ⁻¹(1 − P.fa) − Φ⁻¹(1 − P.riv))²: sul grafico una lettura dà P.fa, P.riv e d del "
                "punto sotto il puntatore e un clic scrive quel d nella casella d; «d da Pd e Pfa…» (Ctrl+Maiusc+D) "
                "lo calcola dalle probabilità scritte.");

// A choice lists the rows of the table that gives them meaning, in order
// and translated; the sea-state and speed choices start on their first row.
template <typename Riga>
std::vector<std::string> testi(std::span<const Riga> righe)
{
    std::vector<std::string> voci;
    for (const Riga &riga : righe)
        voci.push_back(traduciUtf8("Sonar", std::string(riga.testo).c_str()));
    return voci;
}
template <typename Riga>
std::string primo(std::span<const Riga> righe)
{
    return traduciUtf8("Sonar", std::string(righe.front().testo).c_str());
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

DescrizioneForma Layout::costruisci()
{
    DescrizioneForma f;
    f.nome = "Form16";
    f.titolo = T("SONAR PASSIVO-simulatore di variabilii-");
    f.coloreDelTratto = colori::bluScuro;
    f.backColor = colori::facciaPulsante;
    f.larghezza = 4680;
    f.altezza = 3192;

    // kind, name, index, left, top, width, height, text, items, look, tab, and what a screen
    // reader gets (a name, a description, or for a caption the control it names); one control a row,
    // as the layout reads. T() is a text in the window's language; symbols, units and numbers
    // read the same in every language.
    // clang-format off
    f.controlli = {
        // The chart area.
        {Label, "Label11", -1, 1680, 0, 2655, 255, T("Soluzione grafico numerica"), {}, trasparente(), 13, {}},
        {Label, "Label14", -1, 6720, 240, 2655, 195, T("Attenuazione per propagazione"), {}, titolo(), 10, {}},
        {Label, "Label15", -1, 6720, 600, 3135, 375, T("Massima attenuazione consentita in base ai dati impostati"), {},
         {.testo = colori::rosso}, 9, {}},
        {Label, "Label18", -1, 0, 360, 615, 255, "200 dB", {}, trasparente(), 21, {}},
        {Label, "Label20", -1, 0, 4800, 615, 375, "0 dB            0", {}, trasparente(), 22, {}},
        {Label, "Label21", -1, 6840, 5040, 705, 195, T("100  Km"), {}, alTesto(), 23, {}},

        // The numerical result.
        {Label, "Label13", -1, 4680, 5400, 3375, 255, T("Soluzione numerico iterativa  R (Km) ="), {}, {}, 11, {.didascaliaDi = "Label12"}},
        {Label, "Label6", -1, 6000, 5880, 585, 195, T("distanza"), {},
         {.trasparente = true, .dimensionaAlTesto = true, .fontPredefinito = true}, 24, {}},
        {Label, "Label12", -1, 6840, 5760, 855, 495, "", {}, {.bordoSingolo = true, .punti = 13.2}, 12,
         {.descrizione = T("Distanza di scoperta R (Km)")}},
        {Label, "Label17", -1, 4560, 6120, 1935, 2895, esempioDiCalcolo(), {},
         {.fontPredefinito = true, .testo = colori::blu}, 44, {}},

        // The main data panel.
        {Label, "Label16", -1, 1320, 5280, 2385, 195, T("Impostazione principale dati"), {}, titolo(), 8, {}},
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
        {ComboBox, "Combo1", -1, 2040, 5760, 1695, 315, T("Propagazione"), testi(sonar::propagazioni()), {}, 7,
         {.nome = T("Propagazione")}},
        {Label, "Label9", -1, 2280, 6600, 1935, 975,
         T("Le variabili di pressione SL e  NL sono  espresse in dB/microPa/Hz*      *si legga radice di Hz"), {},
         {.sfondo = colori::sfondoFinestra}, 14, {}},
        {CommandButton, "Command1", -1, 2400, 7800, 1575, 495, T("Calcolo"), {}, {}, 6, {.nome = T("Calcolo distanza")}},
        {CommandButton, "Command5", -1, 240, 9240, 855, 615, "Reset", {}, {}, 43, {.nome = "Reset"}},

        // The SL panel.
        {Label, "Label22", 2, 6720, 8760, 930, 195, T("Calcolo SL"), {}, titolo(), 50, {}},
        {Shape, "Shape1", 2, 4560, 9120, 3135, 1575, "", {}, {}, -1, {}},
        {Label, "Label30", -1, 6360, 9240, 1005, 195, T("Velocita CT"), {}, alTesto(), 52, {.didascaliaDi = "Combo3"}},
        {ComboBox, "Combo3", -1, 6360, 9480, 1095, 315, primo(sonar::velocita()), testi(sonar::velocita()), {}, 48, {}},
        {CommandButton, "Command2", -1, 4680, 10080, 975, 315, T("Calcolo"), {}, {}, 47, {.nome = T("Calcolo SL")}},
        {Label, "Label26", -1, 6120, 10080, 255, 255, "SL", {}, {}, 51, {.didascaliaDi = "Label19"}},
        {Label, "Label19", -1, 6480, 10080, 735, 315, "", {}, risultato(), 49, {.descrizione = T("SL stimato (dB)")}},

        // The DI panel.
        {Label, "Label22", 1, 10440, 8760, 900, 195, T("Calcolo DI"), {}, titolo(), 39, {}},
        {Shape, "Shape1", 1, 8280, 9120, 3135, 1575, "", {}, {}, -1, {}},
        {Label, "Label24", -1, 9720, 9240, 510, 195, "D cm.", {}, alTesto(), 36, {.didascaliaDi = "Text11"}},
        {Label, "Label23", -1, 10680, 9240, 570, 195, "H  cm.", {}, alTesto(), 35, {.didascaliaDi = "Text12"}},
        {TextBox, "Text11", -1, 9660, 9600, 615, 315, "", {}, {}, 33, {}},
        {TextBox, "Text12", -1, 10560, 9600, 615, 315, "", {}, {}, 32, {}},
        {CommandButton, "Command4", -1, 8640, 10080, 975, 315, T("Calcolo"), {}, {}, 34, {.nome = T("Calcolo DI")}},
        {Label, "Label28", -1, 9720, 10200, 615, 195, "(DI) dB", {}, alTesto(), 37, {.didascaliaDi = "Label29"}},
        {Label, "Label29", -1, 10560, 10200, 735, 315, "", {}, risultato(), 38, {.descrizione = T("DI stimato (dB)")}},

        // The NL panel.
        {Label, "Label22", 0, 14160, 8760, 945, 195, T("Calcolo NL"), {}, titolo(), 31, {}},
        {Shape, "Shape1", 0, 12120, 9120, 3135, 1575, "", {}, {}, -1, {}},
        {Label, "Label27", -1, 13680, 9240, 1245, 195, T("Stato del mare"), {}, alTesto(), 28, {.didascaliaDi = "Combo2"}},
        {ComboBox, "Combo2", -1, 13920, 9600, 975, 315, primo(sonar::statiDelMare()), testi(sonar::statiDelMare()), {},
         26, {}},
        {CommandButton, "Command3", -1, 12480, 10080, 975, 315, T("Calcolo "), {}, {}, 30, {.nome = T("Calcolo NL")}},
        {Label, "Label10", -1, 13800, 10080, 255, 195, "NL", {}, alTesto(), 29, {.didascaliaDi = "Label25"}},
        {Label, "Label25", -1, 14040, 10080, 735, 315, "", {}, risultato(), 27, {.descrizione = T("NL stimato (dB)")}},

        // The ROC panel and the picture at the top right.
        {Label, "Label36", -1, 10920, 1440, 960, 195, T("Curve ROC"), {}, titolo(), 42, {.didascaliaDi = "Picture3"}},
        {Shape, "Shape2", -1, 8280, 1800, 6975, 6255, "", {}, {}, -1, {}},
        {PictureBox, "Picture3", -1, 8400, 1920, 6615, 6015, "", {}, {}, 40, {.nome = T("Curve ROC"), .descrizione = T(descrizioneRoc)}},
        {PictureBox, "Picture1", -1, 12960, 120, 2295, 1095, "", {}, {}, 25,
         {.nome = T("Sottomarino"), .descrizione = T("Disegno decorativo di un sottomarino: non contiene dati.")}},
    };
    // clang-format on
    return f;
}

} // namespace

const DescrizioneForma &layoutForm16()
{
    // Built once in each language the program has spoken: a form keeps the
    // description it was built from.
    static std::map<std::string, const DescrizioneForma> perLingua;
    auto form16 = perLingua.find(runtime::linguaCorrente());
    if (form16 == perLingua.end())
        form16 = perLingua.emplace(runtime::linguaCorrente(), Layout::costruisci()).first;
    return form16->second;
}

} // namespace finestra
