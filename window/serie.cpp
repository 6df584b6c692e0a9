// SPDX-License-Identifier: GPL-3.0-or-later
#include "serie.h"

#include "conversioni.h"
#include "csv.h"
#include "errore.h"
#include "esportazione.h"
#include "indice.h"
#include "ingressi.h"
#include "messaggi.h"
#include "modelli.h"
#include "modello.h"
#include "risolutore.h"
#include "rivelazione.h"
#include "scenario.h"
#include "traduzione.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <optional>

namespace finestra {

namespace {

// The input columns a case needs, in the order datidaitesti reads them.
constexpr std::array<std::string_view, 8> colonneDeiDati = {"propagazione", "F1", "F2", "d", "RC", "SL", "NL", "DI"};

// The results of one case, in the order of colonneDeiRisultati.
std::vector<std::string> risultati(const std::array<std::string_view, 8> &testi, bool &fuoriDominio,
                                   const Modello &modello)
{
    const auto riga = sonar::rigaConTesto(sonar::propagazioni(), testi[0]);
    try {
        sonar::datisonar dati =
            sonar::datidaitesti({riga, testi[1], testi[2], testi[3], testi[4], testi[5], testi[6], testi[7]});
        dati.modello = modello;
        return campiDeiRisultati(sonar::risolvidistanza(dati));
    } catch (const sonar::ErroreDominio &e) {
        fuoriDominio = true;
        std::vector<std::string> campi(std::size(colonneDeiRisultati));
        campi.back() = messaggio(e);
        return campi;
    }
}

// A box never holds a comma: typed or pasted, it becomes the decimal point.
std::string comeInUnaCasella(std::string testo)
{
    for (char &c : testo)
        if (c == ',')
            c = '.';
    return testo;
}

std::string intestazioneDeiRisultati(const runtime::RigaCsv &colonne)
{
    runtime::RigaCsv tutte = colonne;
    for (const std::string_view c : colonneDeiRisultati)
        tutte.emplace_back(c);
    return runtime::rigaCsv(tutte);
}

int calcolaScenario(std::string_view ingresso, std::string &uscita, std::string &errori)
{
    QString problema;
    // The same limit as the window's: a scenario is a few hundred bytes.
    const auto scenario =
        qint64(ingresso.size()) > dimensioneMassimaDelloScenario
            ? (problema = traduci("Scenario", "è troppo grande per essere uno scenario (più di %1 byte).")
                              .arg(dimensioneMassimaDelloScenario),
               std::nullopt)
            : scenarioDaJson(QByteArray(ingresso.data(), qsizetype(ingresso.size())), &problema);
    if (!scenario) {
        errori += traduci("Serie", "Lo scenario non si può calcolare: %1").arg(problema).toStdString() + '\n';
        return 2;
    }
    runtime::RigaCsv colonne, valori;
    std::array<std::string_view, 8> testi;
    for (const std::string_view c : colonneDeiDatiInOrdine) {
        colonne.emplace_back(c);
        valori.push_back(scenario->valori.at(std::string(c)));
    }
    // The model's columns too when the scenario names one.
    if (scenario->valori.contains(std::string(chiaviDelModello[0])))
        for (const std::string_view c : chiaviDelModello) {
            colonne.emplace_back(c);
            valori.push_back(scenario->valori.at(std::string(c)));
        }
    for (std::size_t i = 0; i < colonneDeiDati.size(); ++i)
        for (std::size_t j = 0; j < colonne.size(); ++j)
            if (colonne[j] == colonneDeiDati[i])
                testi[i] = valori[j];
    bool fuoriDominio = false;
    runtime::RigaCsv riga = valori;
    for (std::string &campo : risultati(testi, fuoriDominio, modelloDelloScenario(*scenario)))
        riga.push_back(std::move(campo));
    uscita += intestazioneDeiRisultati(colonne) + runtime::rigaCsv(riga);
    return fuoriDominio ? 1 : 0;
}

} // namespace

std::vector<std::string> campiDeiRisultati(const sonar::soluzione &s)
{
    using runtime::testoEsatto;
    std::vector<std::string> campi(std::size(colonneDeiRisultati));
    if (!s.valida)
        return campi;
    campi[0] = testoEsatto(s.R);
    campi[1] = testoEsatto(s.FOM);
    campi[2] = testoEsatto(s.grandezze.f);
    campi[3] = testoEsatto(s.grandezze.B);
    campi[4] = testoEsatto(s.grandezze.alfa);
    campi[5] = testoEsatto(s.grandezze.DT);
    if (s.trovato) {
        campi[6] = testoEsatto(s.rtrovato);
        campi[7] = testoEsatto(s.tltrovato);
    }
    return campi;
}

int calcolaInSerie(std::string_view ingresso, std::string &uscita, std::string &errori)
{
    // A scenario file is a JSON object; a table never starts with a brace.
    if (const auto primo = ingresso.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
        primo != std::string_view::npos && ingresso[primo] == '{')
        return calcolaScenario(ingresso, uscita, errori);

    const auto rifiuta = [&errori](const QString &perche) {
        errori += perche.toStdString() + '\n';
        return 2;
    };
    runtime::LettoreCsv lettore(ingresso);
    runtime::RigaCsv colonne, campi;
    try {
        if (!lettore.prossima(colonne))
            return rifiuta(traduci("Serie", "Il file è vuoto: manca la riga d'intestazione con i nomi delle colonne."));
        // Where each column a case needs is; Pd and Pfa may stand in for d.
        const std::size_t assente = colonne.size();
        std::array<std::size_t, colonneDeiDati.size()> posizione;
        posizione.fill(assente);
        std::size_t posizionePd = assente, posizionePfa = assente;
        // The absorption model, its water and r0, each optional: an empty value is the default.
        std::array<std::size_t, chiaviDelModello.size()> posizioneModello;
        posizioneModello.fill(assente);
        for (std::size_t j = 0; j < colonne.size(); ++j) {
            std::size_t i = 0;
            while (i < colonneDeiDati.size() && colonneDeiDati[i] != colonne[j])
                ++i;
            std::size_t *dove = i < colonneDeiDati.size() ? &posizione[i]
                                : colonne[j] == "Pd"      ? &posizionePd
                                : colonne[j] == "Pfa"     ? &posizionePfa
                                                          : nullptr;
            for (std::size_t k = 0; k < chiaviDelModello.size() && !dove; ++k)
                if (colonne[j] == chiaviDelModello[k])
                    dove = &posizioneModello[k];
            if (!dove)
                return rifiuta(traduci("Serie", "Colonna sconosciuta «%1»: le colonne sono F1, F2, SL, NL, DI, d, "
                                                "RC e propagazione, con Pd e Pfa al posto di d, e assorbimento, "
                                                "T, S, z, pH e r0 se servono.")
                                   .arg(QString::fromStdString(colonne[j])));
            if (*dove != assente)
                return rifiuta(
                    traduci("Serie", "La colonna «%1» compare due volte.").arg(QString::fromStdString(colonne[j])));
            *dove = j;
        }
        constexpr auto colonnaD =
            std::size_t(std::find(colonneDeiDati.begin(), colonneDeiDati.end(), "d") - colonneDeiDati.begin());
        const bool daProbabilita = posizionePd != assente || posizionePfa != assente;
        if (daProbabilita && posizione[colonnaD] != assente)
            return rifiuta(traduci("Serie", "Le colonne d e Pd, Pfa si escludono: d si dà, o si calcola da Pd e Pfa."));
        if (daProbabilita && (posizionePd == assente || posizionePfa == assente))
            return rifiuta(traduci("Serie", "Manca la colonna «%1»: d si calcola da Pd e Pfa insieme.")
                               .arg(posizionePd == assente ? QStringLiteral("Pd") : QStringLiteral("Pfa")));
        // The first missing in the order the columns are documented.
        for (const std::string_view nome : colonneDeiDatiInOrdine) {
            const auto i =
                std::size_t(std::find(colonneDeiDati.begin(), colonneDeiDati.end(), nome) - colonneDeiDati.begin());
            if (posizione[i] == assente && !(i == colonnaD && daProbabilita))
                return rifiuta(traduci("Serie", "Manca la colonna «%1».")
                                   .arg(QString::fromUtf8(nome.data(), qsizetype(nome.size()))));
        }

        std::string risultato = intestazioneDeiRisultati(colonne);
        bool fuoriDominio = false;
        std::array<std::string, colonneDeiDati.size()> valori;
        std::array<std::string_view, colonneDeiDati.size()> testi;
        while (lettore.prossima(campi)) {
            if (campi.size() != colonne.size())
                return rifiuta(traduci("Serie", "Riga %1: %2 campi invece di %3.")
                                   .arg(lettore.riga())
                                   .arg(campi.size())
                                   .arg(colonne.size()));
            for (std::size_t i = 0; i < colonneDeiDati.size(); ++i) {
                if (posizione[i] != assente)
                    valori[i] = i == 0 ? campi[posizione[i]] : comeInUnaCasella(campi[posizione[i]]);
                testi[i] = valori[i];
            }
            // d from Pd and Pfa as the dialog writes it into the box: to two decimals.
            std::optional<QString> probabilitaNonValide;
            if (daProbabilita) {
                const double pd = runtime::testoanumero(comeInUnaCasella(campi[posizionePd]));
                const double pfa = runtime::testoanumero(comeInUnaCasella(campi[posizionePfa]));
                if (const auto problema = sonar::controllaProbabilita(pfa, pd))
                    probabilitaNonValide = messaggioProbabilita(*problema);
                else
                    valori[colonnaD] = indiceScritto(sonar::indiceDiRivelazione(pfa, pd)).toStdString();
                testi[colonnaD] = valori[colonnaD];
            }
            // The absorption model, its water and r0, as the row names them.
            std::map<std::string, std::string> testiDelModello;
            for (std::size_t k = 0; k < chiaviDelModello.size(); ++k)
                if (posizioneModello[k] != assente)
                    testiDelModello[std::string(chiaviDelModello[k])] = campi[posizioneModello[k]];
            QString modelloNonValido;
            const auto modello = modelloDaiTesti(testiDelModello, &modelloNonValido);
            // A row that names no case has its reason instead of results.
            std::optional<QString> senzaCaso = probabilitaNonValide;
            if (!senzaCaso && !modello)
                senzaCaso = modelloNonValido;
            if (senzaCaso) {
                fuoriDominio = true;
                std::vector<std::string> vuoti(std::size(colonneDeiRisultati));
                vuoti.back() = senzaCaso->toStdString();
                for (std::string &campo : vuoti)
                    campi.push_back(std::move(campo));
            } else {
                for (std::string &campo : risultati(testi, fuoriDominio, *modello))
                    campi.push_back(std::move(campo));
            }
            risultato += runtime::rigaCsv(campi);
        }
        uscita += risultato;
        return fuoriDominio ? 1 : 0;
    } catch (const runtime::ErroreCsv &e) {
        return rifiuta(traduci("Serie", "Riga %1: %2.").arg(e.riga()).arg(traduci("Csv", e.what())));
    }
}

int calcolaFile(const QString &file)
{
    // Standard input may be a pipe; a file named may only be a regular
    // file: a FIFO would hold the batch until some writer came, a device
    // such as /dev/zero never ends.
    QFile ingresso;
    std::optional<QString> problema;
    if (file == QLatin1String("-")) {
        if (!ingresso.open(stdin, QIODevice::ReadOnly))
            problema = ingresso.errorString();
    } else {
        problema = apriFileRegolare(ingresso, file);
    }
    if (problema) {
        std::cerr << traduci("Serie", "Impossibile leggere %1: %2").arg(file, *problema).toStdString() << '\n';
        return 2;
    }
    const QByteArray dati = ingresso.readAll();
    std::string uscita, errori;
    const int esito = calcolaInSerie(std::string_view(dati.constData(), std::size_t(dati.size())), uscita, errori);
    std::fwrite(uscita.data(), 1, uscita.size(), stdout);
    std::fflush(stdout);
    std::cerr << errori;
    return esito;
}

} // namespace finestra
