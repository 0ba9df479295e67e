#include <gmock/gmock.h>

#include "autoplay/player.h"
#include "core/data/game_data.h"
#include "core/flow/level_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_world.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/schema.h"
#include "host/video/window.h"

namespace autoplay {
namespace {

using namespace core;

/// Photographs the customer above the table, without the tools, hands and effects in front of her.
class Photographer {
public:
    Bitmap Take() {
        Node tripod("Tripod");
        tripod.SetPosition(Customer().GetNode().Position() + Vec3(0, 5.6F, 0));
        auto& camera = tripod.Add<Camera>();
        camera.size = 6;
        camera.frontLayer = SortingLayer::Default;
        camera.target.texture = Texture::MakeTarget(200, 300);
        DrawCamera(window_.GetRenderer(), camera);
        return window_.GetRenderer().ReadPixels(*camera.target.texture);
    }

private:
    host::Window window_{{.size = Int2(90, 160), .offscreen = true}};
};

/// Stops her breathing and blinking.
void HoldStill(Node& figure) {
    figure.Get<ClipPlayer>()->Stop();
    figure.Find("Blink")->Get<ClipPlayer>()->Stop();
}

int CountChanged(const Bitmap& before, const Bitmap& after) {
    constexpr int kVisibleStep = 12;
    int changed = 0;
    for (std::size_t i = 0; i < before.Texels().size(); ++i) {
        const Texel a = before.Texels()[i];
        const Texel b = after.Texels()[i];
        changed += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kVisibleStep ? 1 : 0;
    }
    return changed;
}

using EachLevel = testing::TestWithParam<int>;

TEST_P(EachLevel, EveryToolChangesThePictureOfTheCustomer) {
    constexpr int kFewestChanged = 25;
    Photographer photographer;
    Launched game({.firstLevel = GetParam(), .fps = 30});
    Player player(game);
    player.PlayUntil([] { return TrayHolder() && Customer().usedTool(); });
    HoldStill(CustomerParts().GetNode());
    player.Wait(0.2F);
    const Bitmap first = photographer.Take();
    player.Wait(0.3F);
    ASSERT_LT(CountChanged(first, photographer.Take()), kFewestChanged) << "time alone must not count as a change";

    for (const ToolGroup& tray : Customer().Trays()) {
        for (const Ref<ToolBase>& tool : tray.tools) {
            player.PlayUntil([&] { return tool->State() != ToolState::Disable; });
            const Bitmap before = photographer.Take();
            player.PlayUntil([&] { return tool->State() == ToolState::Used; });
            EXPECT_GE(CountChanged(before, photographer.Take()), kFewestChanged) << tool->GetNode().Name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EachLevel, testing::Range(1, GameData::kLevelCount + 1));

}  // namespace
}  // namespace autoplay
