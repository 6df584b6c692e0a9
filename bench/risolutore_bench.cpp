// SPDX-License-Identifier: GPL-3.0-or-later
// The range solver against its floor: the same 5999 transmission losses in a
// bare loop, with no samples stored and no scan around them.
#include "esempio.h"
#include "minimo.h"
#include "risolutore.h"

#include <benchmark/benchmark.h>

namespace {

void Risolvidistanza(benchmark::State &stato)
{
    const auto dati = esempio();
    for (auto _ : stato) {
        auto s = sonar::risolvidistanza(dati);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(Risolvidistanza)->Repetitions(9)->ComputeStatistics("min", minimo);

// The solve with each absorption model, by its row (0 the program's own
// formula, 1 Thorp, 2 Francois–Garrison, 3 Ainslie–McColm): the models are
// chosen per solution, and the default path must not pay for them.
void RisolvidistanzaConModello(benchmark::State &stato)
{
    auto dati = esempio();
    dati.modello.assorbimento = {std::size_t(stato.range(0))};
    for (auto _ : stato) {
        auto s = sonar::risolvidistanza(dati);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(RisolvidistanzaConModello)
    ->DenseRange(0, int(sonar::modelliDiAssorbimento().size()) - 1)
    ->Repetitions(9)
    ->ComputeStatistics("min", minimo);

// The solve with each row of the propagation choice (0 spherical, 1 the
// program's spherical-cylindrical, 2 practical with r0 = 1 km): the third
// argument every law's loss now takes must not slow the program's two.
void RisolvidistanzaConLegge(benchmark::State &stato)
{
    auto dati = esempio();
    dati.legge = sonar::propagazioni()[std::size_t(stato.range(0))];
    for (auto _ : stato) {
        auto s = sonar::risolvidistanza(dati);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(RisolvidistanzaConLegge)->DenseRange(0, 2)->Repetitions(9)->ComputeStatistics("min", minimo);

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
