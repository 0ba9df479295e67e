// What the layer check must refuse in the engine.
#include "core/flow/level_manager.h"
