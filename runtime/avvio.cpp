/*
 * Starts the Qt application and names it, builds the start-up form only once the application
 * exists, shows it maximized, and returns the event loop's exit status.
 */
#include "avvio.h"

#include <QApplication>

namespace runtime {

int avvia(int &argc, char **argv, const std::function<std::unique_ptr<QWidget>()> &creaFormaIniziale)
{
    QApplication applicazione(argc, argv);
    QApplication::setApplicationName(QStringLiteral("sonar-passivo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("sonar-passivo"));
    const std::unique_ptr<QWidget> forma = creaFormaIniziale();
    forma->showMaximized();
    return QApplication::exec();
}

} // namespace runtime
