// SPDX-License-Identifier: GPL-3.0-or-later
#include "valore.h"

#include <cmath>

namespace runtime {

// The floor is taken once here, and each test then compares only against these two bounds.
StessaParteIntera::StessaParteIntera(double riferimento)
    : intero_(std::floor(riferimento))
    , successivo_(intero_ + 1)
{
}

} // namespace runtime
