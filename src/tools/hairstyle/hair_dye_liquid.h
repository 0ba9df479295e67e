#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/vocabulary.h"

namespace tools {

enum class HairDyeLiquidState { none, show, get, place, suc };

/// A blob of dye: squeezed out (`show`), on the comb (`get`), then on the hair (`place`).
class HairDyeLiquid final : public Component {
public:
    static void Describe(Schema<HairDyeLiquid>& schema);

    /// Lays it on its spot if it has been brought there, and says so.
    bool GetLiquidToTar();

    HairDyeLiquidState state = HairDyeLiquidState::none;
    Ref<SpriteRenderer> sprite;
    /// Its spot on the hair.
    Ref<Node> tarTran;
};

}  // namespace tools
