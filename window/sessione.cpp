// SPDX-License-Identifier: GPL-3.0-or-later
#include "sessione.h"

#include "esportazione.h"
#include "traduzione.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>

#include <algorithm>

#include <unistd.h>

namespace finestra {

namespace {

// The group and keys of the file, as QSettings named them ("sessione/ricorda").
constexpr QByteArrayView gruppo = "[sessione]";
constexpr QByteArrayView chiaveRicorda = "ricorda";
constexpr QByteArrayView chiaveScenario = "scenario";
constexpr QByteArrayView chiaveStorico = "storico";

// A value between double quotes, escaped as QSettings escapes and unescapes
// it: a backslash, a double quote and the line breaks of a JSON text.
QByteArray virgolettato(const QByteArray &testo)
{
    QByteArray uscita;
    uscita.reserve(testo.size() + testo.size() / 8 + 2);
    uscita += '"';
    for (const char c : testo) {
        switch (c) {
        case '\\': uscita += "\\\\"; break;
        case '"': uscita += "\\\""; break;
        case '\n': uscita += "\\n"; break;
        case '\r': uscita += "\\r"; break;
        case '\t': uscita += "\\t"; break;
        // The JSON written here escapes every other control character.
        default: uscita += c;
        }
    }
    uscita += '"';
    return uscita;
}

bool esadecimale(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int valoreEsadecimale(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// A value as QSettings reads a line of its INI files: quoted parts keep
// their blanks, the rest is trimmed; the escapes of C; a comma outside
// quotes makes a list, which is no text. None for a list, a QVariant
// ("@Variant(…)") or a broken escape.
std::optional<QByteArray> valoreDiTesto(QByteArrayView riga)
{
    QByteArray testo;
    bool traVirgolette = false;
    bool iniziato = false;
    qsizetype fineUtile = 0; // outside quotes, trailing blanks are dropped
    const auto aggiungi = [&](char c, bool protetto) {
        testo += c;
        if (protetto || (c != ' ' && c != '\t'))
            fineUtile = testo.size();
    };
    // A character given as a number: written as UTF-8.
    const auto aggiungiCodice = [&](char32_t codice) {
        const QString s = QString::fromUcs4(&codice, 1);
        for (const char c : s.toUtf8())
            aggiungi(c, true);
    };
    const qsizetype n = riga.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = riga[i];
        if (!iniziato && !traVirgolette && (c == ' ' || c == '\t'))
            continue;
        iniziato = true;
        if (c == '"') {
            traVirgolette = !traVirgolette;
            fineUtile = testo.size();
            continue;
        }
        if (c == ',' && !traVirgolette)
            return std::nullopt;
        if (c != '\\') {
            aggiungi(c, traVirgolette);
            continue;
        }
        if (++i >= n)
            return std::nullopt;
        const char e = riga[i];
        switch (e) {
        case 'a': aggiungi('\a', true); break;
        case 'b': aggiungi('\b', true); break;
        case 'f': aggiungi('\f', true); break;
        case 'n': aggiungi('\n', true); break;
        case 'r': aggiungi('\r', true); break;
        case 't': aggiungi('\t', true); break;
        case 'v': aggiungi('\v', true); break;
        case '"':
        case '\'':
        case '?':
        case '\\': aggiungi(e, true); break;
        case 'x': {
            // As many hex digits as follow, the value cut to 16 bits, as
            // QSettings reads them.
            char32_t codice = 0;
            int cifre = 0;
            while (i + 1 < n && esadecimale(riga[i + 1])) {
                codice = (codice * 16 + char32_t(valoreEsadecimale(riga[++i]))) & 0xffffff;
                ++cifre;
            }
            if (cifre == 0)
                return std::nullopt;
            aggiungiCodice(codice & 0xffff);
            break;
        }
        default:
            if (e >= '0' && e <= '7') {
                char32_t codice = char32_t(e - '0');
                while (i + 1 < n && riga[i + 1] >= '0' && riga[i + 1] <= '7')
                    codice = (codice * 8 + char32_t(riga[++i] - '0')) & 0xffffff;
                aggiungiCodice(codice & 0xffff);
                break;
            }
            return std::nullopt;
        }
    }
    if (traVirgolette)
        return std::nullopt;
    testo.truncate(fineUtile);
    // "@@" stands for a text that begins with "@"; any other "@" a QVariant.
    if (testo.startsWith('@')) {
        if (!testo.startsWith("@@"))
            return std::nullopt;
        testo.remove(0, 1);
    }
    return testo;
}

// The history's JSON: one array of entries, every one of them readable.
std::optional<std::vector<VoceStorico>> storicoLetto(const QByteArray &json)
{
    QJsonParseError errore{};
    const QJsonDocument documento = QJsonDocument::fromJson(json, &errore);
    if (errore.error != QJsonParseError::NoError || !documento.isArray() ||
        documento.array().size() > qsizetype(massimoStorico))
        return std::nullopt;
    std::vector<VoceStorico> storico = storicoDaJson(json);
    if (storico.size() != std::size_t(documento.array().size()))
        return std::nullopt;
    return storico;
}

// The first free name beside the file for a copy kept aside.
QString nomeDaParte(const QString &percorso)
{
    const QString base = percorso + QStringLiteral(".illeggibile");
    if (!QFileInfo::exists(base) && !QFileInfo(base).isSymLink())
        return base;
    for (int i = 2; i < 1000; ++i) {
        const QString altro = base + QLatin1Char('-') + QString::number(i);
        if (!QFileInfo::exists(altro) && !QFileInfo(altro).isSymLink())
            return altro;
    }
    return {};
}

// Whether two entries are the same "Calcolo": the same moment and inputs.
bool stessoCalcolo(const VoceStorico &a, const VoceStorico &b)
{
    return a.quando == b.quando && a.scenario == b.scenario;
}

bool contiene(const std::vector<VoceStorico> &voci, const VoceStorico &voce)
{
    return std::any_of(voci.begin(), voci.end(), [&](const VoceStorico &v) { return stessoCalcolo(v, voce); });
}

} // namespace

QByteArray sessioneInIni(const Sessione &sessione)
{
    const auto riga = [](QByteArrayView chiave, const QByteArray &valore) {
        return chiave.toByteArray() + '=' + valore + '\n';
    };
    QByteArray ini = gruppo.toByteArray() + '\n';
    ini += riga(chiaveRicorda, sessione.ricorda ? "true" : "false");
    if (sessione.scenario)
        ini += riga(chiaveScenario, virgolettato(scenarioInJson(*sessione.scenario)));
    if (!sessione.storico.empty())
        ini += riga(chiaveStorico, virgolettato(storicoInJson(sessione.storico)));
    return ini;
}

std::optional<Sessione> sessioneDaIni(const QByteArray &dati)
{
    if (dati.size() > dimensioneMassimaDellaSessione)
        return std::nullopt;
    Sessione sessione;
    bool nelGruppo = false;
    bool gruppoTrovato = false;
    std::vector<QByteArray> viste;
    const QByteArrayView tutto(dati);
    for (qsizetype inizio = 0; inizio <= tutto.size();) {
        qsizetype fine = tutto.indexOf('\n', inizio);
        if (fine < 0)
            fine = tutto.size();
        QByteArrayView riga = tutto.sliced(inizio, fine - inizio);
        inizio = fine + 1;
        if (riga.endsWith('\r'))
            riga.chop(1);
        riga = riga.trimmed();
        if (riga.isEmpty() || riga.startsWith(';'))
            continue;
        if (riga.startsWith('[')) {
            // Only our group: another one is some other program's file.
            if (riga != gruppo)
                return std::nullopt;
            if (gruppoTrovato)
                return std::nullopt;
            nelGruppo = gruppoTrovato = true;
            continue;
        }
        const qsizetype uguale = riga.indexOf('=');
        if (!nelGruppo || uguale < 0)
            return std::nullopt;
        const QByteArray chiave = riga.first(uguale).trimmed().toByteArray();
        if (std::find(viste.begin(), viste.end(), chiave) != viste.end())
            return std::nullopt;
        viste.push_back(chiave);
        const auto valore = valoreDiTesto(riga.sliced(uguale + 1));
        if (!valore)
            return std::nullopt;
        if (chiave == chiaveRicorda) {
            if (*valore != "true" && *valore != "false")
                return std::nullopt;
            sessione.ricorda = *valore == "true";
        } else if (chiave == chiaveScenario) {
            sessione.scenario = scenarioDaJson(*valore);
            if (!sessione.scenario)
                return std::nullopt;
        } else if (chiave == chiaveStorico) {
            auto storico = storicoLetto(*valore);
            if (!storico)
                return std::nullopt;
            sessione.storico = std::move(*storico);
        } else {
            return std::nullopt;
        }
    }
    // Something without our group is not ours (blank lines alone are an
    // empty session), nor is text that is not UTF-8.
    if (!dati.trimmed().isEmpty() && !gruppoTrovato)
        return std::nullopt;
    if (QString::fromUtf8(dati).toUtf8() != dati)
        return std::nullopt;
    return sessione;
}

FileDiSessione::FileDiSessione(QString percorso)
    : percorso_(std::move(percorso))
{
}

Sessione FileDiSessione::leggi()
{
    const auto inutilizzabile = [&](const QString &perche) {
        inutilizzabile_ = traduci("Sessione", "I dati della sessione non saranno conservati (%1: %2).")
                              .arg(nomeMostrato(percorso_), perche);
    };
    const QFileInfo info(percorso_);
    const QByteArray cartella = QFile::encodeName(info.absolutePath());
    // What stands there is asked first: a device or a FIFO is never opened
    // (a FIFO would hold the start until some writer came).
    if (const auto perche = nonSostituibile(percorso_)) {
        inutilizzabile(*perche);
        return {};
    }
    // The file is replaced through a temporary file beside it.
    const bool scrivibile = (!info.exists() || ::access(QFile::encodeName(percorso_).constData(), W_OK) == 0) &&
                            (!info.dir().exists() || ::access(cartella.constData(), W_OK) == 0);
    if (!scrivibile)
        inutilizzabile(traduci("Sessione", "non si può scrivere"));
    if (!info.exists() && !info.isSymLink())
        return {};
    QFile file;
    if (const auto perche = apriFileRegolare(file, percorso_)) {
        inutilizzabile(*perche);
        return {};
    }
    const QByteArray dati = file.read(dimensioneMassimaDellaSessione + 1);
    file.close();
    if (auto sessione = sessioneDaIni(dati)) {
        conosciute_ = sessione->storico;
        return std::move(*sessione);
    }
    // Not a session this version reads: kept aside, for the person may want
    // what is in it, and the session starts blank.
    if (!scrivibile)
        return {};
    const QString daParte = nomeDaParte(percorso_);
    if (daParte.isEmpty() || !QFile::rename(percorso_, daParte))
        inutilizzabile(traduci("Sessione", "il file non è una sessione che questa versione legga, e non si può "
                                           "mettere da parte"));
    else
        messoDaParte_ = daParte;
    return {};
}

std::optional<QString> FileDiSessione::scrivi(Sessione &sessione, bool cancellato)
{
    if (inutilizzabile_)
        return inutilizzabile_;
    // One window at a time reads, merges and writes.
    QDir().mkpath(QFileInfo(percorso_).absolutePath());
    QLockFile serratura(percorso_ + QStringLiteral(".lock"));
    serratura.setStaleLockTime(10000);
    // Another window holding it for more than a few seconds is told; a lock
    // that cannot be made at all (a full disk) does not stop the write, whose
    // own failure then says why.
    if (!serratura.tryLock(5000) && serratura.error() == QLockFile::LockFailedError)
        return traduci("Sessione", "I dati della sessione non sono stati conservati: il file %1 è in uso da "
                                   "un'altra finestra del programma.")
            .arg(nomeMostrato(percorso_));
    if (!sessione.ricorda) {
        sessione.scenario.reset();
        sessione.storico.clear();
    } else {
        // A three-way merge with the file: what another window added since
        // this one last read or wrote it comes in, what another window
        // removed (cleared, or beyond the limit) goes.
        QFile file;
        if (!cancellato && !apriFileRegolare(file, percorso_)) {
            if (const auto suDisco = sessioneDaIni(file.read(dimensioneMassimaDellaSessione + 1))) {
                std::erase_if(sessione.storico, [&](const VoceStorico &voce) {
                    return contiene(conosciute_, voce) && !contiene(suDisco->storico, voce);
                });
                // Theirs first, so that of two entries of the same moment
                // the one written earlier stays first.
                std::vector<VoceStorico> unite;
                for (const VoceStorico &voce : suDisco->storico)
                    if (!contiene(conosciute_, voce) && !contiene(sessione.storico, voce))
                        unite.push_back(voce);
                unite.insert(unite.end(), sessione.storico.begin(), sessione.storico.end());
                sessione.storico = std::move(unite);
            }
        }
        std::stable_sort(sessione.storico.begin(), sessione.storico.end(),
                         [](const VoceStorico &a, const VoceStorico &b) { return a.quando < b.quando; });
        limitaStorico(sessione.storico);
    }
    QByteArray ini = sessioneInIni(sessione);
    // The oldest entries give way to what fits.
    while (ini.size() > dimensioneMassimaDellaSessione && !sessione.storico.empty()) {
        const auto togliere = std::max<std::size_t>(1, sessione.storico.size() / 10);
        sessione.storico.erase(sessione.storico.begin(), sessione.storico.begin() + std::ptrdiff_t(togliere));
        ini = sessioneInIni(sessione);
    }
    if (auto errore = scriviFile(percorso_, ini))
        return traduci("Sessione", "I dati della sessione non sono stati conservati.\n%1").arg(*errore);
    conosciute_ = sessione.storico;
    return std::nullopt;
}

} // namespace finestra
