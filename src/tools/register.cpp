#include "tools/register.h"

#include "engine/scene/schema.h"
#include "tools/cleaning/squeeze_acne.h"

namespace tools {

void RegisterComponents([[maybe_unused]] engine::Registry& registry) {
    // One line a component, or one call a folder.
    registry.Add<SqueezeAcne, ExampleGrowingRoot>();
}

}  // namespace tools
