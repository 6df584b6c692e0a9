// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialoghi.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace finestra {

std::optional<double> numeroScritto(QString testo)
{
    testo = testo.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    bool letto = false;
    const double valore = testo.toDouble(&letto);
    return letto ? std::optional<double>(valore) : std::nullopt;
}

DialogoDiCalcolo::DialogoDiCalcolo(const QString &titolo, const QString &spiegazione, QWidget *genitore)
    : QDialog(genitore)
    , spiegazione_(new QLabel(spiegazione, this))
{
    // The result line and OK are made only in disponi(), so until then aggiorna() does nothing.
    setWindowTitle(titolo);
    spiegazione_->setWordWrap(true);
}

void DialogoDiCalcolo::disponi(QLayout *caselle)
{
    // Made after the subclass's boxes, so that Tab reaches them after the boxes.
    esito_ = new QLabel(this);
    esito_->setWordWrap(true);
    esito_->setFocusPolicy(Qt::TabFocus);
    auto *pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = pulsanti->button(QDialogButtonBox::Ok);
    // Valid input is checked again when OK is pressed, so the dialog closes with a result only if
    // the boxes still hold one.
    connect(pulsanti, &QDialogButtonBox::accepted, this, [this] {
        if (valido())
            accept();
    });
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *disposizione = new QVBoxLayout(this);
    disposizione->addWidget(spiegazione_);
    disposizione->addLayout(caselle);
    disposizione->addWidget(esito_);
    disposizione->addWidget(pulsanti);
    // Now that the line exists, it and OK reflect what the boxes already hold.
    aggiorna();
}

void DialogoDiCalcolo::aggiorna()
{
    // Before disponi() there is no line yet: the boxes being filled in.
    if (!esito_)
        return;
    esito_->setText(testoDellEsito());
    // OK stays disabled while there is no result.
    ok_->setEnabled(valido());
}

} // namespace finestra
