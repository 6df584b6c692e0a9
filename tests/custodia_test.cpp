// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing the person had is lost, and no failure passes for success: every
// file the window writes by name, on a full disk; the session behind a
// link to a device, as a FIFO, a folder or a file it may not touch; two
// windows on one session; a session file that is not one.
#include "controlli.h"
#include "file_di_prova.h"
#include "form16_di_prova.h"
#include "scenario.h"
#include "serie.h"
#include "sessione.h"
#include "storico.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <string>

namespace c = finestra::controlli;

namespace {

using file_di_prova::leggi;
using file_di_prova::scrivi;

bool contiene(const std::string &testo, const char *parte) { return testo.find(parte) != std::string::npos; }

// The kind of what stands at a path, links followed: 'f', 'd', 'c', 'p' or
// '-' for nothing.
char tipo(const QString &percorso)
{
    struct stat st {};
    if (::stat(QFile::encodeName(percorso).constData(), &st) != 0)
        return '-';
    return S_ISREG(st.st_mode)    ? 'f'
           : S_ISDIR(st.st_mode)  ? 'd'
           : S_ISCHR(st.st_mode)  ? 'c'
           : S_ISFIFO(st.st_mode) ? 'p'
                                  : '?';
}

// Lets the window say what it says once it shows.
void attendiMessaggi()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// --- A full disk ---------------------------------------------------------------

class DiscoPieno : public testing::Test {
protected:
    void TearDown() override
    {
        if (montato)
            umount2(QFile::encodeName(cartella.path()).constData(), MNT_DETACH);
    }

    // A filesystem of 16 KiB of its own (root only).
    bool monta()
    {
        montato = geteuid() == 0 &&
                  mount("tmpfs", QFile::encodeName(cartella.path()).constData(), "tmpfs", 0, "size=16k") == 0;
        return montato;
    }

    // Fills the disk to its last byte.
    void riempi()
    {
        QFile f(cartella.filePath(QStringLiteral("riempitivo")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray blocco(512, '\0');
        while (f.write(blocco) == blocco.size()) {
        }
        while (f.write("x", 1) == 1) {
        }
    }

    QString file(const char *nome) const { return cartella.filePath(QString::fromUtf8(nome)); }
    QStringList elenco() const { return QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir cartella;
    bool montato = false;
};

struct Scrittura {
    const char *nome;
    const char *file;
    // Writes the file under that name as the window does; whether it says it wrote.
    std::function<bool(Form16DiProva &, const QString &)> scrivi;
};

const Scrittura scritture[] = {
    {"scenario", "vecchio.sonar",
     [](Form16DiProva &f, const QString &percorso) { return f.form->salvaScenario(percorso); }},
    {"storico", "vecchio.csv",
     [](Form16DiProva &f, const QString &percorso) { return f.form->esportaStorico(percorso); }},
    {"sessione", "sessione.ini",
     [](Form16DiProva &f, const QString &percorso) {
         f.form->usaSessione(percorso, false);
         scriviEsempio(*f.form);
         f.form->salvaSessione();
         return f.registro->messaggi.empty();
     }},
};

void PrintTo(const Scrittura &s, std::ostream *os) { *os << s.nome; }

class DiscoPienoPerOgniFile : public DiscoPieno, public testing::WithParamInterface<Scrittura> {};

TEST_P(DiscoPienoPerOgniFile, TheOldFileKeepsEveryByteAndTheFailureIsSaid)
{
    if (!monta())
        GTEST_SKIP() << "a filesystem of its own needs root";
    const QString nome = file(GetParam().file);
    // A file the same program wrote before, from a blank form: the new one
    // is longer.
    Form16DiProva prima;
    ASSERT_TRUE(GetParam().scrivi(prima, nome));
    const QByteArray vecchio = leggi(nome);
    ASSERT_FALSE(vecchio.isEmpty());
    riempi();
    const QStringList prima_ = elenco();

    Form16DiProva f;
    f.registro->risposta = true;
    ASSERT_TRUE(f.mostra());
    f.esempio();
    f.scrivi(c::NL, QStringLiteral("48.25"));
    f.premi(c::calcolo);
    f.registro->messaggi.clear();
    EXPECT_FALSE(GetParam().scrivi(f, nome));
    ASSERT_EQ(f.registro->messaggi.size(), 1u);
    EXPECT_TRUE(contiene(f.registro->messaggi[0], "il disco è pieno")) << f.registro->messaggi[0];
    EXPECT_TRUE(contiene(f.registro->messaggi[0], "rimasto com'era")) << f.registro->messaggi[0];
    EXPECT_EQ(leggi(nome), vecchio) << "the old file was damaged";
    EXPECT_EQ(elenco(), prima_) << "a temporary file was left behind";
}

TEST_P(DiscoPienoPerOgniFile, ANewFileIsNotLeftEmptyAndTheFailureIsSaid)
{
    if (!monta())
        GTEST_SKIP() << "a filesystem of its own needs root";
    riempi();
    const QStringList prima = elenco();
    Form16DiProva f;
    f.registro->risposta = true;
    ASSERT_TRUE(f.mostra());
    f.esempio();
    f.premi(c::calcolo);
    EXPECT_FALSE(GetParam().scrivi(f, file(GetParam().file)));
    ASSERT_EQ(f.registro->messaggi.size(), 1u);
    EXPECT_TRUE(contiene(f.registro->messaggi[0], "il disco è pieno")) << f.registro->messaggi[0];
    EXPECT_EQ(tipo(file(GetParam().file)), '-') << "an empty file was left";
    EXPECT_EQ(elenco(), prima);
}

INSTANTIATE_TEST_SUITE_P(File, DiscoPienoPerOgniFile, testing::ValuesIn(scritture),
                         [](const auto &info) { return std::string(info.param.nome); });

// --- The session: what stands under its name -------------------------------------

class Sessione : public testing::Test {
protected:
    QString ini() const { return cartella.filePath(QStringLiteral("sessione.ini")); }
    QTemporaryDir cartella;
};

// Something that is not a regular file under the session's name: the window
// starts, says once that the session will not be kept, works on, and leaves
// what stands there exactly as it was.
struct NonFile {
    const char *nome;
    char tipo;
    // Makes it at `percorso`; false when this user cannot.
    std::function<bool(const QString &percorso, const QString &cartella)> crea;
};

const NonFile nonFile[] = {
    {"LinkToADevice", 'c',
     [](const QString &percorso, const QString &cartella) {
         // A device of the test's own: nothing outside it is at stake.
         const QString nodo = cartella + QStringLiteral("/zero");
         return ::mknod(QFile::encodeName(nodo).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0 &&
                QFile::link(nodo, percorso);
     }},
    {"Fifo", 'p',
     [](const QString &percorso, const QString &) {
         return ::mkfifo(QFile::encodeName(percorso).constData(), 0600) == 0;
     }},
    {"Folder", 'd', [](const QString &percorso, const QString &) { return QDir().mkdir(percorso); }},
};

void PrintTo(const NonFile &n, std::ostream *os) { *os << n.nome; }

class SessioneNonFile : public Sessione, public testing::WithParamInterface<NonFile> {};

TEST_P(SessioneNonFile, IsNeverOpenedWrittenOrReplacedAndTheWindowSaysSoOnce)
{
    if (!GetParam().crea(ini(), cartella.path()))
        GTEST_SKIP() << "this user cannot make it";
    Form16DiProva f;
    f.form->usaSessione(ini(), true);
    ASSERT_TRUE(f.mostra());
    attendiMessaggi();
    ASSERT_EQ(f.registro->messaggi.size(), 1u);
    EXPECT_TRUE(contiene(f.registro->messaggi[0], "non saranno conservati")) << f.registro->messaggi[0];
    // The window works on, and closing says nothing more.
    f.esempio();
    f.premi(c::calcolo);
    EXPECT_EQ(f.didascalia(c::R), "17");
    f.form->close();
    EXPECT_EQ(f.registro->messaggi.size(), 1u);
    EXPECT_EQ(tipo(ini()), GetParam().tipo) << "what stood there was replaced";
    EXPECT_FALSE(QFileInfo::exists(ini() + QStringLiteral(".illeggibile")));
}

INSTANTIATE_TEST_SUITE_P(Sessione, SessioneNonFile, testing::ValuesIn(nonFile),
                         [](const auto &info) { return std::string(info.param.nome); });

// As a user without privileges (root reads and writes any file).
TEST_F(Sessione, AFileThatMayNotBeReadOrWrittenIsLeftAsItIsAndSaidOnce)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may read and write any file";
    for (const QFile::Permissions permessi :
         {QFile::Permissions(), QFile::Permissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther)}) {
        {
            Form16DiProva prima;
            prima.form->usaSessione(ini(), true);
            scriviEsempio(*prima.form);
            prima.form->close();
        }
        const QByteArray dati = leggi(ini());
        ASSERT_TRUE(dati.contains("8000"));
        ASSERT_TRUE(QFile::setPermissions(ini(), permessi));

        Form16DiProva f;
        f.form->usaSessione(ini(), true);
        attendiMessaggi();
        ASSERT_EQ(f.registro->messaggi.size(), 1u);
        EXPECT_TRUE(contiene(f.registro->messaggi[0], "non saranno conservati")) << f.registro->messaggi[0];
        // A file that can be read still gives its inputs back.
        EXPECT_EQ(f.testo(c::F1), permessi ? "8000" : "");
        f.form->scrivi(c::F1, "9000");
        f.form->close();
        EXPECT_EQ(f.registro->messaggi.size(), 1u);
        EXPECT_FALSE(QFileInfo::exists(ini() + QStringLiteral(".illeggibile")));
        QFile::setPermissions(ini(), QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_EQ(leggi(ini()), dati);
        QFile::remove(ini());
    }
}

TEST_F(Sessione, AFileThatIsNoSessionIsMovedAsideWholeEachTime)
{
    const QByteArray casuale = QByteArray::fromHex("8f3c00d1e2ff7a0a5b73657373696f6e655d0a01020304fe");
    const QByteArray grande =
        "[sessione]\nstorico=\"" + QByteArray(finestra::dimensioneMassimaDellaSessione, 'x') + "\"\n";
    const QByteArray altro = "[altro]\nchiave=valore\n";
    QStringList daParte;
    for (const QByteArray &dati : {casuale, grande, altro}) {
        ASSERT_TRUE(scrivi(ini(), dati));
        Form16DiProva f;
        f.form->usaSessione(ini(), true);
        attendiMessaggi();
        EXPECT_TRUE(f.registro->messaggi.empty());
        EXPECT_EQ(f.testo(c::F1), "");
        f.form->scrivi(c::F1, "8000");
        f.form->close();
        EXPECT_TRUE(leggi(ini()).contains("8000"));
        daParte << QDir(cartella.path()).entryList({QStringLiteral("sessione.ini.illeggibile*")}, QDir::Files);
        daParte.removeDuplicates();
        // Every one kept, none overwritten by the next.
        ASSERT_EQ(leggi(cartella.filePath(daParte.last())), dati) << daParte.join(' ').toStdString();
        QFile::remove(ini());
    }
    EXPECT_EQ(daParte.size(), 3);
}

// A session as the earlier versions wrote it, with QSettings, reads whole;
// what is written now QSettings reads back the same.
TEST_F(Sessione, TheFileIsTheSameIniThatQSettingsReadsAndWrites)
{
    finestra::Scenario s;
    for (const finestra::VoceScenario &voce : finestra::vociDelloScenario())
        s.valori[voce.chiave] = "";
    s.valori["F1"] = " 8000 ";
    s.valori["F2"] = "a,b;c=d \"q\" \\ #x";
    s.valori["SL"] = "@inizio";
    s.valori["NL"] = "àè€ 𝄞";
    s.valori["DI"] = "[sessione]";
    finestra::Sessione sessione{true, s, {{QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6)), s, {"17", "107.7"}}}};
    sessione.storico[0].risultati.resize(std::size(finestra::colonneDeiRisultati));
    {
        QSettings vecchia(ini(), QSettings::IniFormat);
        vecchia.setValue(QStringLiteral("sessione/ricorda"), true);
        vecchia.setValue(QStringLiteral("sessione/scenario"), QString::fromUtf8(finestra::scenarioInJson(s)));
        vecchia.setValue(QStringLiteral("sessione/storico"),
                         QString::fromUtf8(finestra::storicoInJson(sessione.storico)));
    }
    const auto letta = finestra::sessioneDaIni(leggi(ini()));
    ASSERT_TRUE(letta.has_value()) << leggi(ini()).toStdString();
    EXPECT_EQ(*letta, sessione);

    ASSERT_TRUE(scrivi(ini(), finestra::sessioneInIni(sessione)));
    QSettings nuova(ini(), QSettings::IniFormat);
    EXPECT_EQ(nuova.status(), QSettings::NoError);
    EXPECT_EQ(nuova.value(QStringLiteral("sessione/ricorda")).toString(), QStringLiteral("true"));
    EXPECT_EQ(nuova.value(QStringLiteral("sessione/scenario")).toString().toUtf8(), finestra::scenarioInJson(s));
    EXPECT_EQ(nuova.value(QStringLiteral("sessione/storico")).toString().toUtf8(),
              finestra::storicoInJson(sessione.storico));
    EXPECT_EQ(finestra::sessioneDaIni(finestra::sessioneInIni(sessione)), sessione);
}

// --- Two windows on one session ----------------------------------------------------

TEST_F(Sessione, TwoWindowsEachKeepTheirHistoryAndAClearingIsNotUndone)
{
    Form16DiProva a, b;
    a.form->usaSessione(ini(), true);
    b.form->usaSessione(ini(), true);
    scriviEsempio(*a.form);
    a.form->calcolaDistanza();
    scriviEsempio(*b.form);
    b.form->scrivi(c::F1, "9000");
    b.form->calcolaDistanza();
    a.form->close();
    b.form->close();
    EXPECT_TRUE(a.registro->messaggi.empty());
    EXPECT_TRUE(b.registro->messaggi.empty());

    const auto f1 = [](const Form16DiProva &f) {
        std::string testi;
        for (const auto &voce : f.form->storico())
            testi += voce.scenario.valori.at("F1") + ' ';
        return testi;
    };
    {
        Form16DiProva dopo;
        dopo.form->usaSessione(ini(), true);
        EXPECT_EQ(f1(dopo), "8000 9000 ");
        // The last window closed gives the inputs.
        EXPECT_EQ(dopo.testo(c::F1), "9000");
    }

    // One window clears while another is open: the other's closing brings
    // back only what it added itself.
    Form16DiProva c1, c2;
    c1.form->usaSessione(ini(), true);
    c2.form->usaSessione(ini(), true);
    scriviEsempio(*c2.form);
    c2.form->scrivi(c::F1, "7000");
    c2.form->calcolaDistanza();
    c1.form->cancellaStorico();
    c1.form->close();
    c2.form->close();
    Form16DiProva fine;
    fine.form->usaSessione(ini(), true);
    EXPECT_EQ(f1(fine), "7000 ");
}

} // namespace
