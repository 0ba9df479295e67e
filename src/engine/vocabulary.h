#pragma once

#include <array>

#include "engine/base/color.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/callback.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"

// What nearly every component above the engine needs. Those layers speak the engine's names unqualified.
namespace sdk {
using namespace engine;
}
namespace core {
using namespace engine;
}
namespace tools {
using namespace core;
}
