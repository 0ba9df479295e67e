#pragma once

#include "engine/base/value.h"

namespace engine {

/// How a value travels between two points. `In` starts gently and `Out` arrives gently; `Back`
/// overshoots once, `Elastic` rings and `Bounce` rebounds.
// clang-format off
enum class Ease {
    Linear, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The share of the way covered at `progress`: exactly 0 up to 0 and exactly 1 from 1 on.
float Eased(Ease ease, float progress);

/// Content writes an ease by its name. Throws a `ContentError` for any other.
void ReadPlain(Ease& out, const Value& name);

}  // namespace engine
