// SPDX-License-Identifier: GPL-3.0-or-later
// The batch command line: rows per second, read, solved and written, on one
// thread and on two, beside the bare solve of the same rows (SoloRisolutore:
// datisonar already made, nothing read or written), in wall time and in the
// process's CPU time (the CPU column: µs a row is it over 100 000 rows, the
// same on a busy machine, where wall time is not); and the resident memory
// at its peak for 10 000 and 1 000 000 rows, which stays flat since rows are
// written as they are computed.
#include "ingressi.h"
#include "minimo.h"
#include "modello.h"
#include "risolutore.h"
#include "serie.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Row i of the table: round the worked example, the band, the levels and d
// varying, both spreading laws, one row in a thousand outside the domain.
std::string riga(long i)
{
    const long F1 = 1000 + (i % 97) * 100, F2 = i % 1000 == 999 ? F1 - 1 : F1 + 7000 + (i % 13) * 500;
    return std::to_string(F1) + ',' + std::to_string(F2) + ',' + std::to_string(100 + i % 40) + ',' +
           std::to_string(40 + i % 20) + ",24.5," + std::to_string(1 + i % 9) + ",1," +
           (i % 2 ? "Sfer.cil." : "Sferica") + '\n';
}

constexpr const char *intestazione = "F1,F2,SL,NL,DI,d,RC,propagazione\n";

// A table of `righe` rows made as it is read: nothing of it is held whole.
class Tabella {
public:
    explicit Tabella(long righe)
        : righe_(righe)
        , pronto_(intestazione)
    {
    }
    std::ptrdiff_t operator()(char *dove, std::size_t quanti)
    {
        while (pronto_.size() - letto_ < quanti && prossima_ < righe_)
            pronto_ += riga(prossima_++);
        const std::size_t n = std::min(quanti, pronto_.size() - letto_);
        std::memcpy(dove, pronto_.data() + letto_, n);
        letto_ += n;
        if (letto_ > (1 << 20)) {
            pronto_.erase(0, letto_);
            letto_ = 0;
        }
        return std::ptrdiff_t(n);
    }

private:
    long righe_, prossima_ = 0;
    std::string pronto_;
    std::size_t letto_ = 0;
};

int calcola(long righe, unsigned fili, std::size_t &scritti)
{
    Tabella tabella(righe);
    std::string errori;
    scritti = 0;
    return finestra::calcolaInSerie(
        std::ref(tabella),
        [&scritti](std::string_view testo) {
            scritti += testo.size();
            benchmark::DoNotOptimize(testo.data());
            return true;
        },
        errori, fili);
}

// 100 000 rows through the whole batch, on one thread (Arg 1) and on two.
void CalcolaInSerie(benchmark::State &stato)
{
    constexpr long righe = 100000;
    const unsigned fili = unsigned(stato.range(0));
    std::size_t scritti = 0;
    for (auto _ : stato)
        benchmark::DoNotOptimize(calcola(righe, fili, scritti));
    stato.SetItemsProcessed(stato.iterations() * righe);
    stato.counters["us_per_riga"] = benchmark::Counter(
        double(righe) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CalcolaInSerie)
    ->ArgName("fili")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Repetitions(3)
    ->ComputeStatistics("min", minimo);

// The same rows' bare solve on one thread: the floor the batch is measured against.
void SoloRisolutore(benchmark::State &stato)
{
    constexpr long righe = 100000;
    std::vector<sonar::datisonar> casi;
    casi.reserve(righe);
    const auto legge = [](bool cilindrica) {
        return sonar::rigaConTesto(sonar::propagazioni(), cilindrica ? "Sfer.cil." : "Sferica");
    };
    for (long i = 0; i < righe; ++i) {
        const long F1 = 1000 + (i % 97) * 100, F2 = i % 1000 == 999 ? F1 - 1 : F1 + 7000 + (i % 13) * 500;
        const std::string f1 = std::to_string(F1), f2 = std::to_string(F2), sl = std::to_string(100 + i % 40),
                          nl = std::to_string(40 + i % 20), d = std::to_string(1 + i % 9);
        casi.push_back(sonar::datidaitesti({legge(i % 2), f1, f2, d, "1", sl, nl, "24.5"}));
    }
    for (auto _ : stato)
        for (const sonar::datisonar &dati : casi) {
            try {
                benchmark::DoNotOptimize(sonar::risolvidistanza(dati));
            } catch (const std::exception &) {
            }
        }
    stato.SetItemsProcessed(stato.iterations() * righe);
    stato.counters["us_per_riga"] = benchmark::Counter(
        double(righe) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(SoloRisolutore)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Repetitions(3)
    ->ComputeStatistics("min", minimo);

// The peak resident memory (VmHWM, reset before each run) in MB.
double piccoDiMemoria()
{
    std::ifstream stato("/proc/self/status");
    std::string riga;
    while (std::getline(stato, riga))
        if (riga.rfind("VmHWM:", 0) == 0)
            return std::stod(riga.substr(6)) / 1024;
    return 0;
}

void MemoriaResidente(benchmark::State &stato)
{
    const long righe = stato.range(0);
    std::size_t scritti = 0;
    double picco = 0;
    for (auto _ : stato) {
        // Writing 5 to clear_refs resets the peak to the present size.
        if (std::FILE *f = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", f);
            std::fclose(f);
        }
        benchmark::DoNotOptimize(calcola(righe, 2, scritti));
        picco = piccoDiMemoria();
    }
    stato.counters["RSS_MB"] = picco;
    stato.counters["MB_scritti"] = double(scritti) / 1e6;
    stato.SetItemsProcessed(stato.iterations() * righe);
}
BENCHMARK(MemoriaResidente)
    ->ArgName("righe")
    ->Arg(10000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The batch's messages are translated texts: an application, as --calcola has.
    QCoreApplication applicazione(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
