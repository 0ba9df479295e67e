#include "core/register.h"

#include "engine/scene/schema.h"

namespace core {

void RegisterComponents([[maybe_unused]] engine::Registry& registry) {
    // One line a component, or one call a folder.
}

}  // namespace core
