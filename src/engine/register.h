#pragma once

#include "engine/scene/description.h"

namespace engine {

/// Adds this layer's components, so that content can name them.
void RegisterComponents(Registry& registry);

}  // namespace engine
