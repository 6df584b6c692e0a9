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
#include "rivelazione.h"
#include "serie.h"
#include "spiegazioni.h"
#include "stimatori.h"
#include "stime.h"
#include "testo.h"
#include "traduzione.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QValidator>

#include <map>
#include <type_traits>

namespace finestra {

std::optional<char16_t> filtrotasti(char16_t carattere)
{
    // A decimal comma, as Italians and Germans write it, is the decimal point.
    if (carattere == u',')
        return u'.';
    const std::string ammessi = "-+.0123456789" + runtime::carattere(8);
    if (runtime::posizione(ammessi, runtime::carattere(std::uint16_t(carattere))) == 0)
        return std::nullopt;
    return carattere;
}

namespace {

// A comma that reaches a box another way (pasted, dropped) is the decimal
// point too: "24,5" reads as 24.5, not as 24. Nothing else is refused or
// changed.
class VirgolaDecimale : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &testo, int &) const override
    {
        testo.replace(QLatin1Char(','), QLatin1Char('.'));
        return Acceptable;
    }
};

} // namespace

Form16::Form16(std::shared_ptr<Segnalazione> segnalazione, QWidget *genitore)
    : runtime::Forma(layoutForm16(), genitore)
    , segnalazione_(std::move(segnalazione))
{
    // Every role's widget, once; a role of the wrong kind stops here.
    controlli::ogniRuolo([this](auto ruolo) {
        QWidget *w = controllo(ruolo.nome);
        using Widget = std::remove_pointer_t<decltype(widget(ruolo))>;
        if (!qobject_cast<Widget *>(w))
            qFatal("%.*s is not the kind of control its role says", int(ruolo.nome.size()), ruolo.nome.data());
        ruoli_[ruolo.nome.data()] = w;
    });
    QIcon icona;
    for (const int lato : {16, 32, 48, 64, 128})
        icona.addPixmap(QPixmap::fromImage(sottomarino::icona(lato)));
    setWindowIcon(icona);
    impostaImmagine(controlli::curveROC, roc::dimensione(), roc::disegna);
    impostaImmagine(controlli::sottomarino, sottomarino::dimensione(), sottomarino::disegna);
    descriviGrafico(nullptr);

    alPaint([this] { disegnaSfondo(); });
    // A button pressed is answered aloud too, for a screen reader's user.
    creaAzioni();
    alClick(controlli::calcolo, [this] { azioni_.calcolo->trigger(); });
    alClick(controlli::reset, [this] { azioni_.reset->trigger(); });
    for (const Stimatore &stimatore : stimatori())
        alClick(stimatore.pulsante, [this, &stimatore] {
            if (stima(stimatore))
                annunciaRisultato(stimatore.risultato);
        });
    alSuggerimento([this](double x, double y) { return suggerimento(x, y); });
    alMenu([this](double x, double y, bool daTastiera) { apriMenu(x, y, daTastiera); });
    // Every box has the same key filter, the same reading of a comma and
    // says so.
    const QString uso = traduci("Finestra", "Un numero: cifre, il punto decimale (una virgola vale come punto: "
                                            "24,5 è 24.5) e il segno. Una casella vuota vale 0.");
    for (const controlli::Casella casella : controlli::caselle) {
        alTasto(casella, filtrotasti);
        widget(casella)->setValidator(new VirgolaDecimale(widget(casella)));
        widget(casella)->setToolTip(uso);
    }
    // The legend of the kept solutions: a caption of the chart's, empty and
    // hidden until a solution is kept.
    legenda_ = new QLabel(superficie());
    legenda_->setObjectName(QStringLiteral("legendaConfronti"));
    legenda_->setTextFormat(Qt::RichText);
    legenda_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    legenda_->hide();
    // It follows the chart's captions to a new scale, placed and cut again.
    dopoRidisposizione([this] { aggiornaLegenda(); });
    // The ROC chart as an instrument: its readout, a click writes d.
    alSuggerimentoImmagine(controlli::curveROC, [](QPointF punto) { return letturaRoc(punto); });
    alClicImmagine(controlli::curveROC,
                   [this](QPointF punto) { scriviIndice(roc::pfaDaX(punto.x()), roc::privDaY(punto.y())); });
    // Typed by hand, d no longer comes from the chart.
    connect(widget(controlli::d), &QLineEdit::textEdited, this, [this, uso] { widget(controlli::d)->setToolTip(uso); });
    setAcceptDrops(true);
    riferimento_ = scenario();
}

bool Form16::scriviIndice(double pfa, double pd)
{
    if (sonar::controllaProbabilita(pfa, pd))
        return false;
    const double d = sonar::indiceDiRivelazione(pfa, pd);
    scrivi(controlli::d, indiceScritto(d).toStdString());
    QLineEdit *casella = widget(controlli::d);
    const QString uso = casella->toolTip().section(QLatin1Char('\n'), 0, 0);
    casella->setToolTip(uso + QLatin1Char('\n') + origineDellIndice(d, pfa, pd));
    annuncia(origineDellIndice(d, pfa, pd).toStdString());
    return true;
}

std::unique_ptr<DialogoIndice> Form16::dialogoIndice()
{
    auto dialogo = std::make_unique<DialogoIndice>(this);
    DialogoIndice *d = dialogo.get();
    connect(d, &QDialog::accepted, this, [this, d] {
        if (const auto v = d->valori())
            scriviIndice(v->pfa, v->pd);
    });
    return dialogo;
}

void Form16::impostaModello(const Modello &modello)
{
    if (modello == modello_)
        return;
    modello_ = modello;
    if (ultima_ && ultima_->soluzione.valida) {
        calcolaDistanza();
        annunciaDistanza();
    }
}

std::unique_ptr<DialogoModello> Form16::dialogoModello()
{
    auto dialogo = std::make_unique<DialogoModello>(modello_, this);
    DialogoModello *d = dialogo.get();
    connect(d, &QDialog::accepted, this, [this, d] {
        if (const auto m = d->valori())
            impostaModello(*m);
    });
    return dialogo;
}

QWidget *Form16::risolvi(controlli::Nome nome) const
{
    if (const auto trovato = ruoli_.find(nome.data()); trovato != ruoli_.end())
        return trovato->second;
    // A role made elsewhere with the same name (a copy keeps the address).
    return controllo(nome);
}

std::string Form16::testo(controlli::Casella casella) const { return widget(casella)->text().toStdString(); }

std::string Form16::testo(controlli::Scelta scelta) const { return widget(scelta)->currentText().toStdString(); }

std::string Form16::didascalia(controlli::Etichetta etichetta) const { return widget(etichetta)->text().toStdString(); }

std::string Form16::didascalia(controlli::Pulsante pulsante) const { return widget(pulsante)->text().toStdString(); }

void Form16::scrivi(controlli::Casella casella, std::string_view testo)
{
    widget(casella)->setText(QString::fromUtf8(testo.data(), qsizetype(testo.size())));
}

void Form16::scrivi(controlli::Scelta scelta, std::string_view testo)
{
    widget(scelta)->setEditText(QString::fromUtf8(testo.data(), qsizetype(testo.size())));
}

void Form16::scrivi(controlli::Etichetta etichetta, std::string_view testo)
{
    scriviDidascalia(widget(etichetta), testo);
}

void Form16::disegnaSfondo() { grafico::disegnasfondo(tela()); }

void Form16::descriviGrafico(const sonar::soluzione *s)
{
    // The chart is named after its title on the form.
    descriviDisegno(grigliaDelGrafico, didascalia(controlli::titoloGrafico), descrizioneGrafico(s));
}

double Form16::numero(controlli::Casella casella) const { return runtime::testoanumero(testo(casella)); }

std::optional<std::size_t> Form16::rigaScelta(controlli::Scelta scelta) const
{
    // The choice's list is its table's texts in order: the row is the item
    // whose text is exactly the one shown, typed or chosen.
    const QComboBox *lista = widget(scelta);
    const int riga = lista->findText(lista->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    return riga < 0 ? std::nullopt : std::optional<std::size_t>(riga);
}

void Form16::calcolaDistanza()
{
    tela().cancella();
    grafico::disegnasfondo(tela());
    disegnaConfronti();

    namespace c = controlli;
    std::map<c::Nome, std::string> testi;
    for (const c::Casella casella : c::caselleDellaDistanza)
        testi[casella] = testo(casella);
    testi[c::propagazione] = testo(c::propagazione);
    sonar::datisonar dati = sonar::datidaitesti({rigaScelta(c::propagazione), testi[c::F1], testi[c::F2], testi[c::d],
                                                 testi[c::RC], testi[c::SL], testi[c::NL], testi[c::DI]});
    dati.modello = modello_;

    sonar::soluzione s;
    try {
        s = sonar::risolvidistanza(dati);
    } catch (const sonar::ErroreDominio &e) {
        // The chart keeps its background alone and R its earlier text.
        ultima_.reset();
        spiega(c::R, spiegazioneErrore(descrizioneDiBase(c::R), e));
        descriviGrafico(nullptr);
        aggiornaAzioni();
        segnalazione_->errore(this, messaggio(e));
        return;
    }
    grafico::disegnacurve(tela(), dati, s);
    if (s.valida)
        scrivi(c::R, runtime::testointero(s.R));
    grafico::disegnamarcatore(tela(), s);
    if (s.valida) {
        storico_.push_back({QDateTime::currentDateTime(), scenario(), campiDeiRisultati(s)});
        limitaStorico(storico_);
    }
    ultima_ = UltimaSoluzione{dati, s, std::move(testi)};
    if (!confronti_.empty())
        aggiornaLegenda();
    spiega(c::R, ultima_->soluzione.valida ? spiegazioneDistanza(descrizioneDiBase(c::R), *ultima_)
                                           : spiegazioneGuardia(descrizioneDiBase(c::R)));
    descriviGrafico(&ultima_->soluzione);
    aggiornaAzioni();
}

void Form16::azzera()
{
    for (const controlli::Casella casella : controlli::svuotateDaReset)
        scrivi(casella, "");
    for (const controlli::Etichetta risultato : controlli::risultati) {
        scrivi(risultato, "");
        spiega(risultato, descrizioneDiBase(risultato));
    }
    calcolaDistanza();
}

void Form16::annunciaDistanza()
{
    // Failed: the message says why. Stopped by a zero: R keeps an old text,
    // which must not be read as the answer.
    if (!ultima_)
        return;
    if (ultima_->soluzione.valida)
        annunciaRisultato(controlli::R);
    else
        annuncia(motivoDellaGuardia());
}

void Form16::annunciaRisultato(controlli::Etichetta risultato)
{
    annuncia(
        traduci("Finestra", "%1: %2")
            .arg(QString::fromStdString(descrizioneDiBase(risultato)), QString::fromStdString(didascalia(risultato)))
            .toStdString());
}

bool Form16::stima(const Stimatore &stimatore)
{
    const LetturaDelleCaselle lettura{[this](controlli::Casella casella) { return numero(casella); },
                                      [this](controlli::Scelta scelta) { return rigaScelta(scelta); }};
    sonar::Stima s;
    try {
        s = stimatore.calcola(lettura);
    } catch (const sonar::ErroreDominio &e) {
        spiega(stimatore.risultato, spiegazioneErrore(descrizioneDiBase(stimatore.risultato), e));
        segnalazione_->errore(this, messaggio(e));
        return false;
    }
    // A guard against 0 stopped it: nothing changes.
    if (s.esito == sonar::Stima::Esito::Nessuna)
        return false;
    spiega(stimatore.risultato, spiegazioneStima(descrizioneDiBase(stimatore.risultato), stimatore.termine(s), s));
    const std::string testo = runtime::formatta(s.valore());
    if (stimatore.destinazionePrima)
        scrivi(stimatore.destinazione, testo);
    scrivi(stimatore.risultato, testo);
    if (!stimatore.destinazionePrima)
        scrivi(stimatore.destinazione, testo);
    return true;
}

void Form16::spiega(controlli::Etichetta risultato, const std::string &testo)
{
    Forma::spiega(widget(risultato), testo);
    if (risultato == controlli::R)
        spiegazioneR_ = testo;
}

std::string Form16::descrizioneDiBase(controlli::Etichetta risultato) const
{
    const runtime::Controllo *r = riga(widget(risultato));
    return r ? r->accessibile.descrizione : std::string();
}

std::optional<std::string> Form16::suggerimento(double x, double y) const
{
    // On the marker, what stands behind it; elsewhere on the grid, the readout.
    if (ultima_ && sulMarcatore(x, y, *ultima_))
        return spiegazioneR_;
    auto lettura = letturaGrafico(x, y, ultima_ ? &*ultima_ : nullptr);
    // Then each kept solution's loss at that range and its FOM.
    const double r = grafico::Geometria::leggi(x, y).r;
    if (lettura && r > 0)
        for (std::size_t i = 0; i < confronti_.size(); ++i) {
            const UltimaSoluzione &u = confronti_[i].soluzione;
            *lettura +=
                '\n' + traduci("Confronti", "Confronto %1: attenuazione %2 dB, FOM %3 dB")
                           .arg(i + 1)
                           .arg(QString::fromStdString(decimali(grafico::perditaDellaCurva(r, u.dati, u.soluzione), 1)))
                           .arg(QString::fromStdString(decimali(u.soluzione.FOM, 1)))
                           .toStdString();
        }
    return lettura;
}

} // namespace finestra
