// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario.h"

#include "esportazione.h"
#include "modelli.h"
#include "modello.h"
#include "stime.h"
#include "traduzione.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <set>

namespace finestra {

namespace {

// The object's key that names the program; any other value is not ours.
constexpr const char *chiaveProgramma = "programma";
// The value under chiaveProgramma that scenarioDaJson requires before reading anything else.
constexpr const char *nomeProgramma = "sonar-passivo";
constexpr const char *chiaveVersione = "versione";

// Collects each row's testo, in table order, as the accepted texts of a choice; the texts are
// stored as string_views of the table rows.
template <typename Riga>
std::vector<std::string_view> testiDi(std::span<const Riga> tabella)
{
    std::vector<std::string_view> testi;
    for (const Riga &riga : tabella)
        testi.push_back(riga.testo);
    return testi;
}

// The size is passed explicitly because a string_view need not end in a null character.
QString qs(std::string_view testo) { return QString::fromUtf8(testo.data(), qsizetype(testo.size())); }

// A text a box or a choice could hold: one line, no control characters, not
// longer than the boxes take.
bool testoDaCasella(const QString &testo)
{
    // The length is counted in UTF-16 units (QString::size), against lunghezzaMassimaDiUnValore.
    if (testo.size() > lunghezzaMassimaDiUnValore)
        return false;
    // Any control character, including a newline or a tab, makes the text one that no box could
    // hold.
    for (const QChar c : testo)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

// The first key that the text of a JSON object (valid JSON) names twice at
// its top level: a reader would take one of the two values without a word.
std::optional<QString> chiaveRipetuta(const QByteArray &dati)
{
    // Scans the raw bytes because QJsonObject keeps only one value per key, so duplicates are
    // invisible once parsed. Depth rises at each { or [, and only strings at depth 1 followed by a
    // colon count as keys.
    std::set<QString> viste;
    int profondita = 0;
    const qsizetype n = dati.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = dati[i];
        if (c == '{' || c == '[') {
            ++profondita;
        } else if (c == '}' || c == ']') {
            --profondita;
        } else if (c == '"') {
            const qsizetype inizio = i;
            // Skips the character after each backslash, so an escaped quote such as \" does not
            // end the string.
            for (++i; i < n && dati[i] != '"'; ++i)
                if (dati[i] == '\\')
                    ++i;
            qsizetype dopo = i + 1;
            while (dopo < n && (dati[dopo] == ' ' || dati[dopo] == '\t' || dati[dopo] == '\n' || dati[dopo] == '\r'))
                ++dopo;
            // Strings nested deeper, strings that are values rather than keys, and strings at the
            // end of the data are skipped.
            if (profondita != 1 || dopo >= n || dati[dopo] != ':')
                continue;
            // The key as the reader decodes it ("a" and "\u0061" are one key).
            const QByteArray stringa = dati.mid(inizio, i - inizio + 1);
            const QString chiave = QJsonDocument::fromJson('[' + stringa + ']').array().at(0).toString();
            if (!viste.insert(chiave).second)
                return chiave;
        }
    }
    return std::nullopt;
}

} // namespace

std::span<const VoceScenario> vociDelloScenario()
{
    namespace c = controlli;
    // Built once on first call; keys and controls appear in the order the files are written and
    // read. Choices carry their accepted row texts, and an empty list marks a plain text box.
    static const std::vector<VoceScenario> voci = {
        {"F1", c::F1, {}},
        {"F2", c::F2, {}},
        {"SL", c::SL, {}},
        {"NL", c::NL, {}},
        {"DI", c::DI, {}},
        {"d", c::d, {}},
        {"RC", c::RC, {}},
        {"propagazione", c::propagazione, testiDi(sonar::propagazioni())},
        {"velocita", c::velocita, testiDi(sonar::velocita())},
        {"D", c::D, {}},
        {"H", c::H, {}},
        {"stato_del_mare", c::statoDelMare, testiDi(sonar::statiDelMare())},
    };
    return voci;
}

QByteArray scenarioInJson(const Scenario &scenario)
{
    QJsonObject oggetto;
    // Every file starts with the program marker that scenarioDaJson checks first.
    oggetto.insert(QLatin1String(chiaveProgramma), QLatin1String(nomeProgramma));
    const auto valoreDi = [&scenario](std::string_view chiave) {
        const auto valore = scenario.valori.find(std::string(chiave));
        return valore == scenario.valori.end() ? QString() : qs(valore->second);
    };
    for (const VoceScenario &voce : vociDelloScenario())
        oggetto.insert(QLatin1String(voce.chiave), valoreDi(voce.chiave));
    // The default model writes the format every version reads.
    Scenario modello;
    scriviModello(modelloDelloScenario(scenario), modello);
    if (!modello.valori.empty())
        for (const std::string_view chiave : chiaviDelModello)
            oggetto.insert(qs(chiave), qs(modello.valori.at(std::string(chiave))));
    // A default model writes format 1 without model keys; any other model writes all six keys and
    // versioneDelloScenario.
    oggetto.insert(QLatin1String(chiaveVersione), modello.valori.empty() ? 1 : versioneDelloScenario);
    return QJsonDocument(oggetto).toJson(QJsonDocument::Indented);
}

std::optional<Scenario> scenarioDaJson(const QByteArray &dati, QString *problema)
{
    const auto rifiuta = [problema](const QString &perche) -> std::optional<Scenario> {
        if (problema)
            *problema = perche;
        return std::nullopt;
    };
    QJsonParseError lettura{};
    const QJsonDocument documento = QJsonDocument::fromJson(dati, &lettura);
    // The byte offset and Qt's error text are put into the message.
    if (lettura.error != QJsonParseError::NoError)
        return rifiuta(traduci("Scenario", "il file è danneggiato o incompleto (errore di lettura al byte %1: %2).")
                           .arg(lettura.offset)
                           .arg(lettura.errorString()));
    const QJsonObject oggetto = documento.object();
    if (!documento.isObject() || oggetto.value(QLatin1String(chiaveProgramma)) != QLatin1String(nomeProgramma))
        return rifiuta(traduci("Scenario", "non è uno scenario di sonar-passivo."));
    // Duplicate keys are looked for only after the data has parsed as a sonar-passivo object, so
    // chiaveRipetuta always receives valid JSON.
    if (const auto chiave = chiaveRipetuta(dati))
        return rifiuta(traduci("Scenario", "il dato «%1» compare due volte.").arg(*chiave));
    const QJsonValue versione = oggetto.value(QLatin1String(chiaveVersione));
    // Caught before the integer check because QJsonValue::toInt gives 0 for values beyond int's
    // range. Without this, an integral version such as 1e10 would be reported as not being an
    // integer; the 17 significant digits print it exactly.
    if (versione.isDouble() && versione.toDouble() > versioneDelloScenario &&
        std::trunc(versione.toDouble()) == versione.toDouble())
        return rifiuta(traduci("Scenario", "è stato scritto da una versione più recente del programma (formato %1; "
                                           "questa versione legge fino al formato %2).")
                           .arg(QString::number(versione.toDouble(), 'g', 17))
                           .arg(versioneDelloScenario));
    // A version must be a JSON number that is a whole int of at least 1; for example 1.5, "2", 0
    // and a missing key are all refused.
    if (!versione.isDouble() || versione.toDouble() != double(versione.toInt()) || versione.toInt() < 1)
        return rifiuta(traduci("Scenario", "la versione del formato non è un numero intero positivo."));
    if (versione.toInt() > versioneDelloScenario)
        return rifiuta(traduci("Scenario", "è stato scritto da una versione più recente del programma (formato %1; "
                                           "questa versione legge fino al formato %2).")
                           .arg(versione.toInt())
                           .arg(versioneDelloScenario));
    Scenario scenario;
    for (const VoceScenario &voce : vociDelloScenario()) {
        const QString chiave = QLatin1String(voce.chiave);
        // Every input key must be present and hold a text a box could hold; any missing or
        // unsuitable one refuses the whole file.
        if (!oggetto.contains(chiave))
            return rifiuta(traduci("Scenario", "manca il dato «%1».").arg(chiave));
        const QJsonValue valore = oggetto.value(chiave);
        if (!valore.isString() || !testoDaCasella(valore.toString()))
            return rifiuta(
                traduci("Scenario", "il dato «%1» non è un testo che la finestra possa contenere.").arg(chiave));
        scenario.valori[voce.chiave] = valore.toString().toStdString();
    }
    // From format 2, the model and its water, every key present.
    if (versione.toInt() >= 2) {
        std::map<std::string, std::string> testi;
        for (const std::string_view chiave : chiaviDelModello) {
            const QJsonValue valore = oggetto.value(qs(chiave));
            if (valore.isUndefined())
                return rifiuta(traduci("Scenario", "manca il dato «%1».").arg(qs(chiave)));
            if (!valore.isString() || !testoDaCasella(valore.toString()))
                return rifiuta(traduci("Scenario", "il dato «%1» non è un testo che la finestra possa contenere.")
                                   .arg(qs(chiave)));
            testi[std::string(chiave)] = valore.toString().toStdString();
        }
        QString problema;
        const auto modello = modelloDaiTesti(testi, &problema);
        if (!modello)
            return rifiuta(problema);
        if (const auto p = problemaDelModello(*modello))
            return rifiuta(*p);
        scriviModello(*modello, scenario);
    }
    // Model keys count as known in format 2 even when scriviModello stored none for a default
    // model. In format 1 they are unknown and refuse the file.
    const auto conosciuta = [&](const QString &chiave) {
        const std::string c = chiave.toStdString();
        return scenario.valori.contains(c) ||
               (versione.toInt() >= 2 &&
                std::find(chiaviDelModello.begin(), chiaviDelModello.end(), c) != chiaviDelModello.end());
    };
    // A key this version does not know would be lost without a word.
    for (auto i = oggetto.begin(); i != oggetto.end(); ++i)
        if (i.key() != QLatin1String(chiaveProgramma) && i.key() != QLatin1String(chiaveVersione) &&
            !conosciuta(i.key()))
            return rifiuta(traduci("Scenario", "contiene il dato «%1», che questa versione del programma non conosce.")
                               .arg(i.key()));
    return scenario;
}

std::optional<Scenario> leggiScenario(const QString &percorso, QString *errore)
{
    const auto rifiuta = [&](const QString &perche) -> std::optional<Scenario> {
        if (errore)
            *errore = traduci("Scenario", "Impossibile aprire lo scenario %1: %2").arg(nomeMostrato(percorso), perche);
        return std::nullopt;
    };
    QFile file;
    if (const auto problema = apriFileRegolare(file, percorso))
        return rifiuta(*problema + QLatin1Char('.'));
    // Read one byte past the limit: a device that reports no size is bounded too.
    const QByteArray dati = file.read(dimensioneMassimaDelloScenario + 1);
    if (dati.size() > dimensioneMassimaDelloScenario)
        return rifiuta(traduci("Scenario", "è troppo grande per essere uno scenario (più di %1 byte).")
                           .arg(dimensioneMassimaDelloScenario));
    QString problema;
    std::optional<Scenario> scenario = scenarioDaJson(dati, &problema);
    if (!scenario)
        return rifiuta(problema);
    return scenario;
}

} // namespace finestra
