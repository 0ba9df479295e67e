#include <gtest/gtest.h>

#include "autoplay/player.h"
#include "engine/graphics/camera.h"
#include "play_up_to.h"
#include "tools/common/texture_painter.h"

namespace autoplay {
namespace {

constexpr float kFrame = 1.0F / 60;
/// The share of a stain that the wipe takes away before it counts as gone.
constexpr float kWipedAway = 0.9F;

bool IsWipedAway(const tools::PixelsInfo& stain) {
    return stain.AllFilling > 0 &&
           static_cast<float>(stain.currentFilling) >= kWipedAway * static_cast<float>(stain.AllFilling);
}

// A player who wipes the very stain that the hint points at must then be shown another: the hint used to stay on the
// clean cheek, under the sleeve of the hand that holds the wipe.
TEST(FaceWipe, TheHintGoesOnToAStainStillThereOnceItsOwnIsWipedAway) {
    Launched game{{.firstLevel = 1, .fps = 60}};
    Player player{game};
    const Ref<ToolBase> wipe = PlayUpTo(player, "CleansingWipe");
    const auto* painter = dynamic_cast<const tools::TexturePainter*>(wipe.Get());
    player.PlayUntil([&] { return wipe->State() == ToolState::Using && painter->IsPrepared() && wipe->Hint(); });
    player.Wait(1);
    const Vec2 hinted = wipe->Hint()->Target();
    const auto& stains = painter->Stains();
    const auto first = std::ranges::min_element(
        stains, {}, [&](const tools::PixelsInfo& stain) { return Distance(stain.OpSprite->Position(), hinted); });
    ASSERT_LT(Distance(first->OpSprite->Position(), hinted), 0.01F);

    const Camera& camera = *Camera::Main();
    Finger finger;
    finger.Press(camera.WorldToScreen(wipe->GetNode().Position()));
    const Vec2 centre = first->OpSprite->Position();
    for (int frame = 0; frame < 60 * 20 && !IsWipedAway(*first); ++frame) {
        // Small circles over the stain, as a hand rubs, steering the wipe rather than the finger.
        const float turn = static_cast<float>(frame) * 0.35F;
        const Vec2 point = centre + Vec2{std::cos(turn), std::sin(turn)} * 0.3F;
        finger.MoveTo(finger.Position() + camera.WorldToScreen(point) -
                      camera.WorldToScreen(wipe->GetNode().Position()));
        game.Step(kFrame);
    }
    ASSERT_TRUE(IsWipedAway(*first));
    ASSERT_EQ(wipe->State(), ToolState::Using);
    finger.Lift();
    player.Wait(1);

    const Vec2 now = wipe->Hint()->Target();
    const auto pointedAt = std::ranges::find_if(
        stains, [&](const tools::PixelsInfo& stain) { return Distance(stain.OpSprite->Position(), now) < 0.01F; });
    ASSERT_NE(pointedAt, stains.end());
    EXPECT_FALSE(IsWipedAway(*pointedAt));
}

// The squeezer's hint presses the pimple, and makes way for the finger. It used to stay away once the finger lifted,
// though the strand stopped halfway out and the pimple still waited for more.
TEST(Squeezer, TheHintComesBackWhenTheFingerLiftsBeforeThePimpleIsDone) {
    Launched game{{.firstLevel = 1, .fps = 60}};
    Player player{game};
    const Ref<ToolBase> squeezer = PlayUpTo(player, "SqueezeAcne");
    player.PlayUntil([&] { return squeezer->Hint() && squeezer->Hint()->IsInPlace(); });
    player.Wait(2);

    Finger finger;
    finger.Press(Camera::Main()->WorldToScreen(squeezer->Hint()->Target()));
    for (int frame = 0; frame < 20; ++frame) game.Step(kFrame);
    EXPECT_FALSE(squeezer->Hint()->GetNode().IsActive()) << "the hint makes way while the finger presses";
    finger.Lift();
    game.Step(kFrame);
    ASSERT_EQ(squeezer->State(), ToolState::Using);
    EXPECT_TRUE(squeezer->Hint()->GetNode().IsActive());
}

}  // namespace
}  // namespace autoplay
