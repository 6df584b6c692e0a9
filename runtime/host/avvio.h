#pragma once

#include <QWidget>

#include <QString>
#include <QTranslator>

#include <functional>
#include <memory>

namespace runtime {

// Qt's own texts (context menus, dialog buttons) in the given language,
// whatever the desktop's locale, from the translations Qt is installed with.
// Installed in the application until the translator is destroyed; null when
// Qt has no translation for that language.
std::unique_ptr<QTranslator> traduzioneQt(const QString &lingua);

// What the desktop knows the program by, and the language of its window.
struct Programma {
    QString nome;    // the application's name
    QString desktop; // the name of its desktop entry, which the shell matches the window to
    QString lingua;  // the language of Qt's own texts
};

// Starts the program with its start-up form: creates it once the
// application exists, with Qt's texts in the program's language, shows it
// maximized and dispatches its events until it is closed. Returns the
// application's exit status.
int avvia(int &argc, char **argv, const Programma &programma,
          const std::function<std::unique_ptr<QWidget>()> &creaFormaIniziale);

} // namespace runtime
