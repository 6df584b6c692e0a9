// The working calculator driven as a person drives it: keys typed into the
// boxes, texts typed into the choices, clicks on the buttons.
#include "form16.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using finestra::Form16;
using runtime::Disegno;
namespace colori = runtime::colori;

namespace {

class Registro : public finestra::Segnalazione {
public:
    void errore(QWidget *, const std::string &testo) override { messaggi.push_back(testo); }
    std::vector<std::string> messaggi;
};

class Comandi : public testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<Form16>(registro);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(!form->tela().disegni().empty());
    }

    QLineEdit *casella(const char *nome) const { return qobject_cast<QLineEdit *>(form->controllo(nome)); }

    // Replaces a box's text by typing, as a person does after selecting it.
    void scrivi(const char *nome, const QString &testo)
    {
        QLineEdit *c = casella(nome);
        ASSERT_NE(c, nullptr) << nome;
        c->setFocus();
        c->selectAll();
        QTest::keyClick(c, Qt::Key_Backspace);
        QTest::keyClicks(c, testo);
    }

    void scegli(const char *nome, const QString &testo)
    {
        auto *combo = qobject_cast<QComboBox *>(form->controllo(nome));
        ASSERT_NE(combo, nullptr) << nome;
        combo->setFocus();
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(combo->lineEdit(), testo);
    }

    void premi(const char *nome)
    {
        QTest::mouseClick(qobject_cast<QPushButton *>(form->controllo(nome)), Qt::LeftButton);
    }

    void esempio(const QString &propagazione = QStringLiteral("Sferica"))
    {
        scrivi("Text1", "8000");
        scrivi("Text2", "15000");
        scrivi("Text3", "112");
        scrivi("Text4", "48");
        scrivi("Text5", "24.5");
        scrivi("Text6", "1");
        scrivi("Text8", "2");
        scegli("Combo1", propagazione);
    }

    std::string testo(const char *nome) const { return form->Text(nome); }
    std::string didascalia(const char *nome) const { return form->Caption(nome); }

    std::map<std::string, std::string> caselle() const
    {
        std::map<std::string, std::string> t;
        for (const char *n : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text8", "Text11", "Text12",
                              "Combo1", "Combo2", "Combo3"})
            t[n] = form->Text(n);
        return t;
    }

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
        ASSERT_EQ(d.size(), 6617u + 1u);
        EXPECT_EQ(conta(Disegno::Tipo::Punto, colori::bluScuro), 6615);
        const Disegno &cerchio = d.back();
        EXPECT_EQ(cerchio.tipo, Disegno::Tipo::Cerchio);
        EXPECT_EQ(cerchio.colore, colori::rosso);
        EXPECT_EQ(cerchio.x1, 500);
        EXPECT_EQ(cerchio.y1, 4980);
    }

    std::shared_ptr<Registro> registro = std::make_shared<Registro>();
    std::unique_ptr<Form16> form;
};

TEST_F(Comandi, WorkedExampleGivesSeventeenOrTwentySixKilometres)
{
    struct Caso {
        const char *propagazione;
        const char *R;
    };
    for (const Caso c : {Caso{"Sferica", "17"}, Caso{"Sfer.cil.", "26"}, Caso{"Propagazione", "17"}}) {
        esempio(QString::fromUtf8(c.propagazione));
        premi("Command1");
        EXPECT_EQ(didascalia("Label12"), c.R) << c.propagazione;
    }
    EXPECT_TRUE(registro->messaggi.empty());
}

TEST_F(Comandi, RangeSolutionDrawsBackgroundCurvesAndOneMarker)
{
    esempio();
    premi("Command1");
    const auto &d = form->tela().disegni();
    ASSERT_EQ(d.size(), 6617u + 2000u + 1u);
    EXPECT_EQ(conta(Disegno::Tipo::Punto, colori::bluScuro), 6615);
    EXPECT_EQ(conta(Disegno::Tipo::Punto, colori::blu), 1000);
    EXPECT_EQ(conta(Disegno::Tipo::Punto, colori::rosso), 1000);
    EXPECT_EQ(conta(Disegno::Tipo::Cerchio, colori::rosso), 1);
    EXPECT_EQ(d.back().x1, 1659.199951171875f);
    EXPECT_EQ(d.back().y1, 2561.7294921875f);

    // A second click erases the first solution before drawing the next.
    premi("Command1");
    EXPECT_EQ(form->tela().disegni().size(), 6617u + 2000u + 1u);
}

TEST_F(Comandi, RightAfterStartCalcoloDrawsTheMarkerAtTheOriginAndEstimatesChangeNothing)
{
    const auto prima = caselle();
    premi("Command1");
    EXPECT_EQ(didascalia("Label12"), "");
    soloSfondoEMarcatoreNellOrigine();
    for (const char *pulsante : {"Command3", "Command2", "Command4"})
        premi(pulsante);
    EXPECT_EQ(caselle(), prima);
    for (const char *risultato : {"Label19", "Label25", "Label29"})
        EXPECT_EQ(didascalia(risultato), "") << risultato;
}

TEST_F(Comandi, NoiseEstimateFeedsTheNextRangeSolution)
{
    esempio();
    premi("Command3"); // "SS=0" is the initial choice
    EXPECT_EQ(testo("Text4"), "26.9");
    EXPECT_EQ(didascalia("Label25"), "26.9");
    premi("Command1");
    EXPECT_EQ(didascalia("Label12"), "30");

    scegli("Combo2", "SS=1/2");
    premi("Command3");
    EXPECT_EQ(testo("Text4"), "33.");
    EXPECT_EQ(didascalia("Label25"), "33.");
}

TEST_F(Comandi, SourceAndDirectivityEstimatesWriteBoxAndLabel)
{
    esempio();
    scegli("Combo3", "15 nodi");
    premi("Command2");
    EXPECT_EQ(didascalia("Label19"), "115.");
    EXPECT_EQ(testo("Text3"), "115.");

    scrivi("Text11", "100");
    scrivi("Text12", "50");
    premi("Command4");
    EXPECT_EQ(testo("Text5"), "25.1");
    EXPECT_EQ(didascalia("Label29"), "25.1");
}

TEST_F(Comandi, ChoiceTextMatchingNoRowWritesEmptyTexts)
{
    esempio();
    premi("Command3");
    premi("Command2");
    ASSERT_EQ(testo("Text4"), "26.9");
    scegli("Combo2", "SS=3");
    premi("Command3");
    EXPECT_EQ(testo("Text4"), "");
    EXPECT_EQ(didascalia("Label25"), "");
    scegli("Combo3", "10 Nodi");
    premi("Command2");
    EXPECT_EQ(testo("Text3"), "");
    EXPECT_EQ(didascalia("Label19"), "");
}

TEST_F(Comandi, ZeroSourceLevelMatchesNothing)
{
    esempio();
    scrivi("Text3", "0");
    premi("Command1");
    EXPECT_EQ(didascalia("Label12"), "0");
    EXPECT_EQ(form->tela().disegni().back().x1, 500);
    EXPECT_EQ(form->tela().disegni().back().y1, 4980);
    EXPECT_EQ(conta(Disegno::Tipo::Punto, colori::blu), 1000) << "the curves are drawn all the same";
}

TEST_F(Comandi, F1WithoutDigitsActsAsEmptyAndTheResultStays)
{
    esempio();
    premi("Command1");
    ASSERT_EQ(didascalia("Label12"), "17");
    for (const char *f1 : {"0", "-", ".", ""}) {
        scrivi("Text1", QString::fromLatin1(f1));
        premi("Command1");
        EXPECT_EQ(didascalia("Label12"), "17") << '"' << f1 << "\": a failed guard leaves R as it was";
        soloSfondoEMarcatoreNellOrigine();
    }
    EXPECT_TRUE(registro->messaggi.empty()) << "a failed guard is silent";
}

TEST_F(Comandi, ResetEmptiesInputsAndResultsButKeepsRcAndTheChoices)
{
    esempio("Sfer.cil.");
    scrivi("Text11", "100");
    scrivi("Text12", "50");
    scegli("Combo2", "SS=2");
    scegli("Combo3", "20 nodi");
    premi("Command1");
    premi("Command2");
    premi("Command3");
    premi("Command4");
    premi("Command5");
    for (const char *c : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text8", "Text11", "Text12"})
        EXPECT_EQ(testo(c), "") << c;
    for (const char *r : {"Label12", "Label19", "Label25", "Label29"})
        EXPECT_EQ(didascalia(r), "") << r;
    EXPECT_EQ(testo("Text6"), "1");
    EXPECT_EQ(testo("Combo1"), "Sfer.cil.");
    EXPECT_EQ(testo("Combo2"), "SS=2");
    EXPECT_EQ(testo("Combo3"), "20 nodi");
    soloSfondoEMarcatoreNellOrigine();
}

TEST_F(Comandi, KeyFilterLetsOnlyNumbersSignsPointAndBackspaceThrough)
{
    for (const char *nome : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text8", "Text11", "Text12"}) {
        scrivi(nome, "1a,2 b.3-+Z9");
        EXPECT_EQ(testo(nome), "12.3-+9") << nome;
    }
    QLineEdit *c = casella("Text1");
    c->setFocus();
    c->setText("12.5");
    c->end(false);
    QTest::keyClick(c, Qt::Key_Return);
    QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(c, Qt::Key_Space);
    QTest::keyClick(c, Qt::Key_Backspace, Qt::ControlModifier); // would delete a word
    EXPECT_EQ(c->text(), "12.5");
    EXPECT_EQ(c->cursorPosition(), 4) << "Ctrl+A selected nothing";
    QTest::keyClick(c, Qt::Key_Left);
    QTest::keyClick(c, Qt::Key_Backspace);
    QTest::keyClick(c, Qt::Key_Home);
    QTest::keyClick(c, Qt::Key_Delete);
    EXPECT_EQ(c->text(), "25");
}

TEST_F(Comandi, PastedOrWrittenTextIsNotFilteredAndChoicesAreFree)
{
    QLineEdit *c = casella("Text2");
    QApplication::clipboard()->setText(QStringLiteral("15 000 Hz"));
    c->setFocus();
    c->paste(); // what the box's context menu does
    EXPECT_EQ(c->text(), "15 000 Hz");
    scegli("Combo1", "Sfer.cil. ?");
    EXPECT_EQ(testo("Combo1"), "Sfer.cil. ?");
}

TEST_F(Comandi, APastedMegabyteKeepsItsFirst32767CharactersInEveryBoxAndChoice)
{
    QApplication::clipboard()->setText(QString(1 << 20, u'7'));
    for (const char *nome : {"Text1", "Text6", "Text12", "Combo1", "Combo2"}) {
        QWidget *w = form->controllo(nome);
        auto *c = qobject_cast<QLineEdit *>(w);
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
    casella("Text2")->selectAll();
    casella("Text2")->paste();
    premi("Command1");
    EXPECT_EQ(didascalia("Label12"), "17");
}

// A domain failure: one Italian message, every input kept, nothing written.
struct Fallimento {
    const char *nome;
    const char *casella;
    const char *testo;
    const char *pulsante;
    const char *messaggio; // how the message begins
};

void PrintTo(const Fallimento &f, std::ostream *os) { *os << f.nome; }

class ComandiFuoriDominio : public Comandi, public testing::WithParamInterface<Fallimento> {};

TEST_P(ComandiFuoriDominio, ShowsOneMessageAndKeepsEveryInput)
{
    const Fallimento &f = GetParam();
    esempio();
    scrivi("Text11", "100");
    scrivi("Text12", "50");
    premi("Command3");
    premi("Command1");
    ASSERT_EQ(didascalia("Label12"), "30") << "the example with NL = 26.9";
    const std::string lungo(400, '9');
    scrivi(f.casella,
           std::string_view(f.testo) == "LUNGO" ? QString::fromStdString(lungo) : QString::fromLatin1(f.testo));
    const auto prima = caselle();
    const std::string risultati[] = {didascalia("Label12"), didascalia("Label19"), didascalia("Label25"),
                                     didascalia("Label29")};

    premi(f.pulsante);
    ASSERT_EQ(registro->messaggi.size(), 1u);
    EXPECT_EQ(registro->messaggi[0].rfind(f.messaggio, 0), 0u) << registro->messaggi[0];
    EXPECT_EQ(caselle(), prima);
    const std::string dopo[] = {didascalia("Label12"), didascalia("Label19"), didascalia("Label25"),
                                didascalia("Label29")};
    EXPECT_TRUE(std::equal(std::begin(risultati), std::end(risultati), std::begin(dopo)));
    if (std::string_view(f.pulsante) == "Command1") {
        EXPECT_EQ(form->tela().disegni().size(), 6617u) << "the background alone";
    }

    // The window works as before once the input is mended.
    esempio();
    premi("Command1");
    EXPECT_EQ(didascalia("Label12"), "17");
    EXPECT_EQ(registro->messaggi.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ComandiFuoriDominio,
    testing::Values(Fallimento{"OppositeBandEdges", "Text1", "-8000", "Command1", "F1 e F2 hanno segni opposti"},
                    Fallimento{"F2BelowF1", "Text2", "7000", "Command1", "F2 deve essere maggiore di F1"},
                    Fallimento{"F2EqualsF1", "Text2", "8000", "Command1", "F2 deve essere maggiore di F1"},
                    Fallimento{"EmptyD", "Text8", "", "Command1", "Manca l'indice di rivelazione d"},
                    Fallimento{"NegativeD", "Text8", "-2", "Command1",
                               "L'indice di rivelazione d deve essere positivo"},
                    Fallimento{"NegativeRC", "Text6", "-1", "Command1", "La costante di tempo RC deve essere positiva"},
                    Fallimento{"HugeSourceLevel", "Text3", "LUNGO", "Command1",
                               "Un dato è troppo grande o troppo piccolo: la figura di merito"},
                    Fallimento{"HugeF2", "Text2", "LUNGO", "Command1",
                               "Un dato è troppo grande o troppo piccolo: la frequenza centrale"},
                    Fallimento{"NoiseOppositeBand", "Text2", "-15000", "Command3", "F1 e F2 hanno segni opposti"},
                    Fallimento{"SourceOppositeBand", "Text1", "-8000", "Command2", "F1 e F2 hanno segni opposti"},
                    Fallimento{"DirectivityOppositeBand", "Text1", "-8000", "Command4", "F1 e F2 hanno segni opposti"},
                    Fallimento{"NegativeArray", "Text11", "-100", "Command4", "D e H hanno segni opposti"},
                    Fallimento{"HugeArray", "Text12", "LUNGO", "Command4",
                               "Un dato è troppo grande o troppo piccolo: l'indice di direttività"}),
    [](const auto &info) { return std::string(info.param.nome); });

} // namespace
