// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <QString>
#include <QTranslator>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace runtime {

// Qt's own texts (context menus, dialog buttons) in the given language,
// whatever the desktop's locale, from the translations Qt is installed with.
// Installed in the application until the translator is destroyed; null when
// Qt has no translation for that language.
std::unique_ptr<QTranslator> traduzioneQt(const QString &lingua);

// The language the program speaks, for as long as this lives: its own texts
// from `traduzioni` ("<traduzioni>_<lingua>.qm"; none for Italian, the
// language they are written in) and Qt's own texts (none for English, the
// language Qt is written in). Needs the application. A missing file leaves
// those texts in their own language.
class Lingua {
public:
    Lingua(const std::string &scelta, const QString &traduzioni);
    ~Lingua();
    Lingua(const Lingua &) = delete;
    Lingua &operator=(const Lingua &) = delete;

private:
    std::string precedente_;
    std::unique_ptr<QTranslator> programma_, qt_;
};

// The language the program speaks now: "it" unless a Lingua says otherwise.
const std::string &linguaCorrente();

// What the desktop knows the program by, and where its translations are.
struct Programma {
    QString nome;            // the application's name, as typed on the command line
    QString desktop;         // its id on the desktop: the shell matches the window to its entry by it
    QString versione;        // printed by --version
    const char *descrizione; // what --help says the program does, in Italian (translated in the context "Avvio")
    QString traduzioni;      // where its translations are, as Lingua reads them
    // --calcola FILE ("-" for standard input): computes without a display,
    // writing to standard output, and gives the exit status. None for a
    // program without such a mode.
    std::function<int(const QString &file)> calcola;
};

// What the command line asks of the start-up form.
struct Richiesta {
    bool nuovo = false; // --nuovo: a blank form, whatever the last session held
    QString file;       // a file named on the command line, to open at start; empty for none
};

// The language of this run: the one "--lingua it|en" names, else the
// desktop's (Italian unless the desktop speaks English). When --lingua names
// a language the window is not written in, the desktop's, and `sconosciuta`
// gets the name as given.
std::string linguaDelProgramma(std::span<char *const> argomenti, std::string *sconosciuta = nullptr);

// The command line: --help prints the usage text in the program's language,
// --version the version, --calcola computes, and each ends the program
// there; an unknown option or language, or a second file, is refused. Empty
// when the program is to start, with `richiesta` (if given) saying how.
// Needs no display.
std::optional<int> rigaDiComando(int &argc, char **argv, const Programma &programma, Richiesta *richiesta = nullptr);

// Starts the program with its start-up form, after the command line:
// creates it once the application exists, with Qt's texts in the program's language, shows it
// maximized and dispatches its events until it is closed. Returns the
// application's exit status.
int avvia(int &argc, char **argv, const Programma &programma,
          const std::function<std::unique_ptr<QWidget>(const Richiesta &)> &creaFormaIniziale);

} // namespace runtime
