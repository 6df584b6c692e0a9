// The range solver against its floor: the same 5999 transmission losses in a
// bare loop, with no samples stored and no scan around them.
#include "risolutore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// The machine is shared: the least time over repetitions is the steadiest figure.
double minimo(const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); }

sonar::datisonar esempio()
{
    sonar::datisonar dati;
    dati.F1 = 8000;
    dati.F2 = 15000;
    dati.SL = 112;
    dati.NL = 48;
    dati.DI = 24.5;
    dati.d = 2;
    dati.RC = 1;
    dati.k = 20;
    return dati;
}

void Risolvidistanza(benchmark::State &stato)
{
    const auto dati = esempio();
    for (auto _ : stato) {
        auto s = sonar::risolvidistanza(dati);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(Risolvidistanza)->Repetitions(9)->ComputeStatistics("min", minimo);

void SoloAttenuazioni(benchmark::State &stato)
{
    const double alfa = sonar::modellosonar(esempio())->alfa;
    for (auto _ : stato) {
        double somma = 0;
        double r = 0.1;
        for (int i = 0; i < 1000; ++i, r += 0.1)
            somma += sonar::attenuazione(r, 20, alfa);
        r = 0.1;
        for (int i = 0; i < 4999; ++i, r += 0.1)
            somma += sonar::attenuazione(r, 20, alfa);
        benchmark::DoNotOptimize(somma);
    }
}
BENCHMARK(SoloAttenuazioni)->Repetitions(9)->ComputeStatistics("min", minimo);

} // namespace
