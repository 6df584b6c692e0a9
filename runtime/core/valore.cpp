#include "valore.h"

#include <cmath>

namespace runtime {

StessaParteIntera::StessaParteIntera(double riferimento)
    : intero_(std::floor(riferimento))
    , successivo_(intero_ + 1)
{
}

} // namespace runtime
