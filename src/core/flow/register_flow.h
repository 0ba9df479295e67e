#pragma once

#include "engine/scene/description.h"

namespace core {

/// The components of the level flow, the story and the camera rig.
void RegisterFlow(engine::Registry& registry);

}  // namespace core
