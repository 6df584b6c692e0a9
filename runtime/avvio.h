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

// Starts the application with its start-up form: creates it once the
// application exists, with Qt's texts in the form's language, shows it
// maximized and dispatches its events until it is closed. Returns the
// application's exit status.
int avvia(int &argc, char **argv, const QString &lingua,
          const std::function<std::unique_ptr<QWidget>()> &creaFormaIniziale);

} // namespace runtime
