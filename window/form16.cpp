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
#include "stimatori.h"
#include "stime.h"
#include "testo.h"

#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImageWriter>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QShortcut>
#include <QSvgGenerator>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <map>

namespace finestra {

namespace {

// Where the chart lies, in twips, from the grid's top-left corner to the
// end of its range axis: the part of the canvas a screen reader meets as
// the chart.
using G = grafico::Geometria;
const QRect grigliaDelGrafico(QPoint(G::sinistra, G::alto), QPoint(G::fineAsseDistanze - 1, G::basso - 1));
// The chart with its captions and legends, in twips: what is copied and saved.
const QRect areaDelGrafico(0, 0, 9900, 5280);

} // namespace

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

std::unique_ptr<QMenu> Form16::menuGrafico()
{
    // Owned by the caller alone: no parent that would delete it too.
    auto menu = std::make_unique<QMenu>();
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
    const auto menu = menuGrafico();
    // A popup belongs to the window it opens over (Wayland places it by
    // that window), though the window does not own it.
    menu->winId();
    if (menu->windowHandle() && window()->windowHandle())
        menu->windowHandle()->setTransientParent(window()->windowHandle());
    menu->exec(dove);
}

QImage Form16::immagineGrafico() const { return immagine(areaDelGrafico, controlli::didascalieDelGrafico); }

void Form16::copiaGrafico() const { QGuiApplication::clipboard()->setImage(immagineGrafico()); }

std::unique_ptr<QFileDialog> Form16::dialogoDiSalvataggio()
{
    auto dialogo =
        std::make_unique<QFileDialog>(this, QStringLiteral("Salva grafico"), QString(), filtriDiSalvataggio());
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    // The overwrite question is asked once the name has its extension (see
    // salvaConNome): a desktop's own dialog would ask about the name as typed.
    dialogo->setOption(QFileDialog::DontConfirmOverwrite);
    dialogo->setDefaultSuffix(estensioneDelFormato(Formato::PNG));
    dialogo->selectFile(QStringLiteral("grafico.png"));
    QFileDialog *d = dialogo.get();
    connect(d, &QFileDialog::filterSelected, d,
            [d](const QString &filtro) { d->setDefaultSuffix(estensioneDelFormato(formatoDelFiltro(filtro))); });
    return dialogo;
}

void Form16::chiediESalvaGrafico()
{
    const auto dialogo = dialogoDiSalvataggio();
    if (dialogo->exec() != QDialog::Accepted || dialogo->selectedFiles().isEmpty())
        return;
    salvaConNome(dialogo->selectedFiles().constFirst(), formatoDelFiltro(dialogo->selectedNameFilter()));
}

void Form16::salvaConNome(QString percorso, Formato formatoScelto)
{
    // "punto." and "punto" both mean a name without an extension.
    while (percorso.endsWith(QLatin1Char('.')))
        percorso.chop(1);
    if (QFileInfo(percorso).suffix().isEmpty() && !QFileInfo(percorso).fileName().isEmpty())
        percorso += QLatin1Char('.') + estensioneDelFormato(formatoScelto);
    const QString nome = QDir::toNativeSeparators(QFileInfo(percorso).absoluteFilePath());
    if (QFileInfo(percorso).isFile() &&
        !segnalazione_->conferma(
            this, QStringLiteral("Il file %1 esiste già.\nSostituirlo con il grafico?").arg(nome).toStdString()))
        return;
    QString errore;
    if (!salvaGrafico(percorso, &errore))
        segnalazione_->errore(this, errore.toStdString());
}

void Form16::disegnaGraficoVettoriale(QPainter &p) const
{
    // In twips: the canvas, then the chart's captions where the form shows them.
    p.fillRect(areaDelGrafico, palette().color(QPalette::Button));
    p.setClipRect(areaDelGrafico);
    runtime::disegnaInTwip(tela(), p, palette());
    // The captions are as tall as on the form: a point is 20 twips, and one
    // unit of the device a twip, whatever resolution the device declares.
    const double scalaDeiPunti = 1440.0 / p.device()->logicalDpiY();
    for (const controlli::Nome nome : controlli::didascalieDelGrafico) {
        QWidget *w = controllo(nome);
        const runtime::Controllo *r = riga(nome);
        if (!w || !r)
            continue;
        // Broken into lines where the window breaks them: the device's own
        // metrics would break them elsewhere.
        const QString testo = QString::fromStdString(Caption(nome));
        QTextLayout disposizione(testo, w->font());
        QTextOption opzioni;
        opzioni.setWrapMode(QTextOption::WordWrap);
        disposizione.setTextOption(opzioni);
        QStringList righe;
        disposizione.beginLayout();
        for (QTextLine riga = disposizione.createLine(); riga.isValid(); riga = disposizione.createLine()) {
            riga.setLineWidth(w->contentsRect().width());
            righe << testo.mid(riga.textStart(), riga.textLength()).trimmed();
        }
        disposizione.endLayout();
        const double interlinea = QFontMetricsF(w->font()).lineSpacing() / pixelPerTwip();
        QFont font = w->font();
        font.setPointSizeF(font.pointSizeF() * scalaDeiPunti);
        p.setFont(font);
        p.setPen(w->palette().color(QPalette::WindowText));
        const QFontMetricsF metricaFinestra(w->font()), metricaQui(font, p.device());
        for (int i = 0; i < righe.size(); ++i) {
            // As wide as on the form: unhinted metrics are a little wider
            // than the screen's, and the last word would cross the edge.
            const double largaFinestra = metricaFinestra.horizontalAdvance(righe[i]) / pixelPerTwip();
            const double largaQui = metricaQui.horizontalAdvance(righe[i]);
            p.save();
            p.translate(r->left, r->top + i * interlinea);
            if (largaQui > largaFinestra && largaQui > 0)
                p.scale(largaFinestra / largaQui, 1);
            p.drawText(QRectF(0, 0, areaDelGrafico.width(), interlinea),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, righe[i]);
            p.restore();
        }
    }
}

QByteArray Form16::graficoComeFile(Formato formato) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    switch (formato) {
    case Formato::SVG: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setTitle(QStringLiteral("Soluzione grafico numerica"));
        // The chart's own size: 660 x 352 pixels at 96 DPI, one unit a twip.
        svg.setResolution(96);
        svg.setSize(areaDelGrafico.size() / 15);
        svg.setViewBox(areaDelGrafico);
        QPainter p(&svg);
        disegnaGraficoVettoriale(p);
        p.end();
        // The generator names the first face only; a viewer without it falls
        // back as the window does, to Liberation Sans, then any sans-serif.
        const QFont font = controllo(controlli::titoloGrafico)->font();
        QStringList facce;
        for (const QString &faccia : font.families())
            facce << QLatin1Char('\'') + faccia + QLatin1Char('\'');
        facce << QStringLiteral("sans-serif");
        QByteArray dati = buffer.data();
        dati.replace("font-family=\"" + font.families().value(0).toUtf8() + '"',
                     "font-family=\"" + facce.join(QStringLiteral(", ")).toUtf8() + '"');
        return dati;
    }
    case Formato::PDF: {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(1440); // one unit a twip
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setPageSize(QPageSize(QSizeF(areaDelGrafico.width() / 1440.0, areaDelGrafico.height() / 1440.0),
                                  QPageSize::Inch, QStringLiteral("Grafico")));
        pdf.setTitle(QStringLiteral("Soluzione grafico numerica"));
        pdf.setCreator(QStringLiteral("sonar-passivo"));
        QPainter p(&pdf);
        disegnaGraficoVettoriale(p);
        break;
    }
    case Formato::PNG:
    case Formato::JPEG: {
        QImageWriter scrittore(&buffer, formato == Formato::PNG ? "png" : "jpeg");
        if (formato == Formato::JPEG)
            scrittore.setQuality(95);
        scrittore.write(immagineGrafico());
        break;
    }
    }
    return buffer.data();
}

bool Form16::salvaGrafico(const QString &percorso, QString *errore) const
{
    const auto formato = formatoDelNome(percorso);
    std::optional<QString> problema;
    if (!formato)
        problema = QStringLiteral("Impossibile salvare %1: il grafico si salva come PNG, JPEG, SVG o PDF, "
                                  "e il nome del file deve finire con .png, .jpg, .svg o .pdf.")
                       .arg(QDir::toNativeSeparators(QFileInfo(percorso).absoluteFilePath()));
    else
        problema = scriviFile(percorso, graficoComeFile(*formato));
    if (problema && errore)
        *errore = *problema;
    return !problema;
}

std::string Form16::risultatiTabulati() const
{
    namespace c = controlli;
    // A range solution is copied with the inputs it was computed from, not
    // with what the boxes hold since.
    const UltimaSoluzione *soluzione = ultima_ && ultima_->soluzione.valida ? &*ultima_ : nullptr;
    const auto ingresso = [&](c::Nome nome) {
        if (soluzione)
            if (const auto t = soluzione->testi.find(nome); t != soluzione->testi.end())
                return t->second;
        return Text(nome);
    };
    std::vector<RigaCopiata> righe = {{"Grandezza", "Valore", "Unità"}};
    const std::pair<controlli::Nome, const char *> ingressi[] = {{c::F1, "Hz"}, {c::F2, "Hz"}, {c::SL, "dB"},
                                                                 {c::NL, "dB"}, {c::DI, "dB"}, {c::d, ""},
                                                                 {c::RC, "s"},  {c::D, "cm"},  {c::H, "cm"}};
    for (const auto &[nome, unita] : ingressi)
        righe.push_back({etichetta(nome), ingresso(nome), unita});
    for (const controlli::Nome scelta : c::scelte)
        righe.push_back({etichetta(scelta), ingresso(scelta), ""});
    if (soluzione) {
        righe.push_back({"R", Caption(c::R), "km"});
        const bool cambiati = std::any_of(soluzione->testi.begin(), soluzione->testi.end(),
                                          [this](const auto &t) { return Text(t.first) != t.second; });
        if (cambiati)
            righe.push_back({"Nota",
                             "i dati nelle caselle sono cambiati dopo il calcolo di R; qui sopra quelli "
                             "da cui R è stato calcolato",
                             ""});
    }
    for (const Stimatore &stimatore : stimatori())
        righe.push_back({stimatore.rigaCopiata, Caption(stimatore.risultato), "dB"});
    if (soluzione)
        for (RigaCopiata &r : righeDistanza(*soluzione))
            righe.push_back(std::move(r));
    return tabulato(righe);
}

std::string Form16::etichetta(controlli::Nome campo) const
{
    // A field is called by its caption's words.
    return nomeDi(campo);
}

void Form16::copiaRisultati() const
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(risultatiTabulati()));
}

} // namespace finestra
