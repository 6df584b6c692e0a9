// SPDX-License-Identifier: GPL-3.0-or-later
// The window in each language it speaks: Italian, its own, and English.
// Every caption fits its control in both; in English nothing Italian is left
// (captions, choices, names and descriptions for screen readers, messages,
// explanations, the menu, the copied results, the save dialog, Qt's own
// texts), and the choices still mean their rows.
#include "avvio.h"
#include "controlli.h"
#include "form16_di_prova.h"
#include "layout.h"

#include <QAbstractTextDocumentLayout>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "menu_di_casella.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

namespace c = finestra::controlli;

const QString traduzioni = QStringLiteral(":/i18n/sonar-passivo");

// The texts of a control a person reads or hears, by kind.
std::vector<std::pair<std::string, QString>> testiDi(const QWidget *w)
{
    std::vector<std::pair<std::string, QString>> testi = {{"accessibleName", w->accessibleName()},
                                                          {"accessibleDescription", w->accessibleDescription()},
                                                          {"toolTip", w->toolTip()}};
    if (const auto *etichetta = qobject_cast<const QLabel *>(w))
        testi.emplace_back("text", etichetta->text());
    if (const auto *pulsante = qobject_cast<const QPushButton *>(w))
        testi.emplace_back("text", pulsante->text());
    if (const auto *lista = qobject_cast<const QComboBox *>(w)) {
        testi.emplace_back("currentText", lista->currentText());
        for (int i = 0; i < lista->count(); ++i)
            testi.emplace_back("item " + std::to_string(i), lista->itemText(i));
    }
    return testi;
}

// The texts of the window that read the same in both languages: symbols,
// units and numbers.
const std::set<QString> uguali = {
    QString(),
    QStringLiteral("200 dB"),
    QStringLiteral("0 dB            0"),
    QStringLiteral("F1(Hz)"),
    QStringLiteral("F2(Hz)"),
    QStringLiteral("SL(dB)"),
    QStringLiteral("NL(dB)"),
    QStringLiteral("DI(dB)"),
    QStringLiteral("d"),
    QStringLiteral("RC"),
    QStringLiteral("Reset"),
    QStringLiteral("SL"),
    QStringLiteral("NL"),
    QStringLiteral("D cm."),
    QStringLiteral("H  cm."),
    QStringLiteral("(DI) dB"),
    QStringLiteral("SS=0"),
    QStringLiteral("SS=1/2"),
    QStringLiteral("SS=1"),
    QStringLiteral("SS=2"),
    QStringLiteral("SS=4"),
    QStringLiteral("SS=6"),
};

class Lingue : public testing::TestWithParam<const char *> {
protected:
    // The language first: the window is built in it.
    runtime::Lingua lingua{GetParam(), traduzioni};
    Form16DiProva prova;
};

INSTANTIATE_TEST_SUITE_P(ItalianoEInglese, Lingue, testing::Values("it", "en"));

// At the design font and 96 DPI, measured against the control's width in the
// layout: a one-line caption within it, a wrapped one without a word wider
// than it and without a line below its bottom, a button's caption within its
// margins, every item of a choice within its text field.
TEST_P(Lingue, EveryCaptionFitsItsControl)
{
    ASSERT_EQ(prova.form->logicalDpiX(), 96);
    for (const runtime::Controllo &riga : finestra::layoutForm16().controlli) {
        QWidget *w = prova.form->controllo(riga.nome, riga.indice);
        ASSERT_NE(w, nullptr) << riga.nome;
        const int larghezza = int(riga.width / 15);
        const QFontMetrics metrica = w->fontMetrics();
        if (const auto *etichetta = qobject_cast<QLabel *>(w)) {
            const QString testo = etichetta->text();
            if (!etichetta->wordWrap()) {
                EXPECT_LE(metrica.horizontalAdvance(testo), larghezza) << riga.nome << ": " << testo.toStdString();
                continue;
            }
            for (const QString &parola : testo.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                EXPECT_LE(metrica.horizontalAdvance(parola), etichetta->contentsRect().width())
                    << riga.nome << ": " << parola.toStdString();
            EXPECT_LE(etichetta->heightForWidth(etichetta->width()), int(riga.height / 15))
                << riga.nome << " loses lines: " << testo.toStdString();
        } else if (const auto *pulsante = qobject_cast<QPushButton *>(w)) {
            const int margine = pulsante->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, pulsante);
            EXPECT_LE(metrica.horizontalAdvance(pulsante->text()) + margine, larghezza)
                << riga.nome << ": " << pulsante->text().toStdString();
        } else if (const auto *lista = qobject_cast<QComboBox *>(w)) {
            QStyleOptionComboBox opzioni;
            opzioni.initFrom(lista);
            opzioni.editable = true;
            const QRect campo =
                lista->style()->subControlRect(QStyle::CC_ComboBox, &opzioni, QStyle::SC_ComboBoxEditField, lista);
            QStringList voci{lista->currentText()};
            for (int i = 0; i < lista->count(); ++i)
                voci << lista->itemText(i);
            for (const QString &voce : voci)
                EXPECT_LE(metrica.horizontalAdvance(voce), campo.width()) << riga.nome << ": " << voce.toStdString();
        }
    }
}

// The worked example reads as a column whatever the font: each of its twelve
// pieces starts a line at the left edge, at the window's font and at larger
// and wider ones (a piece wider than the label may wrap, within itself).
TEST_P(Lingue, WorkedExampleReadsAsAColumnInAnyFont)
{
    const QLabel *esempio = prova.form->widget(c::esempioDiCalcolo);
    const QString testo = esempio->text();
    const QStringList pezzi = testo.split(QLatin1Char('\n'));
    ASSERT_EQ(pezzi.size(), 12);
    for (const QFont &font :
         {esempio->font(), QFont(QStringLiteral("DejaVu Sans"), 11), QFont(QStringLiteral("Liberation Mono"), 9),
          QFont(QStringLiteral("Liberation Serif"), 7)}) {
        QTextDocument documento;
        documento.setDocumentMargin(0);
        documento.setDefaultFont(font);
        documento.setPlainText(testo);
        documento.setTextWidth(esempio->contentsRect().width());
        documento.documentLayout()->documentSize(); // laid out now
        int inizio = 0;
        for (const QString &pezzo : pezzi) {
            const QTextBlock blocco = documento.findBlock(inizio);
            const int posizione = inizio - blocco.position();
            const QTextLine riga = blocco.layout()->lineForTextPosition(posizione);
            ASSERT_TRUE(riga.isValid());
            EXPECT_EQ(riga.textStart(), posizione) << font.family().toStdString() << ": " << pezzo.toStdString();
            EXPECT_EQ(riga.cursorToX(posizione), 0) << font.family().toStdString() << ": " << pezzo.toStdString();
            inizio += int(pezzo.size()) + 1;
        }
    }
}

TEST_P(Lingue, WorkedExampleGivesRAndTheChoicesKeepTheirMeaning)
{
    const QComboBox *propagazione = prova.scelta(c::propagazione);
    const std::pair<int, const char *> casi[] = {{0, "17"}, {1, "26"}};
    for (const auto &[riga, R] : casi) {
        prova.esempio(propagazione->itemText(riga));
        prova.premi(c::calcolo);
        EXPECT_EQ(prova.didascalia(c::R), R) << propagazione->itemText(riga).toStdString();
    }
    // The speed's first row, 10 knots: 127.5 dB less 6.67 dB an octave.
    prova.scegli(c::velocita, prova.scelta(c::velocita)->itemText(0));
    prova.premi(c::calcoloSL);
    EXPECT_EQ(prova.didascalia(c::stimaSL), "104.5");
    EXPECT_TRUE(prova.registro->messaggi.empty());
}

TEST(Inglese, NothingItalianIsLeftInTheWindow)
{
    Form16DiProva italiana;
    const runtime::Lingua inglese("en", traduzioni);
    ASSERT_EQ(runtime::linguaCorrente(), "en");
    Form16DiProva prova;
    EXPECT_EQ(prova.form->windowTitle(), "PASSIVE SONAR-variable simulator-");
    int confrontati = 0;
    for (const runtime::Controllo &riga : finestra::layoutForm16().controlli) {
        const auto it = testiDi(italiana.form->controllo(riga.nome, riga.indice));
        const auto en = testiDi(prova.form->controllo(riga.nome, riga.indice));
        ASSERT_EQ(it.size(), en.size()) << riga.nome;
        for (std::size_t i = 0; i < it.size(); ++i) {
            ++confrontati;
            if (it[i].second == en[i].second) {
                EXPECT_TRUE(uguali.count(it[i].second))
                    << riga.nome << " " << it[i].first << " is still Italian: \"" << it[i].second.toStdString() << '"';
            }
        }
    }
    EXPECT_GT(confrontati, 200);
}

TEST(Inglese, MessagesExplanationsMenuResultsAndDialogAreEnglish)
{
    const runtime::Lingua inglese("en", traduzioni);
    Form16DiProva prova;
    prova.esempio(QStringLiteral("Spherical"));
    prova.premi(c::calcolo);
    ASSERT_EQ(prova.didascalia(c::R), "17");
    const QString spiegazione = prova.form->widget(c::R)->toolTip();
    EXPECT_TRUE(spiegazione.startsWith(QStringLiteral("Detection range R (km)\nCentre frequency f = 10.954 kHz\n")))
        << spiegazione.toStdString();
    EXPECT_TRUE(spiegazione.endsWith(QStringLiteral("Spreading Spherical (k = 20)"))) << spiegazione.toStdString();

    const std::string risultati = prova.form->risultatiTabulati();
    EXPECT_EQ(risultati.substr(0, risultati.find('\n')), "Quantity\tValue\tUnit");
    EXPECT_NE(risultati.find("Range found\t"), std::string::npos) << risultati;

    const auto lettura = prova.form->suggerimento(500 + 64.4 * 50, 4980 - 22.4 * 100);
    ASSERT_TRUE(lettura);
    EXPECT_EQ(lettura->substr(0, lettura->find('\n')), "Range 50.00 km, level 100.0 dB");

    QStringList voci;
    const auto menu = prova.form->menuGrafico();
    for (const QAction *azione : menu->actions())
        voci << azione->text();
    EXPECT_EQ(voci.join(QLatin1Char('|')), "Copy chart|Save chart…|Copy results||Open scenario…|Save "
                                           "scenario…|History…|d from Pd and Pfa…|Model…||Compare|"
                                           "Remove comparison");
    EXPECT_EQ(prova.form->dialogoDiSalvataggio()->nameFilters().constFirst(), "PNG image (*.png)");
    // The model's dialog and what a result says of the model.
    const auto modello = prova.form->dialogoModello();
    EXPECT_EQ(modello->windowTitle(), "Absorption and spreading model");
    EXPECT_EQ(modello->scelta(sonar::ModelloAssorbimento::Programma)->text(), "The program's formula");
    EXPECT_EQ(modello->esito()->text(), "α = 0.0600 dB/km at 1 kHz, 1.0789 dB/km at 10 kHz");
    EXPECT_TRUE(spiegazione.contains(QStringLiteral("\nAbsorption model: The program's formula\n")))
        << spiegazione.toStdString();
    EXPECT_NE(lettura->find("\nModel: The program's formula"), std::string::npos) << *lettura;

    prova.scrivi(c::F1, QStringLiteral("-8000"));
    prova.premi(c::calcolo);
    ASSERT_EQ(prova.registro->messaggi.size(), 1u);
    EXPECT_EQ(prova.registro->messaggi[0].substr(0, 30), "F1 and F2 have opposite signs:");

    EXPECT_EQ(vociDelMenu(), "&Undo|&Redo|Cu&t|&Copy|&Paste|Delete|Select All");
}

// Qt's own texts follow the window's language, and a language ends with the
// object that set it.
TEST(Lingua, QtsOwnTextsFollowTheWindowsLanguage)
{
    ASSERT_EQ(runtime::linguaCorrente(), "it");
    const std::string inglese = "&Undo|&Redo|Cu&t|&Copy|&Paste|Delete|Select All";
    {
        const runtime::Lingua lingua("it", traduzioni);
        EXPECT_EQ(vociDelMenu(), "Ann&ulla|&Rifai|&Taglia|&Copia|&Incolla|Elimina|Seleziona tutto");
    }
    {
        const runtime::Lingua lingua("en", traduzioni);
        EXPECT_EQ(runtime::linguaCorrente(), "en");
        EXPECT_EQ(vociDelMenu(), inglese);
    }
    EXPECT_EQ(runtime::linguaCorrente(), "it");
    EXPECT_EQ(vociDelMenu(), inglese) << "no translator is left behind";
}

} // namespace
