// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace runtime {

// The counted loop: end and step are fixed at entry, the counter starts at
// `inizio` and grows by repeated double addition of `passo`, and the body runs
// while the counter is not above `fine`. The counter is accumulated, never
// formed as a multiple of the step: from 0.1 by 0.1 the 180th value is
// 17.999999999999986, not 18. (Positive steps only: the program has no other.)
template <typename Corpo>
void perogni(double inizio, double fine, double passo, Corpo &&corpo)
{
    for (double contatore = inizio; contatore <= fine; contatore += passo)
        corpo(contatore);
}

} // namespace runtime
