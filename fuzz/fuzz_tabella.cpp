// SPDX-License-Identifier: GPL-3.0-or-later
// The batch command line on arbitrary bytes, as `--calcola` reads a file: a
// table of cases or a scenario. The input is refused with a reason, or every
// case has its row: the input's fields as they were, then results that keep
// their own rules; a scenario computes as the same case in a table.
#include "campi.h"
#include "csv.h"
#include "serie.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A table of a few thousand cases is far more than anyone computes at once,
// and every case scans 500 km: larger inputs only slow the search down.
constexpr std::size_t dimensioneMassima = std::size_t{64} * 1024;

// Every record of a text the batch wrote or accepted; empty when it is not CSV.
std::optional<std::vector<runtime::RigaCsv>> righe(std::string_view testo)
{
    std::vector<runtime::RigaCsv> tutte;
    runtime::LettoreCsv lettore(testo);
    runtime::RigaCsv riga;
    try {
        while (lettore.prossima(riga))
            tutte.push_back(riga);
    } catch (const runtime::ErroreCsv &) {
        return std::nullopt;
    }
    return tutte;
}

// A number as the results write it: the whole text read, the shortest text of its double.
std::optional<double> numero(const std::string &testo)
{
    double x = 0;
    const auto esito = std::from_chars(testo.data(), testo.data() + testo.size(), x);
    if (esito.ec != std::errc() || esito.ptr != testo.data() + testo.size())
        return std::nullopt;
    if (runtime::testoEsatto(x) != testo)
        return std::nullopt;
    return x;
}

// Where a result column stands among colonneDeiRisultati.
std::size_t colonna(std::string_view nome)
{
    const auto &c = finestra::colonneDeiRisultati;
    return std::size_t(std::find(std::begin(c), std::end(c), nome) - std::begin(c));
}

// The results of one row, under colonneDeiRisultati; true when the row has
// a message in errore.
bool risultatiCoerenti(const std::vector<std::string> &r)
{
    const std::size_t R = colonna("R"), FOM = colonna("FOM"), B = colonna("B"), rTrovato = colonna("r_trovato"),
                      tlTrovato = colonna("TL_trovato"), errore = colonna("errore");
    // The quantities of a solution come together or not at all.
    const std::size_t grandezze[] = {R, FOM, colonna("f"), B, colonna("alfa"), colonna("DT")};
    bool tutti = true, nessuno = true;
    for (const std::size_t i : grandezze)
        (r[i].empty() ? tutti : nessuno) = false;
    VERIFICA(tutti || nessuno);
    VERIFICA(r[rTrovato].empty() == r[tlTrovato].empty());
    if (nessuno) {
        VERIFICA(r[rTrovato].empty());
        return !r[errore].empty();
    }
    VERIFICA(r[errore].empty());
    for (const std::size_t i : grandezze) {
        const auto v = numero(r[i]);
        VERIFICA(v && std::isfinite(*v));
    }
    // R is whole kilometres of the scan, the last one where the loss reaches the FOM.
    const double distanza = *numero(r[R]), fom = *numero(r[FOM]);
    VERIFICA(distanza == std::floor(distanza) && distanza >= 0 && distanza <= 499);
    VERIFICA(*numero(r[B]) > 0);
    if (!r[rTrovato].empty()) {
        const auto rt = numero(r[rTrovato]), tl = numero(r[tlTrovato]);
        VERIFICA(rt && tl && std::isfinite(*rt) && std::isfinite(*tl));
        VERIFICA(distanza == std::floor(*rt));
        VERIFICA(std::floor(*tl) == std::floor(fom));
    } else {
        VERIFICA(distanza == 0);
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t dimensione)
{
    if (dimensione > dimensioneMassima)
        return 0;
    const std::string_view ingresso(reinterpret_cast<const char *>(dati), dimensione);
    // One thread: the search covers the reading, not the threads' start.
    std::string uscita, errori;
    const int esito = finestra::calcolaInSerie(ingresso, uscita, errori, 1);
    VERIFICA(esito >= 0 && esito <= 2);
    // Rows computed side by side come out the same, in the same order; a
    // second thread starts from a few dozen rows.
    if (std::count_if(ingresso.begin(), ingresso.end(), [](char c) { return c == '\n' || c == '\r'; }) >= 32) {
        std::string uscitaInParallelo, erroriInParallelo;
        VERIFICA(finestra::calcolaInSerie(ingresso, uscitaInParallelo, erroriInParallelo, 2) == esito);
        VERIFICA(uscitaInParallelo == uscita && erroriInParallelo == errori);
    }
    // A refusal says why; anything else says nothing.
    VERIFICA((esito == 2) == !errori.empty());
    VERIFICA(errori.empty() || errori.back() == '\n');
    if (esito == 2 && uscita.empty())
        return 0;

    // What was written is CSV: a header ending in the results' columns, then
    // rows as long as the header, whatever the input held.
    const auto scritte = righe(uscita);
    VERIFICA(scritte && !scritte->empty());
    const runtime::RigaCsv &intestazione = scritte->front();
    const std::size_t risultati = std::size(finestra::colonneDeiRisultati);
    VERIFICA(intestazione.size() > risultati);
    const std::size_t colonne = intestazione.size() - risultati;
    for (std::size_t i = 0; i < risultati; ++i)
        VERIFICA(intestazione[colonne + i] == finestra::colonneDeiRisultati[i]);
    bool conErrore = false;
    for (std::size_t n = 1; n < scritte->size(); ++n) {
        const runtime::RigaCsv &riga = (*scritte)[n];
        VERIFICA(riga.size() == intestazione.size());
        conErrore |= risultatiCoerenti(std::vector<std::string>(riga.begin() + std::ptrdiff_t(colonne), riga.end()));
    }
    if (esito == 2)
        return 0;
    // The exit status says whether some row has a message, and only then.
    VERIFICA(esito == (conErrore ? 1 : 0));

    const runtime::RigaCsv nomi(intestazione.begin(), intestazione.begin() + std::ptrdiff_t(colonne));
    const auto primo = ingresso.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (primo != std::string_view::npos && ingresso[primo] == '{') {
        // A scenario is one case, the same as its inputs in a table of one row.
        VERIFICA(scritte->size() == 2);
        const runtime::RigaCsv &riga = (*scritte)[1];
        const runtime::RigaCsv campi(riga.begin(), riga.begin() + std::ptrdiff_t(colonne));
        std::string comeTabella, erroriTabella;
        VERIFICA(finestra::calcolaInSerie(runtime::rigaCsv(nomi) + runtime::rigaCsv(campi), comeTabella, erroriTabella,
                                          1) == esito);
        VERIFICA(comeTabella == uscita && erroriTabella.empty());
        return 0;
    }

    // A table with a comma between its fields and its header repeated as it
    // came: every record again, each field as it was read, whatever quoting
    // or line ends it came with (a row of another length as far as both go).
    const auto lette = righe(ingresso);
    if (!lette || lette->empty() || lette->front() != nomi)
        return 0;
    VERIFICA(lette->size() == scritte->size());
    for (std::size_t n = 1; n < lette->size(); ++n) {
        const runtime::RigaCsv &letta = (*lette)[n];
        const runtime::RigaCsv &scritta = (*scritte)[n];
        for (std::size_t j = 0; j < std::min(letta.size(), colonne); ++j)
            VERIFICA(letta[j] == scritta[j]);
    }
    return 0;
}
