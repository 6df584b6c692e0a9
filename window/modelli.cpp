// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelli.h"

#include "csv.h"
#include "dialoghi.h"
#include "modello.h"
#include "spiegazioni.h"
#include "traduzione.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace finestra {

namespace {

using sonar::ModelloAssorbimento;

// Every model, in the table's order.
std::vector<ModelloAssorbimento> modelli()
{
    // Builds one ModelloAssorbimento per row of sonar::modelliDiAssorbimento(), each holding its
    // row index, so the position in the returned vector equals the model's riga; the dialog relies
    // on this when it uses riga as both a button id and an index into scelte_.
    std::vector<ModelloAssorbimento> tutti;
    for (std::size_t i = 0; i < sonar::modelliDiAssorbimento().size(); ++i)
        tutti.push_back({i});
    return tutti;
}

// The size is passed explicitly because a string_view need not end in a null character; the
// conversion reads exactly the view's bytes as UTF-8.
QString qs(std::string_view testo) { return QString::fromUtf8(testo.data(), qsizetype(testo.size())); }

// The model's numbers in the order of chiaviDelModello after the name: to
// write them, and their values.
std::array<double *, 5> numeri(Modello &m) { return {&m.acqua.T, &m.acqua.S, &m.acqua.z, &m.acqua.pH, &m.r0}; }
// Same order as numeri: T, S, z, pH, r0, so index i here, in numeri and in the dialog's caselle_
// all match chiaviDelModello[i + 1].
std::array<double, 5> valoriDi(const Modello &m) { return {m.acqua.T, m.acqua.S, m.acqua.z, m.acqua.pH, m.r0}; }

// What each number is, as the messages name it.
QString nomeDelNumero(std::size_t i)
{
    // Index i follows the order of numeri and valoriDi; any index from 4 up falls to the default
    // branch and names r0.
    switch (i) {
    case 0: return traduci("Modello", "la temperatura T");
    case 1: return traduci("Modello", "la salinità S");
    case 2: return traduci("Modello", "la profondità z");
    case 3: return traduci("Modello", "il pH");
    default: return traduci("Modello", "la distanza di transizione r0");
    }
}

} // namespace

// The name under the "assorbimento" key, as read back by modelloDaiTesti and written by
// scriviModello.
std::string_view nomeDelModello(ModelloAssorbimento modello) { return modello.descrizione().nome; }

QString titoloDelModello(ModelloAssorbimento modello) { return traduci("Sonar", modello.descrizione().titolo); }

bool leggeLAcqua(ModelloAssorbimento modello) { return modello.descrizione().leggeAcqua; }

// Starts from a default Modello and overwrites only what the texts give. A missing or empty name
// keeps the default model, and a missing or empty number keeps that field's default. Ranges are
// not checked here; problemaDelModello does that.
std::optional<Modello> modelloDaiTesti(const std::map<std::string, std::string> &testi, QString *problema)
{
    // Writes the reason only when the caller passed a place for it, then gives an empty result;
    // both failure paths go through here.
    const auto rifiuta = [problema](const QString &perche) -> std::optional<Modello> {
        if (problema)
            *problema = perche;
        return std::nullopt;
    };
    // A key that is absent reads as an empty text, so absent and empty are treated alike.
    const auto valore = [&testi](std::string_view chiave) {
        const auto trovato = testi.find(std::string(chiave));
        return trovato == testi.end() ? std::string() : trovato->second;
    };
    Modello m;
    // The name must match a model's nomeDelModello exactly; for example "Thorp" with a capital
    // letter is not "thorp" and is refused.
    if (const std::string nome = valore(chiaviDelModello[0]); !nome.empty()) {
        const auto tutti = modelli();
        const auto trovato =
            std::find_if(tutti.begin(), tutti.end(), [&](ModelloAssorbimento x) { return nomeDelModello(x) == nome; });
        if (trovato == tutti.end()) {
            // The refusal lists every accepted name, joined by ", " in table order, so the message
            // tells the user what to write.
            QStringList nomi;
            for (const ModelloAssorbimento x : tutti)
                nomi << qs(nomeDelModello(x));
            return rifiuta(traduci("Modello", "Modello di assorbimento sconosciuto «%1»: si scrive %2.")
                               .arg(QString::fromStdString(nome), nomi.join(QStringLiteral(", "))));
        }
        m.assorbimento = *trovato;
    }
    const auto campi = numeri(m);
    // Field i is read from key i + 1 because key 0 is the model name; for example i = 3 reads "pH"
    // into m.acqua.pH.
    for (std::size_t i = 0; i < campi.size(); ++i) {
        const std::string testo = valore(chiaviDelModello[i + 1]);
        if (testo.empty())
            continue;
        // A text that numeroScritto cannot read stops the whole read, and the message names the
        // field, for example "il pH".
        const auto numero = numeroScritto(QString::fromStdString(testo));
        if (!numero)
            return rifiuta(traduci("Modello", "Modello: %1 non è un numero («%2»).")
                               .arg(nomeDelNumero(i), QString::fromStdString(testo)));
        *campi[i] = *numero;
    }
    return m;
}

// The water is checked only for models that read it, so out-of-range T, S, z or pH is accepted for
// the others. r0 is checked for every model.
std::optional<QString> problemaDelModello(const Modello &modello)
{
    if (const auto acqua = leggeLAcqua(modello.assorbimento) ? sonar::controllaAcqua(modello.acqua) : std::nullopt) {
        // Fills the translated message's %1 and %2 with the range's minimum and maximum, written
        // by runtime::testoEsatto.
        const auto fra = [](const char *testo, sonar::Limiti limiti) {
            return traduci("Modello", testo)
                .arg(qs(runtime::testoEsatto(limiti.minimo)), qs(runtime::testoEsatto(limiti.massimo)));
        };
        switch (*acqua) {
        case sonar::AcquaNonValida::Temperatura:
            return fra(QT_TRANSLATE_NOOP("Modello", "La temperatura T deve essere fra %1 e %2 °C."), sonar::limitiT);
        case sonar::AcquaNonValida::Salinita:
            return fra(QT_TRANSLATE_NOOP("Modello", "La salinità S deve essere fra %1 e %2 ppt."), sonar::limitiS);
        case sonar::AcquaNonValida::Profondita:
            return fra(QT_TRANSLATE_NOOP("Modello", "La profondità z deve essere fra %1 e %2 m."), sonar::limitiZ);
        case sonar::AcquaNonValida::PH:
            return fra(QT_TRANSLATE_NOOP("Modello", "Il pH deve essere fra %1 e %2."), sonar::limitiPH);
        }
    }
    if (!sonar::r0Valida(modello.r0))
        return traduci("Modello", "La distanza di transizione r0 deve essere un numero maggiore di 0 km.");
    return std::nullopt;
}

// The model's keys are erased first, so a scenario that held another model keeps no stale key. A
// model equal to the default then leaves none at all; any other model writes all six keys.
void scriviModello(const Modello &modello, Scenario &scenario)
{
    for (const std::string_view chiave : chiaviDelModello)
        scenario.valori.erase(std::string(chiave));
    if (modello == Modello{})
        return;
    scenario.valori[std::string(chiaviDelModello[0])] = std::string(nomeDelModello(modello.assorbimento));
    const auto valori = valoriDi(modello);
    for (std::size_t i = 0; i < valori.size(); ++i)
        scenario.valori[std::string(chiaviDelModello[i + 1])] = runtime::testoEsatto(valori[i]);
}

// A scenario whose texts cannot form a model gives the default model rather than an error.
Modello modelloDelloScenario(const Scenario &scenario) { return modelloDaiTesti(scenario.valori).value_or(Modello{}); }

QString descrizioneDelModello(const Modello &modello)
{
    QString testo = titoloDelModello(modello.assorbimento);
    // Only models that read the water add T, S, z and pH to the title; r0 never appears in this
    // text.
    if (leggeLAcqua(modello.assorbimento))
        testo += traduci("Modello", "; T %1 °C, S %2 ppt, z %3 m, pH %4")
                     .arg(qs(runtime::testoEsatto(modello.acqua.T)), qs(runtime::testoEsatto(modello.acqua.S)),
                          qs(runtime::testoEsatto(modello.acqua.z)), qs(runtime::testoEsatto(modello.acqua.pH)));
    return testo;
}

DialogoModello::DialogoModello(const Modello &attuale, QWidget *genitore)
    : DialogoDiCalcolo(
          traduci("Modello", "Modello di assorbimento e propagazione"),
          traduci("Modello", "L'assorbimento dell'acqua di mare alla frequenza centrale della banda, per ogni Calcolo. "
                             "Francois–Garrison e Ainslie–McColm leggono temperatura, salinità, profondità e pH; "
                             "r0 è dove la propagazione «Pratica» passa da sferica a cilindrica."),
          genitore)
    , gruppo_(new QButtonGroup(this))
{
    // The four models as radio buttons: a screen reader speaks each as the
    // arrows reach it, selected or not (of a closed list it said nothing).
    auto *riquadro = new QGroupBox(traduci("Modello", "Assorbimento"), this);
    auto *righe = new QVBoxLayout(riquadro);
    for (const ModelloAssorbimento modello : modelli()) {
        scelte_.push_back(new QRadioButton(titoloDelModello(modello), riquadro));
        // The button id is the model's row, so checkedId() maps straight back to a
        // ModelloAssorbimento in letto.
        gruppo_->addButton(scelte_.back(), int(modello.riga));
        righe->addWidget(scelte_.back());
    }
    // scelta uses at(), so a model row outside scelte_ throws instead of reading past the vector.
    scelta(ModelloAssorbimento::Programma)
        ->setToolTip(traduci("Modello", "I coefficienti di Thorp con un termine 2.75·10⁻⁴ f², presi per km: la "
                                        "formula che il programma ha sempre usato."));
    scelta(attuale.assorbimento)->setChecked(true);
    // In an exclusive group, switching models toggles one button off and another on. Acting only
    // on the one turned on calls aggiorna once per change.
    connect(gruppo_, &QButtonGroup::idToggled, this, [this](int, bool acceso) {
        if (acceso)
            aggiorna();
    });
    auto *campi = new QFormLayout;
    const QString etichette[] = {traduci("Modello", "&Temperatura T (°C):"), traduci("Modello", "&Salinità S (ppt):"),
                                 traduci("Modello", "&Profondità z (m):"), traduci("Modello", "p&H:"),
                                 traduci("Modello", "T&ransizione r0 (km) della propagazione Pratica:")};
    const auto attuali = valoriDi(attuale);
    for (std::size_t i = 0; i < caselle_.size(); ++i) {
        // Each box starts with the current value as its exact text, in the order of valoriDi, so
        // the label, box and key indices all line up.
        caselle_[i] = new QLineEdit(qs(runtime::testoEsatto(attuali[i])), this);
        campi->addRow(etichette[i], caselle_[i]);
        // Every keystroke calls aggiorna, so the result or the reason for refusal follows the
        // typing.
        connect(caselle_[i], &QLineEdit::textChanged, this, [this] { aggiorna(); });
    }
    // Made in the order they stand: Tab goes from the models to the five values.
    auto *caselle = new QVBoxLayout;
    caselle->addWidget(riquadro);
    caselle->addLayout(campi);
    disponi(caselle);
}

// Throws std::out_of_range for a row with no button.
QRadioButton *DialogoModello::scelta(ModelloAssorbimento modello) const { return scelte_.at(modello.riga); }

std::optional<Modello> DialogoModello::letto(QString *problema) const
{
    // A box left empty is not a default here: the dialog shows every value.
    const auto vuota = std::find_if(caselle_.begin(), caselle_.end(),
                                    [](const QLineEdit *c) { return c->text().trimmed().isEmpty(); });
    // The reported field is the first empty box, found by its index; for example an empty third
    // box gives "Scrivere la profondità z."
    if (vuota != caselle_.end()) {
        if (problema)
            *problema = traduci("Modello", "Scrivere %1.").arg(nomeDelNumero(std::size_t(vuota - caselle_.begin())));
        return std::nullopt;
    }
    std::map<std::string, std::string> testi;
    testi[std::string(chiaviDelModello[0])] =
        std::string(nomeDelModello({std::size_t(std::max(0, gruppo_->checkedId()))}));
    for (std::size_t i = 0; i < caselle_.size(); ++i)
        testi[std::string(chiaviDelModello[i + 1])] = caselle_[i]->text().toStdString();
    // The dialog reuses the same text parser as files and scenarios, so a value accepted here
    // reads back the same way from a saved scenario.
    auto modello = modelloDaiTesti(testi, problema);
    if (!modello)
        return std::nullopt;
    // The model parsed but is still refused when its values are out of range; the reason from
    // problemaDelModello replaces any other.
    if (const auto p = problemaDelModello(*modello)) {
        if (problema)
            *problema = *p;
        return std::nullopt;
    }
    return modello;
}

// Shows either the reason the typed model cannot be used or its absorption at two frequencies.
QString DialogoModello::testoDellEsito() const
{
    QString problema;
    const auto modello = letto(&problema);
    if (!modello)
        return problema;
    const auto alfa = [&](double f) {
        // f is passed in kHz, as the message states: 1 and 10. The dB/km value is written through
        // misura with 4 as its second argument.
        return qs(misura(sonar::assorbimentoDelModello(modello->assorbimento, f, modello->acqua), 4));
    };
    return traduci("Modello", "α = %1 dB/km a 1 kHz, %2 dB/km a 10 kHz").arg(alfa(1), alfa(10));
}

} // namespace finestra
