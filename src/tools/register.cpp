#include "tools/register.h"

#include "engine/scene/schema.h"

namespace tools {

void RegisterComponents([[maybe_unused]] engine::Registry& registry) {
    // One line a component, or one call a folder.
}

}  // namespace tools
