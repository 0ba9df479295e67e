#pragma once

#include "bench/table.h"
#include "engine/base/math.h"

namespace bench {

/// The size of the window in which everything is drawn.
inline constexpr engine::Int2 kScreen{540, 960};

/// Three laps of all the levels: game logic, drawn frames and memory. Peak memory is the process's, so this goes first.
void MeasureTour(Table& table);
/// Brush stamps, the painter's records and what a stamp uploads.
void MeasurePainter(Table& table);
void MeasureLoading(Table& table);
/// A free cut across the hair, in the frames that it holds up.
void MeasureCut(Table& table);

}  // namespace bench
