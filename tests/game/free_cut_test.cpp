#include <gmock/gmock.h>

#include "autoplay/player.h"
#include "core/flow/level_manager.h"
#include "core/ui/game_panel.h"
#include "core/ui/ui_manager.h"
#include "engine/graphics/camera.h"
#include "engine/slicing/slicer.h"
#include "engine/ui/image.h"
#include "tools/hairstyle/diy_scissors.h"

namespace autoplay {
namespace {

using namespace core;

/// Level 14, with ironed and painted hair and the scissors waiting for a path.
struct FreeCut : testing::Test {
    static constexpr float kFrame = 1.0F / 30;

    /// `settle`: the seconds from the scissors' arrival at work to the first touch.
    explicit FreeCut(const Settings& settings = {.firstLevel = 14, .fps = 30}, float settle = 1) : game(settings) {
        player.PlayUntil([] { return LevelManager::instance && Blade().IsEnabled(); });
        player.Wait(settle);
        scissors = Customer().usedTool()->GetNode().Get<tools::DiyScissors>();
        whole = Hair();
    }

    static Slicer& Blade() { return *LevelManager::instance->slicer->Get<Slicer>(); }
    /// The texels of hair that are on her head.
    static std::ptrdiff_t Hair() {
        std::ptrdiff_t texels = 0;
        for (const auto& layer : CustomerParts().GetNode().GetAllInChildren<Sliceable>()) {
            if (!layer->GetNode().IsActiveInScene()) continue;
            const Bitmap& picture = layer->GetNode().Get<SpriteRenderer>()->sprite->texture->Pixels();
            texels += std::ranges::count_if(picture.Texels(), [](Texel texel) { return texel.a > 0; });
        }
        return texels;
    }

    /// Right across the hair, this far above the guide line, or only as far to either side of her middle.
    void Draw(float height, int reach = 5) {
        const auto at = [height](int x) {
            return Camera::Main()->WorldToScreen(Vec2(CustomerParts().hairLine->Position()) + Vec2(x, height));
        };
        finger.Press(at(-reach));
        for (int x = -reach; x <= reach; ++x) {
            finger.MoveTo(at(x));
            game.Step(kFrame);
        }
        finger.Lift();
        player.Wait(2 * kFrame);
    }

    Launched game;
    Player player{game};
    Finger finger;
    Ref<tools::DiyScissors> scissors;
    std::ptrdiff_t whole = 0;
};

TEST_F(FreeCut, CutsOnceTheScissorsHaveTravelledAndResetBringsEverythingBack) {
    Draw(0);
    const std::vector<Vec2> path = Blade().complexPairs;
    EXPECT_EQ(path.size(), 10U);
    Draw(2);
    EXPECT_EQ(Blade().complexPairs, path) << "a press while the scissors travel is ignored";
    EXPECT_EQ(Hair(), whole);

    player.Wait(4);
    const auto onceCut = Hair();
    EXPECT_LT(onceCut, whole);
    Draw(2);
    player.Wait(4);
    EXPECT_LT(Hair(), onceCut);

    player.Press("Undo");
    EXPECT_EQ(Hair(), whole);
    EXPECT_FALSE(Blade().pause) << "a press on the interface starts no path";
    player.Press("Cut");
    EXPECT_EQ(scissors->State(), ToolState::Using);
}

// The free cut has no end of its own, so the bar tells when it counts: full once hair has come off, when the done
// button is what is left to press, and gone again when Reset brings the whole style back. A path that took nothing off
// leaves no bar, and the hint shows again how to cut.
TEST_F(FreeCut, TheBarFillsOnceHairComesOffAndOtherwiseTheHintShowsHowToCut) {
    const gamePanel& panel = *UIManager::instance->gamePanel;
    const auto hints = [this] { return scissors->Hint() && scissors->Hint()->GetNode().IsActive(); };
    ASSERT_TRUE(hints());
    EXPECT_FALSE(panel.barObj->IsActive());

    Draw(4, 1);
    EXPECT_FALSE(hints()) << "the hint goes as the scissors set off";
    player.Wait(4);
    EXPECT_EQ(Hair(), whole) << "a path across her face cuts nothing";
    EXPECT_FALSE(panel.barObj->IsActive());
    EXPECT_TRUE(hints());

    Draw(0);
    player.Wait(4);
    ASSERT_LT(Hair(), whole);
    EXPECT_TRUE(panel.barObj->IsActive());
    EXPECT_FLOAT_EQ(panel.barImage->fillAmount, 1);
    EXPECT_TRUE(panel.SucBut->GetNode().IsActive());
    EXPECT_FALSE(hints());
    Draw(4, 1);
    player.Wait(4);
    EXPECT_FLOAT_EQ(panel.barImage->fillAmount, 1) << "what was cut stays cut";
    EXPECT_FALSE(hints());

    player.Press("Undo");
    EXPECT_FALSE(panel.barObj->IsActive());
}

TEST_F(FreeCut, ResetAndDoneAreSafeWhileTheScissorsTravel) {
    Draw(0);
    player.Wait(0.5F);
    player.Press("Undo");
    player.Press("Done");
    ASSERT_EQ(scissors->State(), ToolState::Used);
    EXPECT_FALSE(Blade().pause);
    EXPECT_TRUE(Blade().complexPairs.empty());

    const Vec3 onTheTray = scissors->GetNode().LocalPosition();
    player.Wait(4);
    EXPECT_EQ(scissors->GetNode().LocalPosition(), onTheTray);
    EXPECT_EQ(Hair(), whole);
}

TEST_F(FreeCut, TheCutLastsToThePhoto) {
    player.PlayUntil([this] { return player.PromptName() == "end panel"; });
    EXPECT_THAT(Hair(), testing::AllOf(testing::Gt(whole / 3), testing::Lt(whole)));
    EXPECT_FALSE(CustomerParts().hairLine->IsActive()) << "the cutting guide is not in the photo";
}

/// Touched the moment that they are ready, while they still glide up to the finger.
struct FreeCutAtOnce : FreeCut {
    FreeCutAtOnce() : FreeCut({.firstLevel = 14, .fps = 30}, 0) {}
};

TEST_F(FreeCutAtOnce, AQuickTapLetsTheScissorsComeHomeAndCutAfterwards) {
    const Vec2 onTheHair = Camera::Main()->WorldToScreen(Vec2(CustomerParts().hairLine->Position()));
    finger.Press(onTheHair);
    game.Step(kFrame);
    finger.Lift();
    player.Wait(3);
    EXPECT_FALSE(scissors->MoveScissor) << "the scissors never came home";
    Draw(0);
    player.Wait(4);
    EXPECT_LT(Hair(), whole);
}

/// The same in a small window that draws every frame, as a player's does, so that the hair is drawn at half its size.
struct FreeCutInASmallWindow : FreeCut {
    FreeCutInASmallWindow() : FreeCut({.firstLevel = 14, .fps = 30, .size = {540, 960}, .drawEvery = kFrame}) {}
};

TEST_F(FreeCutInASmallWindow, PiecesFallWithOnlyTheTexelsThatTheScreenShowed) {
    const auto pieces = [] {
        std::vector<std::pair<Ref<SpriteRenderer>, float>> found;
        for (const auto& layer : CustomerParts().GetNode().GetAllInChildren<Sliceable>()) {
            const float density = layer->GetNode().Get<SpriteRenderer>()->sprite->density;
            for (const auto& look : layer->GetNode().GetAllInChildren<SpriteRenderer>()) {
                if (look->GetNode().Name() == "Offcut") found.emplace_back(look, density);
            }
        }
        return found;
    };
    Draw(0);
    player.PlayUntil([&] { return !pieces().empty(); });
    for (const auto& [piece, density] : pieces()) EXPECT_FLOAT_EQ(piece->sprite->density, density / 2);
}

}  // namespace
}  // namespace autoplay
