/*
 * Settles a carried blob of dye on its spot on the hair once it is within reach.
 */
#include "tools/hairstyle/hair_dye_liquid.h"

#include "core/tools/tool_base.h"
#include "engine/scene/schema.h"

namespace tools {

void HairDyeLiquid::Describe(Schema<HairDyeLiquid>& schema) {
    schema.Required("sprite", &HairDyeLiquid::sprite);
    schema.Optional("tarTran", &HairDyeLiquid::tarTran);
}

bool HairDyeLiquid::GetLiquidToTar() {
    constexpr float kReach = 0.5F;
    Node& node = GetNode();
    if (Distance(node, *tarTran) > kReach) return false;
    node.SetParent(*tarTran);
    state = HairDyeLiquidState::place;
    SetSpriteLayer(node, SortingLayer::Default);
    // Only the local depth is zeroed; x and y are kept, so the blob is not centred on its spot.
    node.SetLocalPosition({Vec2(node.LocalPosition()), 0});
    return true;
}

}  // namespace tools
