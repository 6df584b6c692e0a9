// SPDX-License-Identifier: GPL-3.0-or-later
// Form16's inputs kept and reused: scenario files, and the session that the
// next start restores.
#include "form16.h"

#include "esportazione.h"
#include "grafico.h"
#include "scenario.h"
#include "traduzione.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace finestra {

namespace {

// The filter's pattern is built from estensioneDelloScenario, so the open and save dialogs list
// only files with that extension.
QString filtroScenari()
{
    return traduci("Scenario", "Scenario di sonar-passivo (*.%1)").arg(QLatin1String(estensioneDelloScenario));
}

// The one scenario file among what is dragged, if that is all it is.
std::optional<QString> scenarioTrascinato(const QMimeData *dati)
{
    // Refuses a drag with no URLs, more than one URL or a non-local URL. The file's extension is
    // not looked at; its content is judged when it is opened.
    if (!dati || !dati->hasUrls() || dati->urls().size() != 1 || !dati->urls().constFirst().isLocalFile())
        return std::nullopt;
    return dati->urls().constFirst().toLocalFile();
}

} // namespace

// Collects every input listed by vociDelloScenario plus the model's keys. Because it is rebuilt on
// each call, comparing it with riferimento_ tells whether anything changed.
Scenario Form16::scenario() const
{
    Scenario s;
    for (const VoceScenario &voce : vociDelloScenario()) {
        if (voce.righe.empty()) {
            s.valori[voce.chiave] = testo(controlli::Casella{voce.controllo});
            continue;
        }
        // A row is kept by its Italian text, the same in every language.
        const controlli::Scelta scelta{voce.controllo};
        const auto riga = rigaScelta(scelta);
        // If the chosen row exists in voce.righe, its Italian text is stored; otherwise (no row,
        // or a row past the table) the typed text of the editable choice is stored.
        s.valori[voce.chiave] = riga && *riga < voce.righe.size() ? std::string(voce.righe[*riga]) : testo(scelta);
    }
    scriviModello(modello_, s);
    return s;
}

// A key missing from the scenario empties its box or choice, so the window shows the scenario
// alone, with nothing kept from before.
void Form16::applicaScenario(const Scenario &scenario)
{
    for (const VoceScenario &voce : vociDelloScenario()) {
        const auto valore = scenario.valori.find(voce.chiave);
        const std::string testo = valore == scenario.valori.end() ? std::string() : valore->second;
        if (voce.righe.empty()) {
            scrivi(controlli::Casella{voce.controllo}, testo);
            continue;
        }
        QComboBox *lista = widget(controlli::Scelta{voce.controllo});
        // A stored text that matches a known row selects that row; any other text is put in the
        // editable field as typed.
        const auto riga = std::find(voce.righe.begin(), voce.righe.end(), testo);
        if (riga != voce.righe.end())
            lista->setCurrentIndex(int(riga - voce.righe.begin()));
        else
            lista->setEditText(QString::fromStdString(testo));
    }
    // The model comes from the scenario's texts, or the default if they name none or cannot be
    // parsed. The old results are cleared because they no longer match the inputs.
    modello_ = modelloDelloScenario(scenario);
    cancellaSoluzione();
}

void Form16::cancellaSoluzione()
{
    // Forgets the last solution, redraws, and for each result label clears its text and restores
    // its base explanation.
    ultima_.reset();
    ridisegna();
    for (const controlli::Etichetta risultato : controlli::risultati) {
        scrivi(risultato, "");
        spiega(risultato, descrizioneDiBase(risultato));
    }
}

// riferimento_ is set on saving, opening and resuming a session. After any of these, the window
// counts as unmodified until an input or the model changes.
bool Form16::modificato() const { return scenario() != riferimento_; }

bool Form16::salvaScenario(QString percorso)
{
    // The extension is added before the existence check because the save dialog does not ask about
    // overwriting (DontConfirmOverwrite). Checking the final name here means the user is asked
    // once, about the file that will actually be written.
    percorso = conEstensione(percorso, QLatin1String(estensioneDelloScenario));
    if (QFileInfo(percorso).isFile() &&
        !segnalazione_->conferma(this, traduci("Scenario", "Il file %1 esiste già.\nSostituirlo con lo scenario?")
                                           .arg(nomeMostrato(percorso))
                                           .toStdString()))
        return false;
    const Scenario attuale = scenario();
    // On a write error riferimento_ is left as it was, so the window still counts as modified.
    if (const auto errore = scriviFile(percorso, scenarioInJson(attuale))) {
        segnalazione_->errore(this, errore->toStdString());
        return false;
    }
    // The reference is the scenario that was written, not one rebuilt later, so it matches the
    // file exactly.
    riferimento_ = attuale;
    return true;
}

bool Form16::apriScenario(const QString &percorso)
{
    QString errore;
    const auto letto = leggiScenario(percorso, &errore);
    if (!letto) {
        segnalazione_->errore(this, errore.toStdString());
        return false;
    }
    // A file that cannot be read is reported and changes nothing. A file that reads still goes
    // through sostituisciDati, which asks before unsaved inputs are replaced.
    return sostituisciDati(*letto, nomeMostrato(percorso));
}

bool Form16::sostituisciDati(const Scenario &nuovi, const QString &origine)
{
    // The question is asked only when there are unsaved changes; refusing keeps the current inputs
    // and returns false.
    if (modificato() &&
        !segnalazione_->conferma(this, traduci("Scenario", "I dati inseriti non sono salvati in uno scenario.\n"
                                                           "Sostituirli con quelli di %1?")
                                           .arg(origine)
                                           .toStdString()))
        return false;
    // The new data become the reference, so right after opening or restoring, the window counts as
    // unmodified.
    applicaScenario(nuovi);
    riferimento_ = nuovi;
    return true;
}

std::unique_ptr<QFileDialog> Form16::dialogoScenario(bool salvare)
{
    auto dialogo = std::make_unique<QFileDialog>(
        this, salvare ? traduci("Scenario", "Salva scenario") : traduci("Scenario", "Apri scenario"), QString(),
        filtroScenari());
    dialogo->setAcceptMode(salvare ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening requires an existing file; saving accepts any name, with the scenario extension
    // added by default.
    dialogo->setFileMode(salvare ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (salvare) {
        // The question about replacing is asked once the name has its
        // extension (see salvaScenario).
        dialogo->setOption(QFileDialog::DontConfirmOverwrite);
        dialogo->setDefaultSuffix(QLatin1String(estensioneDelloScenario));
        dialogo->selectFile(traduci("Scenario", "scenario.sonar"));
    }
    return dialogo;
}

void Form16::chiediEApriScenario()
{
    const auto dialogo = dialogoScenario(false);
    if (dialogo->exec() == QDialog::Accepted && !dialogo->selectedFiles().isEmpty())
        apriScenario(dialogo->selectedFiles().constFirst());
}

void Form16::chiediESalvaScenario()
{
    const auto dialogo = dialogoScenario(true);
    if (dialogo->exec() == QDialog::Accepted && !dialogo->selectedFiles().isEmpty())
        salvaScenario(dialogo->selectedFiles().constFirst());
}

void Form16::usaSessione(const QString &percorso, bool riprendi)
{
    // Reads the session file first; ricorda_ then decides whether its scenario and history are
    // used at all.
    sessione_ = std::make_unique<FileDiSessione>(percorso);
    Sessione letta = sessione_->leggi();
    ricorda_ = letta.ricorda;
    aggiornaAzioni();
    // Said once the window shows, so that the message stands over it.
    if (sessione_->inutilizzabile())
        QTimer::singleShot(0, this, [this] { dicciSessione(*sessione_->inutilizzabile()); });
    if (!ricorda_)
        return;
    // The history comes back even with --nuovo: it is no input.
    storico_ = std::move(letta.storico);
    // The saved inputs are restored only when riprendi is set and the session holds a scenario;
    // either way the history is restored whenever ricorda_ is on.
    if (riprendi && letta.scenario) {
        applicaScenario(*letta.scenario);
        riferimento_ = *letta.scenario;
    }
}

void Form16::dicciSessione(const QString &testo)
{
    // Only the first session problem is shown; later ones are dropped.
    if (sessioneDetta_)
        return;
    sessioneDetta_ = true;
    segnalazione_->errore(this, testo.toStdString());
}

// False whenever there is no session file, whatever ricorda_ holds.
bool Form16::ricordaDati() const { return sessione_ && ricorda_; }

void Form16::impostaRicordaDati(bool ricorda)
{
    if (!sessione_)
        return;
    ricorda_ = ricorda;
    // Off forgets at once what was kept.
    salvaSessione();
}

void Form16::salvaSessione() { salvaSessione(false); }

void Form16::salvaSessione(bool storicoCancellato)
{
    // Nothing is written without a session or with one marked unusable.
    if (!sessione_ || sessione_->inutilizzabile())
        return;
    Sessione sessione{ricorda_, ricorda_ ? std::optional(scenario()) : std::nullopt,
                      ricorda_ ? storico_ : std::vector<VoceStorico>{}};
    // A write error is reported through dicciSessione. After a successful write with ricorda_ on,
    // storico_ is replaced by the history of the session just written.
    if (const auto errore = sessione_->scrivi(sessione, storicoCancellato))
        dicciSessione(*errore);
    else if (ricorda_)
        storico_ = std::move(sessione.storico);
}

bool Form16::ripristinaDalloStorico(std::size_t voce)
{
    // An index past the history returns false and changes nothing.
    if (voce >= storico_.size())
        return false;
    // The entry is copied before sostituisciDati runs, and its short-format date names it in the
    // confirmation question.
    const VoceStorico scelta = storico_[voce];
    return sostituisciDati(scelta.scenario, traduci("Storico", "un calcolo dello storico (%1)")
                                                .arg(QLocale().toString(scelta.quando, QLocale::ShortFormat)));
}

void Form16::cancellaStorico()
{
    storico_.clear();
    // Passes true so the session write knows the history was cleared on purpose.
    salvaSessione(true);
}

bool Form16::esportaStorico(QString percorso)
{
    // The same pattern as saving a scenario: add the extension, ask before replacing, then write;
    // a failed write is reported and returns false.
    percorso = conEstensione(percorso, QStringLiteral("csv"));
    if (QFileInfo(percorso).isFile() &&
        !segnalazione_->conferma(this, traduci("Storico", "Il file %1 esiste già.\nSostituirlo con lo storico?")
                                           .arg(nomeMostrato(percorso))
                                           .toStdString()))
        return false;
    const std::string csv = storicoCsv(storico_);
    if (const auto errore = scriviFile(percorso, QByteArray(csv.data(), qsizetype(csv.size())))) {
        segnalazione_->errore(this, errore->toStdString());
        return false;
    }
    return true;
}

void Form16::chiediEEsportaStorico()
{
    QFileDialog dialogo(this, traduci("Storico", "Esporta storico"), QString(),
                        traduci("Storico", "Tabella CSV (*.csv)"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    dialogo.setDefaultSuffix(QStringLiteral("csv"));
    dialogo.selectFile(traduci("Storico", "storico.csv"));
    if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
        esportaStorico(dialogo.selectedFiles().constFirst());
}

std::unique_ptr<DialogoStorico> Form16::dialogoStorico()
{
    return std::make_unique<DialogoStorico>(
        storico_,
        DialogoStorico::Azioni{[this](std::size_t voce) { ripristinaDalloStorico(voce); },
                               [this] { cancellaStorico(); }, [this] { chiediEEsportaStorico(); }},
        this);
}

void Form16::closeEvent(QCloseEvent *evento)
{
    // The session is saved before the base class handles the close, so the inputs and history at
    // closing are the ones kept.
    salvaSessione();
    runtime::Forma::closeEvent(evento);
}

bool Form16::eventFilter(QObject *oggetto, QEvent *evento)
{
    const auto tipo = evento->type();
    // A drag that carries a single local file is accepted over any watched object, and a drop of
    // it opens the file. Returning true keeps the object itself from taking the event; every other
    // event goes to the base class.
    if (tipo == QEvent::DragEnter || tipo == QEvent::DragMove || tipo == QEvent::Drop) {
        auto *trascinato = static_cast<QDropEvent *>(evento);
        if (const auto percorso = scenarioTrascinato(trascinato->mimeData())) {
            trascinato->acceptProposedAction();
            if (tipo == QEvent::Drop)
                apriScenario(*percorso);
            return true;
        }
    }
    return runtime::Forma::eventFilter(oggetto, evento);
}

void Form16::dragEnterEvent(QDragEnterEvent *evento)
{
    // Accepting the drag-enter is what lets the drop arrive in dropEvent.
    if (scenarioTrascinato(evento->mimeData()))
        evento->acceptProposedAction();
}

void Form16::dropEvent(QDropEvent *evento)
{
    if (const auto percorso = scenarioTrascinato(evento->mimeData())) {
        evento->acceptProposedAction();
        apriScenario(*percorso);
    }
}

} // namespace finestra
