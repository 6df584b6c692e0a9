// SPDX-License-Identifier: GPL-3.0-or-later
#include "avvio.h"

#include "forma.h"
#include "lingua.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <cstdlib>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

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
// fatal one (no display could be opened) becomes one line in the program's
// language and exit status 1 instead of an abort.
constexpr const char *senzaSchermo =
    QT_TRANSLATE_NOOP("Avvio", "impossibile aprire uno schermo grafico (DISPLAY o WAYLAND_DISPLAY non indicano uno "
                               "schermo raggiungibile); --help e --version funzionano anche senza.");
// Globals because a message handler is a plain function with no context: avvia sets both before
// installing trattieni, and trattieni reads them only on a fatal message.
QString nomeDelProgramma, messaggioSenzaSchermo;
// One held message: the context's pointers and line are copied so that the message can be replayed
// through qt_message_output after the application exists.
struct Trattenuto {
    QtMsgType tipo;
    const char *file, *funzione, *categoria; // static strings
    int riga;
    QString testo;
};
// Points at avvia's local vector only while QApplication is being constructed; null before and
// after.
std::vector<Trattenuto> *trattenuti = nullptr;
void trattieni(QtMsgType tipo, const QMessageLogContext &contesto, const QString &testo)
{
    // _Exit ends the process at once: no destructors or atexit handlers run, and the messages held
    // so far are never printed.
    if (tipo == QtFatalMsg) {
        QTextStream(stderr) << nomeDelProgramma << ": " << messaggioSenzaSchermo << Qt::endl;
        std::_Exit(1);
    }
    // Non-fatal messages are only queued here and are printed later, in the same order.
    trattenuti->push_back({tipo, contesto.file, contesto.function, contesto.category, contesto.line, testo});
}

// Read by linguaCorrente. Each Lingua overwrites it and restores the previous value when
// destroyed, so nested Lingua objects unwind in reverse order.
std::string lingua = std::string(italiano);

// A translator of `file`, installed; null when there is no such file.
std::unique_ptr<QTranslator> installa(const QString &file, const QString &cartella = QString())
{
    auto traduttore = std::make_unique<QTranslator>();
    // The translator is returned only if both loading and installing succeed; otherwise the
    // unique_ptr deletes it here.
    if (!traduttore->load(file, cartella) || !QCoreApplication::installTranslator(traduttore.get()))
        return nullptr;
    return traduttore;
}

// SIGTERM and SIGHUP (a logout, a kill) close the window as a person
// closing it would, so that what it keeps as it closes is kept. The handler
// only writes a byte; the event loop reads it and closes.
int segnaleRicevuto[2] = {-1, -1};

void alSegnale(int)
{
    // The handler only calls write(), which may be called from a signal handler. The byte's value
    // is ignored by the reader.
    const char c = 1;
    // A failed write is ignored, because a signal handler has nowhere to report it.
    [[maybe_unused]] const auto scritti = ::write(segnaleRicevuto[0], &c, 1);
}

void chiudiAiSegnali(QWidget *forma)
{
    // The handler writes to end 0 and the notifier watches end 1. If the pair cannot be made, no
    // handler is installed and the signals keep their default action. SOCK_CLOEXEC keeps both ends
    // out of child processes.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, segnaleRicevuto) != 0)
        return;
    // Parented to the form, so the form deletes it.
    auto *notifica = new QSocketNotifier(segnaleRicevuto[1], QSocketNotifier::Read, forma);
    QObject::connect(notifica, &QSocketNotifier::activated, forma, [forma, notifica] {
        char c = 0;
        [[maybe_unused]] const auto letti = ::read(segnaleRicevuto[1], &c, 1);
        // Disabled after the first byte, so a second signal does not close the form again.
        notifica->setEnabled(false);
        // close runs the form's own close handling first; quit then ends the event loop whether or
        // not the form agreed to close.
        forma->close();
        QApplication::quit();
    });
    struct sigaction azione {};
    azione.sa_handler = alSegnale;
    sigemptyset(&azione.sa_mask);
    // SA_RESTART resumes system calls the signal interrupts, instead of letting them fail with
    // EINTR.
    azione.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &azione, nullptr);
    sigaction(SIGHUP, &azione, nullptr);
}

} // namespace

std::unique_ptr<QTranslator> traduzioneQt(const QString &lingua)
{
    // Loads the "qtbase_<lingua>" file from Qt's installed translations directory.
    return installa(QStringLiteral("qtbase_") + lingua, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// precedente_ saves the current language before the constructor body overwrites it at the end.
Lingua::Lingua(const std::string &scelta, const QString &traduzioni)
    : precedente_(lingua)
{
    const QString nome = QString::fromStdString(scelta);
    // With "en" only "<traduzioni>_en" is loaded and Qt stays in English; with "it" only Qt's
    // "qtbase_it" is loaded.
    if (scelta != italiano)
        programma_ = installa(traduzioni + QLatin1Char('_') + nome);
    if (scelta != inglese)
        qt_ = traduzioneQt(nome);
    // The global changes only after the translators are in place.
    lingua = scelta;
}

Lingua::~Lingua() { lingua = precedente_; }

// Returns a reference to the global, so its contents change as Lingua objects are made and
// destroyed.
const std::string &linguaCorrente() { return lingua; }

std::string linguaDelProgramma(std::span<char *const> argomenti, std::string *sconosciuta)
{
    // A request for an unavailable language falls back to the desktop's. The name is passed out
    // through sconosciuta, so rigaDiComando can refuse it after parsing.
    if (const auto richiesta = linguaRichiesta(argomenti)) {
        if (linguaDisponibile(*richiesta))
            return *richiesta;
        if (sconosciuta)
            *sconosciuta = *richiesta;
    }
    // getenv returns null for an unset variable, which linguaDelDesktop reads as empty.
    return linguaDelDesktop([](const char *nome) { return std::getenv(nome); });
}

std::optional<int> rigaDiComando(int &argc, char **argv, const Programma &programma, Richiesta *richiesta)
{
    // A plain core application: --help and --version work without a display.
    QCoreApplication applicazione(argc, argv);
    QCoreApplication::setApplicationName(programma.nome);
    QCoreApplication::setApplicationVersion(programma.versione);
    std::string sconosciuta;
    // The language is installed before any translate call below, because each call reads the
    // installed translators. argv is read as typed, before Qt's parser sees it. The Lingua lives
    // until this function returns.
    const Lingua lingua(linguaDelProgramma({argv, std::size_t(argc)}, &sconosciuta), programma.traduzioni);
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("Avvio", programma.descrizione));
    // "-platform xcb" is one option, as every Qt program reads it, not
    // eight single-letter ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption aiuto({QStringLiteral("h"), QStringLiteral("help")},
                                   QCoreApplication::translate("Avvio", "Mostra questo aiuto ed esce."));
    const QCommandLineOption versione({QStringLiteral("v"), QStringLiteral("version")},
                                      QCoreApplication::translate("Avvio", "Mostra la versione ed esce."));
    const QCommandLineOption sceltaDellaLingua(
        QStringLiteral("lingua"),
        QCoreApplication::translate("Avvio", "La lingua della finestra: it (italiano) o en (inglese). Senza, "
                                             "quella del desktop se è l'inglese, altrimenti l'italiano."),
        QStringLiteral("it|en"));
    const QCommandLineOption nuovo(
        QStringLiteral("nuovo"),
        QCoreApplication::translate("Avvio", "Apre la finestra con i campi vuoti, senza i dati dell'ultima sessione."));
    const QCommandLineOption calcola(
        QStringLiteral("calcola"),
        QCoreApplication::translate("Avvio", "Calcola senza finestra i casi del FILE CSV (o di uno scenario .sonar; "
                                             "- per lo standard input) e scrive i risultati in CSV sullo standard "
                                             "output."),
        QCoreApplication::translate("Avvio", "FILE"));
    parser.addOption(aiuto);
    parser.addOption(versione);
    parser.addOption(sceltaDellaLingua);
    parser.addOption(nuovo);
    // Without a calcola mode, --calcola is not registered, so giving it is an unknown option and
    // parsing fails.
    if (programma.calcola)
        parser.addOption(calcola);
    parser.addPositionalArgument(QCoreApplication::translate("Avvio", "scenario"),
                                 QCoreApplication::translate("Avvio", "Uno scenario (.sonar) da aprire all'avvio."),
                                 QCoreApplication::translate("Avvio", "[scenario]"));
    // Qt's own options, read by the application itself once it is created.
    const auto aggiungiNascosta = [&parser](const char *nome, const QString &valore) {
        QCommandLineOption opzione(QString::fromLatin1(nome), QString(), valore);
        opzione.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(opzione);
    };
    // Qt's options are registered so the parse does not refuse them as unknown. Those that take a
    // value also consume it: in "-platform xcb", "xcb" is not read as the scenario.
    for (const char *nome : opzioniQtConValore)
        aggiungiNascosta(nome, QStringLiteral("valore"));
    for (const char *nome : opzioniQtSenzaValore)
        aggiungiNascosta(nome, QString());
    QTextStream uscita(stdout);
    // Checked in this order: parse errors, unknown language, extra argument, then help and
    // version. So "--help --bad" still exits with 2. Usage errors return 2, help and version
    // return 0.
    if (!parser.parse(QCoreApplication::arguments())) {
        QTextStream(stderr) << programma.nome << ": " << parser.errorText() << '\n'
                            << QCoreApplication::translate("Avvio", "Provare «%1 --help».").arg(programma.nome) << '\n';
        return 2;
    }
    // The unknown language is reported only after a successful parse, so a parse error takes
    // precedence over it.
    if (!sconosciuta.empty()) {
        QTextStream(stderr) << programma.nome << ": "
                            << QCoreApplication::translate("Avvio", "lingua sconosciuta «%1»: la finestra è in "
                                                                    "italiano (it) o in inglese (en).")
                                   .arg(QString::fromStdString(sconosciuta))
                            << '\n';
        return 2;
    }
    // "prog a.sonar b.sonar" is refused and names "b.sonar".
    if (parser.positionalArguments().size() > 1) {
        QTextStream(stderr)
            << programma.nome << ": "
            << QCoreApplication::translate("Avvio", "argomento inatteso «%1».").arg(parser.positionalArguments().at(1))
            << "\n\n"
            << parser.helpText();
        return 2;
    }
    // Help is tested before version, so with both options only the help is printed.
    if (parser.isSet(aiuto)) {
        uscita << parser.helpText();
        return 0;
    }
    if (parser.isSet(versione)) {
        uscita << programma.nome << ' ' << programma.versione << '\n';
        return 0;
    }
    if (programma.calcola && parser.isSet(calcola)) {
        // One table a run: a second one, or a scenario beside it, would be ignored.
        if (parser.values(calcola).size() > 1 || !parser.positionalArguments().isEmpty()) {
            QTextStream(stderr) << programma.nome << ": "
                                << QCoreApplication::translate("Avvio", "--calcola prende un solo FILE e nessun altro "
                                                                        "argomento.")
                                << "\n\n"
                                << parser.helpText();
            return 2;
        }
        // The calcola mode's result becomes the exit status. It runs inside the core application,
        // without a display.
        return programma.calcola(parser.value(calcola));
    }
    if (richiesta) {
        richiesta->nuovo = parser.isSet(nuovo);
        // value(0) is empty when no scenario was given, which Richiesta reads as no file.
        richiesta->file = parser.positionalArguments().value(0);
    }
    // nullopt tells the caller to go on and open the window.
    return std::nullopt;
}

int avvia(int &argc, char **argv, const Programma &programma,
          const std::function<std::unique_ptr<QWidget>(const Richiesta &)> &creaFormaIniziale)
{
    Richiesta richiesta;
    if (const auto esito = rigaDiComando(argc, argv, programma, &richiesta))
        return *esito;
    // The core application of rigaDiComando is gone by now, so the language is read again from
    // argv. No sconosciuta is needed, because an unknown language has already been refused.
    const std::string scelta = linguaDelProgramma({argv, std::size_t(argc)});
    std::vector<Trattenuto> messaggi;
    nomeDelProgramma = programma.nome;
    // Translated now: there is no application to translate it while it is
    // being created.
    QTranslator traduttore;
    // Starts as the Italian text and is replaced only by a non-empty translation. The translator
    // is queried directly, because it cannot be installed without an application.
    messaggioSenzaSchermo = QString::fromUtf8(senzaSchermo);
    // Nothing is loaded for Italian, since the message is already written in it.
    if (scelta != italiano && traduttore.load(programma.traduzioni + QLatin1Char('_') + QString::fromStdString(scelta)))
        if (const QString tradotto = traduttore.translate("Avvio", senzaSchermo); !tradotto.isEmpty())
            messaggioSenzaSchermo = tradotto;
    // Set before the handler is installed and cleared after it is removed, so trattieni never sees
    // a null pointer.
    trattenuti = &messaggi;
    const QtMessageHandler precedente = qInstallMessageHandler(trattieni);
    // This is where the display is opened; if that fails, a fatal message reaches trattieni and
    // the program exits with status 1.
    QApplication applicazione(argc, argv);
    // The previous handler is back before the replay, so the held messages go where Qt's messages
    // normally go.
    qInstallMessageHandler(precedente);
    trattenuti = nullptr;
    // The application exists: what Qt said meanwhile is said now.
    for (const Trattenuto &m : messaggi)
        qt_message_output(m.tipo, QMessageLogContext(m.file, m.riga, m.funzione, m.categoria), m.testo);
    QApplication::setApplicationName(programma.nome);
    installaAccessibilita();
    QGuiApplication::setDesktopFileName(programma.desktop);
    // This Lingua lasts until avvia returns, and so covers the whole event loop.
    const Lingua lingua(scelta, programma.traduzioni);
    // The form is created after the translators are installed, so its texts come out translated.
    const std::unique_ptr<QWidget> forma = creaFormaIniziale(richiesta);
    // Hooked once the form exists, because the notifier is parented to it.
    chiudiAiSegnali(forma.get());
    forma->showMaximized();
    // The form is declared after the Lingua, so it is destroyed first, while its language is still
    // installed.
    return QApplication::exec();
}

} // namespace runtime
