// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <QString>
#include <QTranslator>

#include <functional>
#include <memory>
#include <optional>

namespace runtime {

// Qt's own texts (context menus, dialog buttons) in the given language,
// whatever the desktop's locale, from the translations Qt is installed with.
// Installed in the application until the translator is destroyed; null when
// Qt has no translation for that language.
std::unique_ptr<QTranslator> traduzioneQt(const QString &lingua);

// What the desktop knows the program by, and the language of its window.
struct Programma {
    QString nome;        // the application's name, as typed on the command line
    QString desktop;     // its id on the desktop: the shell matches the window to its entry by it
    QString versione;    // printed by --version
    QString descrizione; // what --help says the program does
    QString lingua;      // the language of Qt's own texts and of --help
};

// The command line: --help prints the usage text in the program's language,
// --version the version, and both end the program there; an unknown option
// is refused. Empty when the program is to start. Needs no display.
std::optional<int> rigaDiComando(int &argc, char **argv, const Programma &programma);

// Starts the program with its start-up form, after the command line:
// creates it once the application exists, with Qt's texts in the program's language, shows it
// maximized and dispatches its events until it is closed. Returns the
// application's exit status.
int avvia(int &argc, char **argv, const Programma &programma,
          const std::function<std::unique_ptr<QWidget>()> &creaFormaIniziale);

} // namespace runtime
