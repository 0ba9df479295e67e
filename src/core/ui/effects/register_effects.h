/*
 * Declares the call that adds the effect components to a registry.
 */
#pragma once

#include "engine/scene/description.h"

namespace core {

void RegisterEffects(engine::Registry& registry);

}  // namespace core
