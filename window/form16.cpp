// SPDX-License-Identifier: GPL-3.0-or-later
#include "form16.h"

#include "aree.h"
#include "controlli.h"
#include "conversioni.h"
#include "grafico.h"
#include "immagini.h"
#include "ingressi.h"
#include "layout.h"
#include "messaggi.h"
#include "risolutore.h"
#include "spiegazioni.h"
#include "stimatori.h"
#include "stime.h"
#include "testo.h"

#include <QComboBox>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QShortcut>

#include <algorithm>
#include <map>

namespace finestra {

std::optional<char16_t> filtrotasti(char16_t carattere)
{
    const std::string ammessi = "-+.0123456789" + runtime::carattere(8);
    if (runtime::posizione(ammessi, runtime::carattere(std::uint16_t(carattere))) == 0)
        return std::nullopt;
    return carattere;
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

    alPaint([this] { disegnaSfondo(); });
    alClick(controlli::calcolo, [this] { calcolaDistanza(); });
    alClick(controlli::reset, [this] { azzera(); });
    for (const Stimatore &stimatore : stimatori())
        alClick(stimatore.pulsante, [this, &stimatore] { stima(stimatore); });
    alSuggerimento([this](double x, double y) { return suggerimento(x, y); });
    alMenu([this](double x, double y, bool daTastiera) { apriMenu(x, y, daTastiera); });
    // The results as a table, from anywhere in the window.
    auto *copia = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    copia->setContext(Qt::WindowShortcut);
    connect(copia, &QShortcut::activated, this, [this] { copiaRisultati(); });
    // Every box has the same key filter.
    for (const controlli::Nome casella : controlli::caselle)
        alTasto(casella, filtrotasti);
}

void Form16::disegnaSfondo() { grafico::disegnasfondo(tela()); }

void Form16::descriviGrafico(const sonar::soluzione *s)
{
    // The chart is named after its title on the form.
    descriviDisegno(grigliaDelGrafico, Caption(controlli::titoloGrafico), descrizioneGrafico(s));
}

double Form16::numero(controlli::Nome casella) const { return runtime::testoanumero(Text(casella)); }

std::optional<std::size_t> Form16::rigaScelta(controlli::Nome scelta) const
{
    // The choice's list is its table's texts in order: the row is the item
    // whose text is exactly the one shown, typed or chosen.
    const auto *lista = qobject_cast<const QComboBox *>(controllo(scelta));
    const int riga = lista ? lista->findText(lista->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    return riga < 0 ? std::nullopt : std::optional<std::size_t>(riga);
}

void Form16::calcolaDistanza()
{
    tela().cancella();
    grafico::disegnasfondo(tela());

    namespace c = controlli;
    std::map<c::Nome, std::string> testi;
    for (const c::Nome nome : c::ingressiDellaDistanza)
        testi[nome] = Text(nome);
    const sonar::datisonar dati =
        sonar::datidaitesti({rigaScelta(c::propagazione), testi[c::F1], testi[c::F2], testi[c::d], testi[c::RC],
                             testi[c::SL], testi[c::NL], testi[c::DI]});

    sonar::soluzione s;
    try {
        s = sonar::risolvidistanza(dati);
    } catch (const sonar::ErroreDominio &e) {
        // The chart keeps its background alone and R its earlier text.
        ultima_.reset();
        spiega(c::R, spiegazioneErrore(descrizioneDiBase(c::R), e));
        descriviGrafico(nullptr);
        segnalazione_->errore(this, messaggio(e));
        return;
    }
    grafico::disegnacurve(tela(), dati, s);
    if (s.valida)
        setCaption(c::R, runtime::testointero(s.R));
    grafico::disegnamarcatore(tela(), s);
    ultima_ = UltimaSoluzione{dati, s, std::move(testi)};
    spiega(c::R, ultima_->soluzione.valida ? spiegazioneDistanza(descrizioneDiBase(c::R), *ultima_)
                                           : spiegazioneGuardia(descrizioneDiBase(c::R)));
    descriviGrafico(&ultima_->soluzione);
}

void Form16::azzera()
{
    for (const controlli::Nome casella : controlli::svuotateDaReset)
        setText(casella, "");
    for (const controlli::Nome risultato : controlli::risultati) {
        setCaption(risultato, "");
        spiega(risultato, descrizioneDiBase(risultato));
    }
    calcolaDistanza();
}

void Form16::stima(const Stimatore &stimatore)
{
    const LetturaDelleCaselle lettura{[this](controlli::Nome nome) { return numero(nome); },
                                      [this](controlli::Nome nome) { return rigaScelta(nome); }};
    sonar::Stima s;
    try {
        s = stimatore.calcola(lettura);
    } catch (const sonar::ErroreDominio &e) {
        spiega(stimatore.risultato, spiegazioneErrore(descrizioneDiBase(stimatore.risultato), e));
        segnalazione_->errore(this, messaggio(e));
        return;
    }
    // A guard against 0 stopped it: nothing changes.
    if (s.esito == sonar::Stima::Esito::Nessuna)
        return;
    spiega(stimatore.risultato, spiegazioneStima(descrizioneDiBase(stimatore.risultato), stimatore.termine(s), s));
    const std::string testo = runtime::formatta(s.valore());
    if (stimatore.destinazionePrima)
        setText(stimatore.destinazione, testo);
    setCaption(stimatore.risultato, testo);
    if (!stimatore.destinazionePrima)
        setText(stimatore.destinazione, testo);
}

void Form16::spiega(controlli::Nome controllo, const std::string &testo)
{
    setSpiegazione(controllo, testo);
    if (controllo == controlli::R)
        spiegazioneR_ = testo;
}

std::string Form16::descrizioneDiBase(controlli::Nome controllo) const
{
    const runtime::Controllo *r = riga(controllo);
    return r ? r->accessibile.descrizione : std::string();
}

std::optional<std::string> Form16::suggerimento(double x, double y) const
{
    // On the marker, what stands behind it; elsewhere on the grid, the readout.
    if (ultima_ && sulMarcatore(x, y, *ultima_))
        return spiegazioneR_;
    return letturaGrafico(x, y, ultima_ ? &*ultima_ : nullptr);
}

} // namespace finestra
