// SPDX-License-Identifier: GPL-3.0-or-later
// The scenario file's reader on arbitrary bytes: a file is refused with a
// reason, or it gives a scenario the window can hold whole, which written
// back and read again is the same scenario, in the same bytes every time.
#include "campi.h"
#include "modelli.h"
#include "scenario.h"

#include <QString>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// What scenarioDaJson may hold: the form's inputs, and the model's keys
// only for a model other than the default.
bool chiaveAmmessa(const std::string &chiave, bool conModello)
{
    const auto voci = finestra::vociDelloScenario();
    if (std::any_of(voci.begin(), voci.end(), [&](const finestra::VoceScenario &v) { return chiave == v.chiave; }))
        return true;
    return conModello && std::find(finestra::chiaviDelModello.begin(), finestra::chiaviDelModello.end(), chiave) !=
                             finestra::chiaviDelModello.end();
}

// A text a box could hold, as the reader promises: valid UTF-8 within the
// boxes' length, without control characters.
bool testoDaCasella(const std::string &testo)
{
    const QString q = QString::fromStdString(testo);
    if (q.toStdString() != testo || q.size() > finestra::lunghezzaMassimaDiUnValore)
        return false;
    return std::none_of(q.begin(), q.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t dimensione)
{
    // The file's reader refuses more unread.
    if (dimensione > std::size_t(finestra::dimensioneMassimaDelloScenario))
        return 0;
    const QByteArray file(reinterpret_cast<const char *>(dati), qsizetype(dimensione));
    QString problema = QStringLiteral("-");
    const auto scenario = finestra::scenarioDaJson(file, &problema);
    if (!scenario) {
        // Refused with a reason.
        VERIFICA(!problema.isEmpty() && problema != QStringLiteral("-"));
        return 0;
    }
    VERIFICA(problema == QStringLiteral("-"));

    const bool conModello = scenario->valori.contains(std::string(finestra::chiaviDelModello[0]));
    for (const finestra::VoceScenario &voce : finestra::vociDelloScenario())
        VERIFICA(scenario->valori.contains(voce.chiave));
    for (const std::string_view chiave : finestra::chiaviDelModello)
        VERIFICA(scenario->valori.contains(std::string(chiave)) == conModello);
    for (const auto &[chiave, valore] : scenario->valori)
        VERIFICA(chiaveAmmessa(chiave, conModello) && testoDaCasella(valore));
    // The model a scenario names is one a solution takes, and never the default written out.
    const finestra::Modello modello = finestra::modelloDelloScenario(*scenario);
    VERIFICA(!finestra::problemaDelModello(modello));
    VERIFICA(conModello == !(modello == finestra::Modello{}));

    // Saved, it opens as the same scenario; saved again, the same bytes.
    const QByteArray scritto = finestra::scenarioInJson(*scenario);
    VERIFICA(scritto.size() <= finestra::dimensioneMassimaDelloScenario);
    QString problemaRiletto;
    const auto riletto = finestra::scenarioDaJson(scritto, &problemaRiletto);
    VERIFICA(riletto && problemaRiletto.isEmpty());
    VERIFICA(*riletto == *scenario);
    VERIFICA(finestra::scenarioInJson(*riletto) == scritto);
    return 0;
}
