// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialoghi.h"
#include "rivelazione.h"

#include <QPointF>
#include <QString>

#include <optional>
#include <string>

class QLineEdit;

namespace finestra {

// A probability in percent as the window writes it: three significant
// digits, counted from 100 % above 50 %, without trailing zeros (89.7, 90,
// 99.999, 1.02, 1, 0.0001).
QString percento(double p);

// The detection index as the d box gets it: two decimals ("13.02").
QString indiceScritto(double d);

// Where d came from, for the box's tooltip: "d = 13.02 da Pd 90 %, Pfa 1 %".
QString origineDellIndice(double d, double pfa, double pd);

// Why a pair of probabilities has no d, as the person reads it.
QString messaggioProbabilita(sonar::ProbabilitaNonValide problema);

// The ROC chart's readout at a point of the picture: Pfa, Pd and the d of
// that point; none outside the chart's frame.
std::optional<std::string> letturaRoc(QPointF punto);

// "d da Pd e Pfa…": Pd and Pfa in percent, d shown as they are typed, or
// why there is none; OK only with a d.
class DialogoIndice : public DialogoDiCalcolo {
public:
    explicit DialogoIndice(QWidget *genitore);
    QLineEdit *pd() const { return pd_; }
    QLineEdit *pfa() const { return pfa_; }
    // The probabilities typed and their d, once both read as a valid pair.
    struct Valori {
        double pd, pfa, d;
    };
    std::optional<Valori> valori() const;

private:
    QString testoDellEsito() const override;
    bool valido() const override { return bool(valori()); }
    QLineEdit *pd_, *pfa_;
};

} // namespace finestra
