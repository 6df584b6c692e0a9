// SPDX-License-Identifier: GPL-3.0-or-later
#include "avvio.h"

#include "forma.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QTextStream>

#include <cstdlib>
#include <vector>

namespace runtime {

namespace {

// The options every Qt program accepts (QGuiApplication, QApplication and
// the X11 platform), with a value and without.
constexpr const char *opzioniQtConValore[] = {"platform",        "platformpluginpath",
                                              "platformtheme",   "plugin",
                                              "qwindowgeometry", "qwindowicon",
                                              "qwindowtitle",    "session",
                                              "display",         "geometry",
                                              "style",           "stylesheet",
                                              "qmljsdebugger",   "dialogs",
                                              "fontengine",      "name",
                                              "visual"};
constexpr const char *opzioniQtSenzaValore[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// While the application is created: Qt's messages are held back, and a
// fatal one (no display could be opened) becomes one Italian line and exit
// status 1 instead of an abort.
QString nomeDelProgramma;
struct Trattenuto {
    QtMsgType tipo;
    const char *file, *funzione, *categoria; // static strings
    int riga;
    QString testo;
};
std::vector<Trattenuto> *trattenuti = nullptr;
void trattieni(QtMsgType tipo, const QMessageLogContext &contesto, const QString &testo)
{
    if (tipo == QtFatalMsg) {
        QTextStream(stderr) << nomeDelProgramma
                            << QStringLiteral(": impossibile aprire uno schermo grafico (DISPLAY o WAYLAND_DISPLAY "
                                              "non indicano uno schermo raggiungibile); --help e --version "
                                              "funzionano anche senza.")
                            << Qt::endl;
        std::_Exit(1);
    }
    trattenuti->push_back({tipo, contesto.file, contesto.function, contesto.category, contesto.line, testo});
}

} // namespace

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
    // "-platform xcb" is one option, as every Qt program reads it, not
    // eight single-letter ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption aiuto({QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Mostra questo aiuto ed esce."));
    const QCommandLineOption versione({QStringLiteral("v"), QStringLiteral("version")},
                                      QStringLiteral("Mostra la versione ed esce."));
    parser.addOption(aiuto);
    parser.addOption(versione);
    // Qt's own options, read by the application itself once it is created.
    const auto aggiungiNascosta = [&parser](const char *nome, const QString &valore) {
        QCommandLineOption opzione(QString::fromLatin1(nome), QString(), valore);
        opzione.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(opzione);
    };
    for (const char *nome : opzioniQtConValore)
        aggiungiNascosta(nome, QStringLiteral("valore"));
    for (const char *nome : opzioniQtSenzaValore)
        aggiungiNascosta(nome, QString());
    QTextStream uscita(stdout);
    if (!parser.parse(QCoreApplication::arguments())) {
        QTextStream(stderr) << programma.nome << ": " << parser.errorText() << '\n'
                            << QStringLiteral("Provare «%1 --help».").arg(programma.nome) << '\n';
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        QTextStream(stderr) << programma.nome << ": "
                            << QStringLiteral("argomento inatteso «%1».").arg(parser.positionalArguments().constFirst())
                            << "\n\n"
                            << parser.helpText();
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
    std::vector<Trattenuto> messaggi;
    nomeDelProgramma = programma.nome;
    trattenuti = &messaggi;
    const QtMessageHandler precedente = qInstallMessageHandler(trattieni);
    QApplication applicazione(argc, argv);
    qInstallMessageHandler(precedente);
    trattenuti = nullptr;
    // The application exists: what Qt said meanwhile is said now.
    for (const Trattenuto &m : messaggi)
        qt_message_output(m.tipo, QMessageLogContext(m.file, m.riga, m.funzione, m.categoria), m.testo);
    QApplication::setApplicationName(programma.nome);
    installaAccessibilita();
    QGuiApplication::setDesktopFileName(programma.desktop);
    const auto traduzione = traduzioneQt(programma.lingua);
    const std::unique_ptr<QWidget> forma = creaFormaIniziale();
    forma->showMaximized();
    return QApplication::exec();
}

} // namespace runtime
