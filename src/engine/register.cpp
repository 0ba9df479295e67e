#include "engine/register.h"

#include "engine/scene/schema.h"

namespace engine {

void RegisterComponents([[maybe_unused]] Registry& registry) {
    // One line a component, or one call a folder.
}

}  // namespace engine
