// SPDX-License-Identifier: GPL-3.0-or-later
// Form16's solutions kept for comparison: drawn beneath the current one in
// colours of their own, named in a legend under the chart's, read out by the
// readout and copied with the results.
#include "csv.h"
#include "form16.h"
#include "modelli.h"

#include "aree.h"
#include "csv.h"
#include "grafico.h"
#include "raster.h"
#include "traduzione.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace finestra {

namespace {

// Below the figure of merit's legend, as wide as the chart leaves it.
constexpr int distanzaDallaLegenda = 120; // twips

// A box as a scenario file names it ("F1", "NL").
QString chiaveDi(controlli::Casella casella)
{
    for (const VoceScenario &voce : vociDelloScenario())
        if (voce.controllo == casella.nome)
            return QString::fromLatin1(voce.chiave);
    return {};
}

} // namespace

bool Form16::confronta()
{
    if (!ultima_ || !ultima_->soluzione.valida) {
        segnalazione_->errore(this, traduciUtf8("Confronti", "Non c'è una soluzione da confrontare: premere prima "
                                                             "Calcolo."));
        return false;
    }
    if (confronti_.size() >= std::size(runtime::colori::confronti)) {
        segnalazione_->errore(this, traduci("Confronti", "Si confrontano al più %1 soluzioni: \"Togli confronto\" "
                                                         "le toglie tutte.")
                                        .arg(std::size(runtime::colori::confronti))
                                        .toStdString());
        return false;
    }
    confronti_.push_back({*ultima_, runtime::colori::confronti[confronti_.size()]});
    ridisegna();
    return true;
}

void Form16::togliConfronti()
{
    confronti_.clear();
    ridisegna();
}

void Form16::disegnaConfronti()
{
    for (const Confronto &c : confronti_)
        grafico::disegnaconfronto(tela(), c.soluzione.dati, c.soluzione.soluzione, c.colore);
}

void Form16::ridisegna()
{
    aggiornaAzioni();
    tela().cancella();
    grafico::disegnasfondo(tela());
    disegnaConfronti();
    if (ultima_) {
        grafico::disegnacurve(tela(), ultima_->dati, ultima_->soluzione);
        grafico::disegnamarcatore(tela(), ultima_->soluzione);
    }
    aggiornaLegenda();
    descriviGrafico(ultima_ ? &ultima_->soluzione : nullptr);
}

std::vector<std::string> Form16::legendaConfronti() const
{
    namespace c = controlli;
    std::vector<std::string> righe;
    for (std::size_t i = 0; i < confronti_.size(); ++i) {
        const UltimaSoluzione &tenuta = confronti_[i].soluzione;
        // What differs from the solution shown now, as the kept one had it.
        QStringList diversi;
        if (ultima_) {
            for (const c::Casella casella : c::caselleDellaDistanza)
                if (tenuta.testi.at(casella) != ultima_->testi.at(casella))
                    diversi << QStringLiteral("%1 %2").arg(chiaveDi(casella),
                                                           QString::fromStdString(tenuta.testi.at(casella)));
            if (tenuta.dati.legge.testo != ultima_->dati.legge.testo)
                diversi << traduci("Sonar", std::string(tenuta.dati.legge.testo).c_str());
            // The model and the water it read, and r0 where the law read it.
            const Modello &tenuto = tenuta.dati.modello, &attuale = ultima_->dati.modello;
            if (tenuto.assorbimento != attuale.assorbimento ||
                (leggeLAcqua(tenuto.assorbimento) && tenuto.acqua != attuale.acqua))
                diversi << descrizioneDelModello(tenuto);
            if (sonar::leggeR0(tenuta.dati.legge) && (!sonar::leggeR0(ultima_->dati.legge) || tenuto.r0 != attuale.r0))
                diversi << QStringLiteral("r0 %1 km").arg(QString::fromStdString(runtime::testoEsatto(tenuto.r0)));
        }
        QString riga = traduci("Confronti", "%1) R = %2 km").arg(i + 1).arg(tenuta.soluzione.R);
        if (ultima_)
            riga += QStringLiteral(": ") +
                    (diversi.isEmpty() ? traduci("Confronti", "stessi dati") : diversi.join(QStringLiteral(", ")));
        righe.push_back(riga.toStdString());
    }
    return righe;
}

void Form16::aggiornaLegenda()
{
    if (confronti_.empty()) {
        legenda_->hide();
        legenda_->clear();
        return;
    }
    collocaLegenda();
    const std::vector<std::string> intere = legendaConfronti();
    const QStringList righe = righeDellaLegenda(intere);
    QStringList html;
    for (qsizetype i = 0; i < righe.size(); ++i)
        html << QStringLiteral("<span style=\"color:%1\">&#9632;</span> %2")
                    .arg(runtime::coloreQt(confronti_[std::size_t(i)].colore, palette()).name(),
                         righe[i].toHtmlEscaped());
    legenda_->setText(html.join(QStringLiteral("<br>")));
    // Whole, for a screen reader and the tooltip: a line may be cut short on the chart.
    QStringList tutte;
    for (const std::string &r : intere)
        tutte << QString::fromStdString(r);
    legenda_->setAccessibleName(traduci("Confronti", "Soluzioni a confronto"));
    legenda_->setAccessibleDescription(tutte.join(QLatin1Char('\n')));
    legenda_->setToolTip(tutte.join(QLatin1Char('\n')));
    legenda_->show();
}

QStringList Form16::righeDellaLegenda(const std::vector<std::string> &intere) const
{
    // One line each, cut with "…" where the chart ends: below the legend
    // stand the ROC chart's frame and, right of the chart, the submarine.
    const QFontMetrics metrica(widget(controlli::legendaFOM)->font());
    const int larghezza =
        int(areaDellaLegenda().width() * pixelPerTwip()) - metrica.horizontalAdvance(QStringLiteral("\u25A0 "));
    QStringList righe;
    for (const std::string &r : intere)
        righe << metrica.elidedText(QString::fromStdString(r), Qt::ElideRight, larghezza);
    return righe;
}

QRect Form16::areaDellaLegenda() const
{
    // Right of the grid (the legends above reach into its last column).
    const runtime::Controllo *fom = riga(controlli::legendaFOM);
    const int sinistra = std::max(fom->left, grafico::Geometria::destra + distanzaDallaLegenda / 2);
    const int alto = fom->top + fom->height + distanzaDallaLegenda;
    return {sinistra, alto, areaDelGrafico.right() - sinistra, grigliaDelGrafico.bottom() - alto};
}

void Form16::collocaLegenda()
{
    const QRect twip = areaDellaLegenda();
    const double s = pixelPerTwip();
    legenda_->setFont(widget(controlli::legendaFOM)->font());
    // As tall as its lines: the ROC chart's frame stands below.
    const int alto = QFontMetrics(legenda_->font()).lineSpacing() * int(confronti_.size()) + 2;
    legenda_->setGeometry(QRectF(twip.left() * s, twip.top() * s, twip.width() * s, alto).toRect());
}

} // namespace finestra
