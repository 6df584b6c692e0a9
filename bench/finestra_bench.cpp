// The window's costs as a person meets them: a click on "Calcolo" through to
// the whole window painted again, and the start of the program to its first
// finished paint, with the memory it holds then.
//
// Run it on the display the program would use (make bench starts it under
// xvfb-run); the start-up figure comes from child processes of this program
// that build the same window and report once it is painted.
#include "esempio.h"
#include "form16.h"
#include "grafico.h"
#include "minimo.h"
#include "raster.h"

#include <QApplication>
#include <QImage>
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
#include <fstream>
#include <string>

extern char **environ;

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

// The child: the program's start, up to the end of its first paint; then its
// resident memory on stdout.
int figlio(int argc, char **argv)
{
    QApplication applicazione(argc, argv);
    finestra::Form16 form;
    struct Primo : QObject {
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            return false;
        }
    } primo;
    form.installEventFilter(&primo);
    form.showMaximized();
    QApplication::exec();
    std::printf("%ld\n", memoriaResidente());
    std::fflush(stdout);
    return 0;
}

const char *seStesso = nullptr;

void AvvioFinoAlPrimoDisegno(benchmark::State &stato)
{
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
        char *argomenti[] = {const_cast<char *>(seStesso), const_cast<char *>("--avvio"), nullptr};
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
BENCHMARK(AvvioFinoAlPrimoDisegno)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15)->Repetitions(3);

void ClickFinoAllaFinestraDipinta(benchmark::State &stato)
{
    finestra::Form16 form;
    form.resize(1100, 760);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        stato.SkipWithError("window not exposed");
        return;
    }
    const char *testi[][2] = {{"Text1", "8000"}, {"Text2", "15000"}, {"Text3", "112"}, {"Text4", "48"},
                              {"Text5", "24.5"}, {"Text6", "1"},     {"Text8", "2"},   {"Combo1", "Sferica"}};
    for (const auto &[casella, testo] : testi)
        form.setText(casella, testo);
    auto *calcolo = qobject_cast<QPushButton *>(form.controllo("Command1"));
    QImage immagine(form.size() * form.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    immagine.setDevicePixelRatio(form.devicePixelRatio());
    for (auto _ : stato) {
        calcolo->click();
        form.render(&immagine);
        benchmark::DoNotOptimize(immagine.constBits());
    }
    if (form.Caption("Label12") != "17")
        stato.SkipWithError("the example did not give 17");
}
BENCHMARK(ClickFinoAllaFinestraDipinta)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", minimo);

// The share of the click spent turning the canvas into pixels.
void RasterDelGrafico(benchmark::State &stato)
{
    runtime::Tela tela;
    const auto s = sonar::risolvidistanza(esempio());
    grafico::disegnasfondo(tela);
    grafico::disegnacurve(tela, s);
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
        return figlio(argc, argv);
    seStesso = argv[0];
    benchmark::Initialize(&argc, argv);
    QApplication applicazione(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
