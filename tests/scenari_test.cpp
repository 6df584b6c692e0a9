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

// Writes the bytes to the path, replacing any file there. The ASSERTs return only from this
// helper, so a failed open or short write is reported as a failure and the calling test goes on.
void scriviFile(const QString &percorso, const QByteArray &dati)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(dati), dati.size());
}

// Returns the whole file, or an empty array when it cannot be opened, so a missing file and an
// empty file read alike. Callers only test the contents with contains or equality.
QByteArray leggiFile(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Texts no person would type but a box may hold: blanks, signs, a pasted
// remainder, non-ASCII, a choice typed to no row.
void scriviTestiStrani(finestra::Form16 &form)
{
    // The texts cover a leading blank, a trailing dot, a plus sign, units with non-ASCII letters,
    // negative zero, an empty box, two dots and quotes. The round-trip test needs every one of
    // them to come back exactly as written.
    form.scrivi(c::F1, " 8000");
    form.scrivi(c::F2, "15000.");
    form.scrivi(c::SL, "+112");
    form.scrivi(c::NL, "48 dB àè");
    form.scrivi(c::DI, "24.5");
    form.scrivi(c::d, "-0");
    form.scrivi(c::RC, "");
    form.scrivi(c::D, "1.2.3");
    form.scrivi(c::H, "\"50\"");
    // This text matches a row of the choice, so reopening selects that row.
    form.scrivi(c::propagazione, "Sfer.cil.");
    // No row has this text, so it must be kept and restored as typed.
    form.scrivi(c::statoDelMare, "SS=9 {x}");
    form.scrivi(c::velocita, "15 nodi");
}

// Keys every box and choice by its nome, so two forms compare with one map equality and a failure
// prints the differing key. Two controls with the same nome would share one entry, because
// operator[] overwrites.
std::map<std::string, std::string> testiDelleCaselle(const finestra::Form16 &form)
{
    std::map<std::string, std::string> testi;
    for (const c::Casella casella : c::caselle)
        testi[std::string(casella.nome)] = form.testo(casella);
    for (const c::Scelta scelta : c::scelte)
        testi[std::string(scelta.nome)] = form.testo(scelta);
    return testi;
}

// Each test gets a fresh temporary folder that is removed with the fixture, so saved scenarios
// never collide between tests. file() only joins the name to the folder and checks nothing.
class Scenari : public ::testing::Test {
protected:
    QTemporaryDir cartella;
    QString file(const char *nome) const { return cartella.filePath(QString::fromUtf8(nome)); }
};

TEST_F(Scenari, EveryInputComesBackByteForByte)
{
    Form16DiProva prima;
    scriviTestiStrani(*prima.form);
    // The name is passed without an extension, so the check below sees the added extension.
    ASSERT_TRUE(prima.form->salvaScenario(file("prova")));
    // The extension is added to a name without one.
    ASSERT_TRUE(QFile::exists(file("prova.sonar")));
    EXPECT_TRUE(prima.registro->messaggi.empty());

    Form16DiProva dopo;
    ASSERT_TRUE(dopo.form->apriScenario(file("prova.sonar")));
    EXPECT_EQ(testiDelleCaselle(*dopo.form), testiDelleCaselle(*prima.form));
    // Comparing the Scenario too catches a value that reaches the boxes but not the scenario the
    // form would save next.
    EXPECT_EQ(dopo.form->scenario(), prima.form->scenario());
    // A choice on a row is kept by the row's Italian text, one typed to no
    // row as typed.
    EXPECT_EQ(dopo.form->scenario().valori.at("propagazione"), "Sfer.cil.");
    EXPECT_EQ(dopo.scelta(c::propagazione)->currentIndex(), 1);
    EXPECT_EQ(dopo.form->scenario().valori.at("stato_del_mare"), "SS=9 {x}");
    EXPECT_TRUE(dopo.registro->messaggi.empty());
    EXPECT_TRUE(dopo.registro->domande.empty());
}

// Checks the saved bytes as text. The file names the program and format version 1, stores numbers
// as strings and stores a choice by its row text. The single space after each colon is part of the
// match, so a different JSON indentation fails these checks.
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

// The scenario reopened here is the very one just computed, yet its solution must still vanish.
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

// Every damaged, foreign, too new or too large file, and every unreadable path, must give exactly
// one message and leave the shown form as it was.
TEST_F(Scenari, EveryKindOfBadFileIsRefusedWithOneMessageAndTheFormUnchanged)
{
    Form16DiProva buono;
    scriviEsempio(*buono.form);
    ASSERT_TRUE(buono.form->salvaScenario(file("buono.sonar")));
    const QByteArray valido = leggiFile(file("buono.sonar"));
    // QByteArray::replace edits in place, so the lambda copies valido first. Every case edits the
    // same saved text, so each pattern, such as "\"F2\": \"15000\",", must appear in the file
    // exactly as scriviEsempio saves it.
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

    // The form is shown, filled and computed so that there is a caption, a table and drawings that
    // a wrong open would disturb. Messages from the computation are cleared so that only refusals
    // are counted.
    Form16DiProva f;
    ASSERT_TRUE(f.mostra());
    scriviTestiStrani(*f.form);
    f.form->calcolaDistanza();
    f.registro->messaggi.clear();
    const auto testiPrima = testiDelleCaselle(*f.form);
    const std::string rPrima = f.didascalia(c::R);
    const std::string tabellaPrima = f.form->risultatiTabulati();
    const auto disegniPrima = f.form->tela().disegni().size();

    // Each refusal must return false, produce one message naming the native path and the problem,
    // and ask no question. Because no question is allowed, the file has to be checked before the
    // form asks about unsaved inputs. The ASSERT returns only from this lambda, so the remaining
    // cases still run.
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
    // The problem is empty here, and find("") returns 0, so for these two paths only the path in
    // the message is checked.
    rifiutato(file("non-esiste.sonar"), "");
    // A folder instead of a file must be refused in the same way.
    rifiutato(cartella.path(), "");
}

// Checks when opening asks before replacing inputs and what the answer decides.
TEST_F(Scenari, UnsavedInputsAreReplacedOnlyOnceThePersonAgrees)
{
    Form16DiProva altro;
    scriviEsempio(*altro.form);
    ASSERT_TRUE(altro.form->salvaScenario(file("esempio.sonar")));

    Form16DiProva f;
    // A blank form has nothing to lose: no question.
    ASSERT_TRUE(f.form->apriScenario(file("esempio.sonar")));
    EXPECT_TRUE(f.registro->domande.empty());
    // Opening clears the modified flag, so the loaded values themselves do not count as unsaved.
    EXPECT_FALSE(f.form->modificato());

    f.scrivi(c::F1, QStringLiteral("9000"));
    EXPECT_TRUE(f.form->modificato());
    // A declined question must leave the typed 9000 and make the open return false.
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
    // Saving clears the modified flag, so the open below has no reason to ask.
    ASSERT_TRUE(f.form->salvaScenario(file("nove.sonar")));
    f.registro->domande.clear();
    EXPECT_TRUE(f.form->apriScenario(file("esempio.sonar")));
    EXPECT_TRUE(f.registro->domande.empty());
}

// Overwriting needs a yes, and a refused or failed save must return false.
TEST_F(Scenari, SavingOverAFileAsksAndAFailedWriteKeepsTheOldFile)
{
    Form16DiProva f;
    scriviEsempio(*f.form);
    scriviFile(file("c.sonar"), "vecchio");
    f.registro->risposta = false;
    // With the answer no, the old bytes must stay untouched.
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
    // The drag carries both the file URL and its text form, as a file manager may send, so the box
    // must not insert the text.
    QMimeData dati;
    dati.setUrls({QUrl::fromLocalFile(file("esempio.sonar"))});
    dati.setText(QUrl::fromLocalFile(file("esempio.sonar")).toString());

    Form16DiProva f;
    ASSERT_TRUE(f.mostra());
    f.registro->risposta = true; // emptied by hand: replace without a second thought
    // The same drop is tried on the window and on one input box.
    for (QWidget *bersaglio : {static_cast<QWidget *>(f.form.get()), static_cast<QWidget *>(f.casella(c::SL))}) {
        // Emptying the form before each drop makes F1 come from the dropped file alone, not from
        // the previous round.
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

// map::operator[] inserts an empty QKeySequence for a missing action text, so a renamed action
// fails the comparison instead of crashing.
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

// Session settings live in sessione.ini inside the fixture's temporary folder. impostazioni()
// returns that same path.
class Sessione : public Scenari {
protected:
    QString ini() const { return file("sessione.ini"); }
    QString impostazioni() const { return ini(); }
};

TEST_F(Sessione, TheNextStartShowsTheInputsAsTypedAndComputesNothing)
{
    {
        Form16DiProva prima;
        // The second argument chooses whether the kept inputs are loaded. With false the form
        // starts blank, as the --nuovo check below shows.
        prima.form->usaSessione(impostazioni(), true);
        ASSERT_TRUE(prima.form->ricordaDati());
        scriviTestiStrani(*prima.form);
        prima.form->calcolaDistanza();
        prima.form->close(); // writes the session
        Form16DiProva dopo;
        dopo.form->usaSessione(impostazioni(), true);
        // The odd texts come back verbatim, yet R stays blank: a restored session computes nothing
        // and leaves the form unmodified.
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
    // The leading blank survives, so the session stores the raw text and does not parse it.
    EXPECT_EQ(ancora.testo(c::F1), " 8000");
}

TEST_F(Sessione, TheModelIsKeptWithTheInputs)
{
    // Every field is set away from its default, so the equality below proves that each was stored
    // and read back.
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
    // The session is written before the toggle, so the ini holds 8000 and the checks below show
    // that turning the toggle off removes it.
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
    // The inputs must be gone as soon as the toggle changes, not only when the window closes.
    EXPECT_FALSE(leggiFile(ini()).contains("8000"));
    prima.form->close();
    EXPECT_FALSE(leggiFile(ini()).contains("8000"));

    Form16DiProva dopo;
    dopo.form->usaSessione(impostazioni(), true);
    EXPECT_EQ(dopo.testo(c::F1), "");
    EXPECT_FALSE(dopo.form->ricordaDati());
    // Turning remembering back on must work on a form that started with it off.
    dopo.form->impostaRicordaDati(true);
    EXPECT_TRUE(dopo.form->ricordaDati());
}

TEST_F(Sessione, ADamagedOrForeignSettingsFileIsIgnoredWithNothingLost)
{
    // The files are: junk bytes, a session whose scenario claims versione 9, raw variant data with
    // a non-boolean ricorda, only another group, and a long run of brackets.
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
        // Each file is ignored silently: a blank form and no message.
        EXPECT_EQ(f.testo(c::F1), "") << dati.left(40).toStdString();
        EXPECT_TRUE(f.registro->messaggi.empty());
        // The form works on, and keeps its inputs again.
        f.form->scrivi(c::F1, "8000");
        f.form->close();
        Form16DiProva g;
        g.form->usaSessione(impostazioni(), true);
        EXPECT_EQ(g.testo(c::F1), "8000") << dati.left(40).toStdString();
        // Both the ini and any file with the .illeggibile suffix are removed, so each round starts
        // from its own bytes.
        QFile::remove(ini());
        QFile::remove(ini() + QStringLiteral(".illeggibile"));
    }
}

// --- The history ------------------------------------------------------------

TEST(Storico, EachCalcoloWithASolutionAddsAnEntryWithTheBatchsResults)
{
    // Two calculations give solutions; the next two are the zero-RC guard and an F2 outside the
    // domain, and neither may add an entry.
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
    // Entries are kept oldest first, so their times cannot decrease.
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
    // For the first entry the batch must give R = 17 and the next column 107.72549020007129, the
    // value the dialog later shows rounded to 107.7.
    EXPECT_NE(batch.find(",17,107.72549020007129,"), std::string::npos) << batch;
    // Each line of the export is the entry's time, then that line of the batch.
    const std::string esportato = finestra::storicoCsv(storico);
    // Both CSVs are read in step: the export's header must be "quando" followed by the batch
    // header, and each export line must be that entry's ISO time with milliseconds followed by the
    // batch line.
    runtime::LettoreCsv righeEsportate(esportato), righeDelBatch(batch);
    runtime::RigaCsv esportata, delBatch;
    ASSERT_TRUE(righeEsportate.prossima(esportata) && righeDelBatch.prossima(delBatch));
    EXPECT_EQ(esportata.front(), "quando");
    EXPECT_EQ(runtime::RigaCsv(esportata.begin() + 1, esportata.end()), delBatch);
    for (const auto &voce : storico) {
        ASSERT_TRUE(righeEsportate.prossima(esportata) && righeDelBatch.prossima(delBatch));
        EXPECT_EQ(esportata.front(), voce.quando.toString(Qt::ISODateWithMs).toStdString());
        EXPECT_EQ(runtime::RigaCsv(esportata.begin() + 1, esportata.end()), delBatch);
    }
    // The export must have no line beyond the entries.
    EXPECT_FALSE(righeEsportate.prossima(esportata));
    // The export itself is a batch input: its results are computed again,
    // to the same bytes.
    std::string ancora;
    // Running the batch on the export must reproduce the export byte for byte, so the quando
    // column and the results make a valid input.
    ASSERT_EQ(finestra::calcolaInSerie(esportato, ancora, errori), 0) << errori;
    EXPECT_EQ(ancora, esportato);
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
    // The inputs changed after the last calculation, so restoring asks; a no must change nothing.
    EXPECT_FALSE(f.form->ripristinaDalloStorico(0));
    EXPECT_EQ(f.testo(c::F1), "9000");
    f.registro->risposta = true;
    EXPECT_TRUE(f.form->ripristinaDalloStorico(0));
    EXPECT_EQ(f.testo(c::F1), "8000");
    // Restoring brings back inputs only, never the entry's solution.
    EXPECT_EQ(f.didascalia(c::R), "");
    // An index past the two entries is refused.
    EXPECT_FALSE(f.form->ripristinaDalloStorico(7));

    const QString csv = cartella.filePath(QStringLiteral("storico"));
    // As with scenarios, the extension is added to a bare name.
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
    // The dialog's table must show the newest entry in row 0, R in column 9 and the next result
    // rounded in column 10. The restore uses the row selected in it.
    const auto dialogo = f.form->dialogoStorico();
    QTableWidget *tabella = dialogo->tabella();
    ASSERT_EQ(tabella->rowCount(), 2);
    EXPECT_FALSE(tabella->accessibleName().isEmpty());
    EXPECT_EQ(tabella->horizontalHeaderItem(9)->text(), QStringLiteral("R"));
    EXPECT_EQ(tabella->item(0, 1)->text(), QStringLiteral("7000"));
    EXPECT_EQ(tabella->item(1, 1)->text(), QStringLiteral("8000"));
    EXPECT_EQ(tabella->item(1, 9)->text(), QStringLiteral("17"));
    EXPECT_EQ(tabella->item(1, 10)->text(), QStringLiteral("107.7"));
    // The yes answer set above lets the restore replace the modified 7000 inputs.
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
    // Turning remembering off must drop the saved history from the ini at once; 107.7 appears in
    // the file only through it.
    dopo.form->impostaRicordaDati(false);
    EXPECT_FALSE(leggiFile(ini()).contains("107.7"));
    // A calculation after turning off is not written at close, so the next start has an empty
    // history.
    dopo.form->calcolaDistanza();
    dopo.form->close();
    Form16DiProva ancora;
    ancora.form->usaSessione(impostazioni(), true);
    EXPECT_TRUE(ancora.form->storico().empty());
}

} // namespace
