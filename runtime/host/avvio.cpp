// SPDX-License-Identifier: GPL-3.0-or-later
#include "avvio.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QTextStream>

namespace runtime {

std::unique_ptr<QTranslator> traduzioneQt(const QString &lingua)
{
    auto traduttore = std::make_unique<QTranslator>();
    if (!traduttore->load(QStringLiteral("qtbase_") + lingua, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traduttore.get()))
        return nullptr;
    return traduttore;
}

std::optional<int> rigaDiComando(int &argc, char **argv, const Programma &programma)
{
    // A plain core application: --help and --version work without a display.
    QCoreApplication applicazione(argc, argv);
    QCoreApplication::setApplicationName(programma.nome);
    QCoreApplication::setApplicationVersion(programma.versione);
    const auto traduzione = traduzioneQt(programma.lingua);
    QCommandLineParser parser;
    parser.setApplicationDescription(programma.descrizione);
    const QCommandLineOption aiuto({QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Mostra questo aiuto ed esce."));
    const QCommandLineOption versione({QStringLiteral("v"), QStringLiteral("version")},
                                      QStringLiteral("Mostra la versione ed esce."));
    parser.addOption(aiuto);
    parser.addOption(versione);
    QTextStream uscita(stdout);
    if (!parser.parse(QCoreApplication::arguments())) {
        QTextStream(stderr) << programma.nome << ": " << parser.errorText() << '\n'
                            << QStringLiteral("Provare «%1 --help».").arg(programma.nome) << '\n';
        return 2;
    }
    if (parser.isSet(aiuto)) {
        uscita << parser.helpText();
        return 0;
    }
    if (parser.isSet(versione)) {
        uscita << programma.nome << ' ' << programma.versione << '\n';
        return 0;
    }
    return std::nullopt;
}

int avvia(int &argc, char **argv, const Programma &programma,
          const std::function<std::unique_ptr<QWidget>()> &creaFormaIniziale)
{
    if (const auto esito = rigaDiComando(argc, argv, programma))
        return *esito;
    QApplication applicazione(argc, argv);
    QApplication::setApplicationName(programma.nome);
    QGuiApplication::setDesktopFileName(programma.desktop);
    const auto traduzione = traduzioneQt(programma.lingua);
    const std::unique_ptr<QWidget> forma = creaFormaIniziale();
    forma->showMaximized();
    return QApplication::exec();
}

} // namespace runtime
