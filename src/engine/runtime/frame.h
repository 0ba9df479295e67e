#pragma once

#include <functional>

namespace engine {

/// Advances the running world by one frame that took `seconds`. Without `draw`, nothing is drawn.
void RunFrame(float seconds, const std::function<void()>& draw = {});

}  // namespace engine
