// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometria.h"

#include <QRect>

namespace finestra {

// Where the chart lies, in twips, from the grid's top-left corner to the
// end of its range axis: the part of the canvas a screen reader meets as
// the chart.
inline constexpr QRect grigliaDelGrafico(QPoint(grafico::Geometria::sinistra, grafico::Geometria::alto),
                                         QPoint(grafico::Geometria::fineAsseDistanze - 1,
                                                grafico::Geometria::basso - 1));
// The chart with its captions and legends, in twips: what is copied and saved.
inline constexpr QRect areaDelGrafico(0, 0, 9900, 5280);

} // namespace finestra
