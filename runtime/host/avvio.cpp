#include "avvio.h"

#include <QApplication>
#include <QLibraryInfo>

namespace runtime {

std::unique_ptr<QTranslator> traduzioneQt(const QString &lingua)
{
    auto traduttore = std::make_unique<QTranslator>();
    if (!traduttore->load(QStringLiteral("qtbase_") + lingua, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traduttore.get()))
        return nullptr;
    return traduttore;
}

int avvia(int &argc, char **argv, const Programma &programma,
          const std::function<std::unique_ptr<QWidget>()> &creaFormaIniziale)
{
    QApplication applicazione(argc, argv);
    QApplication::setApplicationName(programma.nome);
    QGuiApplication::setDesktopFileName(programma.desktop);
    const auto traduzione = traduzioneQt(programma.lingua);
    const std::unique_ptr<QWidget> forma = creaFormaIniziale();
    forma->showMaximized();
    return QApplication::exec();
}

} // namespace runtime
