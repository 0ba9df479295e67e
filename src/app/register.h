#pragma once

#include "engine/scene/description.h"

namespace app {

/// Adds the components of every layer, so that content can name them.
void RegisterAll(engine::Registry& registry);

}  // namespace app
