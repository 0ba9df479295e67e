#pragma once

#include "editor/sound/samples.h"

namespace editor {

/// Gives a mono effect the finish that all share: no offset, no silent end, no click at either end (or at the joint,
/// for a `loop`), and the common loudness plus `level` dB. Throws `std::runtime_error` if it is silent.
void FinishEffect(Samples& samples, double level, bool loop);

}  // namespace editor
