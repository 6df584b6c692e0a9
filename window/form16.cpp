// SPDX-License-Identifier: GPL-3.0-or-later
#include "form16.h"

#include "controlli.h"
#include "conversioni.h"
#include "grafico.h"
#include "immagini.h"
#include "ingressi.h"
#include "layout.h"
#include "messaggi.h"
#include "risolutore.h"
#include "stime.h"
#include "testo.h"

#include <QIcon>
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
    impostaImmagine(controlli::curveROC, roc::dimensione(), roc::disegna);
    impostaImmagine(controlli::sottomarino, sottomarino::dimensione(), sottomarino::disegna);
    descriviGrafico(nullptr);

    alPaint([this] { Form_Paint(); });
    alClick(controlli::calcolo, [this] { Command1_Click(); });
    alClick(controlli::reset, [this] { Command5_Click(); });
    alClick(controlli::calcoloNL, [this] { Command3_Click(); });
    alClick(controlli::calcoloSL, [this] { Command2_Click(); });
    alClick(controlli::calcoloDI, [this] { Command4_Click(); });
    // Every box has the same key filter.
    for (const controlli::Nome casella : controlli::caselle)
        alKeyPress(casella, filtrotasti);
}

void Form16::Form_Paint() { grafico::disegnasfondo(tela()); }

void Form16::descriviGrafico(const sonar::soluzione *s)
{
    // The chart is named after its title on the form.
    descriviDisegno(grigliaDelGrafico, Caption(controlli::titoloGrafico), descrizioneGrafico(s));
}

double Form16::numero(controlli::Nome casella) const { return runtime::testoanumero(Text(casella)); }

void Form16::calcolodistanza()
{
    tela().Cls();
    grafico::disegnasfondo(tela());

    namespace c = controlli;
    const std::string propagazione = Text(c::propagazione), F1 = Text(c::F1), F2 = Text(c::F2), d = Text(c::d),
                      RC = Text(c::RC), SL = Text(c::SL), NL = Text(c::NL), DI = Text(c::DI);
    const sonar::datisonar dati = sonar::datidaitesti({propagazione, F1, F2, d, RC, SL, NL, DI});

    sonar::soluzione s;
    try {
        s = sonar::risolvidistanza(dati);
    } catch (const sonar::ErroreDominio &e) {
        // The chart keeps its background alone and R its earlier text.
        descriviGrafico(nullptr);
        segnalazione_->errore(this, messaggio(e));
        return;
    }
    grafico::disegnacurve(tela(), s);
    if (s.valida)
        setCaption(c::R, runtime::testointero(s.R));
    grafico::disegnamarcatore(tela(), s);
    descriviGrafico(&s);
}

void Form16::Command1_Click() { calcolodistanza(); }

void Form16::Command5_Click()
{
    for (const controlli::Nome casella : controlli::svuotateDaReset)
        setText(casella, "");
    for (const controlli::Nome risultato : controlli::risultati)
        setCaption(risultato, "");
    calcolodistanza();
}

std::optional<std::string> Form16::stima(const std::function<sonar::Stima()> &stimatore)
{
    sonar::Stima s;
    try {
        s = stimatore();
    } catch (const sonar::ErroreDominio &e) {
        segnalazione_->errore(this, messaggio(e));
        return std::nullopt;
    }
    if (s.esito == sonar::Stima::Esito::Nessuna)
        return std::nullopt;
    return runtime::formatta(s.valore());
}

void Form16::Command3_Click()
{
    namespace c = controlli;
    if (const auto nl =
            stima([this] { return sonar::calcolonl(numero(c::F1), numero(c::F2), Text(c::statoDelMare)); })) {
        setText(c::NL, *nl);
        setCaption(c::stimaNL, *nl);
    }
}

void Form16::Command2_Click()
{
    namespace c = controlli;
    if (const auto sl = stima([this] { return sonar::calcoloct(numero(c::F1), numero(c::F2), Text(c::velocita)); })) {
        setCaption(c::stimaSL, *sl);
        setText(c::SL, *sl);
    }
}

void Form16::Command4_Click()
{
    namespace c = controlli;
    if (const auto di =
            stima([this] { return sonar::calcologuad(numero(c::F1), numero(c::F2), numero(c::D), numero(c::H)); })) {
        setText(c::DI, *di);
        setCaption(c::stimaDI, *di);
    }
}

} // namespace finestra
