#include "engine/register.h"

#include "engine/scene/schema.h"
#include "engine/ui/register_widgets.h"

namespace engine {

void RegisterComponents([[maybe_unused]] Registry& registry) {
    // One line a component, or one call a folder.
    RegisterWidgets(registry);
}

}  // namespace engine
