// SPDX-License-Identifier: GPL-3.0-or-later
// The user's work kept and reused: scenario files, the session restored at
// start, and the batch command line computing as the window does.
#include "assorbimento.h"
#include "controlli.h"
#include "csv.h"
#include "form16_di_prova.h"
#include "modelli.h"
#include "scenario.h"
#include "serie.h"
#include "storico.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace c = finestra::controlli;
using finestra::Scenario;

namespace {

void scriviFile(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(dati), dati.size());
}

QByteArray leggiFile(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Texts no person would type but a box may hold: blanks, signs, a pasted
// remainder, non-ASCII, a choice typed to no row.
void scriviTestiStrani(finestra::Form16 &form)
{
    form.scrivi(c::F1, " 8000");
    form.scrivi(c::F2, "15000.");
    form.scrivi(c::SL, "+112");
    form.scrivi(c::NL, "48 dB àè");
    form.scrivi(c::DI, "24.5");
    form.scrivi(c::d, "-0");
    form.scrivi(c::RC, "");
    form.scrivi(c::D, "1.2.3");
    form.scrivi(c::H, "\"50\"");
    form.scrivi(c::propagazione, "Sfer.cil.");
    form.scrivi(c::statoDelMare, "SS=9 {x}");
    form.scrivi(c::velocita, "15 nodi");
}

std::map<std::string, std::string> testiDelleCaselle(const finestra::Form16 &form)
{
    std::map<std::string, std::string> testi;
    for (const c::Casella casella : c::caselle)
        testi[std::string(casella.nome)] = form.testo(casella);
    for (const c::Scelta scelta : c::scelte)
        testi[std::string(scelta.nome)] = form.testo(scelta);
    return testi;
}

class Scenari : public ::testing::Test {
protected:
    QTemporaryDir cartella;
    QString file(const char *nome) const { return cartella.filePath(QString::fromUtf8(nome)); }
};

TEST_F(Scenari, EveryInputComesBackByteForByte)
{
    Form16DiProva prima;
    scriviTestiStrani(*prima.form);
    ASSERT_TRUE(prima.form->salvaScenario(file("prova")));
    // The extension is added to a name without one.
    ASSERT_TRUE(QFile::exists(file("prova.sonar")));
    EXPECT_TRUE(prima.registro->messaggi.empty());

    Form16DiProva dopo;
    ASSERT_TRUE(dopo.form->apriScenario(file("prova.sonar")));
    EXPECT_EQ(testiDelleCaselle(*dopo.form), testiDelleCaselle(*prima.form));
    EXPECT_EQ(dopo.form->scenario(), prima.form->scenario());
    // A choice on a row is kept by the row's Italian text, one typed to no
    // row as typed.
    EXPECT_EQ(dopo.form->scenario().valori.at("propagazione"), "Sfer.cil.");
    EXPECT_EQ(dopo.scelta(c::propagazione)->currentIndex(), 1);
    EXPECT_EQ(dopo.form->scenario().valori.at("stato_del_mare"), "SS=9 {x}");
    EXPECT_TRUE(dopo.registro->messaggi.empty());
    EXPECT_TRUE(dopo.registro->domande.empty());
}

TEST_F(Scenari, TheFileIsVersionedReadableJson)
{
    Form16DiProva f;
    scriviEsempio(*f.form);
    ASSERT_TRUE(f.form->salvaScenario(file("esempio.sonar")));
    const QByteArray dati = leggiFile(file("esempio.sonar"));
    EXPECT_TRUE(dati.contains("\"programma\": \"sonar-passivo\"")) << dati.constData();
    EXPECT_TRUE(dati.contains("\"versione\": 1")) << dati.constData();
    EXPECT_TRUE(dati.contains("\"DI\": \"24.5\"")) << dati.constData();
    EXPECT_TRUE(dati.contains("\"propagazione\": \"Sferica\"")) << dati.constData();
}

TEST_F(Scenari, OpeningClearsTheOldSolution)
{
    Form16DiProva f;
    ASSERT_TRUE(f.mostra());
    scriviEsempio(*f.form);
    ASSERT_TRUE(f.form->salvaScenario(file("esempio.sonar")));
    f.form->calcolaDistanza();
    f.form->stima(finestra::stimatori()[0]);
    ASSERT_EQ(f.didascalia(c::R), "17");
    f.registro->risposta = true; // the estimate wrote NL: the inputs changed
    ASSERT_TRUE(f.form->apriScenario(file("esempio.sonar")));
    EXPECT_EQ(f.didascalia(c::R), "");
    EXPECT_EQ(f.didascalia(c::stimaNL), "");
    // The readout has no curve to read; the copied table no R.
    EXPECT_EQ(f.form->risultatiTabulati().find("\nR\t"), std::string::npos);
}

TEST_F(Scenari, EveryKindOfBadFileIsRefusedWithOneMessageAndTheFormUnchanged)
{
    Form16DiProva buono;
    scriviEsempio(*buono.form);
    ASSERT_TRUE(buono.form->salvaScenario(file("buono.sonar")));
    const QByteArray valido = leggiFile(file("buono.sonar"));
    const auto sostituisci = [&](const char *da, const char *a) { return QByteArray(valido).replace(da, a); };

    struct Caso {
        const char *nome;
        QByteArray dati;
        const char *problema; // in the message
    };
    const std::vector<Caso> casi = {
        {"vuoto.sonar", "", "danneggiato o incompleto"},
        {"testo.sonar", "F1 = 8000\n", "danneggiato o incompleto"},
        {"troncato.sonar", valido.left(valido.size() / 2), "danneggiato o incompleto"},
        {"altro.sonar", "{\"programma\": \"altro\", \"versione\": 1}", "non è uno scenario di sonar-passivo"},
        {"lista.sonar", "[1, 2]", "non è uno scenario di sonar-passivo"},
        {"nuovo.sonar", sostituisci("\"versione\": 1", "\"versione\": 3"), "versione più recente"},
        {"versione.sonar", sostituisci("\"versione\": 1", "\"versione\": \"1\""), "versione del formato"},
        {"mezza.sonar", sostituisci("\"versione\": 1", "\"versione\": 1.5"), "versione del formato"},
        {"manca.sonar", sostituisci("\"F2\": \"15000\",", ""), "manca il dato «F2»"},
        {"numero.sonar", sostituisci("\"SL\": \"112\"", "\"SL\": 112"), "«SL» non è un testo"},
        {"riga.sonar", sostituisci("\"NL\": \"48\"", "\"NL\": \"4\\n8\""), "«NL» non è un testo"},
        {"ignoto.sonar", sostituisci("\"F1\":", "\"T\": \"10\", \"F1\":"), "«T»"},
        {"binario.sonar", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), "danneggiato o incompleto"},
        {"grande.sonar", QByteArray(qsizetype{10} * 1024 * 1024, 'x'), "troppo grande"},
        // Two values for one key: one of them would be taken without a word.
        {"doppio.sonar", sostituisci("\"F1\": \"8000\",", "\"F1\": \"8000\", \"F1\": \"9000\","),
         "«F1» compare due volte"},
        {"doppio-codificato.sonar", sostituisci("\"F1\": \"8000\",", "\"F1\": \"8000\", \"\\u0046\\u0031\": \"9000\","),
         "«F1» compare due volte"},
    };

    Form16DiProva f;
    ASSERT_TRUE(f.mostra());
    scriviTestiStrani(*f.form);
    f.form->calcolaDistanza();
    f.registro->messaggi.clear();
    const auto testiPrima = testiDelleCaselle(*f.form);
    const std::string rPrima = f.didascalia(c::R);
    const std::string tabellaPrima = f.form->risultatiTabulati();
    const auto disegniPrima = f.form->tela().disegni().size();

    const auto rifiutato = [&](const QString &percorso, const char *problema) {
        f.registro->messaggi.clear();
        EXPECT_FALSE(f.form->apriScenario(percorso));
        ASSERT_EQ(f.registro->messaggi.size(), 1u) << percorso.toStdString();
        const std::string &messaggio = f.registro->messaggi[0];
        EXPECT_NE(messaggio.find(QDir::toNativeSeparators(percorso).toStdString()), std::string::npos) << messaggio;
        EXPECT_NE(messaggio.find(problema), std::string::npos) << messaggio;
        EXPECT_TRUE(f.registro->domande.empty()) << "asked before refusing " << percorso.toStdString();
        EXPECT_EQ(testiDelleCaselle(*f.form), testiPrima) << percorso.toStdString();
        EXPECT_EQ(f.didascalia(c::R), rPrima);
        EXPECT_EQ(f.form->risultatiTabulati(), tabellaPrima);
        EXPECT_EQ(f.form->tela().disegni().size(), disegniPrima);
    };
    for (const Caso &caso : casi) {
        scriviFile(file(caso.nome), caso.dati);
        rifiutato(file(caso.nome), caso.problema);
    }
    rifiutato(file("non-esiste.sonar"), "");
    rifiutato(cartella.path(), "");
}

TEST_F(Scenari, UnsavedInputsAreReplacedOnlyOnceThePersonAgrees)
{
    Form16DiProva altro;
    scriviEsempio(*altro.form);
    ASSERT_TRUE(altro.form->salvaScenario(file("esempio.sonar")));

    Form16DiProva f;
    // A blank form has nothing to lose: no question.
    ASSERT_TRUE(f.form->apriScenario(file("esempio.sonar")));
    EXPECT_TRUE(f.registro->domande.empty());
    EXPECT_FALSE(f.form->modificato());

    f.scrivi(c::F1, QStringLiteral("9000"));
    EXPECT_TRUE(f.form->modificato());
    f.registro->risposta = false;
    EXPECT_FALSE(f.form->apriScenario(file("esempio.sonar")));
    ASSERT_EQ(f.registro->domande.size(), 1u);
    EXPECT_NE(f.registro->domande[0].find("non sono salvati"), std::string::npos);
    EXPECT_EQ(f.testo(c::F1), "9000");

    f.registro->risposta = true;
    EXPECT_TRUE(f.form->apriScenario(file("esempio.sonar")));
    EXPECT_EQ(f.testo(c::F1), "8000");

    // Once saved, the inputs are not "unsaved".
    f.scrivi(c::F1, QStringLiteral("9000"));
    ASSERT_TRUE(f.form->salvaScenario(file("nove.sonar")));
    f.registro->domande.clear();
    EXPECT_TRUE(f.form->apriScenario(file("esempio.sonar")));
    EXPECT_TRUE(f.registro->domande.empty());
}

TEST_F(Scenari, SavingOverAFileAsksAndAFailedWriteKeepsTheOldFile)
{
    Form16DiProva f;
    scriviEsempio(*f.form);
    scriviFile(file("c.sonar"), "vecchio");
    f.registro->risposta = false;
    EXPECT_FALSE(f.form->salvaScenario(file("c.sonar")));
    EXPECT_EQ(leggiFile(file("c.sonar")), "vecchio");
    f.registro->risposta = true;
    EXPECT_TRUE(f.form->salvaScenario(file("c.sonar")));
    EXPECT_TRUE(leggiFile(file("c.sonar")).contains("sonar-passivo"));
    // Into a folder that does not exist: a message, and nothing reported as saved.
    EXPECT_FALSE(f.form->salvaScenario(file("manca/d.sonar")));
    EXPECT_EQ(f.registro->messaggi.size(), 1u);
}

TEST_F(Scenari, AScenarioDroppedOnTheWindowOrABoxOpens)
{
    Form16DiProva altro;
    scriviEsempio(*altro.form);
    ASSERT_TRUE(altro.form->salvaScenario(file("esempio.sonar")));
    QMimeData dati;
    dati.setUrls({QUrl::fromLocalFile(file("esempio.sonar"))});
    dati.setText(QUrl::fromLocalFile(file("esempio.sonar")).toString());

    Form16DiProva f;
    ASSERT_TRUE(f.mostra());
    f.registro->risposta = true; // emptied by hand: replace without a second thought
    for (QWidget *bersaglio : {static_cast<QWidget *>(f.form.get()), static_cast<QWidget *>(f.casella(c::SL))}) {
        f.form->applicaScenario({});
        QDragEnterEvent entra(QPoint(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bersaglio, &entra);
        EXPECT_TRUE(entra.isAccepted());
        QDropEvent lascia(QPointF(5, 5), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bersaglio, &lascia);
        EXPECT_EQ(f.testo(c::F1), "8000") << bersaglio->objectName().toStdString();
        // Not its address typed into the box.
        EXPECT_EQ(f.testo(c::SL), "112");
    }
}

TEST_F(Scenari, TheMenuOpensAndSavesFromTheKeyboardToo)
{
    Form16DiProva f;
    const auto menu = f.form->menuGrafico();
    std::map<QString, QKeySequence> azioni;
    for (const QAction *a : menu->actions())
        azioni[a->text()] = a->shortcut();
    EXPECT_EQ(azioni[QStringLiteral("Apri scenario…")], QKeySequence(QKeySequence::Open));
    EXPECT_EQ(azioni[QStringLiteral("Salva scenario…")], QKeySequence(QKeySequence::Save));
    // Without a session there is nothing to remember.
    EXPECT_FALSE(azioni.contains(QStringLiteral("Ricorda i dati all'avvio")));
}

class Sessione : public Scenari {
protected:
    QString ini() const { return file("sessione.ini"); }
    QString impostazioni() const { return ini(); }
};

TEST_F(Sessione, TheNextStartShowsTheInputsAsTypedAndComputesNothing)
{
    {
        Form16DiProva prima;
        prima.form->usaSessione(impostazioni(), true);
        ASSERT_TRUE(prima.form->ricordaDati());
        scriviTestiStrani(*prima.form);
        prima.form->calcolaDistanza();
        prima.form->close(); // writes the session
        Form16DiProva dopo;
        dopo.form->usaSessione(impostazioni(), true);
        EXPECT_EQ(testiDelleCaselle(*dopo.form), testiDelleCaselle(*prima.form));
        EXPECT_EQ(dopo.didascalia(c::R), "");
        EXPECT_FALSE(dopo.form->modificato());
        EXPECT_TRUE(dopo.registro->messaggi.empty());
    }
    // --nuovo: blank, and the kept inputs are still there for the next start.
    Form16DiProva nuovo;
    nuovo.form->usaSessione(impostazioni(), false);
    EXPECT_EQ(nuovo.testo(c::F1), "");
    Form16DiProva ancora;
    ancora.form->usaSessione(impostazioni(), true);
    EXPECT_EQ(ancora.testo(c::F1), " 8000");
}

TEST_F(Sessione, TheModelIsKeptWithTheInputs)
{
    finestra::Modello m;
    m.assorbimento = sonar::ModelloAssorbimento::FrancoisGarrison;
    m.acqua.T = 3.5;
    m.r0 = 4;
    {
        Form16DiProva prima;
        prima.form->usaSessione(impostazioni(), true);
        scriviEsempio(*prima.form);
        prima.form->impostaModello(m);
        prima.form->close();
    }
    Form16DiProva dopo;
    dopo.form->usaSessione(impostazioni(), true);
    EXPECT_EQ(dopo.form->modello(), m);
    EXPECT_FALSE(dopo.form->modificato());
}

TEST_F(Sessione, TurnedOffTheFormStartsBlankAndTheInputsAreForgotten)
{
    Form16DiProva prima;
    prima.form->usaSessione(impostazioni(), true);
    scriviEsempio(*prima.form);
    prima.form->salvaSessione();
    const auto menu = prima.form->menuGrafico();
    QAction *ricorda = nullptr;
    for (QAction *a : menu->actions())
        if (a->text() == QStringLiteral("Ricorda i dati all'avvio"))
            ricorda = a;
    ASSERT_NE(ricorda, nullptr);
    EXPECT_TRUE(ricorda->isCheckable());
    EXPECT_TRUE(ricorda->isChecked());
    ricorda->trigger();
    EXPECT_FALSE(prima.form->ricordaDati());
    EXPECT_FALSE(leggiFile(ini()).contains("8000"));
    prima.form->close();
    EXPECT_FALSE(leggiFile(ini()).contains("8000"));

    Form16DiProva dopo;
    dopo.form->usaSessione(impostazioni(), true);
    EXPECT_EQ(dopo.testo(c::F1), "");
    EXPECT_FALSE(dopo.form->ricordaDati());
    dopo.form->impostaRicordaDati(true);
    EXPECT_TRUE(dopo.form->ricordaDati());
}

TEST_F(Sessione, ADamagedOrForeignSettingsFileIsIgnoredWithNothingLost)
{
    const std::vector<QByteArray> file = {
        QByteArray("\x00\xff\xfe garbage \x01\x02", 14),
        "[sessione]\nscenario=\"{\\\"programma\\\": \\\"sonar-passivo\\\", \\\"versione\\\": 9}\"\n",
        "[sessione]\nscenario=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\nricorda=forse\n",
        "[altro]\nchiave=valore\n",
        QByteArray(100000, '['),
    };
    for (const QByteArray &dati : file) {
        scriviFile(ini(), dati);
        Form16DiProva f;
        f.form->usaSessione(impostazioni(), true);
        EXPECT_EQ(f.testo(c::F1), "") << dati.left(40).toStdString();
        EXPECT_TRUE(f.registro->messaggi.empty());
        // The form works on, and keeps its inputs again.
        f.form->scrivi(c::F1, "8000");
        f.form->close();
        Form16DiProva g;
        g.form->usaSessione(impostazioni(), true);
        EXPECT_EQ(g.testo(c::F1), "8000") << dati.left(40).toStdString();
        QFile::remove(ini());
        QFile::remove(ini() + QStringLiteral(".illeggibile"));
    }
}

// --- The history ------------------------------------------------------------

TEST(Storico, EachCalcoloWithASolutionAddsAnEntryWithTheBatchsResults)
{
    Form16DiProva f;
    ASSERT_TRUE(f.mostra());
    f.esempio();
    f.premi(c::calcolo);
    f.scegli(c::propagazione, QStringLiteral("Sfer.cil."));
    f.premi(c::calcolo);
    // Neither the guard nor a case outside the domain is a solution.
    f.scrivi(c::RC, QStringLiteral("0"));
    f.premi(c::calcolo);
    f.scrivi(c::RC, QStringLiteral("1"));
    f.scrivi(c::F2, QStringLiteral("100"));
    f.premi(c::calcolo);
    const auto &storico = f.form->storico();
    ASSERT_EQ(storico.size(), 2u);
    EXPECT_EQ(storico[0].scenario.valori.at("propagazione"), "Sferica");
    EXPECT_EQ(storico[1].scenario.valori.at("propagazione"), "Sfer.cil.");
    EXPECT_LE(storico[0].quando, storico[1].quando);

    // The export is the batch output for the entries' inputs, byte for byte.
    // The model's columns are there, empty for the default model.
    std::string ingresso = "F1,F2,SL,NL,DI,d,RC,propagazione,assorbimento,T,S,z,pH,r0\n";
    for (const auto &voce : storico) {
        runtime::RigaCsv riga;
        for (const char *k : {"F1", "F2", "SL", "NL", "DI", "d", "RC", "propagazione"})
            riga.push_back(voce.scenario.valori.at(k));
        riga.resize(14);
        ingresso += runtime::rigaCsv(riga);
    }
    std::string batch, errori;
    ASSERT_EQ(finestra::calcolaInSerie(ingresso, batch, errori), 0);
    EXPECT_EQ(finestra::storicoCsv(storico), batch);
    EXPECT_NE(batch.find(",17,107.72549020007129,"), std::string::npos) << batch;
}

TEST(Storico, AnEntryRestoresItsInputsAndTheHistoryIsCappedClearedAndExported)
{
    QTemporaryDir cartella;
    Form16DiProva f;
    ASSERT_TRUE(f.mostra());
    f.esempio();
    f.premi(c::calcolo);
    f.scrivi(c::F1, QStringLiteral("9000"));
    f.premi(c::calcolo);
    ASSERT_EQ(f.form->storico().size(), 2u);

    // The inputs typed since are not saved: a question first.
    f.registro->risposta = false;
    EXPECT_FALSE(f.form->ripristinaDalloStorico(0));
    EXPECT_EQ(f.testo(c::F1), "9000");
    f.registro->risposta = true;
    EXPECT_TRUE(f.form->ripristinaDalloStorico(0));
    EXPECT_EQ(f.testo(c::F1), "8000");
    EXPECT_EQ(f.didascalia(c::R), "");
    EXPECT_FALSE(f.form->ripristinaDalloStorico(7));

    const QString csv = cartella.filePath(QStringLiteral("storico"));
    ASSERT_TRUE(f.form->esportaStorico(csv));
    QFile file(csv + QStringLiteral(".csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), finestra::storicoCsv(f.form->storico()));

    // Only the newest entries are kept.
    for (std::size_t i = 0; i < finestra::massimoStorico; ++i)
        f.form->calcolaDistanza();
    EXPECT_EQ(f.form->storico().size(), finestra::massimoStorico);
    // The oldest went: the 9000 entry was the second of 502.
    for (const auto &voce : f.form->storico())
        ASSERT_EQ(voce.scenario.valori.at("F1"), "8000");

    f.form->cancellaStorico();
    EXPECT_TRUE(f.form->storico().empty());
}

TEST(Storico, TheDialogListsNewestFirstAndRestoresARowWithOneAction)
{
    Form16DiProva f;
    ASSERT_TRUE(f.mostra());
    f.esempio();
    f.premi(c::calcolo);
    f.scrivi(c::F1, QStringLiteral("7000"));
    f.premi(c::calcolo);
    f.registro->risposta = true;
    const auto dialogo = f.form->dialogoStorico();
    QTableWidget *tabella = dialogo->tabella();
    ASSERT_EQ(tabella->rowCount(), 2);
    EXPECT_FALSE(tabella->accessibleName().isEmpty());
    EXPECT_EQ(tabella->horizontalHeaderItem(9)->text(), QStringLiteral("R"));
    EXPECT_EQ(tabella->item(0, 1)->text(), QStringLiteral("7000"));
    EXPECT_EQ(tabella->item(1, 1)->text(), QStringLiteral("8000"));
    EXPECT_EQ(tabella->item(1, 9)->text(), QStringLiteral("17"));
    EXPECT_EQ(tabella->item(1, 10)->text(), QStringLiteral("107.7"));
    tabella->selectRow(1);
    dialogo->ripristinaSelezionata();
    EXPECT_EQ(f.testo(c::F1), "8000");
}

TEST_F(Sessione, TheHistoryIsKeptAcrossSessionsOnlyWhileTheToggleIsOn)
{
    {
        Form16DiProva prima;
        prima.form->usaSessione(impostazioni(), true);
        scriviEsempio(*prima.form);
        prima.form->calcolaDistanza();
        prima.form->close();
    }
    Form16DiProva dopo;
    // Even a blank start (--nuovo) has the history.
    dopo.form->usaSessione(impostazioni(), false);
    ASSERT_EQ(dopo.form->storico().size(), 1u);
    EXPECT_EQ(dopo.form->storico()[0].risultati[0], "17");
    dopo.form->impostaRicordaDati(false);
    EXPECT_FALSE(leggiFile(ini()).contains("107.7"));
    dopo.form->calcolaDistanza();
    dopo.form->close();
    Form16DiProva ancora;
    ancora.form->usaSessione(impostazioni(), true);
    EXPECT_TRUE(ancora.form->storico().empty());
}

// --- The batch command line ---------------------------------------------

struct Uscita {
    int esito;
    std::vector<runtime::RigaCsv> righe;
    std::string errori;
};

Uscita calcola(std::string_view ingresso)
{
    Uscita u;
    std::string testo;
    u.esito = finestra::calcolaInSerie(ingresso, testo, u.errori);
    runtime::LettoreCsv lettore(testo);
    runtime::RigaCsv riga;
    while (lettore.prossima(riga))
        u.righe.push_back(riga);
    return u;
}

TEST(Serie, TheWorkedExampleGuardAndDomainCases)
{
    const auto u = calcola("F1,F2,SL,NL,DI,d,RC,propagazione\n"
                           "8000,15000,112,48,24.5,2,1,Sferica\n"
                           "8000,15000,112,48,24.5,2,1,Sfer.cil.\n"
                           "0,15000,112,48,24.5,2,1,Sferica\n"
                           "15000,8000,112,48,24.5,2,1,Sferica\n");
    EXPECT_EQ(u.esito, 1);
    ASSERT_EQ(u.righe.size(), 5u);
    EXPECT_EQ(u.righe[0], (runtime::RigaCsv{"F1", "F2", "SL", "NL", "DI", "d", "RC", "propagazione", "R", "FOM", "f",
                                            "B", "alfa", "DT", "r_trovato", "TL_trovato", "errore"}));
    EXPECT_EQ(u.righe[1], (runtime::RigaCsv{"8000", "15000", "112", "48", "24.5", "2", "1", "Sferica", "17",
                                            "107.72549020007129", "10.954451150103322", "7000", "1.269614312012847",
                                            "19.225490200071285", "17.999999999999986", "107.95850771829734", ""}));
    EXPECT_EQ(u.righe[2][8], "26");
    // The guard: empty results, no error.
    EXPECT_EQ(u.righe[3], (runtime::RigaCsv{"0", "15000", "112", "48", "24.5", "2", "1", "Sferica", "", "", "", "", "",
                                            "", "", "", ""}));
    // Outside the domain: empty results and the window's message.
    EXPECT_EQ(u.righe[4][8], "");
    EXPECT_EQ(u.righe[4][16].rfind("F2 deve essere maggiore di F1", 0), 0u) << u.righe[4][16];
    EXPECT_TRUE(u.errori.empty());
}

TEST(Serie, ColumnsInAnyOrderComeBackAsGiven)
{
    const auto u = calcola("propagazione,RC,d,DI,NL,SL,F2,F1\r\nSferica,1,2,\"24,5\",48,112,15000,8000\r\n");
    EXPECT_EQ(u.esito, 0);
    ASSERT_EQ(u.righe.size(), 2u);
    EXPECT_EQ(u.righe[1][3], "24,5"); // as given; read as a box reads it, 24.5
    EXPECT_EQ(u.righe[1][8], "17");
}

TEST(Serie, ABadTableIsRefusedWithStatusTwoAndWhy)
{
    struct Caso {
        const char *ingresso;
        const char *perche;
    };
    const Caso casi[] = {
        {"", "vuoto"},
        {"F1,F2,SL,NL,DI,d,propagazione\n1,2,3,4,5,6,Sferica\n", "Manca la colonna «RC»"},
        {"F1,F2,SL,NL,DI,d,RC,propagazione,Pq\n", "Colonna sconosciuta «Pq»"},
        {"F1,F2,SL,NL,DI,d,RC,propagazione,Pd\n", "si escludono"},
        {"F1,F1,F2,SL,NL,DI,d,RC,propagazione\n", "«F1» compare due volte"},
        {"F1,F2,SL,NL,DI,d,RC,propagazione\n1,2,3\n", "Riga 2: 3 campi invece di 8"},
        {"F1,F2,SL,NL,DI,d,RC,propagazione\n1,2,3,4,5,6,7,\"Sferica\n", "Riga 2: un campo fra virgolette"},
        {"{\"programma\": \"altro\"}", "non è uno scenario"},
    };
    for (const Caso &caso : casi) {
        const auto u = calcola(caso.ingresso);
        EXPECT_EQ(u.esito, 2) << caso.ingresso;
        EXPECT_NE(u.errori.find(caso.perche), std::string::npos) << u.errori;
        EXPECT_TRUE(u.righe.empty()) << caso.ingresso;
    }
}

TEST(Serie, PdAndPfaStandInForDAsTheDialogWritesIt)
{
    const auto daProbabilita = calcola("F1,F2,SL,NL,DI,Pd,Pfa,RC,propagazione\n"
                                       "8000,15000,112,48,24.5,90,1,1,Sferica\n"
                                       "8000,15000,112,48,24.5,\"0,5\",\"0,0001\",1,Sferica\n"
                                       "8000,15000,112,48,24.5,10,90,1,Sferica\n"
                                       "8000,15000,112,48,24.5,90,0,1,Sferica\n");
    const auto daD = calcola("F1,F2,SL,NL,DI,d,RC,propagazione\n"
                             "8000,15000,112,48,24.5,13.02,1,Sferica\n"
                             "8000,15000,112,48,24.5,4.74,1,Sferica\n");
    EXPECT_EQ(daProbabilita.esito, 1);
    ASSERT_EQ(daProbabilita.righe.size(), 5u);
    ASSERT_EQ(daD.righe.size(), 3u);
    // Every result of d = 13.02 (Pd 90 %, Pfa 1 %) and of d = 4.74 (Pd 0.5 %, Pfa 10⁻⁴ %).
    for (std::size_t r = 1; r <= 2; ++r)
        EXPECT_TRUE(
            std::equal(daProbabilita.righe[r].begin() + 9, daProbabilita.righe[r].end(), daD.righe[r].begin() + 8))
            << r;
    EXPECT_EQ(daProbabilita.righe[3][17], "Pd deve essere maggiore di Pfa: altrimenti non c'è nulla da rivelare.");
    EXPECT_EQ(daProbabilita.righe[3][9], "");
    EXPECT_NE(daProbabilita.righe[4][17].find("fra 0 e 100"), std::string::npos);

    for (const char *intestazione :
         {"F1,F2,SL,NL,DI,d,Pd,Pfa,RC,propagazione\n", "F1,F2,SL,NL,DI,Pd,RC,propagazione\n"}) {
        const auto u = calcola(intestazione);
        EXPECT_EQ(u.esito, 2) << intestazione;
        EXPECT_FALSE(u.errori.empty());
    }
}

TEST(Serie, TheAbsorptionModelAndItsWaterAreColumnsOfTheirOwn)
{
    const auto u = calcola("F1,F2,SL,NL,DI,d,RC,propagazione,assorbimento,T,S,z,pH\n"
                           "8000,15000,112,48,24.5,2,1,Sferica,,,,,\n"
                           "8000,15000,112,48,24.5,2,1,Sferica,thorp,,,,\n"
                           "8000,15000,112,48,24.5,2,1,Sferica,francois-garrison,8,35,50,8\n"
                           "8000,15000,112,48,24.5,2,1,Sferica,ainslie-mccolm,\"2,5\",,4000,\n"
                           "8000,15000,112,48,24.5,2,1,Sferica,francois-garrison,,,,10\n"
                           "8000,15000,112,48,24.5,2,1,Sferica,nessuno,,,,\n");
    ASSERT_EQ(u.righe.size(), 7u);
    EXPECT_EQ(u.esito, 1);
    const double f = 10.954451150103322;
    // Empty is the program's own formula: the worked example to the bit.
    EXPECT_EQ(u.righe[1][13], "17");
    EXPECT_EQ(u.righe[1][17], "1.269614312012847");
    EXPECT_EQ(u.righe[2][17], runtime::testoEsatto(sonar::assorbimentoThorp(f)));
    EXPECT_EQ(u.righe[3][17], runtime::testoEsatto(sonar::assorbimentoFrancoisGarrison(f, {8, 35, 50, 8})));
    // Empty water values are the defaults; a comma is the point.
    EXPECT_EQ(u.righe[4][17], runtime::testoEsatto(sonar::assorbimentoAinslieMcColm(f, {2.5, 35, 4000, 8})));
    EXPECT_NE(u.righe[5][21].find("fuori dai limiti del modello"), std::string::npos) << u.righe[5][21];
    EXPECT_EQ(u.righe[5][13], "");
    EXPECT_NE(u.righe[6][21].find("sconosciuto «nessuno»"), std::string::npos) << u.righe[6][21];
}

TEST(Serie, ThePracticalLawAndItsR0)
{
    const auto u = calcola("F1,F2,SL,NL,DI,d,RC,propagazione,r0,T,assorbimento\n"
                           "8000,15000,112,48,24.5,2,1,Pratica,,,\n"
                           "8000,15000,112,48,24.5,2,1,Pratica,1000,,\n"
                           "8000,15000,112,48,24.5,2,1,Pratica,0,,\n"
                           "8000,15000,112,48,24.5,2,1,Sferica,0,,\n"
                           "8000,15000,112,48,24.5,2,1,Sferica,,caldo,francois-garrison\n");
    ASSERT_EQ(u.righe.size(), 6u);
    EXPECT_EQ(u.esito, 1);
    // r0 empty is 1 km: beyond it the program's own Sfer.cil.; beyond the
    // scan, spherical to the bit.
    EXPECT_EQ(u.righe[1][11], "26");
    EXPECT_EQ(u.righe[2][11], "17");
    EXPECT_EQ(u.righe[2][17], "17.999999999999986");
    // r0 = 0 is no range for the practical law; the others never read it.
    EXPECT_NE(u.righe[3][19].find("r0"), std::string::npos) << u.righe[3][19];
    EXPECT_EQ(u.righe[3][11], "");
    EXPECT_EQ(u.righe[4][11], "17");
    // A text that is not a number is said so, not read as 0 °C.
    EXPECT_NE(u.righe[5][19].find("non è un numero («caldo»)"), std::string::npos) << u.righe[5][19];
}

TEST(Serie, AScenarioFileIsOneCase)
{
    Form16DiProva f;
    scriviEsempio(*f.form);
    const QByteArray scenario = finestra::scenarioInJson(f.form->scenario());
    const auto u = calcola(std::string_view(scenario.constData(), std::size_t(scenario.size())));
    EXPECT_EQ(u.esito, 0);
    ASSERT_EQ(u.righe.size(), 2u);
    EXPECT_EQ(u.righe[1][0], "8000");
    EXPECT_EQ(u.righe[1][8], "17");
}

// Each case typed into the window and computed by "Calcolo", then the same
// row through the batch: R as the window shows it and every quantity the
// copied table gives, to the last digit.
TEST(Serie, EveryNumberIsTheWindowsToTheBit)
{
    const std::vector<std::vector<const char *>> casi = {
        {"8000", "15000", "112", "48", "24.5", "2", "1", "Sferica"},
        {"8000", "15000", "112", "48", "24.5", "2", "1", "Sfer.cil."},
        {"100", "300", "140", "60", "10", "9", "0.5", "Sferica"},
        {"2000", "2500", "130.7", "55.3", "19", "16", "4", "Sfer.cil."},
        {"-3000", "-1000", "120", "50", "20", "4", "1", "Sferica"},
        {"50", "51", "200", "20", "30", "0.01", "100", "Sfer.cil."},
        {"10000", "90000", "100", "70", "0", "25", "0.1", "Sferica"},
        {"8000", "15000", "112", "48", "24.5", "2", "1", "qualcosa"},
        {"1", "2", "180", "40", "5", "36", "10", "Sferica"},
        {".5", "3.25", "150", "45", "12.5", "1", "2", "Sfer.cil."},
        {"15000", "8000", "112", "48", "24.5", "2", "1", "Sferica"},
        {"8000", "15000", "112", "48", "24.5", "-2", "1", "Sferica"},
    };
    std::string tabella = "F1,F2,SL,NL,DI,d,RC,propagazione\n";
    for (const auto &caso : casi) {
        runtime::RigaCsv riga(caso.begin(), caso.end());
        tabella += runtime::rigaCsv(riga);
    }
    const auto u = calcola(tabella);
    ASSERT_EQ(u.righe.size(), casi.size() + 1);

    Form16DiProva f;
    ASSERT_TRUE(f.mostra());
    const c::Casella caselle[] = {c::F1, c::F2, c::SL, c::NL, c::DI, c::d, c::RC};
    for (std::size_t i = 0; i < casi.size(); ++i) {
        for (std::size_t j = 0; j < 7; ++j)
            f.scrivi(caselle[j], QString::fromUtf8(casi[i][j]));
        f.scegli(c::propagazione, QString::fromUtf8(casi[i][7]));
        f.premi(c::calcolo);
        const runtime::RigaCsv &batch = u.righe[i + 1];
        // Outside the domain: the window's message, and R keeps its old text.
        if (!batch[16].empty()) {
            ASSERT_EQ(f.registro->messaggi.size(), 1u) << i;
            EXPECT_EQ(batch[16], f.registro->messaggi[0]) << i;
            f.registro->messaggi.clear();
            continue;
        }
        EXPECT_EQ(batch[8], f.didascalia(c::R)) << i;
        // The copied table's rows by name.
        std::map<std::string, std::string> finestra;
        std::size_t inizio = 0;
        const std::string copiato = f.form->risultatiTabulati();
        while (inizio < copiato.size()) {
            const auto fine = copiato.find('\n', inizio);
            const std::string riga = copiato.substr(inizio, fine - inizio);
            const auto tab = riga.find('\t');
            finestra[riga.substr(0, tab)] = riga.substr(tab + 1, riga.find('\t', tab + 1) - tab - 1);
            inizio = fine + 1;
        }
        EXPECT_EQ(batch[9], finestra["FOM"]) << i;
        EXPECT_EQ(batch[10], finestra["f"]) << i;
        EXPECT_EQ(batch[11], finestra["B"]) << i;
        EXPECT_EQ(batch[12], finestra["alfa"]) << i;
        EXPECT_EQ(batch[13], finestra["DT"]) << i;
        // No scanned range matched: the window copies 0 for both, the
        // batch leaves them empty rather than name a range of 0 km.
        if (batch[14].empty() && !batch[8].empty()) {
            EXPECT_EQ(finestra["Distanza trovata"], "0") << i;
            EXPECT_EQ(batch[8], "0") << i;
        } else {
            EXPECT_EQ(batch[14], finestra["Distanza trovata"]) << i;
            EXPECT_EQ(batch[15], finestra["Attenuazione trovata"]) << i;
        }
        EXPECT_TRUE(f.registro->messaggi.empty()) << i;
    }
}

} // namespace
