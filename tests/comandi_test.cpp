// SPDX-License-Identifier: GPL-3.0-or-later
// The working calculator driven as a person drives it: keys typed into the
// boxes, texts typed into the choices, clicks on the buttons.
#include "form16_di_prova.h"
#include "geometria.h"
#include "messaggi.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

using runtime::Disegno;
namespace colori = runtime::colori;
namespace c = finestra::controlli;

using G = grafico::Geometria;

namespace {

// Each test starts from a freshly shown form; a failed ASSERT in SetUp skips the test body.
class Comandi : public testing::Test, protected Form16DiProva {
protected:
    void SetUp() override { ASSERT_TRUE(mostra()); }

    // Snapshot of every box's and every choice's text, keyed by control name, so tests can compare
    // the whole input state before and after an action.
    std::map<std::string, std::string> caselle() const
    {
        std::map<std::string, std::string> t;
        for (const c::Nome n : c::caselle)
            t[std::string(n)] = testoDi(*form, n);
        for (const c::Nome n : c::scelte)
            t[std::string(n)] = testoDi(*form, n);
        return t;
    }

    // Counts the drawings on the canvas that match both the type and the colour.
    long conta(Disegno::Tipo tipo, runtime::Colore colore) const
    {
        const auto &d = form->tela().disegni();
        return std::count_if(d.begin(), d.end(),
                             [&](const Disegno &x) { return x.tipo == tipo && x.colore == colore; });
    }

    // The canvas after a range solution whose guard failed: the background
    // and one red circle on the chart's origin.
    void soloSfondoEMarcatoreNellOrigine() const
    {
        const auto &d = form->tela().disegni();
        // Background plus exactly one drawing, so no curve was drawn.
        ASSERT_EQ(d.size(), std::size_t{G::disegniDelloSfondo + 1});
        EXPECT_EQ(conta(Disegno::Tipo::Punto, colori::bluScuro), 6615);
        const Disegno &cerchio = d.back();
        EXPECT_EQ(cerchio.tipo, Disegno::Tipo::Cerchio);
        EXPECT_EQ(cerchio.colore, colori::rosso);
        EXPECT_EQ(cerchio.x1, 500);
        EXPECT_EQ(cerchio.y1, 4980);
    }
};

// The propagation texts are typed into the choice. "Propagazione" gives the same 17 as "Sferica",
// and none of the three logs a message.
TEST_F(Comandi, WorkedExampleGivesSeventeenOrTwentySixKilometres)
{
    struct Caso {
        const char *propagazione;
        const char *R;
    };
    // Inside the loop body, c:: still names the namespace alias, because lookup of a name before
    // :: ignores variables.
    for (const Caso c : {Caso{"Sferica", "17"}, Caso{"Sfer.cil.", "26"}, Caso{"Propagazione", "17"}}) {
        esempio(QString::fromUtf8(c.propagazione));
        premi(c::calcolo);
        EXPECT_EQ(didascalia(c::R), c.R) << c.propagazione;
    }
    EXPECT_TRUE(registro->messaggi.empty());
}

TEST_F(Comandi, RangeSolutionDrawsBackgroundCurvesAndOneMarker)
{
    esempio();
    premi(c::calcolo);
    const auto &d = form->tela().disegni();
    // A full solution: background, the curves, and one marker as the last drawing.
    ASSERT_EQ(d.size(), std::size_t{G::disegniDelloSfondo + G::disegniDelleCurve + 1});
    EXPECT_EQ(conta(Disegno::Tipo::Punto, colori::bluScuro), 6615);
    EXPECT_EQ(conta(Disegno::Tipo::Punto, colori::blu), 1000);
    EXPECT_EQ(conta(Disegno::Tipo::Punto, colori::rosso), 1000);
    EXPECT_EQ(conta(Disegno::Tipo::Cerchio, colori::rosso), 1);
    // The marker's coordinates are compared exactly as floats.
    EXPECT_EQ(d.back().x1, 1659.199951171875f);
    EXPECT_EQ(d.back().y1, 2561.7294921875f);

    // A second click erases the first solution before drawing the next.
    premi(c::calcolo);
    // Same count as after the first click, so nothing accumulates.
    EXPECT_EQ(form->tela().disegni().size(), std::size_t{G::disegniDelloSfondo + G::disegniDelleCurve + 1});
}

// With the boxes as the form starts, calcolo leaves R empty and draws only the background and the
// origin marker. The three estimate buttons then change no input and leave their labels empty.
TEST_F(Comandi, RightAfterStartCalcoloDrawsTheMarkerAtTheOriginAndEstimatesChangeNothing)
{
    const auto prima = caselle();
    premi(c::calcolo);
    EXPECT_EQ(didascalia(c::R), "");
    soloSfondoEMarcatoreNellOrigine();
    for (const c::Nome pulsante : {c::calcoloNL, c::calcoloSL, c::calcoloDI})
        premi(pulsante);
    EXPECT_EQ(caselle(), prima);
    for (const c::Nome risultato : {c::stimaSL, c::stimaNL, c::stimaDI})
        EXPECT_EQ(didascalia(risultato), "") << risultato;
}

TEST_F(Comandi, NoiseEstimateFeedsTheNextRangeSolution)
{
    esempio();
    premi(c::calcoloNL); // "SS=0" is the initial choice
    // The estimate is written both into the NL box and into its label.
    EXPECT_EQ(testo(c::NL), "26.9");
    EXPECT_EQ(didascalia(c::stimaNL), "26.9");
    premi(c::calcolo);
    // The example gives 17 without the estimate, so 30 shows that calcolo read the new NL.
    EXPECT_EQ(didascalia(c::R), "30");

    scegli(c::statoDelMare, "SS=1/2");
    premi(c::calcoloNL);
    // Results may end in a bare point, as "33." does.
    EXPECT_EQ(testo(c::NL), "33.");
    EXPECT_EQ(didascalia(c::stimaNL), "33.");
}

TEST_F(Comandi, SourceAndDirectivityEstimatesWriteBoxAndLabel)
{
    esempio();
    scegli(c::velocita, "15 nodi");
    premi(c::calcoloSL);
    // At "15 nodi", the source estimate fills both label and box with "115.".
    EXPECT_EQ(didascalia(c::stimaSL), "115.");
    EXPECT_EQ(testo(c::SL), "115.");

    scrivi(c::D, "100");
    scrivi(c::H, "50");
    premi(c::calcoloDI);
    // D = 100 and H = 50 give a directivity index of 25.1.
    EXPECT_EQ(testo(c::DI), "25.1");
    EXPECT_EQ(didascalia(c::stimaDI), "25.1");
}

TEST_F(Comandi, ChoiceTextMatchingNoRowWritesEmptyTexts)
{
    esempio();
    premi(c::calcoloNL);
    premi(c::calcoloSL);
    ASSERT_EQ(testo(c::NL), "26.9");
    // "SS=3" and "10 Nodi" (capital N) match no row. The earlier 26.9 is replaced by empty text,
    // and no message is shown.
    scegli(c::statoDelMare, "SS=3");
    premi(c::calcoloNL);
    EXPECT_EQ(testo(c::NL), "");
    EXPECT_EQ(didascalia(c::stimaNL), "");
    scegli(c::velocita, "10 Nodi");
    premi(c::calcoloSL);
    EXPECT_EQ(testo(c::SL), "");
    EXPECT_EQ(didascalia(c::stimaSL), "");
}

TEST_F(Comandi, ZeroSourceLevelMatchesNothing)
{
    esempio();
    scrivi(c::SL, "0");
    premi(c::calcolo);
    // SL = 0 still yields R = "0", with the marker at the origin; only the marker is affected.
    EXPECT_EQ(didascalia(c::R), "0");
    EXPECT_EQ(form->tela().disegni().back().x1, 500);
    EXPECT_EQ(form->tela().disegni().back().y1, 4980);
    EXPECT_EQ(conta(Disegno::Tipo::Punto, colori::blu), 1000) << "the curves are drawn all the same";
}

TEST_F(Comandi, F1WithoutDigitsActsAsEmptyAndTheResultStays)
{
    esempio();
    premi(c::calcolo);
    ASSERT_EQ(didascalia(c::R), "17");
    // Each text lacks a digit. The guard fails, so R keeps the previous 17 while the canvas drops
    // back to background plus origin marker.
    for (const char *f1 : {"0", "-", ".", ""}) {
        scrivi(c::F1, QString::fromLatin1(f1));
        premi(c::calcolo);
        EXPECT_EQ(didascalia(c::R), "17") << '"' << f1 << "\": a failed guard leaves R as it was";
        soloSfondoEMarcatoreNellOrigine();
    }
    EXPECT_TRUE(registro->messaggi.empty()) << "a failed guard is silent";
}

TEST_F(Comandi, ResetEmptiesInputsAndResultsButKeepsRcAndTheChoices)
{
    // Every output is filled first, so the reset has something to clear.
    esempio("Sfer.cil.");
    scrivi(c::D, "100");
    scrivi(c::H, "50");
    scegli(c::statoDelMare, "SS=2");
    scegli(c::velocita, "20 nodi");
    premi(c::calcolo);
    premi(c::calcoloSL);
    premi(c::calcoloNL);
    premi(c::calcoloDI);
    premi(c::reset);
    for (const c::Nome c : {c::F1, c::F2, c::SL, c::NL, c::DI, c::d, c::D, c::H})
        EXPECT_EQ(testo(c), "") << c;
    for (const c::Nome r : {c::R, c::stimaSL, c::stimaNL, c::stimaDI})
        EXPECT_EQ(didascalia(r), "") << r;
    // RC is set back to "1", not emptied; the three choices keep whatever was chosen.
    EXPECT_EQ(testo(c::RC), "1");
    EXPECT_EQ(testo(c::propagazione), "Sfer.cil.");
    EXPECT_EQ(testo(c::statoDelMare), "SS=2");
    EXPECT_EQ(testo(c::velocita), "20 nodi");
    soloSfondoEMarcatoreNellOrigine();
}

TEST_F(Comandi, KeyFilterLetsOnlyNumbersSignsPointAndBackspaceThroughAndTakesACommaForThePoint)
{
    for (const c::Nome nome : {c::F1, c::F2, c::SL, c::NL, c::DI, c::RC, c::d, c::D, c::H}) {
        // Letters and spaces are dropped, and the comma becomes a point: "1a,2 b.3-+Z9" gives
        // "1.2.3-+9".
        scrivi(nome, "1a,2 b.3-+Z9");
        EXPECT_EQ(testo(nome), "1.2.3-+9") << nome;
    }
    QLineEdit *c = casella(c::F1);
    c->setFocus();
    c->setText("12.5");
    c->end(false);
    // None of these keys may change "12.5" or move the cursor from 4.
    QTest::keyClick(c, Qt::Key_Return);
    QTest::keyClick(c, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(c, Qt::Key_K, Qt::ControlModifier); // would delete to the end
    QTest::keyClick(c, Qt::Key_Home);
    QTest::keyClick(c, Qt::Key_U, Qt::ControlModifier); // would delete the line
    QTest::keyClick(c, Qt::Key_End);
    QTest::keyClick(c, Qt::Key_Space);
    QTest::keyClick(c, Qt::Key_Backspace, Qt::ControlModifier); // would delete a word
    EXPECT_EQ(c->text(), "12.5");
    EXPECT_EQ(c->cursorPosition(), 4);
    // Trace: Left puts the cursor at 3, before '5'. Backspace removes '.', giving "125" with the
    // cursor at 2. Home moves it to 0, and Delete removes '1', leaving "25".
    QTest::keyClick(c, Qt::Key_Left);
    QTest::keyClick(c, Qt::Key_Backspace);
    QTest::keyClick(c, Qt::Key_Home);
    QTest::keyClick(c, Qt::Key_Delete);
    EXPECT_EQ(c->text(), "25");
}

TEST_F(Comandi, StandardEditingShortcutsWorkInTheBoxes)
{
    QLineEdit *c = casella(c::F1);
    scrivi(c::F1, QStringLiteral("8000"));
    // Select all, cut: the box is empty and the text on the clipboard.
    QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(c, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(c->text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "8000");
    // Undo, redo.
    QTest::keyClick(c, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(c->text(), "8000");
    // Ctrl+Shift+Z redoes the cut, so the box is empty again.
    QTest::keyClick(c, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(c->text(), "");
    // Paste as the menu's "Incolla" does: unfiltered.
    QApplication::clipboard()->setText(QStringLiteral("8 000"));
    QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
    // Ctrl+V bypasses the key filter, so the space survives.
    EXPECT_EQ(c->text(), "8 000");
    // Copy from another box.
    scrivi(c::F2, QStringLiteral("15000"));
    QTest::keyClick(casella(c::F2), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(casella(c::F2), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "15000");
    EXPECT_EQ(testo(c::F2), "15000");
}

// "24,5" typed or pasted is 24.5: the worked example with a decimal comma
// gives 17, as with the point, and not the 176 of "245".
TEST_F(Comandi, ADecimalCommaTypedOrPastedIsThePoint)
{
    esempio();
    // Typed: the filter turns the comma into a point.
    scrivi(c::DI, QStringLiteral("24,5"));
    EXPECT_EQ(testo(c::DI), "24.5");
    premi(c::calcolo);
    EXPECT_EQ(didascalia(c::R), "17");

    QLineEdit *di = casella(c::DI);
    QApplication::clipboard()->setText(QStringLiteral("24,5"));
    // Both paste paths are tried, and each is followed by a calculation.
    const std::pair<const char *, std::function<void()>> incolla[] = {
        {"Ctrl+V", [di] { QTest::keyClick(di, Qt::Key_V, Qt::ControlModifier); }},
        {"the menu's paste", [di] { di->paste(); }},
    };
    for (const auto &[come, fai] : incolla) {
        di->setFocus();
        // Selecting everything first makes the paste replace the box's text.
        di->selectAll();
        fai();
        EXPECT_EQ(testo(c::DI), "24.5") << come;
        premi(c::calcolo);
        EXPECT_EQ(didascalia(c::R), "17") << come;
    }
    // A comma inside pasted text too; nothing else changes.
    QApplication::clipboard()->setText(QStringLiteral("1,5 e 2,25"));
    di->selectAll();
    di->paste();
    // Each comma becomes a point; letters and spaces stay.
    EXPECT_EQ(testo(c::DI), "1.5 e 2.25");
    EXPECT_TRUE(registro->messaggi.empty());
    // The tooltip mentions the "24,5" form.
    EXPECT_NE(di->toolTip().indexOf(QStringLiteral("24,5")), -1) << "the box's tooltip says so";
}

TEST_F(Comandi, PastedOrWrittenTextIsNotFilteredAndChoicesAreFree)
{
    QLineEdit *c = casella(c::F2);
    QApplication::clipboard()->setText(QStringLiteral("15 000 Hz"));
    c->setFocus();
    c->paste(); // what the box's context menu does
    EXPECT_EQ(c->text(), "15 000 Hz");
    // An editable choice accepts text that matches none of its items.
    scegli(c::propagazione, "Sfer.cil. ?");
    EXPECT_EQ(testo(c::propagazione), "Sfer.cil. ?");
}

TEST_F(Comandi, APastedMegabyteKeepsItsFirst32767CharactersInEveryBoxAndChoice)
{
    // 1 << 20 = 1,048,576 characters, far above 32767, the default maximum length of a QLineEdit.
    QApplication::clipboard()->setText(QString(1 << 20, u'7'));
    for (const c::Nome nome : std::initializer_list<c::Nome>{c::F1, c::RC, c::H, c::propagazione, c::statoDelMare}) {
        QWidget *w = form->controllo(nome);
        auto *c = qobject_cast<QLineEdit *>(w);
        // A choice is a QComboBox; the paste goes into its line edit, which the test expects every
        // choice here to have.
        if (!c)
            c = qobject_cast<QComboBox *>(w)->lineEdit();
        c->setFocus();
        c->selectAll();
        c->paste();
        EXPECT_EQ(c->text().size(), 32767) << nome;
    }
}

TEST_F(Comandi, PastedTextCountsByItsLeadingNumber)
{
    esempio();
    QApplication::clipboard()->setText(QStringLiteral("15000 Hz"));
    casella(c::F2)->selectAll();
    casella(c::F2)->paste();
    premi(c::calcolo);
    // "15000 Hz" counts as 15000, so the example still gives 17.
    EXPECT_EQ(didascalia(c::R), "17");
}

TEST(Messaggi, EveryCauseHasItsOwnMessageAndAnOutOfRangeQuantityIsNamed)
{
    using sonar::Causa;
    using sonar::Grandezza;
    std::set<std::string> testi;
    // Same quantity, six causes: the messages must all differ.
    for (const Causa causa : {Causa::BandaSegniOpposti, Causa::BandaNonCrescente, Causa::IndiceMancante,
                              Causa::IndiceNegativo, Causa::CostanteNegativa, Causa::DimensioniSegniOpposti})
        testi.insert(finestra::messaggio(sonar::ErroreDominio(causa, Grandezza::SogliaDT)));
    EXPECT_EQ(testi.size(), 6u) << "six causes, six messages";
    struct Nome {
        Grandezza grandezza;
        const char *nome;
    };
    for (const Nome n :
         {Nome{Grandezza::FrequenzaCentrale, "la frequenza centrale"},
          Nome{Grandezza::LarghezzaDiBanda, "la larghezza di banda"}, Nome{Grandezza::Assorbimento, "l'assorbimento"},
          Nome{Grandezza::SogliaDT, "la soglia di rivelazione DT"},
          Nome{Grandezza::FiguraDiMerito, "la figura di merito FOM"},
          Nome{Grandezza::TermineDiFrequenza, "il livello stimato"},
          Nome{Grandezza::LunghezzaDOnda, "la lunghezza d'onda"},
          Nome{Grandezza::IndiceDiDirettivita, "l'indice di direttività DI"}}) {
        // For FuoriIntervallo, the quantity's Italian name is inserted into a fixed two-line text.
        EXPECT_EQ(finestra::messaggio(sonar::ErroreDominio(Causa::FuoriIntervallo, n.grandezza)),
                  std::string("Un dato è troppo grande o troppo piccolo: ") + n.nome +
                      " esce dai limiti dei numeri che il programma può calcolare.\n"
                      "Controllare i dati inseriti (numeri con troppe cifre).");
    }
}

// A domain failure: one Italian message, every input kept, nothing written.
struct Fallimento {
    // Test name, used both by PrintTo and by the instantiation's name generator.
    const char *nome;
    c::Nome casella;
    // Text written into casella; "LUNGO" stands for 400 nines.
    const char *testo;
    c::Nome pulsante;
    // Only a prefix is checked, so message details can change.
    const char *messaggio; // how the message begins
};

// Lets googletest print a case by its name instead of its bytes.
void PrintTo(const Fallimento &f, std::ostream *os) { *os << f.nome; }

// Inherits Comandi, so every case starts from a shown form.
class ComandiFuoriDominio : public Comandi, public testing::WithParamInterface<Fallimento> {};

TEST_P(ComandiFuoriDominio, ShowsOneMessageAndKeepsEveryInput)
{
    const Fallimento &f = GetParam();
    esempio();
    scrivi(c::D, "100");
    scrivi(c::H, "50");
    premi(c::calcoloNL);
    premi(c::calcolo);
    // NL comes from the estimate, so R is 30 rather than 17.
    ASSERT_EQ(didascalia(c::R), "30") << "the example with NL = 26.9";
    // 400 nines is about 1e400, beyond the largest double (about 1.8e308).
    const std::string lungo(400, '9');
    scrivi(f.casella,
           std::string_view(f.testo) == "LUNGO" ? QString::fromStdString(lungo) : QString::fromLatin1(f.testo));
    const auto prima = caselle();
    const std::string risultati[] = {didascalia(c::R), didascalia(c::stimaSL), didascalia(c::stimaNL),
                                     didascalia(c::stimaDI)};

    premi(f.pulsante);
    ASSERT_EQ(registro->messaggi.size(), 1u);
    // rfind(prefix, 0) == 0 means the message begins with the prefix.
    EXPECT_EQ(registro->messaggi[0].rfind(f.messaggio, 0), 0u) << registro->messaggi[0];
    EXPECT_EQ(caselle(), prima);
    const std::string dopo[] = {didascalia(c::R), didascalia(c::stimaSL), didascalia(c::stimaNL),
                                didascalia(c::stimaDI)};
    EXPECT_TRUE(std::equal(std::begin(risultati), std::end(risultati), std::begin(dopo)));
    if (std::string_view(f.pulsante) == c::calcolo) {
        // A domain failure leaves the background alone, with no origin marker, unlike a failed
        // guard.
        EXPECT_EQ(form->tela().disegni().size(), std::size_t{G::disegniDelloSfondo}) << "the background alone";
    }

    // The window works as before once the input is mended.
    esempio();
    premi(c::calcolo);
    EXPECT_EQ(didascalia(c::R), "17");
    // Still one message: the recovery adds none.
    EXPECT_EQ(registro->messaggi.size(), 1u);
}

// Each case is named by its nome field.
INSTANTIATE_TEST_SUITE_P(
    Casi, ComandiFuoriDominio,
    testing::Values(Fallimento{"OppositeBandEdges", c::F1, "-8000", c::calcolo, "F1 e F2 hanno segni opposti"},
                    Fallimento{"F2BelowF1", c::F2, "7000", c::calcolo, "F2 deve essere maggiore di F1"},
                    Fallimento{"F2EqualsF1", c::F2, "8000", c::calcolo, "F2 deve essere maggiore di F1"},
                    Fallimento{"EmptyD", c::d, "", c::calcolo, "Manca l'indice di rivelazione d"},
                    Fallimento{"NegativeD", c::d, "-2", c::calcolo, "L'indice di rivelazione d deve essere positivo"},
                    Fallimento{"NegativeRC", c::RC, "-1", c::calcolo, "La costante di tempo RC deve essere positiva"},
                    Fallimento{"HugeSourceLevel", c::SL, "LUNGO", c::calcolo,
                               "Un dato è troppo grande o troppo piccolo: la figura di merito"},
                    Fallimento{"HugeF2", c::F2, "LUNGO", c::calcolo,
                               "Un dato è troppo grande o troppo piccolo: la frequenza centrale"},
                    Fallimento{"NoiseOppositeBand", c::F2, "-15000", c::calcoloNL, "F1 e F2 hanno segni opposti"},
                    Fallimento{"SourceOppositeBand", c::F1, "-8000", c::calcoloSL, "F1 e F2 hanno segni opposti"},
                    Fallimento{"DirectivityOppositeBand", c::F1, "-8000", c::calcoloDI, "F1 e F2 hanno segni opposti"},
                    Fallimento{"NegativeArray", c::D, "-100", c::calcoloDI, "D e H hanno segni opposti"},
                    Fallimento{"HugeArray", c::H, "LUNGO", c::calcoloDI,
                               "Un dato è troppo grande o troppo piccolo: l'indice di direttività"}),
    [](const auto &info) { return std::string(info.param.nome); });

} // namespace
