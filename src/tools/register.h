#pragma once

#include "engine/scene/description.h"

namespace tools {

/// Adds this layer's components, so that content can name them.
void RegisterComponents(engine::Registry& registry);

}  // namespace tools
