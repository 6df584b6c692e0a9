// SPDX-License-Identifier: GPL-3.0-or-later
#include "form16.h"

#include "controlli.h"
#include "conversioni.h"
#include "grafico.h"
#include "immagini.h"
#include "ingressi.h"
#include "layout.h"
#include "messaggi.h"
#include "raster.h"
#include "risolutore.h"
#include "spiegazioni.h"
#include "stime.h"
#include "testo.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QShortcut>
#include <QSvgGenerator>

namespace finestra {

namespace {

// Where the chart's grid lies, in twips: the part of the canvas a screen
// reader meets as the chart.
const QRect grigliaDelGrafico(500, 500, 6600, 4480);
// The chart with its captions and legends, in twips: what is copied and saved.
const QRect areaDelGrafico(0, 0, 9900, 5280);

} // namespace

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
    alSuggerimento([this](double x, double y) { return suggerimento(x, y); });
    alMenu([this](double x, double y, bool daTastiera) { apriMenu(x, y, daTastiera); });
    // The results as a table, from anywhere in the window.
    auto *copia = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    copia->setContext(Qt::WindowShortcut);
    connect(copia, &QShortcut::activated, this, [this] { copiaRisultati(); });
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
        ultima_.reset();
        spiega(c::R, spiegazioneErrore(descrizioneDiBase(c::R), e));
        descriviGrafico(nullptr);
        segnalazione_->errore(this, messaggio(e));
        return;
    }
    grafico::disegnacurve(tela(), s);
    if (s.valida)
        setCaption(c::R, runtime::testointero(s.R));
    grafico::disegnamarcatore(tela(), s);
    ultima_ = UltimaSoluzione{dati, std::move(s)};
    spiega(c::R, ultima_->soluzione.valida ? spiegazioneDistanza(descrizioneDiBase(c::R), *ultima_)
                                           : spiegazioneGuardia(descrizioneDiBase(c::R)));
    descriviGrafico(&ultima_->soluzione);
}

void Form16::Command1_Click() { calcolodistanza(); }

void Form16::Command5_Click()
{
    for (const controlli::Nome casella : controlli::svuotateDaReset)
        setText(casella, "");
    for (const controlli::Nome risultato : controlli::risultati) {
        setCaption(risultato, "");
        spiega(risultato, descrizioneDiBase(risultato));
    }
    calcolodistanza();
}

std::optional<std::string> Form16::stima(controlli::Nome risultato, Stimatore stimatore,
                                         const std::function<sonar::Stima()> &calcolo)
{
    sonar::Stima s;
    try {
        s = calcolo();
    } catch (const sonar::ErroreDominio &e) {
        spiega(risultato, spiegazioneErrore(descrizioneDiBase(risultato), e));
        segnalazione_->errore(this, messaggio(e));
        return std::nullopt;
    }
    if (s.esito == sonar::Stima::Esito::Nessuna)
        return std::nullopt;
    spiega(risultato, spiegazioneStima(descrizioneDiBase(risultato), stimatore, s));
    return runtime::formatta(s.valore());
}

void Form16::Command3_Click()
{
    namespace c = controlli;
    if (const auto nl = stima(c::stimaNL, Stimatore::NL, [this] {
            return sonar::calcolonl(numero(c::F1), numero(c::F2), Text(c::statoDelMare));
        })) {
        setText(c::NL, *nl);
        setCaption(c::stimaNL, *nl);
    }
}

void Form16::Command2_Click()
{
    namespace c = controlli;
    if (const auto sl = stima(c::stimaSL, Stimatore::SL,
                              [this] { return sonar::calcoloct(numero(c::F1), numero(c::F2), Text(c::velocita)); })) {
        setCaption(c::stimaSL, *sl);
        setText(c::SL, *sl);
    }
}

void Form16::Command4_Click()
{
    namespace c = controlli;
    if (const auto di = stima(c::stimaDI, Stimatore::DI, [this] {
            return sonar::calcologuad(numero(c::F1), numero(c::F2), numero(c::D), numero(c::H));
        })) {
        setText(c::DI, *di);
        setCaption(c::stimaDI, *di);
    }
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

std::unique_ptr<QMenu> Form16::menuGrafico()
{
    auto menu = std::make_unique<QMenu>(this);
    menu->addAction(QStringLiteral("Copia grafico"), this, [this] { copiaGrafico(); });
    menu->addAction(QStringLiteral("Salva grafico…"), this, [this] { chiediESalvaGrafico(); });
    menu->addAction(QStringLiteral("Copia risultati"), this, [this] { copiaRisultati(); });
    return menu;
}

void Form16::apriMenu(double x, double y, bool daTastiera)
{
    // With the mouse, on the chart only; from the keyboard, the menu opens at
    // the chart's top-left corner whatever control without a menu of its own
    // has the focus.
    if (!daTastiera && !areaDelGrafico.contains(QPointF(x, y).toPoint()))
        return;
    const QPoint dove =
        daTastiera ? puntoGlobale(grigliaDelGrafico.left(), grigliaDelGrafico.top()) : puntoGlobale(x, y);
    menuGrafico()->exec(dove);
}

QImage Form16::immagineGrafico() const { return immagine(areaDelGrafico); }

void Form16::copiaGrafico() const { QGuiApplication::clipboard()->setImage(immagineGrafico()); }

void Form16::chiediESalvaGrafico()
{
    QString filtro;
    QString percorso = QFileDialog::getSaveFileName(
        this, QStringLiteral("Salva grafico"), QStringLiteral("grafico.png"),
        QStringLiteral("Immagine PNG (*.png);;Disegno SVG (*.svg);;Documento PDF (*.pdf)"), &filtro);
    if (percorso.isEmpty())
        return;
    if (QFileInfo(percorso).suffix().isEmpty())
        percorso += filtro.contains(QStringLiteral("svg"))   ? QStringLiteral(".svg")
                    : filtro.contains(QStringLiteral("pdf")) ? QStringLiteral(".pdf")
                                                             : QStringLiteral(".png");
    if (!salvaGrafico(percorso))
        segnalazione_->errore(this, "Impossibile salvare il grafico in " + percorso.toStdString() +
                                        ".\nScegliere un'altra cartella o un altro nome.");
}

void Form16::disegnaGraficoVettoriale(QPainter &p) const
{
    // In twips: the canvas, then the chart's captions where the form shows them.
    p.fillRect(areaDelGrafico, palette().color(QPalette::Button));
    p.setClipRect(areaDelGrafico);
    runtime::disegnaInTwip(tela(), p, palette());
    for (const controlli::Nome nome : controlli::didascalieDelGrafico) {
        QWidget *w = controllo(nome);
        const runtime::Controllo *r = riga(nome);
        if (!w || !r)
            continue;
        QFont font = w->font();
        font.setPointSizeF(font.pointSizeF() * 20); // points to twips
        p.setFont(font);
        p.setPen(w->palette().color(QPalette::WindowText));
        p.drawText(QRectF(r->left, r->top, r->width, r->height), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QString::fromStdString(Caption(nome)));
    }
}

bool Form16::salvaGrafico(const QString &percorso) const
{
    const QString tipo = QFileInfo(percorso).suffix().toLower();
    if (tipo == QStringLiteral("svg")) {
        QSvgGenerator svg;
        svg.setFileName(percorso);
        svg.setTitle(QStringLiteral("Soluzione grafico numerica"));
        svg.setSize(areaDelGrafico.size() / 15); // pixels at 96 DPI
        svg.setViewBox(areaDelGrafico);
        QPainter p;
        if (!p.begin(&svg))
            return false;
        disegnaGraficoVettoriale(p);
        return p.end();
    }
    if (tipo == QStringLiteral("pdf")) {
        QPdfWriter pdf(percorso);
        pdf.setResolution(1440); // one unit a twip
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setPageSize(QPageSize(QSizeF(areaDelGrafico.width() / 1440.0, areaDelGrafico.height() / 1440.0),
                                  QPageSize::Inch, QStringLiteral("Grafico")));
        pdf.setTitle(QStringLiteral("Soluzione grafico numerica"));
        QPainter p;
        if (!p.begin(&pdf))
            return false;
        disegnaGraficoVettoriale(p);
        return p.end();
    }
    return immagineGrafico().save(percorso, "PNG");
}

std::string Form16::risultatiTabulati() const
{
    namespace c = controlli;
    std::vector<Riga> righe = {{"Grandezza", "Valore", "Unità"}};
    const std::pair<controlli::Nome, const char *> ingressi[] = {{c::F1, "Hz"}, {c::F2, "Hz"}, {c::SL, "dB"},
                                                                 {c::NL, "dB"}, {c::DI, "dB"}, {c::d, ""},
                                                                 {c::RC, "s"},  {c::D, "cm"},  {c::H, "cm"}};
    for (const auto &[nome, unita] : ingressi)
        righe.push_back({etichetta(nome), Text(nome), unita});
    for (const controlli::Nome scelta : c::scelte)
        righe.push_back({etichetta(scelta), Text(scelta), ""});
    righe.push_back({"R", Caption(c::R), "km"});
    righe.push_back({"NL stimato", Caption(c::stimaNL), "dB"});
    righe.push_back({"SL stimato", Caption(c::stimaSL), "dB"});
    righe.push_back({"DI stimato", Caption(c::stimaDI), "dB"});
    if (ultima_)
        for (Riga &r : righeDistanza(*ultima_))
            righe.push_back(std::move(r));
    return tabulato(righe);
}

std::string Form16::etichetta(controlli::Nome campo) const
{
    // A field is called by its accessible name, its caption's words.
    return controllo(campo)->accessibleName().toStdString();
}

void Form16::copiaRisultati() const
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(risultatiTabulati()));
}

} // namespace finestra
