#include "form16.h"

#include "conversioni.h"
#include "grafico.h"
#include "immagini.h"
#include "layout.h"
#include "messaggi.h"
#include "risolutore.h"
#include "stime.h"
#include "testo.h"

#include <QIcon>
#include <QMessageBox>
#include <QPixmap>

#include <charconv>

namespace finestra {

namespace {

// Where the chart's grid lies, in twips: the part of the canvas a screen
// reader meets as the chart.
const QRect grigliaDelGrafico(500, 500, 6600, 4480);

// One decimal, "." as the decimal point, whatever the locale.
std::string unDecimale(double valore)
{
    char testo[64];
    const auto fine = std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::fixed, 1).ptr;
    return {testo, fine};
}

const char *const cosaMostra =
    "Attenuazione per propagazione in dB in funzione della distanza in km, da 0 a 100 km e da 0 a 200 dB. ";

} // namespace

std::string descrizioneGrafico(const sonar::soluzione *s)
{
    std::string testo = cosaMostra;
    if (!s)
        return testo + "Solo la griglia: nessuna soluzione disegnata.";
    if (!s->valida)
        return testo + "Solo la griglia e il cerchio rosso nell'origine: con F1, F2 o RC uguale a 0 non si calcola.";
    testo += "Curva dell'attenuazione in blu; massima attenuazione consentita FOM = " + unDecimale(s->FOM) +
             " dB, retta rossa; ";
    if (!s->trovato)
        return testo + "la curva non raggiunge la FOM entro 500 km: il cerchio rosso è nell'origine.";
    return testo + "il cerchio rosso segna dove si incontrano, a " + unDecimale(s->rtrovato) + " km e " +
           unDecimale(s->tltrovato) + " dB.";
}

void SegnalazioneModale::errore(QWidget *finestra, const std::string &testo)
{
    QMessageBox::warning(finestra, QStringLiteral("SONAR PASSIVO"), QString::fromStdString(testo));
}

void filtrotasti(int &KeyAscii)
{
    const std::string ammessi = "-+.0123456789" + runtime::carattere(8);
    if (runtime::posizione(ammessi, runtime::carattere(std::uint16_t(KeyAscii))) == 0)
        KeyAscii = 0;
}

Form16::Form16(std::shared_ptr<Segnalazione> segnalazione, QWidget *genitore)
    : runtime::Forma(layoutForm16(), genitore)
    , segnalazione_(std::move(segnalazione))
{
    QIcon icona;
    for (const int lato : {16, 32, 48, 64, 128})
        icona.addPixmap(QPixmap::fromImage(sottomarino::icona(lato)));
    setWindowIcon(icona);
    impostaImmagine("Picture3", roc::dimensione(), roc::disegna);
    impostaImmagine("Picture1", sottomarino::dimensione(), sottomarino::disegna);
    descriviGrafico(nullptr);

    alPaint([this] { Form_Paint(); });
    alClick("Command1", [this] { Command1_Click(); });
    alClick("Command5", [this] { Command5_Click(); });
    alClick("Command3", [this] { Command3_Click(); });
    alClick("Command2", [this] { Command2_Click(); });
    alClick("Command4", [this] { Command4_Click(); });
    alKeyPress("Text1", [this](int &k) { Text1_KeyPress(k); });
    alKeyPress("Text2", [this](int &k) { Text2_KeyPress(k); });
    alKeyPress("Text3", [this](int &k) { Text3_KeyPress(k); });
    alKeyPress("Text4", [this](int &k) { Text4_KeyPress(k); });
    alKeyPress("Text5", [this](int &k) { Text5_KeyPress(k); });
    alKeyPress("Text6", [this](int &k) { Text6_KeyPress(k); });
    alKeyPress("Text8", [this](int &k) { Text8_KeyPress(k); });
    alKeyPress("Text11", [this](int &k) { Text11_KeyPress(k); });
    alKeyPress("Text12", [this](int &k) { Text12_KeyPress(k); });
}

void Form16::Form_Paint() { grafico::disegnasfondo(tela()); }

void Form16::descriviGrafico(const sonar::soluzione *s)
{
    // The chart is named after its title on the form.
    descriviDisegno(grigliaDelGrafico, Caption("Label11"), descrizioneGrafico(s));
}

double Form16::numero(const char *casella) const { return runtime::testoanumero(Text(casella)); }

void Form16::calcolodistanza()
{
    tela().Cls();
    grafico::disegnasfondo(tela());

    sonar::datisonar dati;
    dati.k = sonar::coeffpropagazione(Text("Combo1"));
    dati.F1 = numero("Text1");
    dati.F2 = numero("Text2");
    dati.d = numero("Text8");
    dati.RC = numero("Text6");
    dati.SL = numero("Text3");
    dati.NL = numero("Text4");
    dati.DI = numero("Text5");

    sonar::soluzione s;
    try {
        s = sonar::risolvidistanza(dati);
    } catch (const sonar::ErroreDominio &e) {
        // The chart keeps its background alone and R its earlier text.
        descriviGrafico(nullptr);
        segnalazione_->errore(this, messaggioDistanza(e, dati));
        return;
    }
    grafico::disegnacurve(tela(), s);
    if (s.valida)
        setCaption("Label12", runtime::testointero(s.R));
    grafico::disegnamarcatore(tela(), s);
    descriviGrafico(&s);
}

void Form16::Command1_Click() { calcolodistanza(); }

void Form16::Command5_Click()
{
    for (const char *casella : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text8", "Text11", "Text12"})
        setText(casella, "");
    for (const char *risultato : {"Label12", "Label19", "Label25", "Label29"})
        setCaption(risultato, "");
    calcolodistanza();
}

std::optional<std::string> Form16::stima(const std::function<sonar::Stima()> &stimatore)
{
    sonar::Stima s;
    try {
        s = stimatore();
    } catch (const sonar::ErroreDominio &e) {
        segnalazione_->errore(this, messaggioStima(e));
        return std::nullopt;
    }
    if (!s)
        return std::nullopt;
    return runtime::formatta(*s);
}

void Form16::Command3_Click()
{
    if (const auto nl = stima([this] { return sonar::calcolonl(numero("Text1"), numero("Text2"), Text("Combo2")); })) {
        setText("Text4", *nl);
        setCaption("Label25", *nl);
    }
}

void Form16::Command2_Click()
{
    if (const auto sl = stima([this] { return sonar::calcoloct(numero("Text1"), numero("Text2"), Text("Combo3")); })) {
        setCaption("Label19", *sl);
        setText("Text3", *sl);
    }
}

void Form16::Command4_Click()
{
    if (const auto di = stima([this] {
            return sonar::calcologuad(numero("Text1"), numero("Text2"), numero("Text11"), numero("Text12"));
        })) {
        setText("Text5", *di);
        setCaption("Label29", *di);
    }
}

void Form16::Text1_KeyPress(int &KeyAscii) { filtrotasti(KeyAscii); }
void Form16::Text2_KeyPress(int &KeyAscii) { filtrotasti(KeyAscii); }
void Form16::Text3_KeyPress(int &KeyAscii) { filtrotasti(KeyAscii); }
void Form16::Text4_KeyPress(int &KeyAscii) { filtrotasti(KeyAscii); }
void Form16::Text5_KeyPress(int &KeyAscii) { filtrotasti(KeyAscii); }
void Form16::Text6_KeyPress(int &KeyAscii) { filtrotasti(KeyAscii); }
void Form16::Text8_KeyPress(int &KeyAscii) { filtrotasti(KeyAscii); }
void Form16::Text11_KeyPress(int &KeyAscii) { filtrotasti(KeyAscii); }
void Form16::Text12_KeyPress(int &KeyAscii) { filtrotasti(KeyAscii); }

} // namespace finestra
