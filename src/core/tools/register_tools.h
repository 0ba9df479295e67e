/*
 * Declares the single call that registers the tool framework's components.
 */
#pragma once

#include "engine/scene/description.h"

namespace core {

void RegisterToolFramework(engine::Registry& registry);

}  // namespace core
