// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "azioni.h"
#include "controlli.h"
#include "esportazione.h"
#include "forma.h"
#include "indice.h"
#include "modelli.h"
#include "risolutore.h"
#include "scenario.h"
#include "segnalazionemodale.h"
#include "sessione.h"
#include "spiegazioni.h"
#include "stimatori.h"
#include "stime.h"
#include "storico.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

class QFileDialog;

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace finestra {

// The program's one window: the layout, the two pictures and the handlers.
// The controls are its only state: every handler reads the texts it needs
// and writes its results back as text.
class Form16 : public runtime::Forma {
public:
    explicit Form16(std::shared_ptr<Segnalazione> segnalazione = std::make_shared<SegnalazioneModale>(),
                    QWidget *genitore = nullptr);

    // "Calcolo": the range solution, drawn and written as R.
    void calcolaDistanza();
    // "Reset": empties the inputs and the results, then computes again.
    void azzera();
    // The "Calcolo" of an estimator panel (NL from the sea state, SL from
    // the target's speed, DI from the array's size): its one-decimal result
    // in the panel and in the main panel's box, unless a guard stopped it or
    // it left its domain (then the message is shown). Whether it wrote.
    bool stima(const Stimatore &stimatore);

    // The chart's context menu: "Copia grafico", "Salva grafico…", "Copia
    // risultati", then the scenario files and, with a session, "Ricorda i
    // dati all'avvio".
    std::unique_ptr<QMenu> menuGrafico();
    // Every command of the window (see Azioni).
    const Azioni &azioni() const { return azioni_; }
    // The chart with its captions as shown, at the device's resolution:
    // the canvas and the chart's captions, nothing of the controls beside it.
    QImage immagineGrafico() const;
    // The chart as a file of the format its name's extension names: PNG or
    // JPEG as shown, SVG and PDF as vector drawings of the canvas in twips.
    // The old file is replaced only once the new one is complete. False when
    // nothing was written; `errore` then says why, in the window's language.
    bool salvaGrafico(const QString &percorso, QString *errore = nullptr) const;
    // The bytes of that file.
    QByteArray graficoComeFile(Formato formato) const;
    // "Salva grafico…": the desktop's save dialog, set so that a name typed
    // without an extension gets the chosen format's.
    std::unique_ptr<QFileDialog> dialogoDiSalvataggio();
    // Saves under the name the dialog gave, for the format of its filter:
    // adds the format's extension to a name without one, asks before
    // replacing a file, and says why when the chart cannot be saved.
    void salvaConNome(QString percorso, Formato formatoScelto);
    // Inputs, choices, results and the quantities behind R, tab-separated.
    std::string risultatiTabulati() const;
    // The tooltip over the canvas at (x, y) twips: the readout, or on the
    // marker what stands behind it.
    std::optional<std::string> suggerimento(double x, double y) const;

    // A control by its role, as the widget it is: resolved once, when the
    // form is built, so that reaching it later searches nothing.
    template <typename Widget>
    Widget *widget(controlli::Ruolo<Widget> ruolo) const
    {
        return static_cast<Widget *>(risolvi(ruolo.nome));
    }
    // What a box or a choice holds, what a label or a button says.
    std::string testo(controlli::Casella casella) const;
    std::string testo(controlli::Scelta scelta) const;
    std::string didascalia(controlli::Etichetta etichetta) const;
    std::string didascalia(controlli::Pulsante pulsante) const;
    // The inputs as typed, every box and choice (see Scenario).
    Scenario scenario() const;
    // Writes a scenario's inputs into the form, and clears the solution and
    // the estimates shown, which were for other inputs.
    void applicaScenario(const Scenario &scenario);
    // Whether the form holds inputs typed since they were last opened,
    // saved or restored (a blank form holds none).
    bool modificato() const;
    // "Salva scenario…" under a name: ".sonar" added to a name without an
    // extension, a question before replacing a file, the old file kept whole
    // if the write fails (then the message says why). Whether it wrote.
    bool salvaScenario(QString percorso);
    // "Apri scenario…" of a file: asks before replacing inputs not saved; a
    // file that is not a scenario this version reads is refused with one
    // message and the form stays exactly as it was. Whether it opened.
    bool apriScenario(const QString &percorso);
    // The desktop's dialogs for the two.
    std::unique_ptr<QFileDialog> dialogoScenario(bool salvare);

    // The file where the inputs are kept between sessions (see
    // FileDiSessione). With `riprendi`, the form shows the last session's
    // inputs now (as typed; nothing is computed), if "Ricorda i dati
    // all'avvio" is on and they can be read; a file that is not a session is
    // moved aside. The inputs and the history are written back as the
    // window closes. A session that cannot be kept is said once, as the
    // window shows, and the window works on.
    void usaSessione(const QString &percorso, bool riprendi);
    // "Ricorda i dati all'avvio": on unless turned off; off forgets the kept inputs.
    bool ricordaDati() const;
    void impostaRicordaDati(bool ricorda);
    // Keeps the inputs and the history for the next session now, if the
    // toggle is on; a failure is said once.
    void salvaSessione();

    // Each "Calcolo" that gave a solution, oldest first (at most
    // massimoStorico); kept across sessions while the toggle is on.
    const std::vector<VoceStorico> &storico() const { return storico_; }
    // Puts an entry's inputs back into the form, asking first if the form
    // holds inputs not saved; clears the solution shown. Whether it did.
    bool ripristinaDalloStorico(std::size_t voce);
    // "Cancella storico".
    void cancellaStorico();
    // "Esporta storico…" under a name: the batch output's CSV, ".csv" added
    // to a name without an extension, a question before replacing a file.
    // Whether it wrote.
    bool esportaStorico(QString percorso);
    // The history's window, with its actions wired to this form.
    std::unique_ptr<DialogoStorico> dialogoStorico();

    // "Confronta": keeps the current solution on the chart, in a colour of
    // its own and named in a legend, so that the next "Calcolo" draws beside
    // it; at most four (a message says so, as it does when there is no
    // solution to keep). Whether it kept.
    bool confronta();
    // "Togli confronto": no solution kept; the chart as it would be without.
    void togliConfronti();
    std::size_t numeroConfronti() const { return confronti_.size(); }
    // One line a kept solution: its number, its R and what differs from the
    // solution shown now ("1) R = 17 km: NL 55, Sfer.cil.").
    std::vector<std::string> legendaConfronti() const;

    // Writes into the d box the detection index of the probabilities (in
    // percent), to two decimals, and says where it came from in the box's
    // tooltip. Whether it wrote (not for a pair with no d).
    bool scriviIndice(double pfa, double pd);
    // "d da Pd e Pfa…": the dialog, wired to write d on OK.
    std::unique_ptr<DialogoIndice> dialogoIndice();

    // The absorption model, the water and r0 every "Calcolo" uses; part of
    // the inputs (a scenario, the session, the history keep it).
    const Modello &modello() const { return modello_; }
    // Sets it; a solution shown is computed again with it, so that R and the
    // chart never show a model other than the one set.
    void impostaModello(const Modello &modello);
    // "Modello…": the dialog, wired to set the model on OK.
    std::unique_ptr<DialogoModello> dialogoModello();

    // Writes a box's or a choice's text, or a label's caption (a screen
    // reader hears every caption written).
    void scrivi(controlli::Casella casella, std::string_view testo);
    void scrivi(controlli::Scelta scelta, std::string_view testo);
    void scrivi(controlli::Etichetta etichetta, std::string_view testo);

protected:
    // A scenario dropped on a text box opens, as on the rest of the window.
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    void dragEnterEvent(QDragEnterEvent *evento) override;
    void dropEvent(QDropEvent *evento) override;

private:
    QWidget *risolvi(controlli::Nome nome) const;
    void salvaSessione(bool storicoCancellato);
    void creaAzioni();
    // Which commands can be done now: after every change of the solution
    // shown, of the solutions kept and of the session's toggle.
    void aggiornaAzioni();
    // Says once why the session is not kept.
    void dicciSessione(const QString &testo);
    // Clears R, the estimates and the chart, as before the first Calcolo.
    void cancellaSoluzione();
    void chiediEApriScenario();
    void chiediESalvaScenario();
    void chiediEEsportaStorico();
    // Draws the kept solutions beneath everything else.
    void disegnaConfronti();
    // The chart drawn again: the grid, the kept solutions, the current one.
    void ridisegna();
    void aggiornaLegenda();
    void collocaLegenda();
    // The legend's lines (legendaConfronti) as the chart shows them, each
    // cut to its width.
    QStringList righeDellaLegenda(const std::vector<std::string> &intere) const;
    // Where the legend of the kept solutions stands, in twips.
    QRect areaDellaLegenda() const;
    // Replaces the inputs with `nuovi` from `origine` (named in the
    // question asked when the form holds inputs not saved). Whether it did.
    bool sostituisciDati(const Scenario &nuovi, const QString &origine);
    // Says aloud what "Calcolo" gave: R, or why there is none.
    void annunciaDistanza();
    // Says aloud a result label's text after what it is ("NL stimato (dB): 26.9").
    void annunciaRisultato(controlli::Etichetta risultato);
    void disegnaSfondo();
    // Tells screen readers what the chart shows: the background alone
    // (null), or a solution.
    void descriviGrafico(const sonar::soluzione *s);
    double numero(controlli::Casella casella) const;
    // The row of its list that a choice shows; none for a text typed that
    // no row has.
    std::optional<std::size_t> rigaScelta(controlli::Scelta scelta) const;
    // Sets the tooltip and accessible description of a result.
    void spiega(controlli::Etichetta risultato, const std::string &testo);
    std::string descrizioneDiBase(controlli::Etichetta risultato) const;
    void apriMenu(double x, double y, bool daTastiera);
    void copiaGrafico() const;
    void chiediESalvaGrafico();
    void copiaRisultati() const;
    void disegnaGraficoVettoriale(QPainter &p) const;

    // Each role's widget, by the address of the role's name.
    std::unordered_map<const char *, QWidget *> ruoli_;
    std::shared_ptr<Segnalazione> segnalazione_;
    // The last range solution that did not fail, to explain R and the chart.
    std::optional<UltimaSoluzione> ultima_;
    std::string spiegazioneR_;
    // The inputs as last opened, saved or restored: what "not saved" is
    // measured against.
    Scenario riferimento_;
    std::unique_ptr<FileDiSessione> sessione_;
    bool ricorda_ = false;
    // A session not kept is said once.
    bool sessioneDetta_ = false;
    std::vector<VoceStorico> storico_;
    struct Confronto {
        UltimaSoluzione soluzione;
        runtime::Colore colore;
    };
    std::vector<Confronto> confronti_;
    Modello modello_;
    Azioni azioni_;
    QLabel *legenda_ = nullptr; // the kept solutions' legend, under the chart's
};

// What a key typed into a text box gives: digits, ".", "-", "+" and
// backspace reach the box as typed, a "," becomes "."; anything else is
// discarded.
std::optional<char16_t> filtrotasti(char16_t carattere);

} // namespace finestra
