// SPDX-License-Identifier: GPL-3.0-or-later
// Sharing a result: the chart's menu, the chart copied and saved as PNG,
// JPEG, SVG or PDF, and the results copied as a table.
#include "aree.h"
#include "controlli.h"
#include "csv.h"
#include "form16.h"
#include "raster.h"
#include "traduzione.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTextLayout>
#include <QWindow>

namespace finestra {

void Form16::creaAzioni()
{
    // One action a command; `scorciatoia` empty for none.
    const auto azione = [this](const QString &testo, const QKeySequence &scorciatoia, const QString &suggerimento,
                               auto eseguita) {
        auto *a = new QAction(testo, this);
        a->setShortcut(scorciatoia);
        // From anywhere in the window, a text box included.
        a->setShortcutContext(Qt::WindowShortcut);
        a->setStatusTip(suggerimento);
        connect(a, &QAction::triggered, this, eseguita);
        if (!scorciatoia.isEmpty())
            addAction(a);
        return a;
    };
    const auto conTasti = [](auto... tasti) { return QKeySequence(tasti...); };
    azioni_.calcolo = azione(traduci("Condivisione", "Calcolo"), {},
                             traduci("Condivisione", "Calcola la distanza di scoperta R e il grafico."), [this] {
                                 calcolaDistanza();
                                 annunciaDistanza();
                             });
    azioni_.reset = azione(QStringLiteral("Reset"), {}, traduci("Condivisione", "Svuota i dati e i risultati."),
                           [this] { azzera(); });
    azioni_.copiaGrafico = azione(traduci("Condivisione", "Copia grafico"), {},
                                  traduci("Condivisione", "Copia il grafico con le sue didascalie come immagine."),
                                  [this] { copiaGrafico(); });
    azioni_.salvaGrafico =
        azione(traduci("Condivisione", "Salva grafico…"), {},
               traduci("Condivisione", "Salva il grafico in PNG, JPEG, SVG o PDF."), [this] { chiediESalvaGrafico(); });
    azioni_.copiaRisultati =
        azione(traduci("Condivisione", "Copia risultati"), conTasti(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
               traduci("Condivisione", "Copia dati e risultati come tabella."), [this] { copiaRisultati(); });
    azioni_.apriScenario =
        azione(traduci("Condivisione", "Apri scenario…"), QKeySequence(QKeySequence::Open),
               traduci("Condivisione", "Apre i dati di un file .sonar."), [this] { chiediEApriScenario(); });
    azioni_.salvaScenario =
        azione(traduci("Condivisione", "Salva scenario…"), QKeySequence(QKeySequence::Save),
               traduci("Condivisione", "Salva i dati in un file .sonar."), [this] { chiediESalvaScenario(); });
    azioni_.storico = azione(traduci("Condivisione", "Storico…"), conTasti(Qt::CTRL | Qt::SHIFT | Qt::Key_H),
                             traduci("Condivisione", "I calcoli fatti, da rivedere, ripristinare o esportare."),
                             [this] { dialogoStorico()->exec(); });
    azioni_.indice = azione(traduci("Condivisione", "d da Pd e Pfa…"), conTasti(Qt::CTRL | Qt::SHIFT | Qt::Key_D),
                            traduci("Condivisione", "Calcola d dalle probabilità di rivelazione e di falso allarme."),
                            [this] { dialogoIndice()->exec(); });
    azioni_.modello = azione(traduci("Condivisione", "Modello…"), conTasti(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
                             traduci("Condivisione", "Il modello di assorbimento, l'acqua e r0."),
                             [this] { dialogoModello()->exec(); });
    azioni_.confronta =
        azione(traduci("Condivisione", "Confronta"), conTasti(Qt::Key_F6),
               traduci("Condivisione", "Tiene la soluzione sul grafico per confrontarla."), [this] { confronta(); });
    azioni_.togliConfronto =
        azione(traduci("Condivisione", "Togli confronto"), conTasti(Qt::SHIFT | Qt::Key_F6),
               traduci("Condivisione", "Toglie dal grafico le soluzioni tenute."), [this] { togliConfronti(); });
    azioni_.ricorda =
        azione(traduci("Condivisione", "Ricorda i dati all'avvio"), {},
               traduci("Condivisione", "Alla prossima apertura la finestra mostra i dati e lo storico di ora."),
               [this](bool acceso) { impostaRicordaDati(acceso); });
    azioni_.ricorda->setCheckable(true);
    aggiornaAzioni();
}

void Form16::aggiornaAzioni()
{
    if (!azioni_.confronta)
        return; // not made yet
    azioni_.confronta->setEnabled(ultima_ && ultima_->soluzione.valida);
    azioni_.togliConfronto->setEnabled(!confronti_.empty());
    // Where the window keeps no session there is nothing to remember.
    azioni_.ricorda->setVisible(bool(sessione_));
    azioni_.ricorda->setChecked(ricordaDati());
}

std::unique_ptr<QMenu> Form16::menuGrafico()
{
    // Owned by the caller alone: no parent that would delete it too.
    auto menu = std::make_unique<QMenu>();
    aggiornaAzioni();
    menu->addActions({azioni_.copiaGrafico, azioni_.salvaGrafico, azioni_.copiaRisultati});
    menu->addSeparator();
    menu->addActions({azioni_.apriScenario, azioni_.salvaScenario, azioni_.storico, azioni_.indice, azioni_.modello});
    menu->addSeparator();
    menu->addActions({azioni_.confronta, azioni_.togliConfronto});
    if (sessione_)
        menu->addAction(azioni_.ricorda);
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

QImage Form16::immagineGrafico() const
{
    std::vector<QWidget *> didascalie;
    didascalie.reserve(controlli::didascalieDelGrafico.size());
    for (const controlli::Etichetta didascalia : controlli::didascalieDelGrafico)
        didascalie.push_back(widget(didascalia));
    didascalie.push_back(legenda_); // shown only while solutions are kept
    return immagine(areaDelGrafico, didascalie);
}

void Form16::copiaGrafico() const { QGuiApplication::clipboard()->setImage(immagineGrafico()); }

std::unique_ptr<QFileDialog> Form16::dialogoDiSalvataggio()
{
    auto dialogo =
        std::make_unique<QFileDialog>(this, traduci("Condivisione", "Salva grafico"), QString(), filtriDiSalvataggio());
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    // The overwrite question is asked once the name has its extension (see
    // salvaConNome): a desktop's own dialog would ask about the name as typed.
    dialogo->setOption(QFileDialog::DontConfirmOverwrite);
    dialogo->setDefaultSuffix(estensioneDelFormato(Formato::PNG));
    dialogo->selectFile(traduci("Condivisione", "grafico.png"));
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
    percorso = conEstensione(percorso, estensioneDelFormato(formatoScelto));
    if (QFileInfo(percorso).isFile() &&
        !segnalazione_->conferma(this, traduci("Condivisione", "Il file %1 esiste già.\nSostituirlo con il grafico?")
                                           .arg(nomeMostrato(percorso))
                                           .toStdString()))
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
    for (const controlli::Etichetta didascalia : controlli::didascalieDelGrafico) {
        const QLabel *w = widget(didascalia);
        const runtime::Controllo *r = riga(w);
        if (!r)
            continue;
        // Broken into lines where the window breaks them: the device's own
        // metrics would break them elsewhere.
        const QString testo = w->text();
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
    // The kept solutions' legend: a square of each one's colour, then its line.
    if (confronti_.empty())
        return;
    const QLabel *fom = widget(controlli::legendaFOM);
    QFont font = fom->font();
    font.setPointSizeF(font.pointSizeF() * scalaDeiPunti);
    p.setFont(font);
    const double interlinea = QFontMetricsF(fom->font()).lineSpacing() / pixelPerTwip();
    const QRect legenda = areaDellaLegenda();
    const QStringList righe = righeDellaLegenda(legendaConfronti());
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const double alto = legenda.top() + double(i) * interlinea;
        const runtime::Colore c = confronti_[std::size_t(i)].colore;
        p.fillRect(QRectF(legenda.left(), alto + interlinea * 0.2, interlinea * 0.6, interlinea * 0.6),
                   runtime::coloreQt(c, palette()));
        p.setPen(fom->palette().color(QPalette::WindowText));
        p.drawText(QRectF(legenda.left() + interlinea, alto, legenda.width() - interlinea, interlinea),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, righe[i]);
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
        svg.setTitle(QString::fromStdString(didascalia(controlli::titoloGrafico)));
        // The chart's own size: 660 x 352 pixels at 96 DPI, one unit a twip.
        svg.setResolution(96);
        svg.setSize(areaDelGrafico.size() / 15);
        svg.setViewBox(areaDelGrafico);
        QPainter p(&svg);
        disegnaGraficoVettoriale(p);
        p.end();
        // The generator names the first face only; a viewer without it falls
        // back as the window does, to Liberation Sans, then any sans-serif.
        const QFont font = widget(controlli::titoloGrafico)->font();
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
                                  QPageSize::Inch, traduci("Condivisione", "Grafico")));
        pdf.setTitle(QString::fromStdString(didascalia(controlli::titoloGrafico)));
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
        problema = traduci("Condivisione", "Impossibile salvare %1: il grafico si salva come PNG, JPEG, SVG o PDF, "
                                           "e il nome del file deve finire con .png, .jpg, .svg o .pdf.")
                       .arg(nomeMostrato(percorso));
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
    const auto ingresso = [&](auto campo) {
        if (soluzione)
            if (const auto t = soluzione->testi.find(campo); t != soluzione->testi.end())
                return t->second;
        return testo(campo);
    };
    std::vector<RigaCopiata> righe = {{traduciUtf8("Condivisione", "Grandezza"), traduciUtf8("Condivisione", "Valore"),
                                       traduciUtf8("Condivisione", "Unità")}};
    const std::pair<controlli::Casella, const char *> ingressi[] = {{c::F1, "Hz"}, {c::F2, "Hz"}, {c::SL, "dB"},
                                                                    {c::NL, "dB"}, {c::DI, "dB"}, {c::d, ""},
                                                                    {c::RC, "s"},  {c::D, "cm"},  {c::H, "cm"}};
    // A field is called by its caption's words.
    for (const auto &[casella, unita] : ingressi)
        righe.push_back({nomeDi(widget(casella)), ingresso(casella), unita});
    for (const controlli::Scelta scelta : c::scelte)
        righe.push_back({nomeDi(widget(scelta)), ingresso(scelta), ""});
    if (soluzione) {
        righe.push_back({"R", didascalia(c::R), "km"});
        bool cambiati = testo(c::propagazione) != soluzione->testi.at(c::propagazione);
        for (const controlli::Casella casella : c::caselleDellaDistanza)
            cambiati = cambiati || testo(casella) != soluzione->testi.at(casella);
        if (cambiati)
            righe.push_back({traduciUtf8("Condivisione", "Nota"),
                             traduciUtf8("Condivisione", "i dati nelle caselle sono cambiati dopo il calcolo di R; "
                                                         "qui sopra quelli da cui R è stato calcolato"),
                             ""});
    }
    for (const Stimatore &stimatore : stimatori())
        righe.push_back({traduciUtf8("Stimatori", stimatore.rigaCopiata), didascalia(stimatore.risultato), "dB"});
    if (soluzione)
        for (RigaCopiata &r : righeDistanza(*soluzione))
            righe.push_back(std::move(r));
    // The kept solutions: what they are, their R and FOM.
    const std::vector<std::string> legenda = legendaConfronti();
    for (std::size_t i = 0; i < confronti_.size(); ++i) {
        const sonar::soluzione &s = confronti_[i].soluzione.soluzione;
        const std::string nome = traduci("Confronti", "Confronto %1").arg(i + 1).toStdString();
        righe.push_back({nome, legenda[i], ""});
        righe.push_back({nome + ": R", std::to_string(s.R), "km"});
        righe.push_back({nome + ": FOM", runtime::testoEsatto(s.FOM), "dB"});
    }
    return tabulato(righe);
}

void Form16::copiaRisultati() const
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(risultatiTabulati()));
}

} // namespace finestra
