// SPDX-License-Identifier: GPL-3.0-or-later
#include "indice.h"

#include "conversioni.h"
#include "immagini.h"
#include "rivelazione.h"
#include "traduzione.h"

#include <QFormLayout>
#include <QLineEdit>

#include <cmath>

namespace finestra {

namespace {

// Decimals that show three significant digits of a positive quantity.
int decimaliPerTreCifre(double q) { return std::clamp(2 - int(std::floor(std::log10(q))), 0, 10); }

} // namespace

// Decimals are chosen from the end nearer to p: from p itself below 50, from 100 − p from 50 up.
// At 0, at 100 or beyond either end, no decimals are shown. Very small values are capped at 10
// decimals.
QString percento(double p)
{
    const double resto = 100 - p;
    // Worked values: 89.7 leaves 10.3, whose log10 floors to 1, so 2 − 1 = 1 decimal and the text
    // is "89.7". 90 leaves 10, which also gives 1 decimal, so the text is "90.0" and the trimming
    // below cuts it to "90". 1.02 has log10 flooring to 0, so it keeps 2 decimals: "1.02".
    const int decimali = p >= 50 ? (resto > 0 ? decimaliPerTreCifre(resto) : 0) : (p > 0 ? decimaliPerTreCifre(p) : 0);
    QString testo = QString::number(p, 'f', decimali);
    // No trailing zeros: 90 %, not 90.0 %.
    if (testo.contains(QLatin1Char('.'))) {
        // Zeros are cut only after a decimal point, so whole numbers such as "100" keep theirs.
        while (testo.endsWith(QLatin1Char('0')))
            testo.chop(1);
        // A lone point left after trimming, as in "90.", goes too.
        if (testo.endsWith(QLatin1Char('.')))
            testo.chop(1);
    }
    return testo;
}

// The value is rounded to hundredths first, so 13.0249 is written "13.02".
QString indiceScritto(double d) { return QString::number(std::round(d * 100) / 100, 'f', 2); }

QString origineDellIndice(double d, double pfa, double pd)
{
    // The placeholders go d, Pd, Pfa, while the parameters go d, pfa, pd, so pd and pfa swap
    // places in the arg() call.
    return traduci("Indice", "d = %1 da Pd %2 %, Pfa %3 %").arg(indiceScritto(d), percento(pd), percento(pfa));
}

QString messaggioProbabilita(sonar::ProbabilitaNonValide problema)
{
    // Any problem other than FuoriIntervallo gets the "Pd must exceed Pfa" text.
    return problema == sonar::ProbabilitaNonValide::FuoriIntervallo
               ? traduci("Indice", "Pd e Pfa devono essere fra 0 e 100 %, estremi esclusi.")
               : traduci("Indice", "Pd deve essere maggiore di Pfa: altrimenti non c'è nulla da rivelare.");
}

std::optional<std::string> letturaRoc(QPointF punto)
{
    if (!roc::nellaCornice(punto.x(), punto.y()))
        return std::nullopt;
    // The point is turned back into percentages on the chart's normal-probability scales.
    const double pfa = roc::pfaDaX(punto.x()), pd = roc::privDaY(punto.y());
    QString testo = traduci("Indice", "P.fa %1 %, P.riv %2 %").arg(percento(pfa), percento(pd));
    // An engaged result means the pair is invalid, so the line says there is no d. Otherwise the
    // line shows the point's d, rounded as the d box gets it.
    if (sonar::controllaProbabilita(pfa, pd))
        testo += QLatin1Char('\n') + traduci("Indice", "Nessun d: P.riv deve superare P.fa.");
    else
        testo += QLatin1Char('\n') + traduci("Indice", "d = %1 (un clic lo scrive nella casella d)")
                                         .arg(indiceScritto(sonar::indiceDiRivelazione(pfa, pd)));
    return testo.toStdString();
}

DialogoIndice::DialogoIndice(QWidget *genitore)
    : DialogoDiCalcolo(traduci("Indice", "d da Pd e Pfa"),
                       traduci("Indice", "Il modello delle curve ROC, un segnale noto in rumore gaussiano: "
                                         "d = (Φ⁻¹(1 − Pfa) − Φ⁻¹(1 − Pd))²."),
                       genitore)
    , pd_(new QLineEdit(this))
    , pfa_(new QLineEdit(this))
{
    auto *campi = new QFormLayout;
    campi->addRow(traduci("Indice", "Probabilità di rivelazione Pd (%):"), pd_);
    campi->addRow(traduci("Indice", "Probabilità di falso allarme Pfa (%):"), pfa_);
    // Either box's every edit recomputes the result text and the OK state through aggiorna().
    connect(pd_, &QLineEdit::textChanged, this, [this] { aggiorna(); });
    connect(pfa_, &QLineEdit::textChanged, this, [this] { aggiorna(); });
    disponi(campi);
}

std::optional<DialogoIndice::Valori> DialogoIndice::valori() const
{
    // The result is empty if either text fails to read as a number or the pair is invalid.
    // valido() relies on this, so OK is enabled only when a d exists.
    const auto pd = numeroScritto(pd_->text()), pfa = numeroScritto(pfa_->text());
    if (!pd || !pfa || sonar::controllaProbabilita(*pfa, *pd))
        return std::nullopt;
    return Valori{*pd, *pfa, sonar::indiceDiRivelazione(*pfa, *pd)};
}

QString DialogoIndice::testoDellEsito() const
{
    const auto pd = numeroScritto(pd_->text()), pfa = numeroScritto(pfa_->text());
    // Blank boxes are checked before the parse results, so an empty field gets a prompt with an
    // example instead of the "must be numbers" error.
    if (pd_->text().trimmed().isEmpty() || pfa_->text().trimmed().isEmpty())
        return traduci("Indice", "Scrivere Pd e Pfa in percentuale, per esempio 90 e 1.");
    if (!pd || !pfa)
        return traduci("Indice", "Pd e Pfa devono essere numeri (percentuali fra 0 e 100).");
    if (const auto problema = sonar::controllaProbabilita(*pfa, *pd))
        return messaggioProbabilita(*problema);
    return traduci("Indice", "d = %1").arg(indiceScritto(sonar::indiceDiRivelazione(*pfa, *pd)));
}

} // namespace finestra
