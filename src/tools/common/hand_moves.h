#pragma once

#include "engine/vocabulary.h"

namespace tools {

/// Unpins both hands and slides them home in a second, without a clip.
void SlideHandsHome(Component& owner);

}  // namespace tools
