// SPDX-License-Identifier: GPL-3.0-or-later
#include "serie.h"

#include "conversioni.h"
#include "csv.h"
#include "errore.h"
#include "esportazione.h"
#include "indice.h"
#include "messaggi.h"
#include "modelli.h"
#include "modello.h"
#include "risolutore.h"
#include "rivelazione.h"
#include "scenario.h"
#include "spiegazioni.h"
#include "traduzione.h"

#include <QFile>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstring>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace finestra {

namespace {

// The input columns a case needs, in the order the row reads them.
enum Dato : std::size_t { Propagazione, F1, F2, D, RC, SL, NL, DI, numeroDeiDati };
constexpr std::array<std::string_view, numeroDeiDati> colonneDeiDati = {"propagazione", "F1", "F2", "d",
                                                                        "RC",           "SL", "NL", "DI"};

// How many rows are computed, then written, at a time, and the longest line
// read before its end: whatever the number of rows, memory stays this size.
constexpr std::size_t righePerBlocco = 4096;
constexpr std::size_t bloccoDiLettura = 1 << 18;
constexpr std::size_t rigaMassima = 1 << 20;

QString qs(std::string_view t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); }

// --- Numbers read whole ---------------------------------------------------

enum class Letto { Numero, NonNumero, PuntoInTabellaConPuntoEVirgola };

struct Numero {
    Letto esito = Letto::Numero;
    double valore = 0;
};

// An optional sign, digits with one decimal separator ("." or ",", only ","
// where the table is separated by ";"), an optional exponent; blanks around
// it. An empty cell is 0, as an empty box. Beyond the double range: an
// infinity of its sign, or 0 below the smallest double, as a box reads it.
Numero leggiNumero(std::string_view cella, bool puntoEVirgola)
{
    const auto blanco = [](char c) { return c == ' ' || c == '\t'; };
    while (!cella.empty() && blanco(cella.front()))
        cella.remove_prefix(1);
    while (!cella.empty() && blanco(cella.back()))
        cella.remove_suffix(1);
    Numero n;
    if (cella.empty())
        return n;
    char testo[512];
    std::size_t lunghezza = 0;
    std::size_t i = 0;
    bool negativo = false;
    if (cella[i] == '-' || cella[i] == '+')
        negativo = cella[i++] == '-';
    const auto cifra = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t inizioMantissa = i;
    bool cifre = false, separatore = false, puntoVisto = false;
    for (; i < cella.size(); ++i) {
        const char c = cella[i];
        if (cifra(c)) {
            cifre = true;
        } else if ((c == '.' || c == ',') && !separatore) {
            separatore = true;
            puntoVisto = c == '.';
        } else {
            break;
        }
    }
    const std::size_t fineMantissa = i;
    if (!cifre) {
        n.esito = Letto::NonNumero;
        return n;
    }
    std::string_view esponente;
    if (i < cella.size() && (cella[i] == 'e' || cella[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < cella.size() && (cella[j] == '-' || cella[j] == '+'))
            ++j;
        const std::size_t inizio = j;
        while (j < cella.size() && cifra(cella[j]))
            ++j;
        if (j == inizio) {
            n.esito = Letto::NonNumero;
            return n;
        }
        esponente = cella.substr(i + 1, j - i - 1);
        i = j;
    }
    if (i != cella.size()) {
        // "1.234,5": the point was a thousands separator.
        n.esito = puntoEVirgola && (puntoVisto || cella.find('.') != std::string_view::npos)
                      ? Letto::PuntoInTabellaConPuntoEVirgola
                      : Letto::NonNumero;
        return n;
    }
    if (puntoEVirgola && puntoVisto) {
        n.esito = Letto::PuntoInTabellaConPuntoEVirgola;
        return n;
    }
    // The mantissa with "." as the point, then the exponent: from_chars
    // rounds correctly, as a box's conversion does, so a plain decimal reads
    // as the same double a box gives.
    const std::string_view mantissa = cella.substr(inizioMantissa, fineMantissa - inizioMantissa);
    std::string lungo;
    char *scritto = testo;
    if (mantissa.size() + esponente.size() + 2 > sizeof testo) {
        lungo.resize(mantissa.size() + esponente.size() + 2);
        scritto = lungo.data();
    }
    for (const char c : mantissa)
        scritto[lunghezza++] = c == ',' ? '.' : c;
    if (!esponente.empty()) {
        scritto[lunghezza++] = 'e';
        for (const char c : esponente)
            scritto[lunghezza++] = c;
    }
    double valore = 0;
    const auto [fine, errore] = std::from_chars(scritto, scritto + lunghezza, valore, std::chars_format::general);
    if (errore == std::errc::result_out_of_range) {
        // Above the range when the first nonzero digit, moved by the
        // exponent, stands at a positive power of ten; otherwise below it,
        // where a box reads 0.
        const std::size_t punto = std::min(mantissa.find_first_of(".,"), mantissa.size());
        const std::size_t nonZero = mantissa.find_first_not_of("0.,");
        long long potenza = 0;
        if (nonZero != std::string_view::npos)
            potenza = nonZero < punto ? (long long)(punto - nonZero) - 1 : -(long long)(nonZero - punto);
        long long e = 0;
        for (const char c : esponente)
            if (c >= '0' && c <= '9')
                e = std::min<long long>(e * 10 + (c - '0'), 1'000'000'000);
        if (esponente.starts_with('-'))
            e = -e;
        valore = nonZero != std::string_view::npos && potenza + e > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (fine != scritto + lunghezza) {
        n.esito = Letto::NonNumero;
        return n;
    }
    n.valore = negativo ? -valore : valore;
    return n;
}

// --- The table's columns ----------------------------------------------------

struct Tabella {
    runtime::RigaCsv colonne;   // as the header names them
    std::vector<bool> ripetute; // each input column, whether the output repeats it
    std::array<std::size_t, numeroDeiDati> posizione{};
    std::size_t posizionePd, posizionePfa;
    std::array<std::size_t, chiaviDelModello.size()> posizioneModello{};
    bool daProbabilita = false, conModello = false, puntoEVirgola = false;
    std::size_t assente = 0;
    // The propagation texts a row may give: Italian, and English.
    std::vector<std::pair<std::string, std::size_t>> leggi;
    QString leggiAccettate;
};

// The laws' names as the English window shows them, whatever the language
// of this run: a row may give either.
std::vector<std::pair<std::string, std::size_t>> testiDelleLeggi(QString &elenco)
{
    std::vector<std::pair<std::string, std::size_t>> testi;
    const auto leggi = sonar::propagazioni();
    QTranslator inglese;
    const bool conInglese = inglese.load(QStringLiteral(":/i18n/sonar-passivo_en.qm"));
    QStringList italiani, inglesi;
    for (std::size_t i = 0; i < leggi.size(); ++i) {
        const std::string italiano(leggi[i].testo);
        testi.emplace_back(italiano, i);
        italiani << qs(italiano);
        if (conInglese) {
            const QString tradotto = inglese.translate("Sonar", italiano.c_str());
            if (!tradotto.isEmpty() && tradotto != qs(italiano)) {
                testi.emplace_back(tradotto.toStdString(), i);
                inglesi << tradotto;
            }
        }
    }
    elenco = italiani.join(QStringLiteral(", "));
    if (!inglesi.isEmpty())
        elenco += traduci("Serie", " (in inglese %1)").arg(inglesi.join(QStringLiteral(", ")));
    return testi;
}

// Where each column is, or why the header is no such table.
std::optional<QString> leggiIntestazione(Tabella &t)
{
    const runtime::RigaCsv &colonne = t.colonne;
    const std::size_t assente = t.assente = colonne.size();
    t.posizione.fill(assente);
    t.posizioneModello.fill(assente);
    t.posizionePd = t.posizionePfa = assente;
    t.ripetute.assign(colonne.size(), true);
    std::vector<std::string_view> viste;
    for (std::size_t j = 0; j < colonne.size(); ++j) {
        const std::string &nome = colonne[j];
        if (std::find(viste.begin(), viste.end(), nome) != viste.end())
            return traduci("Serie", "La colonna «%1» compare due volte.").arg(mostrabile(nome));
        viste.push_back(nome);
        std::size_t *dove = nullptr;
        for (std::size_t i = 0; i < numeroDeiDati && !dove; ++i)
            if (colonneDeiDati[i] == nome)
                dove = &t.posizione[i];
        if (!dove && nome == "Pd")
            dove = &t.posizionePd;
        if (!dove && nome == "Pfa")
            dove = &t.posizionePfa;
        for (std::size_t k = 0; k < chiaviDelModello.size() && !dove; ++k)
            if (chiaviDelModello[k] == nome)
                dove = &t.posizioneModello[k];
        if (dove) {
            *dove = j;
            continue;
        }
        // An earlier output or the history's export: its results are
        // computed again, its time is repeated.
        if (std::find(std::begin(colonneDeiRisultati), std::end(colonneDeiRisultati), nome) !=
            std::end(colonneDeiRisultati)) {
            t.ripetute[j] = false;
            continue;
        }
        if (nome == colonnaQuando)
            continue;
        if (nome.find(';') != std::string::npos && !t.puntoEVirgola)
            return traduci("Serie", "Colonna sconosciuta «%1»: le colonne sono separate da virgole o, in tutta "
                                    "l'intestazione, da punti e virgola.")
                .arg(mostrabile(nome));
        return traduci("Serie", "Colonna sconosciuta «%1»: le colonne sono F1, F2, SL, NL, DI, d, RC e "
                                "propagazione, con Pd e Pfa al posto di d, e assorbimento, T, S, z, pH e r0 se "
                                "servono.")
            .arg(mostrabile(nome));
    }
    t.daProbabilita = t.posizionePd != assente || t.posizionePfa != assente;
    if (t.daProbabilita && t.posizione[D] != assente)
        return traduci("Serie", "Le colonne d e Pd, Pfa si escludono: d si dà, o si calcola da Pd e Pfa.");
    if (t.daProbabilita && (t.posizionePd == assente || t.posizionePfa == assente))
        return traduci("Serie", "Manca la colonna «%1»: d si calcola da Pd e Pfa insieme.")
            .arg(t.posizionePd == assente ? QStringLiteral("Pd") : QStringLiteral("Pfa"));
    // The first missing in the order the columns are documented.
    for (const std::string_view nome : colonneDeiDatiInOrdine) {
        const auto i =
            std::size_t(std::find(colonneDeiDati.begin(), colonneDeiDati.end(), nome) - colonneDeiDati.begin());
        if (t.posizione[i] == assente && !(i == D && t.daProbabilita))
            return traduci("Serie", "Manca la colonna «%1».").arg(qs(nome));
    }
    t.conModello = std::any_of(t.posizioneModello.begin(), t.posizioneModello.end(),
                               [assente](std::size_t p) { return p != assente; });
    t.leggi = testiDelleLeggi(t.leggiAccettate);
    return std::nullopt;
}

std::string intestazioneDellUscita(const Tabella &t)
{
    runtime::RigaCsv tutte;
    for (std::size_t j = 0; j < t.colonne.size(); ++j)
        if (t.ripetute[j])
            tutte.push_back(t.colonne[j]);
    for (const std::string_view c : colonneDeiRisultati)
        tutte.emplace_back(c);
    return runtime::rigaCsv(tutte);
}

// --- One row ------------------------------------------------------------------

struct Riga {
    runtime::RigaCsv campi;
    int numero = 0;             // the line it began on
    std::optional<QString> non; // why it could not be read as a row (length, quoting)
};

// Why a cell is not a number, naming its column and its text.
QString nonUnNumero(std::string_view colonna, const std::string &cella, Letto esito)
{
    if (esito == Letto::PuntoInTabellaConPuntoEVirgola)
        return traduci("Serie", "%1 «%2» non è un numero: in una tabella separata da «;» la virgola è il separatore "
                                "decimale e il punto non si accetta (nemmeno per le migliaia).")
            .arg(qs(colonna), mostrabile(cella));
    return traduci("Serie", "%1 «%2» non è un numero: si scrive un segno facoltativo, cifre con un solo separatore "
                            "decimale e un esponente facoltativo (1e-06, 1.5E4), senza separatore delle migliaia.")
        .arg(qs(colonna), mostrabile(cella));
}

// The row's output: its cells as given, then its results or its message.
// `conErrore` is set when the row has a message.
std::string calcolaRiga(const Tabella &t, const Riga &r, bool &conErrore)
{
    runtime::RigaCsv uscita;
    uscita.reserve(t.colonne.size() + std::size(colonneDeiRisultati));
    for (std::size_t j = 0; j < t.colonne.size(); ++j)
        if (t.ripetute[j])
            uscita.push_back(j < r.campi.size() ? r.campi[j] : std::string());
    const auto conMessaggio = [&](const QString &perche) {
        conErrore = true;
        std::vector<std::string> vuoti(std::size(colonneDeiRisultati));
        vuoti[8] = perche.toStdString();
        for (std::string &campo : vuoti)
            uscita.push_back(std::move(campo));
        return runtime::rigaCsv(uscita);
    };
    if (r.non)
        return conMessaggio(*r.non);
    if (r.campi.size() != t.colonne.size())
        return conMessaggio(traduci("Serie", "Riga %1: %2 campi invece di %3.")
                                .arg(r.numero)
                                .arg(r.campi.size())
                                .arg(t.colonne.size()));

    // The spreading law, Italian or English, as a row of the choice names it.
    const std::string &testoLegge = r.campi[t.posizione[Propagazione]];
    std::optional<std::size_t> legge;
    for (const auto &[testo, riga] : t.leggi)
        if (testo == testoLegge)
            legge = riga;
    if (!legge)
        return conMessaggio(traduci("Serie", "Propagazione «%1» sconosciuta: si scrive %2.")
                                .arg(mostrabile(testoLegge), t.leggiAccettate));

    std::array<double, numeroDeiDati> numeri{};
    for (std::size_t i = F1; i < numeroDeiDati; ++i) {
        if (i == D && t.daProbabilita)
            continue;
        const std::string &cella = r.campi[t.posizione[i]];
        const Numero n = leggiNumero(cella, t.puntoEVirgola);
        if (n.esito != Letto::Numero)
            return conMessaggio(nonUnNumero(colonneDeiDati[i], cella, n.esito));
        numeri[i] = n.valore;
    }
    // d from Pd and Pfa as the dialog writes it into the box: to two decimals.
    if (t.daProbabilita) {
        double p[2];
        const std::size_t dove[2] = {t.posizionePd, t.posizionePfa};
        const char *nomi[2] = {"Pd", "Pfa"};
        for (int k = 0; k < 2; ++k) {
            const Numero n = leggiNumero(r.campi[dove[k]], t.puntoEVirgola);
            if (n.esito != Letto::Numero)
                return conMessaggio(nonUnNumero(nomi[k], r.campi[dove[k]], n.esito));
            p[k] = n.valore;
        }
        if (!std::isfinite(p[0]) || !std::isfinite(p[1]))
            return conMessaggio(messaggioProbabilita(sonar::ProbabilitaNonValide::FuoriIntervallo));
        if (const auto problema = sonar::controllaProbabilita(p[1], p[0]))
            return conMessaggio(messaggioProbabilita(*problema));
        numeri[D] = runtime::testoanumero(indiceScritto(sonar::indiceDiRivelazione(p[1], p[0])).toStdString());
    }
    // The absorption model, its water and r0, as the row names them.
    Modello modello;
    if (t.conModello) {
        std::map<std::string, std::string> testi;
        for (std::size_t k = 0; k < chiaviDelModello.size(); ++k) {
            if (t.posizioneModello[k] == t.assente)
                continue;
            const std::string &cella = r.campi[t.posizioneModello[k]];
            if (k == 0 || cella.find_first_not_of(" \t") == std::string::npos) {
                // An unknown name is echoed in the message: as it may be shown.
                testi[std::string(chiaviDelModello[k])] = k == 0 ? mostrabile(cella).toStdString() : std::string();
                continue;
            }
            const Numero n = leggiNumero(cella, t.puntoEVirgola);
            if (n.esito != Letto::Numero)
                return conMessaggio(nonUnNumero(chiaviDelModello[k], cella, n.esito));
            if (!std::isfinite(n.valore))
                return conMessaggio(traduci("Serie", "%1 «%2» è oltre il più grande numero rappresentabile "
                                                     "(circa 1.8e308).")
                                        .arg(qs(chiaviDelModello[k]), mostrabile(cella)));
            testi[std::string(chiaviDelModello[k])] = runtime::testoEsatto(n.valore);
        }
        QString problema;
        const auto letto = modelloDaiTesti(testi, &problema);
        if (!letto)
            return conMessaggio(problema);
        modello = *letto;
    }
    sonar::datisonar dati;
    dati.legge = sonar::leggeDiPropagazione(legge);
    dati.F1 = numeri[F1];
    dati.F2 = numeri[F2];
    dati.d = numeri[D];
    dati.RC = numeri[RC];
    dati.SL = numeri[SL];
    dati.NL = numeri[NL];
    dati.DI = numeri[DI];
    dati.modello = modello;
    try {
        for (std::string &campo : campiDeiRisultati(sonar::risolvidistanza(dati)))
            uscita.push_back(std::move(campo));
    } catch (const sonar::ErroreDominio &e) {
        return conMessaggio(qs(messaggio(e)));
    }
    return runtime::rigaCsv(uscita);
}

// --- The stream -----------------------------------------------------------------

// Reads the input a line at a time as it arrives: whole records (a quoted
// field may span lines), never more than a read and the longest line.
class Righe {
public:
    explicit Righe(const Lettura &leggi)
        : leggi_(leggi)
    {
    }
    // Reads once more; false at the end. -1 from the source throws errno.
    bool leggi()
    {
        if (fine_)
            return false;
        compatta();
        const std::size_t prima = buf_.size();
        buf_.resize(prima + bloccoDiLettura);
        std::ptrdiff_t n;
        do
            n = leggi_(buf_.data() + prima, bloccoDiLettura);
        while (n < 0 && errno == EINTR);
        if (n < 0) {
            buf_.resize(prima);
            throw std::system_error(errno, std::generic_category());
        }
        buf_.resize(prima + std::size_t(n));
        if (n == 0)
            fine_ = true;
        return n > 0;
    }
    bool finito() const { return fine_; }
    void separatore(char c) { separatore_ = c; }
    // The next whole record's text (with its line end), or empty when it
    // has not arrived yet (or at the end).
    std::optional<std::string_view> prossimo()
    {
        // As a record is read: a quote opens a quoted field only at the
        // field's start (elsewhere the record is said to be malformed when
        // it is read), and only a quote not doubled closes it.
        for (; scansione_ < buf_.size(); ++scansione_) {
            const char c = buf_[scansione_];
            if (citato_) {
                if (c == '"') {
                    if (scansione_ + 1 == buf_.size() && !fine_)
                        break; // a doubled quote, or the end of the field: the next byte says
                    if (scansione_ + 1 < buf_.size() && buf_[scansione_ + 1] == '"')
                        ++scansione_;
                    else
                        citato_ = false;
                }
                inizioCampo_ = false;
            } else if (c == '\n' || c == '\r') {
                // A lone CR ends a line as well (old Mac files); CRLF's LF is
                // then a blank line, which is no record.
                return taglia(scansione_ + 1);
            } else if (c == '"' && inizioCampo_) {
                citato_ = true;
                inizioCampo_ = false;
            } else {
                inizioCampo_ = c == separatore_ || (separatore_ == 0 && (c == ',' || c == ';'));
            }
        }
        if (fine_ && inizio_ < buf_.size())
            return taglia(buf_.size());
        return std::nullopt;
    }
    // The bytes waiting for their line's end.
    std::string_view inAttesa() const { return std::string_view(buf_).substr(inizio_); }
    // The line the next record begins on.
    int riga() const { return riga_; }
    void avanzaRighe(std::string_view testo) { riga_ += int(std::count(testo.begin(), testo.end(), '\n')); }

private:
    std::string_view taglia(std::size_t fine)
    {
        const std::string_view t = std::string_view(buf_).substr(inizio_, fine - inizio_);
        inizio_ = scansione_ = fine;
        citato_ = false;
        inizioCampo_ = true;
        return t;
    }
    void compatta()
    {
        if (inizio_ == 0)
            return;
        buf_.erase(0, inizio_);
        scansione_ -= inizio_;
        inizio_ = 0;
    }
    const Lettura &leggi_;
    std::string buf_;
    std::size_t inizio_ = 0, scansione_ = 0;
    bool citato_ = false, fine_ = false, inizioCampo_ = true;
    char separatore_ = 0; // 0: either, until the header says
    int riga_ = 1;
};

// A record's text as fields (several when a lone CR ended lines within it).
void spezza(const Tabella &t, std::string_view testo, int numero, std::vector<Riga> &righe)
{
    runtime::LettoreCsv lettore(testo, t.puntoEVirgola ? ';' : ',');
    // The reader takes a byte order mark for the text's own; on a later
    // line it belongs to the first field, and is repeated as it came.
    bool marca = testo.starts_with("\xEF\xBB\xBF");
    try {
        Riga r;
        while (lettore.prossima(r.campi)) {
            if (std::exchange(marca, false) && !r.campi.empty())
                r.campi.front().insert(0, "\xEF\xBB\xBF");
            r.numero = numero + lettore.riga() - 1;
            righe.push_back(std::move(r));
            r = Riga{};
        }
    } catch (const runtime::ErroreCsv &e) {
        Riga r;
        r.numero = numero + e.riga() - 1;
        r.non = traduci("Serie", "Riga %1: %2.").arg(r.numero).arg(traduci("Csv", e.what()));
        righe.push_back(std::move(r));
    }
}

// The rows of a block computed on `fili` threads, written in their order.
bool calcolaBlocco(const Tabella &t, const std::vector<Riga> &righe, unsigned fili, const Scrittura &scrivi,
                   bool &conErrore)
{
    std::vector<std::string> uscite(righe.size());
    std::atomic<std::size_t> prossima{0};
    std::atomic<bool> errore{false};
    constexpr std::size_t grano = 16;
    const auto lavora = [&] {
        bool mio = false;
        for (std::size_t inizio; (inizio = prossima.fetch_add(grano)) < righe.size();)
            for (std::size_t i = inizio; i < std::min(inizio + grano, righe.size()); ++i)
                uscite[i] = calcolaRiga(t, righe[i], mio);
        if (mio)
            errore = true;
    };
    const unsigned aiutanti =
        righe.size() >= 2 * grano ? std::min<unsigned>(fili - 1, unsigned(righe.size() / grano)) : 0;
    std::vector<std::thread> altri;
    altri.reserve(aiutanti);
    for (unsigned k = 0; k < aiutanti; ++k)
        altri.emplace_back(lavora);
    lavora();
    for (std::thread &f : altri)
        f.join();
    conErrore = conErrore || errore;
    std::string testo;
    std::size_t totale = 0;
    for (const std::string &u : uscite)
        totale += u.size();
    testo.reserve(totale);
    for (const std::string &u : uscite)
        testo += u;
    return scrivi(testo);
}

int calcolaScenario(std::string_view ingresso, const Scrittura &scrivi, std::string &errori)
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
    // One row of a table with the scenario's texts.
    Tabella t;
    Riga r;
    r.numero = 2;
    for (const std::string_view c : colonneDeiDatiInOrdine) {
        t.colonne.emplace_back(c);
        r.campi.push_back(scenario->valori.at(std::string(c)));
    }
    // The model's columns too when the scenario names one.
    if (scenario->valori.contains(std::string(chiaviDelModello[0])))
        for (const std::string_view c : chiaviDelModello) {
            t.colonne.emplace_back(c);
            r.campi.push_back(scenario->valori.at(std::string(c)));
        }
    if (const auto problemaDellaTabella = leggiIntestazione(t)) {
        errori += problemaDellaTabella->toStdString() + '\n';
        return 2;
    }
    bool conErrore = false;
    const std::string riga = calcolaRiga(t, r, conErrore);
    if (!scrivi(intestazioneDellUscita(t) + riga))
        return esitoScritturaFallita;
    return conErrore ? 1 : 0;
}

// Whether standard input and output were open when the program started:
// once Qt has opened its own files, a closed one's number may stand for one
// of them.
const bool ingressoAperto = ::fcntl(STDIN_FILENO, F_GETFD) != -1;
const bool uscitaAperta = ::fcntl(STDOUT_FILENO, F_GETFD) != -1;

} // namespace

QString mostrabile(std::string_view testo)
{
    constexpr qsizetype massimo = 80;
    const QString t = qs(testo);
    QString r;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t u = t[i].unicode();
        QString pezzo;
        const bool controllo = u < 0x20 || (u >= 0x7F && u < 0xA0) || (u >= 0x200B && u <= 0x200F) ||
                               (u >= 0x2028 && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0xFEFF;
        if (controllo)
            pezzo = u < 0x100 ? QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0'))
                              : QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        else if (t[i].isHighSurrogate() && i + 1 < t.size())
            pezzo = t.mid(i++, 2);
        else
            pezzo = t[i];
        if (r.size() + pezzo.size() > massimo - 1 && (i + 1 < t.size() || r.size() + pezzo.size() > massimo)) {
            r += QStringLiteral("…");
            return r;
        }
        r += pezzo;
    }
    return r;
}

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
    if (s.motivo != sonar::MotivoR::Nessuno)
        campi[9] = motivoDiR(s.motivo).toStdString();
    return campi;
}

int calcolaInSerie(const Lettura &leggi, const Scrittura &scrivi, std::string &errori, unsigned fili)
{
    if (fili == 0)
        fili = std::max(1u, std::thread::hardware_concurrency());
    const auto rifiuta = [&errori](const QString &perche) {
        errori += perche.toStdString() + '\n';
        return 2;
    };
    Righe righe(leggi);
    try {
        // A scenario file is a JSON object; a table never starts with a brace.
        for (;;) {
            const std::string_view attesa = righe.inAttesa();
            const auto primo = attesa.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
            if (primo != std::string_view::npos) {
                if (attesa[primo] != '{')
                    break;
                while (righe.leggi() && righe.inAttesa().size() <= std::size_t(dimensioneMassimaDelloScenario))
                    ;
                return calcolaScenario(righe.inAttesa(), scrivi, errori);
            }
            if (righe.finito() || attesa.size() > rigaMassima)
                break;
            righe.leggi();
        }
        // The header: its first line, once it has come whole.
        std::optional<std::string_view> intestazione;
        // Blank lines before it are no header.
        while (!(intestazione = righe.prossimo()) ||
               intestazione->find_first_not_of("\r\n") == std::string_view::npos) {
            if (intestazione) {
                righe.avanzaRighe(*intestazione);
                continue;
            }
            const std::string_view attesa = righe.inAttesa();
            if (attesa.find('\0') != std::string_view::npos)
                return rifiuta(attesa.starts_with("\xFF\xFE") || attesa.starts_with("\xFE\xFF") || attesa.find('\0') < 8
                                   ? traduci("Serie", "Il file non è testo UTF-8: sembra UTF-16 o binario. La "
                                                      "tabella va salvata come CSV in UTF-8.")
                                   : traduci("Serie", "Il file non è testo: contiene byte nulli."));
            if (attesa.size() > rigaMassima)
                return rifiuta(
                    traduci("Serie", "Riga 1: più di %1 byte senza fine riga: non è una tabella.").arg(rigaMassima));
            righe.leggi();
            if (righe.finito() && righe.inAttesa().empty())
                return rifiuta(
                    traduci("Serie", "Il file è vuoto: manca la riga d'intestazione con i nomi delle colonne."));
        }
        std::string_view testo = *intestazione;
        if (testo.starts_with("\xEF\xBB\xBF"))
            testo.remove_prefix(3);
        if (testo.find('\0') != std::string_view::npos || testo.starts_with("\xFF\xFE") ||
            testo.starts_with("\xFE\xFF"))
            return rifiuta(traduci("Serie", "Il file non è testo UTF-8: sembra UTF-16 o binario. La tabella va "
                                            "salvata come CSV in UTF-8."));
        if (!QUtf8StringView(testo).isValidUtf8())
            return rifiuta(traduci("Serie", "L'intestazione non è testo UTF-8: la tabella va salvata come CSV in "
                                            "UTF-8."));
        Tabella t;
        // A header separated by semicolons, with no comma: an Italian spreadsheet's export.
        {
            runtime::LettoreCsv virgole(testo);
            runtime::RigaCsv campi;
            virgole.prossima(campi);
            t.puntoEVirgola = campi.size() == 1 && campi[0].find(';') != std::string::npos;
        }
        {
            runtime::LettoreCsv lettore(testo, t.puntoEVirgola ? ';' : ',');
            lettore.prossima(t.colonne);
        }
        righe.avanzaRighe(*intestazione);
        righe.separatore(t.puntoEVirgola ? ';' : ',');
        if (const auto problema = leggiIntestazione(t))
            return rifiuta(*problema);
        if (!scrivi(intestazioneDellUscita(t)))
            return esitoScritturaFallita;

        bool conErrore = false;
        std::vector<Riga> blocco;
        blocco.reserve(righePerBlocco);
        // Whatever has come is computed and written before the next read:
        // rows arriving slowly on a pipe show as they come.
        for (;;) {
            while (blocco.size() < righePerBlocco) {
                const auto record = righe.prossimo();
                if (!record)
                    break;
                spezza(t, *record, righe.riga(), blocco);
                righe.avanzaRighe(*record);
            }
            if (!blocco.empty()) {
                if (!calcolaBlocco(t, blocco, fili, scrivi, conErrore))
                    return esitoScritturaFallita;
                blocco.clear();
                continue;
            }
            if (righe.finito())
                break;
            if (righe.inAttesa().size() > rigaMassima) {
                errori += traduci("Serie", "Riga %1: più di %2 byte senza fine riga: il resto non si legge.")
                              .arg(righe.riga())
                              .arg(rigaMassima)
                              .toStdString() +
                          '\n';
                return 2;
            }
            righe.leggi();
        }
        return conErrore ? 1 : 0;
    } catch (const std::system_error &e) {
        return rifiuta(traduci("Serie", "Impossibile leggere l'ingresso: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (const runtime::ErroreCsv &e) {
        return rifiuta(traduci("Serie", "Riga %1: %2.").arg(e.riga()).arg(traduci("Csv", e.what())));
    }
}

int calcolaInSerie(std::string_view ingresso, std::string &uscita, std::string &errori, unsigned fili)
{
    const Lettura leggi = [&ingresso](char *dove, std::size_t quanti) {
        const std::size_t n = std::min(quanti, ingresso.size());
        if (n > 0) // an empty view may have no data at all
            std::memcpy(dove, ingresso.data(), n);
        ingresso.remove_prefix(n);
        return std::ptrdiff_t(n);
    };
    const Scrittura scrivi = [&uscita](std::string_view testo) {
        uscita += testo;
        return true;
    };
    return calcolaInSerie(leggi, scrivi, errori, fili);
}

int calcolaFile(const QString &file)
{
    const auto di = [](const QString &testo) { std::cerr << testo.toStdString() << '\n'; };
    // A closed standard output is said before anything is read: the file
    // opened next would take its number.
    if (!uscitaAperta) {
        di(traduci("Serie", "Impossibile scrivere i risultati: lo standard output è chiuso."));
        return esitoScritturaFallita;
    }
    // Standard input may be a pipe; a file named may only be a regular
    // file: a FIFO would hold the batch until some writer came, a device
    // such as /dev/zero never ends.
    QFile ingresso;
    int descrittore = STDIN_FILENO;
    std::optional<QString> problema;
    if (file == QLatin1String("-")) {
        if (!ingressoAperto)
            problema = traduci("Serie", "lo standard input è chiuso");
    } else {
        problema = apriFileRegolare(ingresso, file);
        descrittore = ingresso.handle();
    }
    if (problema) {
        di(traduci("Serie", "Impossibile leggere %1: %2").arg(mostrabile(file.toStdString()), *problema));
        return 2;
    }
    // A reader gone (| head -1) ends the batch as it ends any Unix tool:
    // by SIGPIPE, quietly. Any other write error is said.
    std::signal(SIGPIPE, SIG_IGN);
    bool tubo = false;
    QString nonScritto;
    const Lettura leggi = [descrittore](char *dove, std::size_t quanti) {
        return std::ptrdiff_t(::read(descrittore, dove, quanti));
    };
    const Scrittura scrivi = [&](std::string_view testo) {
        while (!testo.empty()) {
            const ssize_t n = ::write(STDOUT_FILENO, testo.data(), testo.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                if (n < 0 && errno == EPIPE)
                    tubo = true;
                else
                    nonScritto = QString::fromLocal8Bit(std::strerror(n < 0 ? errno : ENOSPC));
                return false;
            }
            testo.remove_prefix(std::size_t(n));
        }
        return true;
    };
    std::string errori;
    int esito = calcolaInSerie(leggi, scrivi, errori);
    if (esito != esitoScritturaFallita && ::close(STDOUT_FILENO) != 0 && errno != EINTR) {
        nonScritto = QString::fromLocal8Bit(std::strerror(errno));
        esito = esitoScritturaFallita;
    }
    if (tubo) {
        std::signal(SIGPIPE, SIG_DFL);
        std::raise(SIGPIPE);
    }
    std::cerr << errori;
    if (esito == esitoScritturaFallita)
        di(traduci("Serie", "Impossibile scrivere i risultati sullo standard output: %1").arg(nonScritto));
    return esito;
}

} // namespace finestra
