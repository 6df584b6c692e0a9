// SPDX-License-Identifier: GPL-3.0-or-later
// The absorption model and the practical law in the window: the "Modello…"
// dialog, what every result says of the model it used, and the scenario
// files, the history and the batch that carry it.
#include "assorbimento.h"
#include "controlli.h"
#include "csv.h"
#include "form16_di_prova.h"
#include "ingressi.h"
#include "modelli.h"
#include "modello.h"
#include "risolutore.h"
#include "scenario.h"
#include "serie.h"
#include "storico.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace c = finestra::controlli;
using finestra::Modello;
using sonar::ModelloAssorbimento;

namespace {

bool contiene(const std::string &testo, const std::string &parte) { return testo.find(parte) != std::string::npos; }

class Modelli : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(f.mostra()); }
    // The dialog with its boxes emptied, as a person selects and retypes them.
    std::unique_ptr<finestra::DialogoModello> dialogo(ModelloAssorbimento modello = ModelloAssorbimento::Programma)
    {
        auto d = f.form->dialogoModello();
        d->scelta(modello)->click();
        return d;
    }
    // The dialog's OK, as a click reaches it.
    static QPushButton *ok(const finestra::DialogoModello &d)
    {
        return d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    }
    static void riscrivi(QLineEdit *casella, const QString &testo)
    {
        casella->selectAll();
        QTest::keyClick(casella, Qt::Key_Delete);
        QTest::keyClicks(casella, testo);
    }
    // R of the worked example with a model, as the core computes it.
    static int distanza(ModelloAssorbimento modello, sonar::Acqua acqua = {})
    {
        auto dati = sonar::datidaitesti(
            {sonar::rigaConTesto(sonar::propagazioni(), "Sferica"), "8000", "15000", "2", "1", "112", "48", "24.5"});
        dati.modello.assorbimento = modello;
        dati.modello.acqua = acqua;
        return sonar::risolvidistanza(dati).R;
    }
    Form16DiProva f;
};

TEST_F(Modelli, TheDialogShowsTheModelInUseAndWhatItGivesAsTyped)
{
    auto d = f.form->dialogoModello();
    EXPECT_TRUE(d->scelta(ModelloAssorbimento::Programma)->isChecked());
    EXPECT_EQ(d->scelta(ModelloAssorbimento::Programma)->text(), QStringLiteral("Formula del programma"));
    EXPECT_TRUE(d->scelta(ModelloAssorbimento::Programma)->toolTip().contains(QStringLiteral("2.75·10⁻⁴ f²")))
        << "named as what it is";
    QStringList valori;
    for (const QLineEdit *casella : d->caselle())
        valori << casella->text();
    EXPECT_EQ(valori, (QStringList{"10", "35", "100", "8", "1"}));
    EXPECT_EQ(d->esito()->text(), QStringLiteral("α = 0.0600 dB/km a 1 kHz, 1.0789 dB/km a 10 kHz"));

    // From the keyboard: the arrows go down the models, choosing each; Tab
    // then leaves them for the five values and what they give.
    d->show();
    d->activateWindow();
    // Activation arrives as an event (qWaitForWindowActive already counts a
    // dialog of the active window as active); the arrows need the focus.
    for (int i = 0; i < 250 && QApplication::activeWindow() != d.get(); ++i)
        QTest::qWait(20);
    ASSERT_EQ(QApplication::activeWindow(), d.get());
    d->scelta(ModelloAssorbimento::Programma)->setFocus();
    QTest::keyClick(d->focusWidget(), Qt::Key_Down);
    QTest::keyClick(d->focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(d->scelta(ModelloAssorbimento::FrancoisGarrison)->isChecked());
    EXPECT_EQ(d->focusWidget(), d->scelta(ModelloAssorbimento::FrancoisGarrison));
    std::vector<QWidget *> ordine;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
        ordine.push_back(d->focusWidget());
    }
    EXPECT_EQ(ordine, (std::vector<QWidget *>{d->caselle()[0], d->caselle()[1], d->caselle()[2], d->caselle()[3],
                                              d->caselle()[4], d->esito()}));
    // Francois–Garrison at its published point: 1 kHz, 8 °C, 35 ppt, 50 m, pH 8.
    riscrivi(d->caselle()[0], QStringLiteral("8"));
    riscrivi(d->caselle()[2], QStringLiteral("50"));
    EXPECT_TRUE(d->esito()->text().startsWith(QStringLiteral("α = 0.0612 dB/km a 1 kHz")))
        << d->esito()->text().toStdString();

    // A screen reader reads each field by its label, without the mnemonic.
    const auto nome = [](QObject *o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
    EXPECT_EQ(nome(d->caselle()[0]), QStringLiteral("Temperatura T (°C):"));
    EXPECT_EQ(nome(d->caselle()[4]), QStringLiteral("Transizione r0 (km) della propagazione Pratica:"));
}

TEST_F(Modelli, BadValuesGetAMessageAndTheModelStaysAsItWas)
{
    struct Caso {
        std::size_t casella;
        const char *testo;
        const char *messaggio;
    };
    const Caso casi[] = {
        {0, "40", "La temperatura T deve essere fra -2 e 35 °C."},
        {0, "-3", "La temperatura T deve essere fra -2 e 35 °C."},
        {1, "-1", "La salinità S deve essere fra 0 e 50 ppt."},
        {2, "-1", "La profondità z deve essere fra 0 e 12000 m."},
        {3, "5", "Il pH deve essere fra 6 e 9."},
        {3, "9.5", "Il pH deve essere fra 6 e 9."},
        {4, "0", "La distanza di transizione r0 deve essere un numero maggiore di 0 km."},
        {4, "-2", "La distanza di transizione r0 deve essere un numero maggiore di 0 km."},
        {0, "caldo", "Modello: la temperatura T non è un numero («caldo»)."},
        {3, "8x", "Modello: il pH non è un numero («8x»)."},
        {2, "", "Scrivere la profondità z."},
    };
    for (const Caso &caso : casi) {
        auto d = dialogo(ModelloAssorbimento::FrancoisGarrison);
        riscrivi(d->caselle()[caso.casella], QString::fromUtf8(caso.testo));
        EXPECT_EQ(d->esito()->text(), QString::fromUtf8(caso.messaggio)) << caso.testo;
        EXPECT_FALSE(d->valori()) << caso.testo;
        EXPECT_FALSE(ok(*d)->isEnabled()) << caso.testo;
        ok(*d)->click();
        EXPECT_EQ(f.form->modello(), Modello{}) << caso.testo;
    }
    // A decimal comma, as the boxes take it.
    auto d = dialogo(ModelloAssorbimento::AinslieMcColm);
    riscrivi(d->caselle()[0], QStringLiteral("2,5"));
    ASSERT_TRUE(d->valori());
    EXPECT_EQ(d->valori()->acqua.T, 2.5);
}

TEST_F(Modelli, OkSetsTheModelAndTheSolutionShownIsComputedAgainWithIt)
{
    f.esempio();
    f.premi(c::calcolo);
    ASSERT_EQ(f.didascalia(c::R), "17");
    const std::string primo = f.form->risultatiTabulati();

    auto d = dialogo(ModelloAssorbimento::FrancoisGarrison); // Francois–Garrison, the default water
    QTest::mouseClick(ok(*d), Qt::LeftButton);
    ASSERT_EQ(f.form->modello().assorbimento, ModelloAssorbimento::FrancoisGarrison);
    const int R = distanza(ModelloAssorbimento::FrancoisGarrison);
    EXPECT_NE(R, 17);
    EXPECT_EQ(f.didascalia(c::R), std::to_string(R));
    ASSERT_EQ(f.form->storico().size(), 2u) << "a Calcolo of its own";

    // Each result says which model it used, with the water it read.
    const std::string spiegazione = f.form->controllo(c::R)->toolTip().toStdString();
    EXPECT_TRUE(contiene(spiegazione, "Modello di assorbimento: Francois–Garrison (1982); T 10 °C, S 35 ppt, z 100 m, "
                                      "pH 8"))
        << spiegazione;
    const auto lettura = f.form->suggerimento(3000, 2000);
    ASSERT_TRUE(lettura);
    EXPECT_TRUE(contiene(*lettura, "Modello: Francois–Garrison (1982); T 10 °C")) << *lettura;
    const std::string copiati = f.form->risultatiTabulati();
    for (const char *riga : {"assorbimento\tfrancois-garrison\t\n", "T\t10\t°C\n", "S\t35\tppt\n", "z\t100\tm\n",
                             "pH\t8\t\n", "k\t20\tdB/decade\n"})
        EXPECT_TRUE(contiene(copiati, riga)) << riga << copiati;
    // The program's formula reads no water: its rows say the model alone.
    EXPECT_TRUE(contiene(primo, "assorbimento\tprogramma\t\n")) << primo;
    EXPECT_FALSE(contiene(primo, "pH\t")) << primo;

    // The same model again changes nothing; Cancel neither.
    f.form->impostaModello(f.form->modello());
    dialogo(ModelloAssorbimento::AinslieMcColm)->reject();
    EXPECT_EQ(f.form->storico().size(), 2u);
}

TEST_F(Modelli, AKeptSolutionOfAnotherModelSaysWhichInTheLegend)
{
    f.esempio(QStringLiteral("Pratica"));
    f.premi(c::calcolo);
    ASSERT_TRUE(f.form->confronta());
    Modello m;
    m.assorbimento = ModelloAssorbimento::AinslieMcColm;
    m.r0 = 2;
    f.form->impostaModello(m);
    EXPECT_EQ(f.form->legendaConfronti(), std::vector<std::string>{"1) R = 26 km: Formula del programma, r0 1 km"});
    // The same model again, the same water: nothing differs.
    ASSERT_TRUE(f.form->confronta());
    EXPECT_EQ(f.form->legendaConfronti().back(), "2) R = " + f.didascalia(c::R) + " km: stessi dati");
}

TEST_F(Modelli, ThePracticalLawTurnsCylindricalAtR0)
{
    f.esempio(QStringLiteral("Pratica"));
    f.premi(c::calcolo);
    // From 1 km, the program's own Sfer.cil.
    EXPECT_EQ(f.didascalia(c::R), "26");
    const std::string spiegazione = f.form->controllo(c::R)->toolTip().toStdString();
    EXPECT_TRUE(contiene(spiegazione, "Propagazione Pratica (sferica fino a r0 = 1 km, poi cilindrica)"))
        << spiegazione;
    EXPECT_TRUE(contiene(f.form->risultatiTabulati(), "r0\t1\tkm\n"));
    EXPECT_TRUE(contiene(*f.form->suggerimento(3000, 2000), "; propagazione Pratica, r0 = 1 km"));

    // Beyond the scan: spherical, the marker where spherical puts it.
    auto d = dialogo();
    riscrivi(d->caselle()[4], QStringLiteral("1000"));
    QTest::mouseClick(ok(*d), Qt::LeftButton);
    EXPECT_EQ(f.didascalia(c::R), "17");
    EXPECT_TRUE(contiene(f.form->controllo(c::R)->toolTip().toStdString(), "17.999999999999986 km"));
}

TEST_F(Modelli, AScenarioKeepsTheModelAndTheDefaultStaysFormatOne)
{
    QTemporaryDir cartella;
    const QString semplice = cartella.filePath(QStringLiteral("semplice.sonar"));
    const QString conModello = cartella.filePath(QStringLiteral("modello.sonar"));
    f.esempio();
    ASSERT_TRUE(f.form->salvaScenario(semplice));
    Modello m;
    m.assorbimento = ModelloAssorbimento::AinslieMcColm;
    m.acqua = {2.5, 34, 4000, 7.9};
    m.r0 = 0.75;
    f.form->impostaModello(m);
    ASSERT_TRUE(f.form->salvaScenario(conModello));

    const auto leggi = [](const QString &percorso) {
        QFile file(percorso);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    // The default model: format 1, no key of the model, as earlier versions write it.
    EXPECT_TRUE(leggi(semplice).contains(QStringLiteral("\"versione\": 1")));
    EXPECT_FALSE(leggi(semplice).contains(QStringLiteral("assorbimento")));
    const QString testo = leggi(conModello);
    for (const char *voce : {"\"versione\": 2", "\"assorbimento\": \"ainslie-mccolm\"", "\"T\": \"2.5\"",
                             "\"S\": \"34\"", "\"z\": \"4000\"", "\"pH\": \"7.9\"", "\"r0\": \"0.75\""})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(voce))) << voce << testo.toStdString();

    // Opened in another window: the same model; the plain one sets the default back.
    Form16DiProva altra;
    ASSERT_TRUE(altra.form->apriScenario(conModello));
    EXPECT_EQ(altra.form->modello(), m);
    EXPECT_FALSE(altra.form->modificato());
    ASSERT_TRUE(altra.form->apriScenario(semplice));
    EXPECT_EQ(altra.form->modello(), Modello{});

    // Format 2 with a model's value no solution takes, or a key missing, is
    // refused; format 1 knows no model's key.
    struct Caso {
        QString da, a;
        const char *problema;
    };
    const Caso casi[] = {
        {QStringLiteral("\"pH\": \"7.9\""), QStringLiteral("\"pH\": \"12\""), "Il pH deve essere fra 6 e 9."},
        {QStringLiteral("\"r0\": \"0.75\""), QStringLiteral("\"r0\": \"0\""), "r0 deve essere un numero maggiore"},
        {QStringLiteral("\"ainslie-mccolm\""), QStringLiteral("\"mackenzie\""), "sconosciuto «mackenzie»"},
        {QStringLiteral("\"r0\": \"0.75\","), QString(), "manca il dato «r0»"},
        {QStringLiteral("\"versione\": 2"), QStringLiteral("\"versione\": 1"), "non conosce"},
    };
    for (const Caso &caso : casi) {
        QString guasto = testo;
        guasto.replace(caso.da, caso.a);
        // The last key's comma, when the key removed was the last.
        guasto.replace(QStringLiteral(",\n}"), QStringLiteral("\n}"));
        QString problema;
        EXPECT_FALSE(finestra::scenarioDaJson(guasto.toUtf8(), &problema)) << caso.problema;
        EXPECT_TRUE(problema.contains(QString::fromUtf8(caso.problema))) << problema.toStdString();
    }
}

TEST_F(Modelli, TheHistoryKeepsTheModelAndItsExportComputesTheSameAgain)
{
    Modello m;
    m.assorbimento = ModelloAssorbimento::Thorp;
    f.form->impostaModello(m);
    f.esempio();
    f.premi(c::calcolo);
    ASSERT_EQ(f.form->storico().size(), 1u);
    const finestra::VoceStorico voce = f.form->storico().front();
    EXPECT_EQ(voce.scenario.valori.at("assorbimento"), "thorp");
    // Through the session's JSON and back.
    EXPECT_EQ(finestra::storicoDaJson(finestra::storicoInJson({voce})).front().scenario, voce.scenario);
    // The export's inputs are a batch input: computed again, the same R and FOM.
    const std::string csv = finestra::storicoCsv({voce});
    EXPECT_TRUE(contiene(csv, ",Sferica,thorp,10,35,100,8,1,")) << csv;
    std::string ancora, errori;
    ASSERT_EQ(finestra::calcolaInSerie(csv, ancora, errori), 0) << errori;
    EXPECT_TRUE(contiene(ancora, "," + voce.risultati[0] + "," + voce.risultati[1] + ",")) << ancora;
    EXPECT_EQ(voce.risultati[0], std::to_string(distanza(ModelloAssorbimento::Thorp)));
}

} // namespace
