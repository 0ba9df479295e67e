/*
 * Adds the tool framework's component types to a registry in one call; a new component type joins
 * the same list.
 */
#include "core/tools/register_tools.h"

#include "core/tools/clothing.h"
#include "core/tools/color_disc.h"
#include "core/tools/dirt_add_script.h"
#include "core/tools/eyebrow.h"
#include "core/tools/headwear.h"
#include "engine/scene/schema.h"

namespace core {

void RegisterToolFramework(Registry& registry) {
    registry.Add<Clothing, ColorDisc, ColorDiscItem, DirtAddScript, Eyebrow, Headwear, ToolTipHand>();
}

}  // namespace core
