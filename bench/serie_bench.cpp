// SPDX-License-Identifier: GPL-3.0-or-later
// The batch command line on 100 000 cases: rows per second, read, solved and
// written. The solve dominates; compare one row's time with the solver's own
// benchmark (risolutore_bench, Risolvidistanza).
#include "minimo.h"
#include "serie.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 100 000 cases round the worked example: the band, the levels and d vary,
// both spreading laws, a few outside the domain.
std::string tabella(int righe)
{
    std::string t = "F1,F2,SL,NL,DI,d,RC,propagazione\n";
    for (int i = 0; i < righe; ++i) {
        const int F1 = 1000 + (i % 97) * 100, F2 = i % 1000 == 999 ? F1 - 1 : F1 + 7000 + (i % 13) * 500;
        t += std::to_string(F1) + ',' + std::to_string(F2) + ',' + std::to_string(100 + i % 40) + ',' +
             std::to_string(40 + i % 20) + ",24.5," + std::to_string(1 + i % 9) + ",1," +
             (i % 2 ? "Sfer.cil." : "Sferica") + '\n';
    }
    return t;
}

void CalcolaInSerie(benchmark::State &stato)
{
    const int righe = int(stato.range(0));
    const std::string ingresso = tabella(righe);
    for (auto _ : stato) {
        std::string uscita, errori;
        const int esito = finestra::calcolaInSerie(ingresso, uscita, errori);
        benchmark::DoNotOptimize(esito);
        benchmark::DoNotOptimize(uscita.data());
    }
    stato.SetItemsProcessed(stato.iterations() * righe);
}
BENCHMARK(CalcolaInSerie)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ComputeStatistics("min", minimo);

} // namespace
