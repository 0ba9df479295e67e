#include "sdk/register.h"

#include "engine/scene/schema.h"

namespace sdk {

void RegisterComponents([[maybe_unused]] engine::Registry& registry) {
    // One line a component, or one call a folder.
}

}  // namespace sdk
