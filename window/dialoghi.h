// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLayout;
class QPushButton;

namespace finestra {

// A number typed into a dialog's box: a comma is the point, and the text
// must be a number as a whole ("90", "0,5"), not a number's start.
std::optional<double> numeroScritto(QString testo);

// A small dialog that computes as its boxes are typed: under an explanation
// and the dialog's own boxes, a line gives the result or says why there is
// none, and OK accepts only with a result. A subclass says what the line
// says and whether there is a result, lays its boxes out with disponi() at
// the end of its constructor, and calls aggiorna() as they change.
class DialogoDiCalcolo : public QDialog {
public:
    // The result line, named by what it says and reached with Tab after the boxes.
    QLabel *esito() const { return esito_; }

protected:
    DialogoDiCalcolo(const QString &titolo, const QString &spiegazione, QWidget *genitore);
    // The explanation, `caselle`, the result line and OK and Cancel, in this
    // order on the screen and for Tab; then the line is brought up to date.
    void disponi(QLayout *caselle);
    // The line and OK for what the boxes hold now.
    void aggiorna();
    virtual QString testoDellEsito() const = 0;
    virtual bool valido() const = 0;

private:
    QLabel *spiegazione_;
    QLabel *esito_ = nullptr;
    QPushButton *ok_ = nullptr;
};

} // namespace finestra
