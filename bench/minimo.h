// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <vector>

// The machine is shared: the least time over repetitions is the steadiest figure.
inline double minimo(const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); }
