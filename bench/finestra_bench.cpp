// SPDX-License-Identifier: GPL-3.0-or-later
// The window's costs as a person meets them: a click on "Calcolo" through to
// the whole window painted again, and the start of the program to its first
// finished paint, with the memory it holds then.
//
// Run it on the display the program would use (make bench starts it under
// xvfb-run); the start-up figure comes from child processes of this program
// that build the same window and report once it is painted.
#include "avvio.h"
#include "controlli.h"
#include "esempio.h"
#include "form16.h"
#include "form16_di_prova.h"
#include "grafico.h"
#include "layout.h"
#include "minimo.h"
#include "raster.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

extern char **environ;

namespace c = finestra::controlli;

namespace {

// Resident memory of this process, kB.
long memoriaResidente()
{
    std::ifstream stato("/proc/self/status");
    std::string riga;
    while (std::getline(stato, riga))
        if (riga.rfind("VmRSS:", 0) == 0)
            return std::stol(riga.substr(6));
    return -1;
}

// Shows a child's window maximized and ends at its first paint; then writes
// its resident memory on stdout.
int mostraFinoAlPrimoDisegno(QWidget &finestra)
{
    struct Primo : QObject {
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            return false;
        }
    } primo;
    finestra.installEventFilter(&primo);
    finestra.showMaximized();
    QApplication::exec();
    std::printf("%ld\n", memoriaResidente());
    std::fflush(stdout);
    return 0;
}

// The child: the program's start in a language, up to the end of its first
// paint, with the translations the program loads (Qt's own Italian texts; the
// window's English texts and none of Qt's).
int figlio(int argc, char **argv, const char *lingua)
{
    QApplication applicazione(argc, argv);
    runtime::installaAccessibilita();
    const runtime::Lingua traduzioni(lingua, QStringLiteral(":/i18n/sonar-passivo"));
    finestra::Form16 form;
    return mostraFinoAlPrimoDisegno(form);
}

// The floor: a bare Qt Widgets window with as many widgets of the same
// kinds, placed by hand where the layout puts them, without the form's
// machinery (no canvas, pictures, accessibility or key filters); the same
// report once painted.
int pavimento(int argc, char **argv)
{
    QApplication applicazione(argc, argv);
    QWidget finestra;
    for (const runtime::Controllo &c : finestra::layoutForm16().controlli) {
        QWidget *w = nullptr;
        switch (c.tipo) {
        case runtime::TipoControllo::TextBox: w = new QLineEdit(QString::fromStdString(c.testo), &finestra); break;
        case runtime::TipoControllo::ComboBox: {
            auto *scelta = new QComboBox(&finestra);
            scelta->setEditable(true);
            for (const std::string &voce : c.voci)
                scelta->addItem(QString::fromStdString(voce));
            w = scelta;
            break;
        }
        case runtime::TipoControllo::Label: w = new QLabel(QString::fromStdString(c.testo), &finestra); break;
        case runtime::TipoControllo::CommandButton:
            w = new QPushButton(QString::fromStdString(c.testo), &finestra);
            break;
        case runtime::TipoControllo::PictureBox:
        case runtime::TipoControllo::Shape: w = new QFrame(&finestra); break;
        }
        w->setGeometry(c.left / 15, c.top / 15, c.width / 15, c.height / 15);
    }
    return mostraFinoAlPrimoDisegno(finestra);
}

const char *seStesso = nullptr;

// Start to first paint of a child: the program's window in Italian (argument
// 0), the floor (1), the program's window in English (2). Compare their
// minima: the window's should stay within 1.1 times the floor's.
void AvvioFinoAlPrimoDisegno(benchmark::State &stato)
{
    const char *const modi[] = {"--avvio", "--pavimento", "--avvio-en"};
    const char *modo = modi[stato.range(0)];
    long rss = 0;
    for (auto _ : stato) {
        int tubo[2];
        if (pipe(tubo) != 0) {
            stato.SkipWithError("pipe");
            return;
        }
        posix_spawn_file_actions_t azioni;
        posix_spawn_file_actions_init(&azioni);
        posix_spawn_file_actions_adddup2(&azioni, tubo[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&azioni, tubo[0]);
        char *argomenti[] = {const_cast<char *>(seStesso), const_cast<char *>(modo), nullptr};
        const auto inizio = std::chrono::steady_clock::now();
        pid_t pid;
        if (posix_spawn(&pid, seStesso, &azioni, nullptr, argomenti, environ) != 0) {
            stato.SkipWithError("spawn");
            return;
        }
        close(tubo[1]);
        char testo[64] = {};
        const ssize_t letti = read(tubo[0], testo, sizeof testo - 1);
        const auto fine = std::chrono::steady_clock::now();
        close(tubo[0]);
        waitpid(pid, nullptr, 0);
        posix_spawn_file_actions_destroy(&azioni);
        if (letti <= 0) {
            stato.SkipWithError("the child reported nothing");
            return;
        }
        rss = std::atol(testo);
        stato.SetIterationTime(std::chrono::duration<double>(fine - inizio).count());
    }
    stato.counters["RSS_MB"] = double(rss) / 1024;
}
BENCHMARK(AvvioFinoAlPrimoDisegno)
    ->ArgName("modo")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15)
    ->Repetitions(3)
    ->ComputeStatistics("min", minimo);

// The window at a size that shows the whole layout, drawn once.
bool mostra(finestra::Form16 &form, benchmark::State &stato)
{
    form.resize(1100, 760);
    form.show();
    if (QTest::qWaitForWindowExposed(&form))
        return true;
    stato.SkipWithError("window not exposed");
    return false;
}

void ClickFinoAllaFinestraDipinta(benchmark::State &stato)
{
    finestra::Form16 form;
    if (!mostra(form, stato))
        return;
    scriviEsempio(form);
    auto *calcolo = qobject_cast<QPushButton *>(form.controllo(c::calcolo));
    QImage immagine(form.size() * form.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    immagine.setDevicePixelRatio(form.devicePixelRatio());
    for (auto _ : stato) {
        calcolo->click();
        form.render(&immagine);
        benchmark::DoNotOptimize(immagine.constBits());
    }
    if (didascaliaDi(form, c::R) != "17")
        stato.SkipWithError("the example did not give 17");
}
BENCHMARK(ClickFinoAllaFinestraDipinta)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", minimo);

// A megabyte of digits pasted into a box or a choice (argument: which), then
// a click on "Calcolo" with the whole window painted: the time from the
// paste to the painted answer. Then a second of the window left alone with
// the focus in that box: the share of a core it uses (the cursor blinks).
const c::Nome incollabili[] = {c::F1, c::F2, c::SL, c::NL,           c::DI,           c::RC,
                               c::d,  c::D,  c::H,  c::propagazione, c::statoDelMare, c::velocita};

double tempoDiProcessore()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void IncollaUnMegabyteEClicca(benchmark::State &stato)
{
    const c::Nome nome = incollabili[stato.range(0)];
    stato.SetLabel(std::string(nome));
    finestra::Form16 form;
    if (!mostra(form, stato))
        return;
    QWidget *w = form.controllo(nome);
    auto *casella = qobject_cast<QLineEdit *>(w);
    if (!casella)
        casella = qobject_cast<QComboBox *>(w)->lineEdit();
    auto *calcolo = qobject_cast<QPushButton *>(form.controllo(c::calcolo));
    QApplication::clipboard()->setText(QString(1 << 20, u'9'));
    QImage immagine(form.size() * form.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    immagine.setDevicePixelRatio(form.devicePixelRatio());
    for (auto _ : stato) {
        casella->setFocus();
        casella->selectAll();
        casella->paste();
        QCoreApplication::processEvents();
        calcolo->click();
        form.render(&immagine);
        benchmark::DoNotOptimize(immagine.constBits());
    }
    casella->setFocus();
    const double inizio = tempoDiProcessore();
    QTest::qWait(1000);
    stato.counters["CPU_percento_a_riposo"] = (tempoDiProcessore() - inizio) * 100;
    stato.counters["caratteri"] = double(casella->text().size());
}
BENCHMARK(IncollaUnMegabyteEClicca)->DenseRange(0, 11)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(1);

// The readout's text for one position of the mouse over the chart, after a
// solution: what every mouse move over the grid costs before Qt shows it.
void LetturaSottoIlCursore(benchmark::State &stato)
{
    finestra::Form16 form;
    scriviEsempio(form);
    form.calcolaDistanza();
    double x = 600;
    for (auto _ : stato) {
        benchmark::DoNotOptimize(form.suggerimento(x, 2500));
        x = x > 6900 ? 600 : x + 7;
    }
}
BENCHMARK(LetturaSottoIlCursore)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ComputeStatistics("min", minimo);

// The share of the click spent turning the canvas into pixels.
void RasterDelGrafico(benchmark::State &stato)
{
    runtime::Tela tela;
    const auto dati = esempio();
    const auto s = sonar::risolvidistanza(dati);
    grafico::disegnasfondo(tela);
    grafico::disegnacurve(tela, dati, s);
    grafico::disegnamarcatore(tela, s);
    const QPalette tavolozza;
    QImage precedente;
    for (auto _ : stato) {
        auto r = runtime::rasterizza(tela, 1.0 / 15, QSize(1100, 760), tavolozza, std::move(precedente));
        benchmark::DoNotOptimize(r.immagine.constBits());
        precedente = std::move(r.immagine);
    }
}
BENCHMARK(RasterDelGrafico)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ComputeStatistics("min", minimo);

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--avvio") == 0)
        return figlio(argc, argv, "it");
    if (argc > 1 && std::strcmp(argv[1], "--avvio-en") == 0)
        return figlio(argc, argv, "en");
    if (argc > 1 && std::strcmp(argv[1], "--pavimento") == 0)
        return pavimento(argc, argv);
    seStesso = argv[0];
    benchmark::Initialize(&argc, argv);
    QApplication applicazione(argc, argv);
    runtime::installaAccessibilita();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
