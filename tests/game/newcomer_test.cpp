#include <gmock/gmock.h>

#include "autoplay/newcomer.h"
#include "autoplay/prompt.h"
#include "core/flow/level_manager.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace autoplay {
namespace {

using namespace core;

/// The tool on offer once it has been lifted, or none.
Ref<ToolBase> LiftedTool() {
    const Ref<RoleItem> holder = TrayHolder();
    const Ref<ToolBase> tool = holder ? holder->usedTool() : nullptr;
    return tool && tool->State() != ToolState::Disable && tool->State() != ToolState::Ready ? tool : nullptr;
}

void ForEachNode(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (const auto& child : node.Children()) ForEachNode(*child, visit);
}

/// Stops the hint hands from being drawn, whatever the game does with them.
void HideHintHands() {
    ForEachNode(World::Current().Root(), [](Node& node) {
        if (!node.Get<ToolTipHand>()) return;
        if (const Ref<SpriteRenderer> hand = node.Get<SpriteRenderer>()) hand->SetEnabled(false);
    });
}

Vec2 OnScreen(Vec2 world) {
    return Camera::Main()->WorldToScreen(world);
}

// The view is checked against what the game knows: the hint that it sees is where the tool's hint points, and the
// thing that it sees held is the lifted tool.
TEST(NewcomerView, SeesTheHintWhereItPointsAndTheToolThatIsLifted) {
    Launched game({.firstLevel = 1, .style = Style::newcomer, .fps = 30, .size = {540, 960}});
    Newcomer newcomer(game);
    const auto hintRests = [] {
        const Ref<ToolBase> tool = LiftedTool();
        return tool && tool->Hint() && tool->Hint()->GetNode().IsActive() && tool->Hint()->IsInPlace();
    };
    newcomer.PlayUntil(hintRests, 120);
    newcomer.PlayUntil([] { return true; }, 1);
    const ScreenView view = LookAtScreen();
    const float width = view.size.x;
    ASSERT_TRUE(view.hint);
    EXPECT_LT(Distance(view.hint->tip, OnScreen(LiftedTool()->Hint()->Target())), 0.05F * width);
    const std::optional<SeenHeld> held = view.Held();
    ASSERT_TRUE(held);
    const Vec2 tool = OnScreen(LiftedTool()->Position());
    EXPECT_LT(Distance(glm::clamp(tool, held->rect.min, held->rect.max), tool), 0.05F * width);
    EXPECT_EQ(view.title, "Face wipe");
    EXPECT_EQ(view.currentStage, 0);
}

// With the hint hand never drawn, it cannot know where the tool has to go: it does not go straight there, is lost, and
// tries what people try.
TEST(NewcomerView, WithTheHintHiddenItFallsBackOnWhatPeopleTry) {
    Launched game({.firstLevel = 1, .style = Style::newcomer, .fps = 30, .size = {540, 960}});
    Newcomer newcomer(game, HideHintHands);
    std::optional<Vec2> target;
    bool sawHint = false;
    newcomer.PlayUntil(
        [&] {
            sawHint = sawHint || newcomer.LastView().hint;
            const Ref<ToolBase> tool = LiftedTool();
            if (tool && tool->Hint() && !target) target = OnScreen(tool->Hint()->Target());
            return target && newcomer.LostCount() > 0;
        },
        120);
    EXPECT_FALSE(sawHint);
    const auto width = static_cast<float>(game.settings.size.x);
    ASSERT_FALSE(newcomer.Presses().empty());
    for (const Vec2 press : newcomer.Presses()) {
        EXPECT_GT(Distance(press, *target), 0.05F * width) << "it pressed where only the hidden hint pointed";
    }
    EXPECT_GT(Distance(newcomer.LastView().Held()->at, *target), 0.05F * width)
        << "it brought the tool to where only the hidden hint pointed";
}

}  // namespace
}  // namespace autoplay
