#pragma once

#include "engine/scene/description.h"

namespace host {

/// The local services, which the first scene holds.
void RegisterComponents(engine::Registry& registry);

}  // namespace host
