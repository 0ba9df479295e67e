#pragma once

#include "engine/vocabulary.h"

// The story's two ways of moving things. Both go by fixed steps, the first at once, and snap when they are near.

namespace core {

/// To a place in the parent's space.
Routine MoveTrans(Ref<Node> tran, Vec2 tarPos);
Routine ZoomCharacter(Ref<Node> tran, Vec3 tarSca);

}  // namespace core
