// SPDX-License-Identifier: GPL-3.0-or-later
// The batch command line: every case computed as "Calcolo" computes it, each
// cell read as written, each row written as soon as it is computed.
#include "controlli.h"
#include "csv.h"
#include "form16_di_prova.h"
#include "ingressi.h"
#include "modelli.h"
#include "risolutore.h"
#include "rivelazione.h"
#include "scenario.h"
#include "serie.h"
#include "spiegazioni.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace c = finestra::controlli;

namespace {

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
                                            "B", "alfa", "DT", "r_trovato", "TL_trovato", "errore", "motivo"}));
    EXPECT_EQ(u.righe[1], (runtime::RigaCsv{"8000", "15000", "112", "48", "24.5", "2", "1", "Sferica", "17",
                                            "107.72549020007129", "10.954451150103322", "7000", "1.269614312012847",
                                            "19.225490200071285", "17.999999999999986", "107.95850771829734", "", ""}));
    EXPECT_EQ(u.righe[2][8], "26");
    // The guard: empty results, no error.
    EXPECT_EQ(u.righe[3], (runtime::RigaCsv{"0", "15000", "112", "48", "24.5", "2", "1", "Sferica", "", "", "", "", "",
                                            "", "", "", "", ""}));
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
        std::string ingresso;
        const char *perche;
    };
    const Caso casi[] = {
        {"", "vuoto"},
        {"F1,F2,SL,NL,DI,d,propagazione\n1,2,3,4,5,6,Sferica\n", "Manca la colonna «RC»"},
        {"F1,F2,SL,NL,DI,d,RC,propagazione,Pq\n", "Colonna sconosciuta «Pq»"},
        {"F1,F2,SL,NL,DI,d,RC,propagazione,Pd\n", "si escludono"},
        {"F1,F1,F2,SL,NL,DI,d,RC,propagazione\n", "«F1» compare due volte"},
        {"F1,F2,SL,NL,DI,d,RC,propagazione,R\"\n", "Riga 1: virgolette"},
        {"\n\n", "vuoto"},
        // UTF-16, as some spreadsheets save "Unicode text": said as such.
        {std::string("\xFF\xFE"
                     "F\0"
                     "1\0"
                     ",\0",
                     8),
         "UTF-16"},
        {"\xFF\xFE"
         "F",
         "UTF-16"},
        {"F1,F2;SL\n", "Colonna sconosciuta «F2;SL»"},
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
    EXPECT_NE(u.righe[5][19].find("T «caldo» non è un numero"), std::string::npos) << u.righe[5][19];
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
        // A text that names no law: the window computes it as spherical,
        // the batch says which texts it takes.
        if (!sonar::rigaConTesto(sonar::propagazioni(), casi[i][7])) {
            EXPECT_NE(batch[16].find("Propagazione «qualcosa» sconosciuta"), std::string::npos) << batch[16];
            EXPECT_EQ(batch[8], "");
            EXPECT_EQ(f.didascalia(c::R), "17");
            EXPECT_TRUE(f.registro->messaggi.empty()) << i;
            // and says so where it explains R.
            const std::string spiegazione = f.form->controllo(c::R)->toolTip().toStdString();
            EXPECT_NE(spiegazione.find("«qualcosa» non è una legge di propagazione: si calcola come Sferica."),
                      std::string::npos)
                << spiegazione;
            continue;
        }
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
        // Why R is 0 is the window's explanation's line too.
        if (!batch[17].empty()) {
            const std::string spiegazione = f.form->controllo(c::R)->toolTip().toStdString();
            EXPECT_NE(spiegazione.find(batch[17]), std::string::npos) << spiegazione;
        }
        EXPECT_TRUE(f.registro->messaggi.empty()) << i;
    }
}

// The worked example's row with one cell changed.
std::string esempioCon(const std::string &colonna, const std::string &valore)
{
    std::map<std::string, std::string> riga = {
        {"F1", "8000"}, {"F2", "15000"}, {"SL", "112"}, {"NL", "48"},
        {"DI", "24.5"}, {"d", "2"},      {"RC", "1"},   {"propagazione", "Sferica"}};
    riga[colonna] = valore;
    runtime::RigaCsv campi;
    for (const char *c : {"F1", "F2", "SL", "NL", "DI", "d", "RC", "propagazione"})
        campi.push_back(riga[c]);
    return runtime::rigaCsv(campi);
}

constexpr const char *intestazione = "F1,F2,SL,NL,DI,d,RC,propagazione\n";

// Scripts and spreadsheets write exponents: each cell is read whole, to the
// same double as its plain decimal.
TEST(Serie, ACellWithAnExponentIsTheSameNumberAsItsPlainDecimal)
{
    struct Caso {
        const char *colonna, *scritto, *decimale;
    };
    const Caso casi[] = {
        {"F1", "8e3", "8000"},       {"F2", "+1.5E4", "15000"}, {"SL", "1.12e+2", "112"}, {"NL", " 48 ", "48"},
        {"DI", "2450e-2", "24.5"},   {"d", "2.", "2"},          {"RC", ".1e1", "1"},      {"SL", "0.112e3", "112"},
        {"F2", "1.5e0004", "15000"}, {"DI", "24,5", "24.5"},    {"d", "0e0", "0"},
    };
    for (const Caso &caso : casi) {
        const auto u = calcola(std::string(intestazione) + esempioCon(caso.colonna, caso.scritto) +
                               esempioCon(caso.colonna, caso.decimale));
        ASSERT_EQ(u.righe.size(), 3u) << caso.scritto;
        EXPECT_EQ(runtime::RigaCsv(u.righe[1].begin() + 8, u.righe[1].end()),
                  runtime::RigaCsv(u.righe[2].begin() + 8, u.righe[2].end()))
            << caso.colonna << " " << caso.scritto;
    }
    // Pfa 1e-06 % is 10⁻⁶ %, not 1 %: d from 1e-06 is d from 0.000001.
    const auto u = calcola("F1,F2,SL,NL,DI,Pd,Pfa,RC,propagazione\n"
                           "8000,15000,112,48,24.5,50,1e-06,1,Sferica\n"
                           "8000,15000,112,48,24.5,50,0.000001,1,Sferica\n"
                           "8000,15000,112,48,24.5,50,1,1,Sferica\n");
    ASSERT_EQ(u.righe.size(), 4u);
    EXPECT_EQ(u.righe[1][9], u.righe[2][9]);
    EXPECT_NE(u.righe[1][9], u.righe[3][9]);
    // The temperature 1e1 is 10 °C, as it always was; F1 1e308 is not 1 Hz.
    const auto grande = calcola(std::string(intestazione) + esempioCon("F1", "1e308") + esempioCon("F1", "1"));
    ASSERT_EQ(grande.righe.size(), 3u);
    EXPECT_NE(grande.righe[1][8], grande.righe[2][8]);
}

// Any other text left in a cell is the row's message, never another number.
TEST(Serie, TextLeftInANumericCellIsTheRowsMessage)
{
    const char *testi[] = {"12abc", "1.2.3", "nan",     "inf",   "-inf", "abc", "0x10",  "1e", "e5",
                           "--1",   "1,2,3", "1.234,5", "1 000", ".",    "+",   "1e5.5", "١٢"};
    for (const char *colonna : {"F1", "SL", "d", "RC"})
        for (const char *testo : testi) {
            const auto u = calcola(std::string(intestazione) + esempioCon(colonna, testo) + esempioCon("F1", "8000"));
            EXPECT_EQ(u.esito, 1) << colonna << " " << testo;
            ASSERT_EQ(u.righe.size(), 3u) << testo;
            EXPECT_EQ(u.righe[1][8], "") << testo;
            EXPECT_NE(u.righe[1][16].find(std::string(colonna) + " «" + testo + "» non è un numero"), std::string::npos)
                << u.righe[1][16];
            // The rows around it keep their results.
            EXPECT_EQ(u.righe[2][8], "17");
        }
    // The model's values too; a number beyond the double range is said as such.
    const auto u = calcola("F1,F2,SL,NL,DI,d,RC,propagazione,assorbimento,T,r0\n"
                           "8000,15000,112,48,24.5,2,1,Pratica,francois-garrison,nan,\n"
                           "8000,15000,112,48,24.5,2,1,Pratica,,,1e999\n"
                           "8000,15000,112,48,24.5,2,1,Pratica,francois-garrison,1e1,1e0\n"
                           "8000,15000,112,48,24.5,2,1,Pratica,francois-garrison,10,1\n");
    ASSERT_EQ(u.righe.size(), 5u);
    EXPECT_NE(u.righe[1][19].find("T «nan» non è un numero"), std::string::npos) << u.righe[1][19];
    EXPECT_NE(u.righe[2][19].find("r0 «1e999» è oltre il più grande numero"), std::string::npos) << u.righe[2][19];
    EXPECT_EQ(runtime::RigaCsv(u.righe[3].begin() + 11, u.righe[3].end()),
              runtime::RigaCsv(u.righe[4].begin() + 11, u.righe[4].end()));
    // F1 beyond the double range: the window's own message for such a box.
    const auto enorme =
        calcola(std::string(intestazione) + esempioCon("F1", "1e999") + esempioCon("F1", "1" + std::string(400, '0')));
    ASSERT_EQ(enorme.righe.size(), 3u);
    EXPECT_FALSE(enorme.righe[1][16].empty());
    EXPECT_EQ(enorme.righe[1][16], enorme.righe[2][16]);
}

TEST(Serie, APropagationTextNoRowHasIsTheRowsMessageNamingTheTextsTaken)
{
    std::string tabella = intestazione;
    for (const char *testo : {"Sfer.cil", "Cilindrica", "Spherical-cylindrical", "", "sferica", "Sferica ", "Sferica",
                              "Spherical", "Sph./cyl.", "Sfer.cil.", "Practical", "Pratica"})
        tabella += esempioCon("propagazione", testo);
    const auto u = calcola(tabella);
    EXPECT_EQ(u.esito, 1);
    ASSERT_EQ(u.righe.size(), 13u);
    for (std::size_t r = 1; r <= 6; ++r) {
        EXPECT_EQ(u.righe[r][8], "") << r;
        const std::string &m = u.righe[r][16];
        EXPECT_NE(m.find("Propagazione «" + u.righe[r][7] + "» sconosciuta"), std::string::npos) << m;
        for (const char *accettato : {"Sferica", "Sfer.cil.", "Pratica", "Spherical", "Sph./cyl.", "Practical"})
            EXPECT_NE(m.find(accettato), std::string::npos) << m;
    }
    // English names are the Italian laws.
    for (std::size_t r = 7; r <= 11; r += 2)
        EXPECT_EQ(runtime::RigaCsv(u.righe[r].begin() + 8, u.righe[r].end()),
                  runtime::RigaCsv(u.righe[r + 1].begin() + 8, u.righe[r + 1].end()))
            << r;
    EXPECT_EQ(u.righe[7][8], "17");
    EXPECT_EQ(u.righe[9][8], "26");
}

// An Italian spreadsheet's export: ";" between the columns, "," the decimal
// point, "." no separator at all.
TEST(Serie, ATableSeparatedBySemicolonsWithDecimalCommas)
{
    const auto u = calcola("F1;F2;SL;NL;DI;d;RC;propagazione\r\n"
                           "8000;15000;112;48;24,5;2;1;Sferica\r\n"
                           "8000;15000;112;48;24.5;2;1;Sferica\r\n"
                           "8000;15000;112;48;1.234,5;2;1;Sferica\r\n"
                           "8000;15000;112;48;\"24,5\";2;1;Sfer.cil.\r\n");
    const auto virgole =
        calcola(std::string(intestazione) + esempioCon("DI", "24.5") + esempioCon("propagazione", "Sfer.cil."));
    EXPECT_EQ(u.esito, 1);
    ASSERT_EQ(u.righe.size(), 5u);
    // The output is the same comma-separated CSV, the input's cells as given.
    EXPECT_EQ(u.righe[0], virgole.righe[0]);
    EXPECT_EQ(u.righe[1][4], "24,5");
    EXPECT_EQ(runtime::RigaCsv(u.righe[1].begin() + 8, u.righe[1].end()),
              runtime::RigaCsv(virgole.righe[1].begin() + 8, virgole.righe[1].end()));
    EXPECT_EQ(runtime::RigaCsv(u.righe[4].begin() + 8, u.righe[4].end()),
              runtime::RigaCsv(virgole.righe[2].begin() + 8, virgole.righe[2].end()));
    for (std::size_t r : {2u, 3u}) {
        EXPECT_EQ(u.righe[r][8], "");
        EXPECT_NE(u.righe[r][16].find("la virgola è il separatore decimale"), std::string::npos) << u.righe[r][16];
    }
}

// Its own output, or the history's export, computed again: the results in
// the input are ignored and come back the same.
TEST(Serie, ItsOwnOutputIsAnInputThatGivesItBack)
{
    const std::string tabella = std::string("F1,F2,SL,NL,DI,d,RC,propagazione,assorbimento,T,S,z,pH,r0\n") +
                                "8000,15000,112,48,24.5,2,1,Sferica,,,,,,\n"
                                "100,200,160,48,24.5,2,1,Sferica,,,,,,\n"
                                "15000,8000,112,48,24.5,2,1,Sferica,,,,,,\n"
                                "8000,15000,112,48,24.5,2,1,Pratica,thorp,,,,,2\n"
                                "0,15000,112,48,24.5,2,1,Sferica,,,,,,\n";
    std::string prima, seconda, terza, errori;
    EXPECT_EQ(finestra::calcolaInSerie(tabella, prima, errori), 1);
    EXPECT_EQ(finestra::calcolaInSerie(prima, seconda, errori), 1) << errori;
    EXPECT_EQ(seconda, prima);
    // Results written over by hand are computed again, and the time of the
    // history's export is repeated.
    std::string storico = "quando," + prima.substr(0, prima.find('\n') + 1);
    storico += "2026-01-01T10:00:00.000,8000,15000,112,48,24.5,2,1,Sferica,,,,,,,99,1,2,3,4,5,6,7,x,y\r\n";
    EXPECT_EQ(finestra::calcolaInSerie(storico, terza, errori), 0) << errori;
    EXPECT_EQ(terza.substr(terza.find('\n') + 1, 24), "2026-01-01T10:00:00.000,");
    EXPECT_EQ(terza.substr(terza.find('\n') + 25),
              prima.substr(prima.find('\n') + 1, prima.find("\r\n", prima.find('\n') + 1) - prima.find('\n') + 1));
    EXPECT_TRUE(errori.empty()) << errori;
}

// Why R is 0, the same words in the batch, the explanation of R and the readout.
TEST(Serie, WhyRIsZeroIsNamed)
{
    struct Caso {
        const char *F1, *F2, *SL;
        const char *R;
        sonar::MotivoR motivo;
    };
    const Caso casi[] = {
        {"8000", "15000", "112", "17", sonar::MotivoR::Nessuno},
        {"100", "200", "160", "0", sonar::MotivoR::SempreSotto},
        {"100", "200", "120", "212", sonar::MotivoR::Nessuno},
        {"8000", "15000", "30", "0", sonar::MotivoR::GiaSopra},
        {"8000", "15000", "52", "0", sonar::MotivoR::Scavalca},
        {"8000", "15000", "62", "0", sonar::MotivoR::SottoUnChilometro},
    };
    std::string tabella = intestazione;
    for (const Caso &caso : casi)
        tabella += runtime::rigaCsv({caso.F1, caso.F2, caso.SL, "48", "24.5", "2", "1", "Sferica"});
    const auto u = calcola(tabella);
    EXPECT_EQ(u.esito, 0) << u.errori;
    ASSERT_EQ(u.righe.size(), std::size(casi) + 1);
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        const auto &riga = u.righe[i + 1];
        EXPECT_EQ(riga[8], casi[i].R) << i;
        EXPECT_EQ(riga[16], "") << i;
        EXPECT_EQ(riga[17], finestra::motivoDiR(casi[i].motivo).toStdString()) << i;
        EXPECT_EQ(riga[17].empty(), casi[i].motivo == sonar::MotivoR::Nessuno) << i;
        // A match below 1 km has its range; none has none.
        EXPECT_EQ(riga[14].empty(),
                  casi[i].R == std::string("0") && casi[i].motivo != sonar::MotivoR::SottoUnChilometro)
            << i;
    }
    // The step over: 46.27 dB at 0.2 km, 49.92 at 0.3, a FOM of 47.73.
    EXPECT_EQ(u.righe[5][9].substr(0, 5), "47.72");

    Form16DiProva f;
    ASSERT_TRUE(f.mostra());
    for (const Caso &caso : casi) {
        scriviEsempio(*f.form);
        f.scrivi(c::F1, QString::fromUtf8(caso.F1));
        f.scrivi(c::F2, QString::fromUtf8(caso.F2));
        f.scrivi(c::SL, QString::fromUtf8(caso.SL));
        f.premi(c::calcolo);
        EXPECT_EQ(f.didascalia(c::R), caso.R);
        const std::string spiegazione = f.form->controllo(c::R)->toolTip().toStdString();
        const std::string motivo = finestra::motivoDiR(caso.motivo).toStdString();
        if (caso.motivo != sonar::MotivoR::Nessuno) {
            EXPECT_NE(spiegazione.find(motivo), std::string::npos) << spiegazione;
        }
        // The readout over the chart says it too.
        sonar::datisonar dati = sonar::datidaitesti({0, caso.F1, caso.F2, "2", "1", caso.SL, "48", "24.5"});
        const finestra::UltimaSoluzione ultima{dati, sonar::risolvidistanza(dati), {}};
        const auto lettura = finestra::letturaGrafico(500, 4980, &ultima);
        ASSERT_TRUE(lettura);
        EXPECT_EQ(lettura->find(finestra::motivoDiR(sonar::MotivoR::Scavalca).toStdString()) != std::string::npos,
                  caso.motivo == sonar::MotivoR::Scavalca)
            << *lettura;
        if (caso.motivo != sonar::MotivoR::Nessuno) {
            EXPECT_NE(lettura->find(motivo), std::string::npos) << *lettura;
        }
    }
}

TEST(Serie, ThorpReadsNoWaterSoNoneIsChecked)
{
    const auto u = calcola("F1,F2,SL,NL,DI,d,RC,propagazione,assorbimento,T,pH\n"
                           "8000,15000,112,48,24.5,2,1,Sferica,thorp,99,\n"
                           "8000,15000,112,48,24.5,2,1,Sferica,thorp,,\n"
                           "8000,15000,112,48,24.5,2,1,Sferica,francois-garrison,99,\n"
                           "8000,15000,112,48,24.5,2,1,Sferica,,99,20\n");
    ASSERT_EQ(u.righe.size(), 5u);
    EXPECT_EQ(u.righe[1][19], "");
    EXPECT_NE(u.righe[1][11], "");
    EXPECT_EQ(runtime::RigaCsv(u.righe[1].begin() + 11, u.righe[1].end()),
              runtime::RigaCsv(u.righe[2].begin() + 11, u.righe[2].end()));
    EXPECT_NE(u.righe[3][19].find("fuori dai limiti del modello"), std::string::npos) << u.righe[3][19];
    EXPECT_EQ(u.righe[4][11], "17");
    // The dialog agrees: water at 99 °C is refused only for a model that reads it.
    finestra::Modello m;
    m.acqua.T = 99;
    for (const auto modello :
         {sonar::ModelloAssorbimento::Programma, sonar::ModelloAssorbimento::Thorp,
          sonar::ModelloAssorbimento::FrancoisGarrison, sonar::ModelloAssorbimento::AinslieMcColm}) {
        m.assorbimento = modello;
        EXPECT_EQ(finestra::problemaDelModello(m).has_value(), finestra::leggeLAcqua(modello));
    }
}

// A row that cannot be read is said on its line; the rows before and after
// it keep their results.
TEST(Serie, AMalformedRowHasItsOwnMessage)
{
    const auto u = calcola("F1,F2,SL,NL,DI,d,RC,propagazione\n"
                           "8000,15000,112,48,24.5,2,1,Sferica\n"
                           "1,2,3\n"
                           "8000,15000,112,48,24.5,2,1,Sferica,in più\n"
                           "\n"
                           "8000,15000,112,48,24.5,2,1,Sfer\"ica\n"
                           "8000,15000,112,48,24.5,2,1,Sferica\n"
                           "8000,15000,112,48,24.5,2,1,\"Sferica");
    EXPECT_EQ(u.esito, 1);
    EXPECT_TRUE(u.errori.empty()) << u.errori;
    ASSERT_EQ(u.righe.size(), 7u);
    for (const auto &riga : u.righe)
        EXPECT_EQ(riga.size(), 18u);
    EXPECT_EQ(u.righe[1][8], "17");
    EXPECT_EQ(u.righe[2][16], "Riga 3: 3 campi invece di 8.");
    EXPECT_EQ(u.righe[2][0], "1");
    EXPECT_EQ(u.righe[3][16], "Riga 4: 9 campi invece di 8.");
    EXPECT_NE(u.righe[4][16].find("Riga 6: virgolette"), std::string::npos) << u.righe[4][16];
    EXPECT_EQ(u.righe[5][8], "17");
    EXPECT_NE(u.righe[6][16].find("Riga 8: un campo fra virgolette"), std::string::npos) << u.righe[6][16];
}

// Names and values a message echoes are shown as text: short, and with no
// control character to reach a terminal.
TEST(Serie, AnEchoedTextIsShortAndHarmless)
{
    struct Caso {
        std::string testo, mostrato;
    };
    const Caso casi[] = {
        {"F1", "F1"},
        {"\x1b]0;titolo\x07", "\\x1b]0;titolo\\x07"},
        {"a\tb\r\nc", "a\\x09b\\x0d\\x0ac"},
        {"\xc2\x9b"
         "31m",
         "\\x9b31m"},
        {"\xe2\x80\xae"
         "abc",
         "\\u202eabc"},
        {std::string(200, 'x'), std::string(79, 'x') + "…"},
        {std::string(80, 'x'), std::string(80, 'x')},
        {std::string(40, '\x1b'),
         [] {
             std::string t;
             for (int i = 0; i < 19; ++i)
                 t += "\\x1b";
             return t + "…";
         }()},
    };
    for (const Caso &caso : casi) {
        const QString mostrato = finestra::mostrabile(caso.testo);
        EXPECT_EQ(mostrato.toStdString(), caso.mostrato);
        EXPECT_LE(mostrato.size(), 80);
    }
    const auto u = calcola("F1,F2,SL,NL,DI,d,RC,propagazione,\x1b]0;x\x07" + std::string(300, 'y') + "\n");
    EXPECT_EQ(u.esito, 2);
    EXPECT_EQ(u.errori.find('\x1b'), std::string::npos) << u.errori;
    EXPECT_NE(u.errori.find("«\\x1b]0;x\\x07yyy"), std::string::npos) << u.errori;
    EXPECT_LT(u.errori.size(), 400u);
    // In a row's message too.
    const auto v = calcola(std::string(intestazione) + esempioCon("SL", "1\x1b[2J"));
    ASSERT_EQ(v.righe.size(), 2u);
    EXPECT_NE(v.righe[1][16].find("SL «1\\x1b[2J»"), std::string::npos) << v.righe[1][16];
}

TEST(Serie, AScenarioOfAVersionTooLargeForAnIntegerIsANewerFormat)
{
    const auto u = calcola("{\"programma\": \"sonar-passivo\", \"versione\": 2147483648}");
    EXPECT_EQ(u.esito, 2);
    EXPECT_NE(u.errori.find("versione più recente del programma (formato 2147483648;"), std::string::npos) << u.errori;
}

// Rows arriving a few at a time: each is written before the next is read,
// in input order, whatever the number of threads.
TEST(Serie, EachRowIsWrittenBeforeTheNextIsRead)
{
    const std::vector<std::string> pezzi = {"F1,F2,SL,NL,DI,d,RC,propa",
                                            "gazione\n8000,15000,112,48,24.5,2,1,Sf",
                                            "erica\n",
                                            "100,200,160,48,24.5,2,1,Sferica\n8000,15000,1",
                                            "12,48,24.5,2,1,Sfer.cil.\n",
                                            "8000,15000,112,48,24.5,2,1,Pratica"};
    for (unsigned fili : {1u, 2u}) {
        std::size_t dati = 0;
        std::string uscita, errori;
        std::vector<std::size_t> righeScritte;
        const finestra::Lettura leggi = [&](char *dove, std::size_t quanti) -> std::ptrdiff_t {
            righeScritte.push_back(std::size_t(std::count(uscita.begin(), uscita.end(), '\n')));
            if (dati == pezzi.size())
                return 0;
            const std::string &pezzo = pezzi[dati++];
            EXPECT_LE(pezzo.size(), quanti);
            std::memcpy(dove, pezzo.data(), pezzo.size());
            return std::ptrdiff_t(pezzo.size());
        };
        const finestra::Scrittura scrivi = [&](std::string_view testo) {
            uscita += testo;
            return true;
        };
        EXPECT_EQ(finestra::calcolaInSerie(leggi, scrivi, errori, fili), 0) << errori;
        // Lines written when each piece was asked for: the header once it
        // came whole, each row once its line ended.
        EXPECT_EQ(righeScritte, (std::vector<std::size_t>{0, 0, 1, 2, 3, 4, 4})) << fili;
        std::string attesa, nulla;
        std::string tutto;
        for (const std::string &p : pezzi)
            tutto += p;
        finestra::calcolaInSerie(tutto, attesa, nulla, 1);
        EXPECT_EQ(uscita, attesa);
    }
}

// Many rows on two threads: the same bytes as on one, in input order.
TEST(Serie, TwoThreadsWriteWhatOneWritesInOrder)
{
    std::string tabella = intestazione;
    for (int i = 0; i < 9000; ++i)
        tabella += std::to_string(1000 + i % 97 * 100) + ',' + std::to_string(9000 + i % 13 * 500) + ',' +
                   std::to_string(100 + i % 40) + ",48,24.5," + std::to_string(i % 9) + ",1," +
                   (i % 3 ? "Sferica" : "Sfer.cil.") + '\n';
    std::string una, due, errori;
    const int esito = finestra::calcolaInSerie(tabella, una, errori, 1);
    EXPECT_EQ(finestra::calcolaInSerie(tabella, due, errori, 2), esito);
    EXPECT_EQ(calcola(una).righe.size(), 9001u);
    EXPECT_TRUE(una == due);
}

// A writer that fails stops the batch at once with its own status; nothing
// more is read.
TEST(Serie, AWriteThatFailsStopsTheBatch)
{
    std::string tabella = intestazione;
    for (int i = 0; i < 20000; ++i)
        tabella += esempioCon("SL", std::to_string(100 + i % 30));
    std::size_t letture = 0, scritture = 0;
    std::string_view resto = tabella;
    const finestra::Lettura leggi = [&](char *dove, std::size_t quanti) {
        ++letture;
        const std::size_t n = std::min(quanti, resto.size());
        std::memcpy(dove, resto.data(), n);
        resto.remove_prefix(n);
        return std::ptrdiff_t(n);
    };
    std::string errori;
    for (std::size_t fallisce : {0u, 1u}) {
        letture = scritture = 0;
        resto = tabella;
        const finestra::Scrittura scrivi = [&](std::string_view) { return scritture++ < fallisce; };
        EXPECT_EQ(finestra::calcolaInSerie(leggi, scrivi, errori, 2), finestra::esitoScritturaFallita);
        EXPECT_EQ(scritture, fallisce + 1);
        EXPECT_LT(letture, 3u);
    }
    // A reader that fails is said, with status 2.
    const finestra::Lettura rotta = [](char *, std::size_t) {
        errno = EIO;
        return std::ptrdiff_t(-1);
    };
    errori.clear();
    EXPECT_EQ(finestra::calcolaInSerie(
                  rotta, [](std::string_view) { return true; }, errori),
              2);
    EXPECT_NE(errori.find(std::strerror(EIO)), std::string::npos) << errori;
}

// A line that never ends (standard input from /dev/zero, a binary file) is
// refused once it passes a megabyte, without reading on.
TEST(Serie, ALineWithoutEndIsRefusedWithoutReadingOn)
{
    for (const char riempimento : {'\0', 'a', '"'}) {
        std::size_t letti = 0;
        const bool dopo = riempimento != 'a';
        const finestra::Lettura infinito = [&](char *dove, std::size_t quanti) {
            const std::string inizio = dopo ? std::string(intestazione) + "8000," : std::string();
            const std::size_t n = std::min(quanti, std::size_t(65536));
            std::memset(dove, riempimento, n);
            if (letti == 0)
                std::memcpy(dove, inizio.data(), inizio.size());
            letti += n;
            return std::ptrdiff_t(n);
        };
        std::string uscita, errori;
        EXPECT_EQ(finestra::calcolaInSerie(
                      infinito,
                      [&](std::string_view t) {
                          uscita += t;
                          return true;
                      },
                      errori),
                  2);
        EXPECT_LT(letti, std::size_t(3 << 20)) << riempimento;
        EXPECT_FALSE(errori.empty());
    }
}

} // namespace
