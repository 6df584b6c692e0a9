// SPDX-License-Identifier: GPL-3.0-or-later
#include "form16_di_prova.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace c = finestra::controlli;

// Sets each box through the form's own scrivi rather than by key events, so it is quicker than
// Form16DiProva::esempio. Unlike that method it also fills D and H, and the propagation is written
// after every box.
void scriviEsempio(finestra::Form16 &form, const char *propagazione)
{
    for (const auto &[casella, valore] : {std::pair{c::F1, "8000"},
                                          {c::F2, "15000"},
                                          {c::SL, "112"},
                                          {c::NL, "48"},
                                          {c::DI, "24.5"},
                                          {c::RC, "1"},
                                          {c::d, "2"},
                                          {c::D, "100"},
                                          {c::H, "50"}})
        form.scrivi(casella, valore);
    form.scrivi(c::propagazione, propagazione);
}

// registro is declared before form in the class, so the shared recorder already exists when the
// window is built with it. Swapping the two members would hand the window an empty pointer.
Form16DiProva::Form16DiProva()
    : form(std::make_unique<finestra::Form16>(registro))
{
}

bool Form16DiProva::mostra()
{
    form->show();
    // Being exposed is not enough: the test waits further until the canvas holds at least one
    // drawing, which the first paint provides.
    if (!QTest::qWaitForWindowExposed(form.get()))
        return false;
    // The first paint draws the chart's background.
    return QTest::qWaitFor([this] { return !form->tela().disegni().empty(); });
}

std::string testoDi(const finestra::Form16 &form, c::Nome nome)
{
    QWidget *w = form.controllo(nome);
    // A line edit gives its text and a combo box its current text. Any other kind of control
    // throws, which lets callers walk a list of mixed roles and learn which ones hold no text.
    if (const auto *casella = qobject_cast<QLineEdit *>(w))
        return casella->text().toStdString();
    if (const auto *scelta = qobject_cast<QComboBox *>(w))
        return scelta->currentText().toStdString();
    // The benchmarks share this without GoogleTest: a test reports the
    // exception as its failure.
    throw std::invalid_argument(std::string(nome) + " holds no text");
}

std::string didascaliaDi(const finestra::Form16 &form, c::Nome nome, int indice)
{
    // indice picks one of several controls sharing a role; -1 is the default that didascalia
    // passes.
    QWidget *w = form.controllo(nome, indice);
    if (const auto *etichetta = qobject_cast<QLabel *>(w))
        return etichetta->text().toStdString();
    if (const auto *pulsante = qobject_cast<QPushButton *>(w))
        return pulsante->text().toStdString();
    throw std::invalid_argument(std::string(nome) + " has no caption");
}

QLineEdit *Form16DiProva::casella(c::Nome nome) const { return qobject_cast<QLineEdit *>(form->controllo(nome)); }

QComboBox *Form16DiProva::scelta(c::Nome nome) const { return qobject_cast<QComboBox *>(form->controllo(nome)); }

void Form16DiProva::scrivi(c::Nome casella, const QString &testo)
{
    // Real key events make the box react as it does to typing, with textEdited and its validator.
    // Backspace over the selection empties the box before the new text goes in.
    QLineEdit *box = this->casella(casella);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, testo);
}

void Form16DiProva::scegli(c::Nome scelta, const QString &testo)
{
    // The combo box must be editable, because lineEdit() is null otherwise and the next line would
    // dereference it.
    QComboBox *combo = this->scelta(scelta);
    combo->setFocus();
    combo->lineEdit()->selectAll();
    QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(combo->lineEdit(), testo);
}

void Form16DiProva::premi(c::Nome pulsante)
{
    // A role that is not a push button casts to null.
    QTest::mouseClick(qobject_cast<QPushButton *>(form->controllo(pulsante)), Qt::LeftButton);
}

void Form16DiProva::esempio(const QString &propagazione)
{
    // Only the seven boxes of the range calculation and the propagation are typed. D and H keep
    // whatever they held.
    scrivi(c::F1, QStringLiteral("8000"));
    scrivi(c::F2, QStringLiteral("15000"));
    scrivi(c::SL, QStringLiteral("112"));
    scrivi(c::NL, QStringLiteral("48"));
    scrivi(c::DI, QStringLiteral("24.5"));
    scrivi(c::RC, QStringLiteral("1"));
    scrivi(c::d, QStringLiteral("2"));
    scegli(c::propagazione, propagazione);
}
